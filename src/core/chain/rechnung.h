#pragma once
// The chain tool's calculation: from the eight input texts of the old and the new drive to the
// five figures and the German result text, or to the reason why nothing is shown.
#include <string>
#include <vector>

#include "core/regional.h"

namespace tarvolin {

// The input fields' texts, in the order they are read.
struct KettenEingabe {
    std::string Glieder_alt;      // chain length of the old drive, links (real)
    std::string Glieder_neu;      // chain length of the new drive, links (real)
    std::string Gliedlaenge;      // length of one link, cm (real)
    std::string Ritzel_alt;       // teeth (integer)
    std::string Kettenrad_alt;    // teeth (integer)
    std::string Ritzel_neu;       // teeth (integer)
    std::string Kettenrad_neu;    // teeth (integer)
    std::string Solldurchhang;    // desired sag (real)
};

// The five result panels' texts.
struct KettenPanels {
    std::string Kettenlaenge_alt, Achsabstand_alt, Kettenlaenge_ist, Kettenlaenge_soll, Achsabstand_neu;
};

enum class KettenAusgang {
    NichtsGetan,     // an input was 0: nothing changes, nothing is said
    Fehlgeschlagen,  // `meldung` goes into a message box; nothing changes
    Fertig,          // `panels` and `memo` replace what the window shows
};

struct KettenErgebnis {
    KettenAusgang ausgang = KettenAusgang::NichtsGetan;
    std::string meldung;
    KettenPanels panels;
    std::vector<std::string> memo;  // two lines, or five with the second paragraph
    int runden = 0;                 // rounds of the three axle distances the result is built on
};

// The longest chain the calculation takes, in links (old or new); a longer one is refused with a message.
inline constexpr double HoechsteGliederzahl = 10000000;

// What a text that is no number and every floating-point fault report.
inline constexpr const char* MeldungDivision = "Division durch 0.";

KettenErgebnis KetteBerechnen(const KettenEingabe& eingabe, const Regionaleinstellungen& regional);

}  // namespace tarvolin
