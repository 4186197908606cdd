/*
 * Runs the full calculation for the same vehicle, curve and road with two drives and sets the
 * values side by side. Each side is computed once; then the table Groessen is walked, one row per
 * entry, so a further quantity needs only a new entry there. A side without a result goes through
 * the same path with empty values. DifferenzAGegenB works on the finished texts, and calling it
 * twice restores the first direction.
 */
#include "core/fahrleistung/fahrleistungsvergleich.h"

#include <cmath>

#include "core/fahrleistung/fahrleistungstexte.h"
#include "core/numeric/konvertierung.h"

namespace tarvolin {

namespace {

// Takes the input by value, so the swapped drive does not reach the caller's `basis`. The check
// comes after the swap, because it has to judge the drive that is really computed.
std::optional<Fahrleistungsergebnis> Rechnen(Fahrleistungseingabe e, const Antrieb& antrieb) {
    e.Getriebe = antrieb;
    e.Kettenrad = 0;  // no gearing hint here
    if (EingabeMangel(e)) return std::nullopt;
    return FahrleistungBerechnen(e);
}

struct Vergleichsgroesse {
    const char* titel;
    std::optional<double> (*wert)(const Fahrleistungsergebnis&);
    int dezimalen;
};

const Vergleichsgroesse Groessen[] = {
    {"Höchstgeschwindigkeit (km/h)",
     [](const Fahrleistungsergebnis& r) {
         // Rounded to whole km/h already here.
         return r.Hoechst.Gang ? std::optional<double>(std::round(r.Hoechst.Tempo * KmhJeMs)) : std::nullopt;
     },
     0},
    {"0–100 km/h (s)", [](const Fahrleistungsergebnis& r) { return r.Zeit0bis100; }, 2},
    {"0–200 km/h (s)", [](const Fahrleistungsergebnis& r) { return r.Zeit0bis200; }, 2},
    {"400 m aus dem Stand (s)", [](const Fahrleistungsergebnis& r) { return r.Zeit400m; }, 2},
    {"Gerade: Zeit (s)", [](const Fahrleistungsergebnis& r) { return r.GeradeZeit; }, 2},
};

// A side's value: whether there is one, and which.
struct Seitenwert {
    // `wert` counts only while this is true; without a value it is a mere 0.
    bool da = false;
    double wert = 0;
};

Seitenwert Wert(const std::optional<Fahrleistungsergebnis>& r, const Vergleichsgroesse& g) {
    if (!r) return {};
    const std::optional<double> w = g.wert(*r);
    return {w.has_value(), w.value_or(0)};
}

// Times with two decimals at any size, speeds as whole km/h.
std::string Zahltext(double wert, int dezimalen, char t) {
    // Two decimals stand for a time here, anything else for a speed.
    return dezimalen == 2 ? Sekundentext(wert, t) : FormatFixed(static_cast<long double>(wert), dezimalen, t);
}

std::string Text(const Seitenwert& w, int dezimalen, char t) {
    return w.da ? Zahltext(w.wert, dezimalen, t) : std::string(NichtErreicht);
}

}  // namespace

std::vector<FahrleistungsVergleichszeile> FahrleistungVergleichen(const Fahrleistungseingabe& basis, const Antrieb& a,
                                                                  const std::optional<Antrieb>& b, char t) {
    const std::optional<Fahrleistungsergebnis> ra = Rechnen(basis, a);
    const std::optional<Fahrleistungsergebnis> rb = b ? Rechnen(basis, *b) : std::nullopt;
    std::vector<FahrleistungsVergleichszeile> zeilen;
    for (const Vergleichsgroesse& g : Groessen) {
        const Seitenwert wa = Wert(ra, g), wb = Wert(rb, g);
        // the difference of the values as shown, so that it adds up on the screen
        std::string differenz = NichtErreicht;
        if (wa.da && wb.da) {
            const double faktor = std::pow(10.0, g.dezimalen);
            // Both sides are rounded first. With A = 4.004 s and B = 3.996 s both show 4,00 and
            // the difference is 0,00; the raw difference of -0.008 would have shown -0,01.
            const double d = (std::round(wb.wert * faktor) - std::round(wa.wert * faktor)) / faktor;
            // Only a plus is added, as a minus comes with the number's text; the sign is thus the
            // first character, which DifferenzAGegenB relies on.
            differenz = (d > 0 ? "+" : "") + Zahltext(d, g.dezimalen, t);
        }
        zeilen.push_back({g.titel, Text(wa, g.dezimalen, t), Text(wb, g.dezimalen, t), differenz});
    }
    return zeilen;
}

void DifferenzAGegenB(std::vector<FahrleistungsVergleichszeile>& zeilen) {
    // The difference is that of the values as shown, so turning its sign is exact.
    for (FahrleistungsVergleichszeile& z : zeilen) {
        std::string& d = z.Differenz;
        if (d.empty() || d == NichtErreicht) continue;
        // A zero difference has no sign and stays as it is; "-0,25" becomes "+0,25".
        if (d[0] == '+') d[0] = '-';
        else if (d[0] == '-') d[0] = '+';
    }
}

}  // namespace tarvolin
