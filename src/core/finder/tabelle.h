#pragma once
// The finder's inputs as the window's texts, and its result rows as the texts the table shows.
#include <array>
#include <string>
#include <vector>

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
    std::string GrenzeMm = "20";
};

// Parses the texts as the main window does (integers, reals with the decimal separator). A text
// that is no number throws EConvertError with the standard message; an empty target throws Fehler.
SuchEingabe SuchEingabeLesen(const SuchTexte& texte, const Regionaleinstellungen& regional);

inline constexpr std::array<const char*, 9> Suchspaltentitel = {
    "Ritzel", "Kettenrad", "Sekundär", "Änderung (%)", "Vmax (km/h)",
    "Kette (Glieder)", "Glieder +/-", "Achse (mm)", "Hinweis"};

// One row's cells in the order of Suchspaltentitel. Signed columns carry "+" or "-" unless they show 0.
std::vector<std::string> Trefferzeile(const Treffer& treffer, double grenzeMm, char dezimaltrenner);

// The word beside the percentage: "kürzer" for a higher secondary ratio, "länger" for a lower one,
// nothing for 0 or a text that is no number yet.
std::string Aenderungswort(const std::string& zielText, char dezimaltrenner);

}  // namespace tarvolin
