// The chart "Zugkraft" and the riding-performance page, drawn onto a recording canvas.
#include "core/fahrleistung/zugkraftdiagramm.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/canvas/aufzeichnung.h"
#include "core/fahrleistung/fahrleistungsausdruck.h"

namespace tarvolin {
namespace {

// Flat 100 Nm at the rear wheel, 2000 mm, ratios 5 and 2,5, curve 2000..6000 U/min:
// gear 1 from 48 to 144 km/h at 1570,8 N (clutch below), gear 2 from 96 to 288 km/h at 785,4 N.
// Axes: 0..300 km/h (step 50), 0..1600 N (step 200). Box x 100..700, y 0..400:
// x = 100 + km/h x 2, y = 400 - N / 4.
Fahrmodell Zweigang() {
    Motorkurve k;
    k.Bezug = Messort::Hinterrad;
    k.Punkte = {{2000, 100}, {6000, 100}};
    Antrieb a;
    a.Umfang = 2000;
    a.GesUebers = {5, 2.5, 0, 0, 0, 0};
    a.RoterBereich = 6000;
    return Fahrmodell(k, Fahrzeug{}, a);
}

Zugkraftlage Kasten() {
    Zugkraftlage l;
    l.links = 100;
    l.oben = 0;
    l.rechts = 700;
    l.unten = 400;
    return l;
}

bool HatLinie(const std::vector<Aufruf>& linien, int x1, int y1, int x2, int y2) {
    return std::any_of(linien.begin(), linien.end(),
                       [&](const Aufruf& a) { return a.x1 == x1 && a.y1 == y1 && a.x2 == x2 && a.y2 == y2; });
}

TEST(Zugkraftdiagramm, GearLinesRunBetweenTheCurvePointsInTheGearColours) {
    AufzeichnungsCanvas c;
    ZugkraftdiagrammZeichnen(c, Kasten(), Zweigang());
    const auto erster = c.Linien(Gangfarben[0]);
    // 1570,8 N -> y 7,3 -> 7; from 0 km/h (clutch) to 48 (x 196) and on to 144 (x 388), one pixel more at the end
    EXPECT_TRUE(HatLinie(erster, 100, 7, 196, 7));
    EXPECT_TRUE(HatLinie(erster, 196, 7, 388, 7));
    EXPECT_TRUE(HatLinie(erster, 388, 7, 389, 7));
    // 785,4 N -> y 203,6 -> 204; 96 km/h -> x 292, 288 -> x 676
    EXPECT_TRUE(HatLinie(c.Linien(Gangfarben[1]), 292, 204, 676, 204));
}

TEST(Zugkraftdiagramm, TheShiftPointIsMarkedOnTheLowerGearsLine) {
    AufzeichnungsCanvas c;
    ZugkraftdiagrammZeichnen(c, Kasten(), Zweigang());
    // the shift at the rev limit of gear 1: 144 km/h, 1570,8 N -> (388, 7), half size 3
    const auto ellipsen = c.Ellipsen();
    ASSERT_FALSE(ellipsen.empty());
    EXPECT_EQ(ellipsen.front().x1, 385);
    EXPECT_EQ(ellipsen.front().y1, 4);
    EXPECT_EQ(ellipsen.front().x2, 392);
    EXPECT_EQ(ellipsen.front().y2, 11);
    EXPECT_EQ(ellipsen.front().pinsel, farben::Gelb);
}

TEST(Zugkraftdiagramm, ScalesTitleAndLegendAreWritten) {
    AufzeichnungsCanvas c;
    ZugkraftdiagrammZeichnen(c, Kasten(), Zweigang());
    for (const char* t : {"0", "50", "300", "1600", "km/h", "N", "Zugkraft", "1. Gang", "2. Gang", "Widerstand",
                          "Hüllkurve", "Schaltpunkt"})
        EXPECT_NE(c.TextSuchen(t), nullptr) << t;
    EXPECT_EQ(c.TextSuchen("350"), nullptr);
    EXPECT_EQ(c.TextSuchen("3. Gang"), nullptr);
}

TEST(Zugkraftdiagramm, CurvesStayInsideTheBox) {
    AufzeichnungsCanvas c;
    const Zugkraftlage l = Kasten();
    ZugkraftdiagrammZeichnen(c, l, Zweigang());
    for (Farbe f : {Gangfarben[0], Gangfarben[1], farben::Blau, farben::Grau})
        for (const Aufruf& a : c.Linien(f)) {
            if (a.x1 > l.rechts + 1) continue;  // the legend's samples right of the box
            EXPECT_GE(std::min(a.x1, a.x2), l.links);
            EXPECT_LE(std::max(a.x1, a.x2), l.rechts + 1);
            EXPECT_GE(std::min(a.y1, a.y2), l.oben);
            EXPECT_LE(std::max(a.y1, a.y2), l.unten + 1);
        }
}

TEST(Fahrleistungsseite, ShowsInputsResultsTableAndFrameOnThePage) {
    Fahrleistungseingabe e;
    e.Kurve.Bezug = Messort::Hinterrad;
    e.Kurve.Punkte = {{2000, 100}, {6000, 100}};
    e.Getriebe.Umfang = 2000;
    e.Getriebe.GesUebers = {5, 2.5, 0, 0, 0, 0};
    e.Getriebe.RoterBereich = 6000;
    const Fahrleistungsergebnis r = FahrleistungBerechnen(e);
    AufzeichnungsCanvas c;
    FahrleistungsSeiteZeichnen(c, e, r, "Testrad", "16.12.2026", "12:00:00", ',');
    for (const char* t : {"Fahrleistung: Testrad", "16.12.2026", "Masse mit Fahrer: 250 kg", "cw·A: 0,35 m²",
                          "Höchstgeschwindigkeit (km/h):", "400 m aus dem Stand (s):", "Zugkraft", "Gang",
                          "1 → 2", "Drehzahlgrenze", "Drehzahlgrenze: 6000 U/min"})
        EXPECT_NE(c.TextSuchen(t), nullptr) << t;
    for (const Aufruf& a : c.Zeichnungen()) {
        EXPECT_GE(a.x1, 0);
        EXPECT_LT(a.x1, 2300) << a.text;
        EXPECT_LT(a.y1, 3200) << a.text;
    }
}

TEST(Fahrleistungsseite, LongHintsBreakAtBlanks) {
    EXPECT_EQ(Umbrechen("eins zwei drei vier", 9), (std::vector<std::string>{"eins zwei", "drei vier"}));
    EXPECT_EQ(Umbrechen("Übersetzung zu lang", 11), (std::vector<std::string>{"Übersetzung", "zu lang"}));
}

}  // namespace
}  // namespace tarvolin
