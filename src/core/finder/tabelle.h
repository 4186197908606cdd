#pragma once
// The finder's inputs as the window's texts, and its result rows as the texts the table shows.
#include <array>
#include <iterator>
#include <optional>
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
    // The axle's room from today's place, forward and backward.
    std::string GrenzeVorneMm = "20", GrenzeHintenMm = "20";
    bool KetteBehalten = false;
    std::string Reisetempo = "130";
};

// No target typed yet: not a fault, the window says what to type.
class KeinZiel : public Fehler {
public:
    // Either kind of top speed, at the red zone or the real one, is meant.
    KeinZiel() : Fehler("Ziel eingeben: Änderung der Sekundärübersetzung in % oder gewünschte Vmax.") {}
};

// Tooth counts separated by commas, semicolons or spaces, "43-47" for a run; empty for an empty
// text. Throws Fehler naming the list ("Ritzel, die ich habe") and the part that is no tooth count.
std::vector<int> ZahnListeLesen(const std::string& text, const std::string& name);

// Parses the texts as the main window does (integers, reals with the decimal separator). A text
// that is no number throws EConvertError with the standard message; an empty target throws KeinZiel.
SuchEingabe SuchEingabeLesen(const SuchTexte& texte, const Regionaleinstellungen& regional);

inline constexpr std::size_t Suchspaltenzahl = 11;
inline constexpr std::size_t VmaxSpalte = 4;
// The column titles; the engine-speed column names the cruising speed as typed, the top-speed
// column which top speed it shows: "Vmax echt" (the riding model's, with a torque curve) or
// "Vmax Rot" (the last gear at the red zone).
std::array<std::string, Suchspaltenzahl> Suchspaltentitel(const std::string& reisetempo, bool echteVmax = false);

// The captions of the top-speed target, for each kind.
inline constexpr const char* VmaxZielRot = "Vmax im letzten Gang am roten Bereich (km/h)";
inline constexpr const char* VmaxZielEcht = "echte Vmax mit Luft- und Rollwiderstand (km/h)";

// The lines under the table, in the window and on paper: which top speed the Vmax column shows,
// the sign of the axle column and the rule of the chain column.
std::vector<std::string> Spaltenerklaerung(bool echteVmax);

// One row's cells in the order of Suchspaltentitel. Signed columns carry "+" or "-" unless they
// show 0; a pair without a real top speed shows "–" there. A shift beyond the room on its side is
// named in the last cell ("Achse über 5 mm nach vorne").
std::vector<std::string> Trefferzeile(const Treffer& treffer, const Achsraum& raum, char dezimaltrenner);

// The common chain sizes and their pitch, for the choice beside the link length field.
struct Kettengroesse {
    const char* name;      // "428"
    double teilungMm;      // 12,7
    const char* laengeCm;  // the link length field's value with "." for the decimal separator
};
inline constexpr Kettengroesse Kettengroessen[] = {
    {"415", 12.7, "1.27"},      {"420", 12.7, "1.27"},      {"428", 12.7, "1.27"},  {"520", 15.875, "1.5875"},
    {"525", 15.875, "1.5875"}, {"530", 15.875, "1.5875"}, {"630", 19.05, "1.905"}};
inline constexpr std::size_t Kettengroessenzahl = std::size(Kettengroessen);
inline constexpr const char* EigeneLaenge = "eigene Länge";

// The link length field's text for a size ("1,5875").
std::string GliedlaengeText(std::size_t groesse, char dezimaltrenner);
// The size a typed link length (cm) belongs to, within 0,05 mm of its pitch: `bisher` where that
// has the pitch, else the first size with it; nothing for a length no common chain has or a text
// that is no number.
std::optional<std::size_t> KettengroesseFuer(const std::string& laengeCm, char dezimaltrenner,
                                             std::optional<std::size_t> bisher = std::nullopt);
// The note beside the choice while it shows "eigene Länge".
std::string EigeneLaengeHinweis(const std::string& laengeCm);
// The sizes and pitches in one line, for the note's tip, with the given decimal separator.
std::string Kettenteilungen(char dezimaltrenner);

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
