// The sprocket finder's real top speed: the riding model's, drag- or rev-limited, for each pair,
// and the finder's Vmax target and column taking it in place of the red-zone speed.
//
// Expected figures by hand: a flat 50 Nm at the rear wheel from 2000 to 12000 U/min, one gear of
// 1,00, primary 1,84, 1953 mm around (r = 1,953 / 2π = 0,310831 m), 200 kg, c_R 0,02,
// ρ·cwA/2 = 1,2 x 0,5 / 2 = 0,3. Overall ratio G = 1,84 x kettenrad / ritzel, thrust
// F = 50 x G / r; drag-limited v = √((F − 200 x 9,81 x 0,02) / 0,3), capped by the rev limit
// v = 12000 / G x 1,953 / 60 m/s (no slip in first gear).
#include "core/fahrleistung/paarvmax.h"

#include <gtest/gtest.h>

#include <string>

#include "core/finder/tabelle.h"

namespace tarvolin {
namespace {

Fahrleistungseingabe FlacheKurve() {
    Fahrleistungseingabe e;
    e.Kurve.Bezug = Messort::Hinterrad;
    e.Kurve.Punkte = {{2000, 50}, {12000, 50}};
    e.Fahrzeugdaten.Masse = 200;
    e.Fahrzeugdaten.CwA = 0.5;
    e.Fahrzeugdaten.Rollwiderstand = 0.02;
    e.Fahrzeugdaten.Luftdichte = 1.2;
    e.Fahrzeugdaten.Wirkungsgrad = 100;
    return e;
}

Aufbau EinGang() {
    Aufbau a;
    a.Umfang = Ganzzahlfeld("1953");
    a.Schlupf = Ganzzahlfeld("3");
    a.Primaer = Kommazahlfeld("1,84", ',');
    a.Gaenge[0] = Kommazahlfeld("1,00", ',');
    for (std::size_t i = 1; i < 6; ++i) a.Gaenge[i] = Kommazahlfeld("0", ',');
    a.RoterBereich = Ganzzahlfeld("12000");
    a.Ritzel = Ganzzahlfeld("15");
    a.Kettenrad = Ganzzahlfeld("45");
    return a;
}

struct Paarfall {
    const char* name;
    int ritzel, kettenrad;
    double kmh;
};

class EchteVmaxFall : public ::testing::TestWithParam<Paarfall> {};

TEST_P(EchteVmaxFall, FollowsTheClosedFormOfThrustAgainstResistance) {
    const Paarfall& f = GetParam();
    const std::optional<double> v = EchteVmax(FlacheKurve(), EinGang(), f.ritzel, f.kettenrad);
    ASSERT_TRUE(v);
    EXPECT_NEAR(*v, f.kmh, 0.05);
}

INSTANTIATE_TEST_SUITE_P(
    FlacheKurve, EchteVmaxFall,
    ::testing::Values(
        // G 5,52: F 887,95 N, v 53,188 m/s = 191,48 km/h (the rev limit would be 254,74).
        Paarfall{"LuftwiderstandBegrenzt", 15, 45, 191.479},
        // G 4,60: F 739,96 N, v 48,329 m/s = 173,99 km/h.
        Paarfall{"LaengerUebersetzt", 16, 40, 173.985},
        // G 9,20: the drag would allow 249,47 km/h, the rev limit ends it at 152,84 km/h.
        Paarfall{"DrehzahlBegrenzt", 12, 60, 152.843}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EchteVmax, NoneWhenThrustNeverBeatsTheResistance) {
    Fahrleistungseingabe e = FlacheKurve();
    e.Fahrzeugdaten.Rollwiderstand = 0.5;  // 981 N rolling against 888 N of thrust
    EXPECT_FALSE(EchteVmax(e, EinGang(), 15, 45));
}

// The finder with the real top speed: the Vmax target 175 km/h finds 16/40 (173,99), the column
// shows it rounded, its change against today's 15/45 (191) and the title says which kind it is;
// a change target shows the same real figures for the pairs it lists.
TEST(EchteVmax, TheFindersTargetAndColumnUseIt) {
    SuchEingabe s;
    s.ritzel = 15, s.kettenrad = 45;
    s.umfang = 1953, s.primaer = 1.84, s.roterBereich = 12000;
    s.ritzelListe = {12, 15, 16};
    s.kettenradListe = {40, 45, 60};
    s.zielart = Zielart::Vmax;
    s.ziel = 175;
    s.echteVmax = EchteVmaxRechner(FlacheKurve(), EinGang());
    const SuchErgebnis r = RitzelSuchen(s);
    ASSERT_FALSE(r.treffer.empty());
    EXPECT_EQ(r.vmaxHeute, 191);
    const std::vector<std::string> zeile = Trefferzeile(r.treffer.front(), Achsraum{}, ',');
    EXPECT_EQ(zeile[0] + "/" + zeile[1], "16/40");
    EXPECT_EQ(zeile[VmaxSpalte], "174");
    EXPECT_EQ(zeile[VmaxSpalte + 1], "-17");
    EXPECT_EQ(Suchspaltentitel("130", true)[VmaxSpalte], "Vmax echt (km/h)");
    EXPECT_EQ(Suchspaltentitel("130", false)[VmaxSpalte], "Vmax Rot (km/h)");

    s.zielart = Zielart::Aenderung;
    s.ziel = 100 * (5.0 / 3.0 - 1);  // 12/60
    const Treffer t = RitzelSuchen(s).treffer.front();
    EXPECT_EQ(Trefferzeile(t, Achsraum{}, ',')[VmaxSpalte], "153");

    // Without a curve the same pair shows the red-zone speed: 12000 / 9,2 x 1953 mm x 60e-6 x 0,97.
    s.echteVmax = nullptr;
    EXPECT_EQ(Trefferzeile(RitzelSuchen(s).treffer.front(), Achsraum{}, ',')[VmaxSpalte], "148");
}

}  // namespace
}  // namespace tarvolin
