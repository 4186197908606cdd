#pragma once
// The finder's inputs as the window's texts, and its result rows as the texts the table shows.
#include <array>
#include <string>
#include <vector>

#include "core/fehler.h"
#include "core/finder/suche.h"
#include "core/regional.h"

namespace tarvolin {

// The window's fields, as typed.
struct SuchTexte {
    std::string Ritzel = "17", Kettenrad = "38";
    std::string Umfang = "1953", Primaer = "1,84", LetzterGang = "1,00";
    std::string RoterBereich = "12000", Schlupf = "3";
    // Today's chain; an empty or 0 chain length leaves the chain columns empty.
    std::string Glieder = "0", Gliedlaenge = "1,56", Durchhang = "2";
    Zielart zielart = Zielart::Aenderung;
    std::string Ziel;
    std::string RitzelVon = "12", RitzelBis = "20", KettenradVon = "30", KettenradBis = "60";
    // The sprockets the rider has ("15,16,17", "43-47"); empty: the range above.
    std::string RitzelListe, KettenradListe;
    std::string GrenzeMm = "20";
    bool KetteBehalten = false;
    std::string Reisetempo = "130";
};

// No target typed yet: not a fault, the window says what to type.
class KeinZiel : public Fehler {
public:
    KeinZiel() : Fehler("Ziel eingeben: Änderung der Sekundärübersetzung in % oder Vmax im letzten Gang.") {}
};

// Tooth counts separated by commas, semicolons or spaces, "43-47" for a run; empty for an empty
// text. Throws Fehler naming the list ("Ritzel, die ich habe") and the part that is no tooth count.
std::vector<int> ZahnListeLesen(const std::string& text, const std::string& name);

// Parses the texts as the main window does (integers, reals with the decimal separator). A text
// that is no number throws EConvertError with the standard message; an empty target throws KeinZiel.
SuchEingabe SuchEingabeLesen(const SuchTexte& texte, const Regionaleinstellungen& regional);

inline constexpr std::size_t Suchspaltenzahl = 11;
// The column titles; the engine-speed column names the cruising speed as typed.
std::array<std::string, Suchspaltenzahl> Suchspaltentitel(const std::string& reisetempo);

// One row's cells in the order of Suchspaltentitel. Signed columns carry "+" or "-" unless they show 0.
std::vector<std::string> Trefferzeile(const Treffer& treffer, double grenzeMm, char dezimaltrenner);

// The word beside the percentage: "kürzer" for a higher secondary ratio, "länger" for a lower one,
// nothing for 0 or a text that is no number yet.
std::string Aenderungswort(const std::string& zielText, char dezimaltrenner);

// The line under the inputs after a search: how many pairs were looked at, or that the target lies
// outside what the search range reaches and how close the best pair comes, or that today's chain
// fits none. `warnung` asks for the warning colour.
struct Suchmeldung {
    std::string text;
    bool warnung = false;
};
Suchmeldung SuchmeldungFuer(const SuchEingabe& eingabe, const SuchErgebnis& ergebnis, char dezimaltrenner);

}  // namespace tarvolin
