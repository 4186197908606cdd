// The riding performance from the main window's set-up: ratios as its panels show them, results
// that are not reached, the top speed's limit, and the gearing hint.
#include "core/fahrleistung/fahrleistung.h"
#include "core/fahrleistung/fahrleistungstexte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tarvolin {
namespace {

Aufbau Standardaufbau() {
    Aufbau a;
    a.Umfang = Ganzzahlfeld("1916");
    a.Schlupf = Ganzzahlfeld("3");
    a.Ritzel = Ganzzahlfeld("17");
    a.Kettenrad = Ganzzahlfeld("38");
    a.Primaer = Kommazahlfeld("1,84", ',');
    const char* gaenge[] = {"2,67", "1,93", "1,50", "1,23", "1,09", "1,00"};
    for (std::size_t i = 0; i < 6; ++i) a.Gaenge[i] = Kommazahlfeld(gaenge[i], ',');
    a.RoterBereich = Ganzzahlfeld("12000");
    return a;
}

// 38 / 17 = 2,235294; x 1,84 = 4,112941; x 2,67 = 10,981553 -> 10,982; x 1,00 -> 4,113.
TEST(AntriebAusAufbau, TakesTheOverallRatiosAsThePanelsShowThem) {
    const auto antrieb = AntriebAusAufbau(Standardaufbau());
    ASSERT_TRUE(std::holds_alternative<Antrieb>(antrieb));
    const Antrieb& a = std::get<Antrieb>(antrieb);
    EXPECT_DOUBLE_EQ(a.GesUebers[0], 10.982);
    EXPECT_DOUBLE_EQ(a.GesUebers[5], 4.113);
    EXPECT_DOUBLE_EQ(a.Umfang, 1916);
    EXPECT_DOUBLE_EQ(a.Schlupf, 3);
    EXPECT_EQ(a.RoterBereich, 12000);
}

TEST(AntriebAusAufbau, AGearWithRatioZeroDoesNotExist) {
    Aufbau a = Standardaufbau();
    a.Gaenge[5] = Kommazahlfeld("0", ',');
    const auto antrieb = AntriebAusAufbau(a);
    ASSERT_TRUE(std::holds_alternative<Antrieb>(antrieb));
    Fahrleistungseingabe e;
    e.Kurve.Punkte = {{3000, 40}, {12000, 50}};
    e.Getriebe = std::get<Antrieb>(antrieb);
    EXPECT_EQ(FahrleistungBerechnen(e).Gaenge, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(AntriebAusAufbau, AnInvalidFieldIsNamed) {
    Aufbau a = Standardaufbau();
    a.Kettenrad = Ganzzahlfeld("3x");
    const auto antrieb = AntriebAusAufbau(a);
    ASSERT_TRUE(std::holds_alternative<std::string>(antrieb));
    EXPECT_EQ(std::get<std::string>(antrieb), "Im Hauptfenster fehlt eine gültige Ritzel- und Kettenradzahl.");
}

// The speed at an engine speed follows the main window's top-speed column: 12000 / 4,113 x
// 1916 mm x 60 / 10^6 x 0,97 = 325,4 km/h in sixth; 12000 / 10,982 x 1,916 x 0,06 = 125,6 in first.
TEST(Fahrmodell, RoadSpeedAtTheRevLimitIsTheMainWindowsTopSpeed) {
    Fahrleistungseingabe e;
    e.Kurve.Punkte = {{3000, 40}, {12000, 50}};
    e.Getriebe = std::get<Antrieb>(AntriebAusAufbau(Standardaufbau()));
    const Fahrmodell m = ModellAus(e);
    EXPECT_NEAR(m.Grenztempo(5) * 3.6, 12000 / 4.113 * 1916 * 60e-6 * 0.97, 0.01);
    EXPECT_NEAR(m.Grenztempo(0) * 3.6, 12000 / 10.982 * 1916 * 60e-6, 0.01);
}

// A 125: flat 10 Nm at the crankshaft, 92 %, 6 x 2,5 over ratio 10 at the top; nowhere near
// 200 km/h. The times it cannot reach are empty, the others are there.
TEST(Fahrleistung, ASpeedAboveTheTopSpeedIsNotReached) {
    Fahrleistungseingabe e;
    e.Kurve.Punkte = {{4000, 10}, {10000, 10}};
    e.Getriebe.Umfang = 1800;
    e.Getriebe.GesUebers = {30, 22, 17, 14, 12, 10};
    e.Getriebe.RoterBereich = 10000;
    e.Fahrzeugdaten.Masse = 200;
    const Fahrleistungsergebnis r = FahrleistungBerechnen(e);
    EXPECT_LT(r.Hoechst.Tempo * 3.6, 200);
    EXPECT_FALSE(r.Zeit0bis200);
    EXPECT_TRUE(r.Zeit400m);
    EXPECT_TRUE(r.GeradeZeit);
}

TEST(Fahrleistung, ThrustThatNeverBeatsTheRollingResistanceReachesNothing) {
    Fahrleistungseingabe e;
    e.Kurve.Punkte = {{4000, 0.1}, {10000, 0.1}};
    e.Getriebe.Umfang = 1800;
    e.Getriebe.GesUebers = {10, 0, 0, 0, 0, 0};
    const Fahrleistungsergebnis r = FahrleistungBerechnen(e);
    EXPECT_EQ(r.Hoechst.Gang, 0);
    EXPECT_FALSE(r.Zeit0bis100);
    EXPECT_FALSE(r.Zeit400m);
}

// Flat torque at the rear wheel, circumference 2000 mm, one gear of ratio 5: F = M x 5 x pi,
// v = n / 150 m/s, rev limit 12000 = 80 m/s. Resistance 36,79 + 0,21 v^2 N.
Fahrleistungseingabe EinGang(double moment, int kettenrad) {
    Fahrleistungseingabe e;
    e.Kurve.Bezug = Messort::Hinterrad;
    e.Kurve.Punkte = {{4000, moment}, {12000, moment}};
    e.Getriebe.Umfang = 2000;
    e.Getriebe.GesUebers = {5, 0, 0, 0, 0, 0};
    e.Getriebe.RoterBereich = 12000;
    e.Kettenrad = kettenrad;
    e.Ritzel = 15;
    return e;
}

// 60 Nm: 942,48 N = 36,79 + 0,21 v^2 at v = 65,67 m/s = 236,4 km/h, 9851 rpm: power-limited. The
// ratio G putting the equilibrium at 12000 rpm: 188,50 G = 36,79 + 0,21 (400 / G)^2, G = 5,6935
// (5,693 gives 1073,1 < 1073,5; 5,695 gives 1073,5 > 1072,8), i.e. rear/front = 5,6935 / 1,875 = 3,0365.
// Above it the top speed is 400 / G at the rev limit, below it power-limited: the best pairs are
// 19/58 (3,0526: G = 5,7237, 400 / G = 69,885 m/s = 251,6 km/h, 1078,9 N >= 1062,4 N) and 15/45
// (3,0: G = 5,625, sqrt((1060,3 - 36,79) / 0,21) = 69,81 m/s = 251,3 km/h); shown 252 against 251.
TEST(Fahrleistung, PowerEndingBelowTheRevLimitGetsTheFastestShorterPair) {
    const Fahrleistungsergebnis r = FahrleistungBerechnen(EinGang(60, 40));
    EXPECT_FALSE(r.Hoechst.DurchDrehzahl);
    EXPECT_EQ(r.Hoechst.Gang, 1);
    EXPECT_NEAR(r.Hoechst.Drehzahl, 150 * std::sqrt((60 * 5 * std::numbers::pi - 36.7875) / 0.21), 1);
    ASSERT_TRUE(r.Hinweis);
    EXPECT_EQ(*r.Hinweis, "Die Übersetzung ist für die Höchstgeschwindigkeit zu lang. Kürzer übersetzt mit Ritzel 19 "
                          "und Kettenrad 58: 252 statt 236 km/h (+16 km/h), im 1. Gang an der Drehzahlgrenze (12000 U/min).");
    EXPECT_EQ(r.RitzelFuerGrenze, 19);
    EXPECT_EQ(r.KettenradFuerGrenze, 58);
}

// 100 Nm: 1570,8 N at the limit against 36,79 + 0,21 x 6400 = 1380,8 N: 14 % to spare.
// 314,16 G = 36,79 + 33600 / G^2 at G = 4,786 (4,785: 1503,2 < 1504,3; 4,787: 1503,9 > 1503,1),
// rear/front 2,5525. 18/46 (2,5556, G = 4,7917) ends at the rev limit at 400 / G = 83,48 m/s =
// 300,5 km/h; 20/51 (2,55, G = 4,7813) power-limited at sqrt((1502,1 - 36,79) / 0,21) = 83,53 m/s =
// 300,7 km/h: both shown 301; 18/46 changes the ratio less (-4,2 % against -4,4 %).
TEST(Fahrleistung, TheRevLimitWithThrustToSpareGetsTheFastestLongerPair) {
    const Fahrleistungsergebnis r = FahrleistungBerechnen(EinGang(100, 40));
    EXPECT_TRUE(r.Hoechst.DurchDrehzahl);
    EXPECT_NEAR(r.Hoechst.Drehzahl, 12000, 1e-6);
    ASSERT_TRUE(r.Hinweis);
    EXPECT_EQ(*r.Hinweis, "Die Übersetzung ist für die Höchstgeschwindigkeit zu kurz. Länger übersetzt mit Ritzel 18 "
                          "und Kettenrad 46: 301 statt 288 km/h (+13 km/h), im 1. Gang an der Drehzahlgrenze (12000 U/min).");
    EXPECT_EQ(r.KettenradFuerGrenze, 46);
}

// 2 Nm at 1000 U/min rising to 100 Nm from 4000: first gear's slipping clutch gives 2 x 5 x pi =
// 31,4 N against 250 x 9,81 x 0,015 = 36,8 N of rolling resistance, so the bike cannot pull away,
// though from a rolling start it reaches its top speed. Slipping at 4000 U/min it gives 1570,8 N.
TEST(Fahrleistung, ABikeThatCannotPullAwayIsToldToRaiseTheStartEngineSpeed) {
    Fahrleistungseingabe e = EinGang(100, 40);
    e.Kurve.Punkte = {{1000, 2}, {4000, 100}, {12000, 100}};
    e.Gerade = {0, 400};
    Fahrleistungsergebnis r = FahrleistungBerechnen(e);
    EXPECT_EQ(r.Hoechst.Gang, 1);
    EXPECT_FALSE(r.Zeit0bis100);
    EXPECT_EQ(r.Grund, "Das Motorrad kann nicht anfahren: die Zugkraft im 1. Gang am untersten Punkt der Motorkurve "
                       "(1000 U/min) liegt unter dem Rollwiderstand. Eine höhere „Startdrehzahl“ lässt die Kupplung dort "
                       "schleifen, wo der Motor mehr Drehmoment hat.");
    e.Fahrzeugdaten.Startdrehzahl = 4000;
    r = FahrleistungBerechnen(e);
    EXPECT_FALSE(r.Grund) << *r.Grund;
    EXPECT_TRUE(r.Zeit0bis100);
}

// Times to the hundredth at any size: five significant digits would show 1116,05 s as "1116,10".
TEST(Fahrleistung, TimesShowTwoDecimalsAtAnySize) {
    const std::pair<double, const char*> faelle[] = {
        {1116.05, "1116,05"}, {4.743, "4,74"}, {36000, "36000,00"}, {0.005, "0,01"}, {99999.994, "99999,99"}};
    for (const auto& [sekunden, text] : faelle) EXPECT_EQ(Sekundentext(sekunden, ','), text) << sekunden;
    EXPECT_EQ(Sekundentext(1116.05, '.'), "1116.05");
}

// 88 Nm: 1382,3 N against 1380,8 N at the limit: the equilibrium sits at the rev limit. Longer
// pairs end power-limited below 288 km/h (20/53: G = 4,9688, sqrt((1373,7 - 36,79) / 0,21) =
// 79,79 m/s = 287,2 km/h), shorter ones at their lower rev-limit speed; 18/48 is today's ratio.
TEST(Fahrleistung, AGearingThatFitsGivesNoHint) {
    const Fahrleistungsergebnis r = FahrleistungBerechnen(EinGang(88, 40));
    EXPECT_TRUE(r.Hoechst.DurchDrehzahl);
    EXPECT_FALSE(r.Hinweis) << *r.Hinweis;
}

// The straight starts in the gear with the most thrust at the entry speed: at 100 km/h = 27,8 m/s
// the first gear (ratio 10, 8333 rpm, 2000 mm) beats the second (ratio 5, 4167 rpm) on a flat
// curve, and no shift is needed before 12000 rpm = 40 m/s. With no resistance:
// L = 20 m (end speed 35,7 m/s), t = (-v0 + sqrt(v0^2 + 2 a L)) / a with a = 100 x 10 x pi / 250 = 12,566 m/s^2.
TEST(Fahrleistung, TheStraightStartsInTheGearWithTheMostThrust) {
    Fahrleistungseingabe e = EinGang(100, 40);
    e.Getriebe.GesUebers = {10, 5, 0, 0, 0, 0};
    e.Fahrzeugdaten.CwA = 0;
    e.Fahrzeugdaten.Rollwiderstand = 0;
    e.Gerade = {100, 20};
    const double v0 = 100 / 3.6, a = 100 * 10 * std::numbers::pi / 250;
    const Fahrleistungsergebnis r = FahrleistungBerechnen(e);
    ASSERT_TRUE(r.GeradeZeit);
    EXPECT_NEAR(*r.GeradeZeit, (-v0 + std::sqrt(v0 * v0 + 2 * a * 20)) / a, 0.01);
}

TEST(Fahrleistung, ARedZoneBelowTheCurveIsNamed) {
    Fahrleistungseingabe e = EinGang(100, 40);
    e.Getriebe.RoterBereich = 3000;
    ASSERT_TRUE(EingabeMangel(e));
    EXPECT_EQ(*EingabeMangel(e), "Der rote Bereich beginnt unterhalb der Motorkurve.");
}

}  // namespace
}  // namespace tarvolin
