// Sprocket pairs ranked by the time on the straight, against the closed form of constant thrust
// without resistance up to the rev limit and the limiter after it.
#include "core/fahrleistung/geradenrangfolge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvolin {
namespace {

// One gear of ratio 1, primary 1, front 10: the overall ratio is G = rear / 10. Circumference
// 2000 mm (r = 1/pi m), flat 100 Nm at the rear wheel, rev limit 12000, no resistance, 250 kg:
// a = 100 G pi / 250, v_lim = 12000 x 2 / (60 G) = 400 / G. From 60 km/h over 800 m: without the
// limit t = (-v0 + sqrt(v0^2 + 2 a L)) / a; with it t = (v_lim - v0) / a + (L - x1) / v_lim,
// x1 = (v_lim^2 - v0^2) / 2a.
double Geschlossen(double g) {
    const double v0 = 60 / 3.6, L = 800, a = 100 * g * std::numbers::pi / 250, vLim = 400 / g;
    const double x1 = (vLim * vLim - v0 * v0) / (2 * a);
    if (x1 >= L) return (-v0 + std::sqrt(v0 * v0 + 2 * a * L)) / a;
    return (vLim - v0) / a + (L - x1) / vLim;
}

TEST(GeradenRangfolge, RanksThePairsByTheClosedFormTimes) {
    Aufbau a;
    a.Umfang = Ganzzahlfeld("2000");
    a.Schlupf = Ganzzahlfeld("0");
    a.Primaer = Kommazahlfeld("1", ',');
    a.Gaenge = {Kommazahlfeld("1", ','), Kommazahlfeld("0", ','), Kommazahlfeld("0", ','),
                Kommazahlfeld("0", ','), Kommazahlfeld("0", ','), Kommazahlfeld("0", ',')};
    a.RoterBereich = Ganzzahlfeld("12000");
    Fahrleistungseingabe basis;
    basis.Kurve.Bezug = Messort::Hinterrad;
    basis.Kurve.Punkte = {{4000, 100}, {12000, 100}};
    basis.Fahrzeugdaten.CwA = 0;
    basis.Fahrzeugdaten.Rollwiderstand = 0;

    const auto plaetze = GeradenRangfolge(basis, a, 10, 10, 40, 60);
    ASSERT_EQ(plaetze.size(), 21u);
    std::vector<std::pair<double, int>> erwartet;
    for (int k = 40; k <= 60; ++k) erwartet.push_back({Geschlossen(k / 10.0), k});
    std::sort(erwartet.begin(), erwartet.end());
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(plaetze[i].Kettenrad, erwartet[i].second);
        ASSERT_TRUE(plaetze[i].Zeit);
        EXPECT_NEAR(*plaetze[i].Zeit, erwartet[i].first, 0.01);
    }
    // G = 4: 14,83 s (no limit reached); G = 5: 13,99 s; G = 6: 14,49 s
    EXPECT_NEAR(Geschlossen(4), 14.83, 0.01);
    EXPECT_NEAR(Geschlossen(5), 13.99, 0.01);
    EXPECT_NEAR(Geschlossen(6), 14.49, 0.01);
}

TEST(GeradenRangfolge, PairsThatCannotBeComputedComeLast) {
    Aufbau a;
    a.Umfang = Ganzzahlfeld("2000");
    a.Schlupf = Ganzzahlfeld("0");
    a.Primaer = Kommazahlfeld("1", ',');
    a.Gaenge = {Kommazahlfeld("1", ','), Kommazahlfeld("0", ','), Kommazahlfeld("0", ','),
                Kommazahlfeld("0", ','), Kommazahlfeld("0", ','), Kommazahlfeld("0", ',')};
    Fahrleistungseingabe basis;
    basis.Kurve.Punkte = {{4000, 100}, {12000, 100}};
    const auto plaetze = GeradenRangfolge(basis, a, 0, 1, 40, 40);  // front 0 is no sprocket
    ASSERT_EQ(plaetze.size(), 2u);
    EXPECT_EQ(plaetze[0].Ritzel, 1);
    EXPECT_TRUE(plaetze[0].Zeit);
    EXPECT_EQ(plaetze[1].Ritzel, 0);
    EXPECT_FALSE(plaetze[1].Zeit);
}

}  // namespace
}  // namespace tarvolin
