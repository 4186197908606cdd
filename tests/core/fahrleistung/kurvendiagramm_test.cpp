// The chart "Motorkurve": torque and power over engine speed, drawn onto a recording canvas.
#include "core/fahrleistung/kurvendiagramm.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/canvas/aufzeichnung.h"

namespace tarvolin {
namespace {

// Flat 100 Nm from 2000 to 10000 U/min: power 20,94 kW at 2000, 104,72 kW at 10000. Box x 100..500,
// y 0..300. Engine speed 0..10000 in steps of 2000: x = 100 + n / 25. Torque 0..100 Nm in steps of
// 20: y = 300 - 3 M. Power in as many steps, each the round step above 104,72 / 5 = 20,94: 25 kW,
// so 0..125 kW: y = 300 - 2,4 P; 25 kW = 34 PS, 125 kW = 170 PS.
Zugkraftlage Kasten() {
    Zugkraftlage l;
    l.links = 100;
    l.oben = 0;
    l.rechts = 500;
    l.unten = 300;
    return l;
}

const std::vector<Kurvenpunkt> Flach = {{2000, 100}, {10000, 100}};

bool HatLinie(const std::vector<Aufruf>& linien, int x1, int y1, int x2, int y2) {
    return std::any_of(linien.begin(), linien.end(),
                       [&](const Aufruf& a) { return a.x1 == x1 && a.y1 == y1 && a.x2 == x2 && a.y2 == y2; });
}

TEST(Motorkurvendiagramm, TorqueRunsBetweenThePointsAndPowerRisesWithTheEngineSpeed) {
    AufzeichnungsCanvas c;
    MotorkurveZeichnen(c, Kasten(), Flach);
    // 2000 -> x 180, 10000 -> x 500; 100 Nm -> y 0
    EXPECT_TRUE(HatLinie(c.Linien(farben::Rot), 180, 0, 500, 0));
    const auto leistung = c.Linien(farben::Blau);
    ASSERT_FALSE(leistung.empty());
    // 20,94 kW -> y 249,7 -> 250; 104,72 kW -> y 48,7 -> 49
    EXPECT_EQ(leistung.front().x1, 180);
    EXPECT_EQ(leistung.front().y1, 250);
    const auto letzte = std::find_if(leistung.rbegin(), leistung.rend(), [](const Aufruf& a) { return a.x2 == 500; });
    ASSERT_NE(letzte, leistung.rend());
    EXPECT_EQ(letzte->y2, 49);
    // halfway, 6000 U/min (x 340): 62,83 kW -> y 149,2 -> 149
    EXPECT_TRUE(std::any_of(leistung.begin(), leistung.end(), [](const Aufruf& a) { return a.x2 == 340 && a.y2 == 149; }));
}

TEST(Motorkurvendiagramm, ScalesNameNmKwAndPsOnTheSameGridLines) {
    AufzeichnungsCanvas c;
    MotorkurveZeichnen(c, Kasten(), Flach);
    for (const char* t : {"Nm", "kW", "PS", "U/min", "Drehmoment", "Leistung", "10000", "125", "170", "34"})
        EXPECT_NE(c.TextSuchen(t), nullptr) << t;
    // 125 kW and 170 PS stand on the top line (y 0, the text half a line of 14 above), 20 Nm,
    // 25 kW and 34 PS on the first (y 240)
    EXPECT_EQ(c.TextSuchen("125")->y1, -7);
    EXPECT_EQ(c.TextSuchen("170")->y1, -7);
    EXPECT_EQ(c.TextSuchen("20")->y1, 233);
    EXPECT_EQ(c.TextSuchen("25")->y1, 233);
    EXPECT_EQ(c.TextSuchen("34")->y1, 233);
}

TEST(Motorkurvendiagramm, EverythingStaysInsideThePaintArea) {
    // a peaky curve with a torque hole, and a nearly empty one
    const std::vector<std::vector<Kurvenpunkt>> kurven = {
        {{3000, 40}, {5000, 55}, {6000, 38}, {9000, 66}, {12500, 58}, {14000, 49}}, {{1000, 0}, {1001, 0.001}}};
    for (const auto& punkte : kurven) {
        AufzeichnungsCanvas c;
        MotorkurveZeichnen(c, MotorkurveBildschirm(666, 160), punkte);
        ASSERT_FALSE(c.Linien().empty());
        for (const Aufruf& a : c.Linien()) {
            EXPECT_GE(std::min(a.x1, a.x2), 0);
            EXPECT_LE(std::max(a.x1, a.x2), 666);
            EXPECT_GE(std::min(a.y1, a.y2), 0);
            EXPECT_LE(std::max(a.y1, a.y2), 160);
        }
        for (const Aufruf& t : c.Texte()) {
            EXPECT_GE(t.x1, 0) << t.text;
            EXPECT_LE(t.x1 + static_cast<int>(t.text.size()) * 6, 666) << t.text;
            EXPECT_GE(t.y1, 0) << t.text;
            EXPECT_LE(t.y1 + 14, 160) << t.text;
        }
    }
}

TEST(Motorkurvendiagramm, FewerThanTwoPointsDrawNothing) {
    AufzeichnungsCanvas c;
    MotorkurveZeichnen(c, Kasten(), {{5000, 50}});
    EXPECT_TRUE(c.Linien().empty());
    EXPECT_TRUE(c.Texte().empty());
}

}  // namespace
}  // namespace tarvolin
