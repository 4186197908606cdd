/*
 * Checks a recorded lap's length, builds the line for the calculation from it, and compares the
 * calculated result with the recording. RundenlinieBilden refuses an overlong lap before any
 * cleaning and reports through Mangel, leaving Linie unset. Abweichungswarnung works afterwards on
 * the finished result and returns at most one warning, length before lap time.
 */
#include "core/strecke/rundengrenzen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/numeric/konvertierung.h"
#include "core/numeric/tausender.h"
#include "core/strecke/rundenlinie.h"

namespace tarvolin {

namespace {

constexpr double Erdradius = 6371008.8;  // m, the mean radius
constexpr double Grad = std::numbers::pi / 180;

// Haversine distance over the ground; 0.001 degrees of latitude come to about 111 m. The clamp
// keeps rounding from pushing h above 1, where asin has no value.
double Grosskreis(const Rundenpunkt& a, const Rundenpunkt& b) {
    const double p1 = a.Breite * Grad, p2 = b.Breite * Grad;
    const double dp = p2 - p1, dl = (b.Laenge - a.Laenge) * Grad;
    const double h = std::sin(dp / 2) * std::sin(dp / 2) + std::cos(p1) * std::cos(p2) * std::sin(dl / 2) * std::sin(dl / 2);
    return 2 * Erdradius * std::asin(std::sqrt(std::clamp(h, 0.0, 1.0)));
}

std::string Prozent(double anteil) { return Tausender(std::abs(anteil) * 100) + " %"; }

}  // namespace

// The cap at 9e18 keeps llround within its range. A value such as -0.4 rounds to 0 and gets no
// minus sign.
std::string Tausender(double wert) {
    if (!std::isfinite(wert)) return "∞";
    const std::string betrag = Tausenderpunkte(static_cast<std::uintmax_t>(std::llround(std::min(std::abs(wert), 9e18))));
    return wert < 0 && betrag != "0" ? "-" + betrag : betrag;
}

// The modulo joins the last point to the first, so the closing gap counts; an empty list gives 0.
double Bodenlaenge(const std::vector<Rundenpunkt>& punkte) {
    double l = 0;
    for (std::size_t i = 0; i < punkte.size(); ++i) l += Grosskreis(punkte[i], punkte[(i + 1) % punkte.size()]);
    return l;
}

std::optional<std::string> LaengeMangel(const std::vector<Rundenpunkt>& punkte) {
    const double l = Bodenlaenge(punkte);
    // The finite test matters for broken positions: a NaN or infinite length is reported as a
    // Mangel too.
    if (l <= StreckenlaengeMax && std::isfinite(l)) return std::nullopt;
    return "Die Runde ist " + Tausender(l / 1000) + " km lang; berechnet werden Runden bis " +
           Tausender(StreckenlaengeMax / 1000) +
           " km (die längste Rennstrecke misst etwa 61 km). Wahrscheinlich liegt ein Punkt weit neben der "
           "Strecke (ein Ausreißer der GPS-Position) oder die Datei enthält mehr als eine Runde ohne Rundenspalte.";
}

Rundenlinie RundenlinieBilden(const Runde& runde, std::optional<double> glaettung) {
    Rundenlinie r;
    if ((r.Mangel = LaengeMangel(runde.Punkte))) return r;
    BereinigteLinie bereinigt = LinieAusRunde(runde, glaettung);
    r.Hinweise = std::move(bereinigt.Hinweise);
    if (bereinigt.Linie.Punkte.empty()) {
        r.Mangel = "Die Runde ist zu kurz für eine Rechnung.";
        return r;
    }
    // Must run before the line is moved out of bereinigt below, since it takes the whole cleaned
    // result.
    r.Zeittempo = TempoAusZeit(bereinigt);
    r.Streuung = bereinigt.Streuung;
    auto linie = std::make_shared<const Streckenlinie>(std::move(bereinigt.Linie));
    // If this comes back empty, sample i of Zeittempo is placed at its share of the length: with
    // 1000 samples on 1002 m, sample 5 sits at 5.01 m.
    r.Aufgezeichnet = AufgezeichnetesTempo(runde, *linie);
    // a log without a speed column: the speed the cleaned times give, every 5 m
    if (r.Aufgezeichnet.empty())
        for (std::size_t i = 0; i < r.Zeittempo.size(); i += 5)
            r.Aufgezeichnet.push_back(
                {static_cast<double>(i) * linie->Laenge / static_cast<double>(r.Zeittempo.size()), r.Zeittempo[i]});
    r.Linie = std::move(linie);
    return r;
}

// Integrates speed over time by trapezoids, independent of the positions. One point without time
// or speed gives no result, as the sum would have a hole.
std::optional<double> AufgezeichneteLaenge(const Runde& runde) {
    const auto& p = runde.Punkte;
    if (p.size() < 2) return std::nullopt;
    for (const Rundenpunkt& q : p)
        if (!q.Zeit || !q.Tempo) return std::nullopt;
    double l = 0;
    for (std::size_t i = 1; i < p.size(); ++i) l += (*p[i].Tempo + *p[i - 1].Tempo) / 2 * (*p[i].Zeit - *p[i - 1].Zeit);
    // The way from the last point back to the first has no recorded duration, so the mean step
    // stands in: 11 points over 10 s give 1 s, and end speeds of 20 and 22 m/s add 21 m.
    const double schritt = (*p.back().Zeit - *p.front().Zeit) / static_cast<double>(p.size() - 1);
    l += (*p.back().Tempo + *p.front().Tempo) / 2 * schritt;
    if (!std::isfinite(l) || l <= 0) return std::nullopt;
    return l;
}

std::optional<std::string> Abweichungswarnung(const Runde& runde, const Rundenergebnis& r, char t) {
    if (const auto aufgezeichnet = AufgezeichneteLaenge(runde)) {
        // The divisor is above zero, as AufgezeichneteLaenge returns nothing otherwise. A line of
        // 4200 m against 4000 m gives 0.05.
        const double anteil = r.Laenge / *aufgezeichnet - 1;
        if (std::abs(anteil) > AbweichungMax)
            return "Vorsicht: die Linie misst " + Tausender(r.Laenge) + " m, Tempo und Zeit der Aufzeichnung ergeben " +
                   Tausender(*aufgezeichnet) + " m (" + Prozent(anteil) +
                   " Abweichung). Wahrscheinlich liegen Punkte neben der Strecke (Ausreißer der GPS-Position); "
                   "die Rundenzeit ist so nicht verlässlich.";
    }
    // Reached only when the lengths agree or could not be compared, so a length warning takes
    // precedence.
    if (runde.AufgezeichneteZeit && *runde.AufgezeichneteZeit > 0 && r.Moeglich) {
        const double anteil = r.Rundenzeit / *runde.AufgezeichneteZeit - 1;
        if (std::abs(anteil) > AbweichungMax)
            return "Vorsicht: die berechnete Rundenzeit weicht um " + Prozent(anteil) + " von der aufgezeichneten (" +
                   FormatFixed(static_cast<long double>(*runde.AufgezeichneteZeit), 2, t) +
                   " s) ab. Wahrscheinlich liegen Punkte neben der Strecke (Ausreißer der GPS-Position) oder "
                   "fehlen Zeilen der Aufzeichnung; sonst passt das Modell nicht zum Motorrad (Drehmomentkurve, "
                   "Masse, Schräglage).";
    }
    return std::nullopt;
}

}  // namespace tarvolin
