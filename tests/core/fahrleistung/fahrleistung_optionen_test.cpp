// The gearing hint among sprockets that exist, results that say why they are missing, runs
// without a hidden time limit, the traction limit named, and the two options riders set (start
// engine speed, speed limiter). Numbers marked "script" come from tests/core/fahrleistung/
// unabhaengig.py, a separate model in plain Python; the others are worked out by hand beside them.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/fahrleistung/fahrleistung.h"
#include "support/sechshunderter.h"
#include "core/fahrleistung/fahrleistungstexte.h"

namespace tarvolin {
namespace {

using test::Sechshunderter;

// A 1300 cc four: primary 1,596, 17/40, gears 2,615 1,937 1,526 1,285 1,136 and a sixth, 1990 mm,
// 300 kg; torque scaled by `staerke`. Overall ratios as the main window rounds them.
Fahrleistungseingabe Dreizehnhunderter(double sechster, double staerke) {
    Fahrleistungseingabe e;
    e.Kurve.Punkte = {{3000, 100}, {5000, 120}, {7000, 135}, {8500, 140}, {9500, 138}, {10500, 128}, {11000, 120}};
    for (Kurvenpunkt& p : e.Kurve.Punkte) p.Moment *= staerke;
    const double gaenge[] = {2.615, 1.937, 1.526, 1.285, 1.136, sechster};
    for (std::size_t i = 0; i < 6; ++i) e.Getriebe.GesUebers[i] = std::round(gaenge[i] * 1.596 * 40 / 17 * 1000) / 1000;
    e.Getriebe.Umfang = 1990;
    e.Getriebe.RoterBereich = 11000;
    e.Fahrzeugdaten.Masse = 300;
    e.Fahrzeugdaten.CwA = 0.40;
    e.Ritzel = 17;
    e.Kettenrad = 40;
    return e;
}

// Flat 100 Nm at the rear wheel, 2000 mm, first gear 5 (rev limit 12000 = 80 m/s), second gear 3:
// F1 = 100 x 5 x pi = 1570,8 N against 36,79 + 0,21 x 80^2 = 1380,8 N at the limit (14 % to
// spare); F2 = 942,5 N meets the resistance at sqrt((942,5 - 36,79) / 0,21) = 65,7 m/s < 80: the
// top speed lies in first gear, before the last.
Fahrleistungseingabe ZweiGaenge() {
    Fahrleistungseingabe e;
    e.Kurve.Bezug = Messort::Hinterrad;
    e.Kurve.Punkte = {{4000, 100}, {12000, 100}};
    e.Getriebe.Umfang = 2000;
    e.Getriebe.GesUebers = {5, 3, 0, 0, 0, 0};
    e.Getriebe.RoterBereich = 12000;
    e.Ritzel = 15;
    e.Kettenrad = 40;
    return e;
}

struct Hinweisfall {
    const char* name;
    Fahrleistungseingabe eingabe;
    int gang;                 // the gear the top speed is reached in
    const char* enthalten;    // a part of the hint, "" for no hint at all
    int ritzel, kettenrad;    // the proposed pair, 0 for none
};

std::ostream& operator<<(std::ostream& os, const Hinweisfall& f) { return os << f.name; }

std::vector<Hinweisfall> Hinweisfaelle() {
    std::vector<Hinweisfall> f;
    // Overdrive sixth (0,75): the top speed falls in fifth at 10836 of 11000 U/min, 303,3 km/h
    // (script): fifth is judged and fits, sixth is no reason for a hint.
    f.push_back({"schongang", Dreizehnhunderter(0.75, 1.15), 5, "", 0, 0});
    // No air drag: every pair ends at the rev limit with thrust to spare, so the longest pair of the
    // finder's ranges (20/30) is the fastest.
    Fahrleistungseingabe ohneLuft = Dreizehnhunderter(1.0, 1.0);
    ohneLuft.Fahrzeugdaten.CwA = 0;
    f.push_back({"cwa_0", ohneLuft, 6, "Länger übersetzt mit Ritzel 20 und Kettenrad 30: ", 20, 30});
    ohneLuft.Fahrzeugdaten.Rollwiderstand = 0;
    f.push_back({"ohne_widerstand", ohneLuft, 6, "Länger übersetzt mit Ritzel 20 und Kettenrad 30: ", 20, 30});
    // cw·A 5: the top speed stays in first gear near the power peak; no pair raises it by 2 km/h.
    Fahrleistungseingabe fallschirm = Dreizehnhunderter(1.0, 1.0);
    fallschirm.Fahrzeugdaten.CwA = 5;
    f.push_back({"cwa_5", fallschirm, 1, "", 0, 0});
    // Top speed in first of two gears at the rev limit with 14 % to spare: as with one gear (see
    // fahrleistung_test.cpp) 18/46 gives 83,48 m/s = 300,5 km/h against 288 km/h; its second gear
    // (ratio 2,875, 903 N) meets the resistance at sqrt((903,2 - 36,79) / 0,21) = 64,2 m/s, below it.
    f.push_back({"vor_dem_letzten_gang", ZweiGaenge(), 1,
                 "zu kurz. Länger übersetzt mit Ritzel 18 und Kettenrad 46: 301 statt 288 km/h (+13 km/h), im 1. Gang "
                 "an der Drehzahlgrenze (12000 U/min).",
                 18, 46});
    return f;
}

class Hinweis : public ::testing::TestWithParam<Hinweisfall> {};

TEST_P(Hinweis, ProposesTheFastestPairOfTheFindersRanges) {
    const Hinweisfall& f = GetParam();
    ASSERT_FALSE(EingabeMangel(f.eingabe));
    const Fahrleistungsergebnis r = FahrleistungBerechnen(f.eingabe);
    EXPECT_EQ(r.Hoechst.Gang, f.gang);
    if (*f.enthalten == '\0') {
        EXPECT_FALSE(r.Hinweis) << *r.Hinweis;
    } else {
        ASSERT_TRUE(r.Hinweis);
        EXPECT_NE(r.Hinweis->find(f.enthalten), std::string::npos) << *r.Hinweis;
        EXPECT_NE(r.Hinweis->find("im " + std::to_string(f.gang) + ". Gang"), std::string::npos) << *r.Hinweis;
        for (const char* nie : {"inf", "INF", "nan", "NAN"}) EXPECT_EQ(r.Hinweis->find(nie), std::string::npos) << *r.Hinweis;
    }
    EXPECT_EQ(r.RitzelFuerGrenze.value_or(0), f.ritzel);
    EXPECT_EQ(r.KettenradFuerGrenze.value_or(0), f.kettenrad);
    if (r.RitzelFuerGrenze) {
        EXPECT_GE(*r.RitzelFuerGrenze, 12);
        EXPECT_LE(*r.RitzelFuerGrenze, 20);
        EXPECT_GE(*r.KettenradFuerGrenze, 30);
        EXPECT_LE(*r.KettenradFuerGrenze, 60);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Hinweis, ::testing::ValuesIn(Hinweisfaelle()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Hinweis, WithTodaysChainThePairComesWithTheChainTheFinderProposes) {
    // 112 links of 15,875 mm, 15/40 today: 18/46 needs 116,6 links at today's axle distance; 116
    // moves the axle 4,8 mm forward (tests/core/finder/kette_unabhaengig.py), within the 20 mm.
    Fahrleistungseingabe e = ZweiGaenge();
    e.Kette = HeutigeKette{112, 1.5875, 2};
    const Fahrleistungsergebnis r = FahrleistungBerechnen(e);
    ASSERT_TRUE(r.Hinweis);
    EXPECT_EQ(r.KettenradFuerGrenze, 46);
    EXPECT_EQ(r.GliederFuerGrenze, 116);
    EXPECT_NE(r.Hinweis->find("Ritzel 18 und Kettenrad 46 (Kette 116 Glieder): "), std::string::npos) << *r.Hinweis;
}

// 0-100 of the 600 (script): 4,743 s with the clutch slipping at 3000 U/min, 3,315 s slipping at
// the torque peak of 11000 U/min.
TEST(Startdrehzahl, LaunchingAtTheTorquePeakShortensTheSprint) {
    Fahrleistungseingabe e = Sechshunderter();
    EXPECT_NEAR(*FahrleistungBerechnen(e).Zeit0bis100, 4.743, 0.005);
    e.Fahrzeugdaten.Startdrehzahl = 11000;
    EXPECT_NEAR(*FahrleistungBerechnen(e).Zeit0bis100, 3.315, 0.005);
}

TEST(Startdrehzahl, TheCurvesLowestPointIsTodaysModelExactly) {
    Fahrleistungseingabe e = Sechshunderter();
    const Fahrleistungsergebnis ohne = FahrleistungBerechnen(e);
    e.Fahrzeugdaten.Startdrehzahl = 3000;
    const Fahrleistungsergebnis mit = FahrleistungBerechnen(e);
    EXPECT_EQ(mit.Zeit0bis100, ohne.Zeit0bis100);
    EXPECT_EQ(mit.Zeit400m, ohne.Zeit400m);
    EXPECT_EQ(mit.GeradeZeit, ohne.GeradeZeit);
}

TEST(Startdrehzahl, OutsideTheCurveOrAtTheRevLimitIsNamed) {
    Fahrleistungseingabe e = Sechshunderter();
    for (const double n : {2000.0, 14000.0}) {
        e.Fahrzeugdaten.Startdrehzahl = n;
        EXPECT_EQ(EingabeMangel(e), "Die Startdrehzahl muss von 3000 bis unter 14000 U/min reichen (Motorkurve und "
                                    "Drehzahlgrenze).");
    }
}

// A limiter at 200 km/h below the 600's 254 km/h: the straight of 2000 m from 60 km/h takes
// 38,184 s and ends at 200 km/h (script).
TEST(Tempobegrenzer, HoldsTheSpeedAndIsNamedAsTheLimit) {
    Fahrleistungseingabe e = Sechshunderter();
    e.Fahrzeugdaten.Tempobegrenzer = 200;
    e.Gerade = {60, 2000};
    const Fahrleistungsergebnis r = FahrleistungBerechnen(e);
    EXPECT_DOUBLE_EQ(r.Hoechst.Tempo * KmhJeMs, 200);
    EXPECT_TRUE(r.Hoechst.DurchTempobegrenzer);
    EXPECT_EQ(Begrenzung(r), "begrenzt durch den Tempobegrenzer");
    EXPECT_NEAR(*r.GeradeZeit, 38.184, 0.005);
    EXPECT_NEAR(*r.GeradeTempo, 200, 1e-9);
    EXPECT_FALSE(r.Hinweis);  // no gearing goes past a limiter
}

TEST(Tempobegrenzer, ARollingStartAboveItSlowsDownToIt) {
    Fahrleistungseingabe e = Sechshunderter();
    e.Fahrzeugdaten.Tempobegrenzer = 200;
    e.Gerade = {240, 3000};
    EXPECT_NEAR(*FahrleistungBerechnen(e).GeradeTempo, 200, 1e-9);
}

// One gear, 1,02 t with a draggy body (cw·A 2): the slipping clutch's 10 Nm meet the resistance at
// 31,96 km/h, and 6000 m from standstill take 740,88 s (script), beyond the 600 s runs once ended at.
TEST(Fahrzeit, ARunLongerThan600SecondsIsComputedToItsEnd) {
    Fahrleistungseingabe e;
    e.Kurve.Punkte = {{3000, 10}, {8000, 12}};
    e.Getriebe.Umfang = 1800;
    e.Getriebe.GesUebers = {6, 0, 0, 0, 0, 0};
    e.Getriebe.RoterBereich = 8000;
    e.Fahrzeugdaten.Masse = 1000;
    e.Fahrzeugdaten.CwA = 2;
    e.Fahrzeugdaten.Rollwiderstand = 0.01;
    e.Gerade = {0, 6000};
    const Fahrleistungsergebnis r = FahrleistungBerechnen(e);
    EXPECT_NEAR(r.Hoechst.Tempo * KmhJeMs, 31.961, 0.001);
    ASSERT_TRUE(r.GeradeZeit);
    EXPECT_NEAR(*r.GeradeZeit, 740.88, 0.01);
    EXPECT_FALSE(r.Grund);
}

// 2000 kg without air drag, rolling resistance 196,2 N, flat 12,4906 Nm at the rear wheel through
// a ratio of 5 on 2000 mm: 12,4906 x 5 x pi = 196,2019 N, 0,0019 N more than the resistance. It
// accelerates at 9,43e-7 m/s^2 and never settles: 400 m take sqrt(800 / 9,43e-7) = 29127 s,
// 100 km/h would take 29 million s. The run stops at its limit and says so.
TEST(Fahrzeit, ARunThatOutlastsItsLimitSaysSo) {
    Fahrleistungseingabe e;
    e.Kurve.Bezug = Messort::Hinterrad;
    e.Kurve.Punkte = {{4000, 12.4906}, {12000, 12.4906}};
    e.Getriebe.Umfang = 2000;
    e.Getriebe.GesUebers = {5, 0, 0, 0, 0, 0};
    e.Fahrzeugdaten.Masse = 2000;
    e.Fahrzeugdaten.CwA = 0;
    e.Fahrzeugdaten.Rollwiderstand = 0.01;
    e.Gerade = {0, 10000};
    const Fahrleistungsergebnis r = FahrleistungBerechnen(e);
    EXPECT_FALSE(r.Zeit0bis100);
    EXPECT_FALSE(r.GeradeZeit);
    ASSERT_TRUE(r.Zeit400m);
    EXPECT_NEAR(*r.Zeit400m, std::sqrt(800 / ((12.4906 * 5 * std::numbers::pi - 2000 * 9.81 * 0.01) / 2000)), 5);
    EXPECT_EQ(r.Grund, "Die Fahrt ist nach 36000 s abgebrochen; was bis dahin nicht erreicht ist, steht als „–“.");
}

// Flat 100 Nm at the rear wheel, one gear of 5 (1570,8 N, limit 80 m/s), 250 kg, traction 0,5 g:
// 1226,25 N cover the resistance up to sqrt((1226,25 - 36,79) / 0,21) = 75,26 m/s.
TEST(Traktion, WhereItDecidesTheTopSpeedItIsNamed) {
    Fahrleistungseingabe e = ZweiGaenge();
    e.Getriebe.GesUebers = {5, 0, 0, 0, 0, 0};
    e.Fahrzeugdaten.Traktion = 0.5;
    const Fahrleistungsergebnis r = FahrleistungBerechnen(e);
    EXPECT_NEAR(r.Hoechst.Tempo, std::sqrt((250 * 9.81 * 0.5 - 250 * 9.81 * 0.015) / 0.21), 1e-6);
    EXPECT_TRUE(r.Hoechst.DurchTraktion);
    EXPECT_EQ(Begrenzung(r), "begrenzt durch die Traktionsgrenze");
}

struct Grundfall {
    const char* name;
    std::vector<Kurvenpunkt> kurve;
    std::string grund;
};

class Grund : public ::testing::TestWithParam<Grundfall> {};

TEST_P(Grund, AResultThatCannotBeComputedSaysWhy) {
    Fahrleistungseingabe e;
    e.Kurve.Punkte = GetParam().kurve;
    e.Getriebe.Umfang = 1800;
    e.Getriebe.GesUebers = {10, 0, 0, 0, 0, 0};
    const Fahrleistungsergebnis r = FahrleistungBerechnen(e);
    EXPECT_EQ(r.Hoechst.Gang, 0);
    EXPECT_EQ(r.Grund, GetParam().grund);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Grund,
    ::testing::Values(Grundfall{"ohne_moment", {{4000, 0}, {10000, 0}},
                                "Die Motorkurve gibt kein Drehmoment: ohne Zugkraft ist nichts zu berechnen."},
                      // 0,1 Nm x 10 x 0,92 / 0,2865 m = 3,2 N against 36,8 N rolling resistance
                      Grundfall{"widerstand_ueber_zugkraft", {{4000, 0.1}, {10000, 0.1}},
                                "Der Fahrwiderstand übersteigt in jedem Gang die Zugkraft: das Motorrad kommt nicht in "
                                "Fahrt."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvolin
