/*
 * Checks a data set field by field and gives the first defect it meets as a German phrase, an
 * empty string meaning that nothing was found. DateiMangel tests the size and title length of the
 * file as read, then hands the decoded fields to DatensatzMangel. That one goes from single ranges
 * to the combined tyre circumference and ends with the title, so the order of the checks decides
 * which phrase the caller gets.
 */
#include "core/storage/datensatzpruefung.h"

#include <cmath>
#include <numbers>
#include <string_view>

namespace tarvolin {
namespace {

std::string Zahl(std::int64_t wert) { return std::to_string(wert); }

std::string Ganz(const char* name, std::int32_t wert, std::int32_t bis) {
    if (wert == 0) return std::string(name) + " ist 0";
    if (wert < 0) return std::string(name) + " ist negativ (" + Zahl(wert) + ")";
    if (wert > bis) return std::string(name) + " ist unmöglich groß (" + Zahl(wert) + ")";
    return "";
}

// NaN must be caught first: each comparison below is false for it, so it would pass as valid.
// Accepted are 0.001 to 100, and 0 where nullErlaubt is set.
std::string Reell(const std::string& name, double wert, bool nullErlaubt) {
    if (std::isnan(wert) || std::isinf(wert)) return name + " ist keine Zahl";
    if (wert < 0) return name + " ist negativ";
    if (wert == 0 && !nullErlaubt) return name + " ist 0";
    if (wert > 100) return name + " ist unmöglich groß";
    if (wert != 0 && wert < 1e-3) return name + " ist unmöglich klein";
    return "";
}

std::string Drehzahl(const char* name, std::int32_t wert) {
    if (wert > kHoechsteDrehzahl) return std::string(name) + " ist unmöglich groß (" + Zahl(wert) + ")";
    return "";
}

// The title as it came from the file: control characters and the five bytes Windows-1252 leaves
// free (decoded as U+0081, U+008D, U+008F, U+0090, U+009D) are no text a user typed.
bool TitelLesbar(std::string_view titel) {
    // In UTF-8, U+0080 to U+009F are C2 80 to C2 9F: C2 81 is refused, while C2 A0, the no-break
    // space, passes.
    for (std::size_t i = 0; i < titel.size(); ++i) {
        const auto c = static_cast<unsigned char>(titel[i]);
        if (c < 0x20 || c == 0x7F) return false;
        if (c == 0xC2 && i + 1 < titel.size()) {
            const auto n = static_cast<unsigned char>(titel[i + 1]);
            if (n < 0xA0) return false;  // U+0080 to U+009F: control characters or a free byte
        }
    }
    return true;
}

}  // namespace

std::string DatensatzMangel(const TDatensatz& d) {
    for (const std::string& mangel :
         {Ganz("Ritzel", d.Ritzel, 200), Ganz("Kettenrad", d.Kettenrad, 200), Ganz("Felge", d.Felge, 100),
          Ganz("Reifenbreite", d.Breite, 1000), Ganz("Reifenhöhe", d.Hoehe, 1000),
          Reell("Primärübersetzung", d.Primaer, false), Reell("Gang 1", d.Gang[0], false)})
        if (!mangel.empty()) return mangel;
    // The index is one below the gear's number: Gang[1] is reported as "Gang 2".
    for (std::size_t i = 1; i < 6; ++i) {
        const std::string mangel = Reell("Gang " + Zahl(static_cast<std::int64_t>(i) + 1), d.Gang[i], true);
        if (!mangel.empty()) return mangel;
    }
    // Drehzahl tests the upper limit only, so negative values have to be turned away here.
    if (d.Schaltpunkt < 0 || d.RoterBereich < 0) return "Schaltmarke oder roter Bereich ist negativ";
    for (const std::string& mangel : {Drehzahl("Schaltmarke", d.Schaltpunkt), Drehzahl("Roter Bereich", d.RoterBereich)})
        if (!mangel.empty()) return mangel;
    // The wheel's circumference as the computation takes it, from rim, width and aspect ratio.
    const double umfang = std::numbers::pi * (2.0 * d.Breite * d.Hoehe / 100.0 + 25.4 * d.Felge);
    // Fields that pass singly can still fail together: width 1000 with height 1000 gives over
    // 62000 mm. An ordinary 180, 55, 17 gives pi * (198 + 431.8), about 1979 mm.
    if (umfang > kHoechsterUmfang) return "Reifenumfang ist unmöglich groß (" + Zahl(std::llround(umfang)) + " mm)";
    if (!TitelLesbar(d.Name)) return "Titel enthält Steuerzeichen";
    return "";
}

std::string DateiMangel(const GelesenerDatensatz& gelesen) {
    if (gelesen.groesse != kDatensatzGroesse && gelesen.groesse != kAlteDatensatzGroesse)
        return "sie ist " + Zahl(static_cast<std::int64_t>(gelesen.groesse)) + " Bytes groß statt " +
               Zahl(static_cast<std::int64_t>(kDatensatzGroesse));
    if (gelesen.titellaenge > kTitelHoechstlaenge)
        return "Titellänge " + Zahl(gelesen.titellaenge) + " ist größer als " + Zahl(kTitelHoechstlaenge);
    return DatensatzMangel(gelesen.datensatz);
}

}  // namespace tarvolin
