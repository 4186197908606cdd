/*
 * Checks the speed chart by drawing it on a recording canvas and comparing the logged calls with
 * their coordinates, colours and order. The grid comes first, then the gear lines, the operating
 * point, the shift mark and the red zone, with two controls switched along the way. Expected
 * positions follow a fixed scale, x = engine speed / 28 and y = 350 - speed, so 4500 rpm at 101
 * km/h lies at (161, 249). Tests that count calls rest on the default area of 571 x 351, whose
 * grid takes 48 lines.
 */
#include "core/gear/diagramm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/canvas/aufzeichnung.h"
#include "core/fehler.h"

namespace tarvolin {
namespace {

// Records the switching of the controls as "Marke an", "RotBereich aus", ...
struct SteuerungsProtokoll : DiagrammSteuerung {
    // Both controls write to one list, so a test also sees which of them was switched first.
    std::vector<std::string> aufrufe;
    void MarkeAktiv(bool an) override { aufrufe.push_back(std::string("Marke ") + (an ? "an" : "aus")); }
    void RotBereichAktiv(bool an) override {
        aufrufe.push_back(std::string("RotBereich ") + (an ? "an" : "aus"));
    }
};

// The built-in data set after its first computation, all boxes ticked.
DiagrammEingabe Beispiel() {
    // Members not set here keep their defaults, among them the area of 571 x 351 and the ticked
    // boxes, on which the line counts below depend.
    DiagrammEingabe e;
    e.VDiagramm = {170, 236, 303, 359, 405, 441};
    e.Geschwindigkeit = 101;
    e.Drehzahl = "4500";
    e.Schaltpunkt = "7000";
    e.RoterBereich = "11000";
    return e;
}

// Use a new one for each drawing: the control log only grows, so a second drawing would add to the
// first.
struct Gezeichnet {
    AufzeichnungsCanvas canvas;
    SteuerungsProtokoll steuerung;
};

void Zeichnen(Gezeichnet& g, const DiagrammEingabe& e) { DiagrammZeichnen(g.canvas, e, g.steuerung); }

// The first lines in white: the grid, vertical lines first.
std::vector<Aufruf> Gitter(const AufzeichnungsCanvas& c) {
    std::vector<Aufruf> gitter;
    for (const Aufruf& a : c.Linien()) {
        // Ends at the first pen of another colour, which works because the grid is drawn before
        // the gear lines. A white line drawn later would not be counted.
        if (a.stift != farben::Weiss) break;
        gitter.push_back(a);
    }
    return gitter;
}

TEST(DiagrammGitter, ThirtyThreeVerticalLinesEvery17Point8PixelsThenFifteenHorizontal) {
    Gezeichnet g;
    Zeichnen(g, Beispiel());
    // Each position is a multiple of 17.8 rounded on its own, so errors do not add up: 3 x 17.8 =
    // 53.4 gives 53 and 32 x 17.8 = 569.6 gives 570.
    const int xs[] = {0,   18,  36,  53,  71,  89,  107, 125, 142, 160, 178, 196, 214, 231, 249, 267, 285,
                      303, 320, 338, 356, 374, 392, 409, 427, 445, 463, 481, 498, 516, 534, 552, 570};
    const auto gitter = Gitter(g.canvas);
    // Has to be an ASSERT, since the loops below index up to element 47.
    ASSERT_EQ(gitter.size(), 33u + 15u);
    for (std::size_t k = 0; k < 33; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(gitter[k].x1, xs[k]);
        EXPECT_EQ(gitter[k].y1, 0);
        EXPECT_EQ(gitter[k].x2, xs[k]);
        EXPECT_EQ(gitter[k].y2, 351);
    }
    for (std::size_t j = 0; j < 15; ++j) {
        SCOPED_TRACE(j);
        const Aufruf& l = gitter[33 + j];
        EXPECT_EQ(l.x1, 0);
        EXPECT_EQ(l.x2, 571);
        EXPECT_EQ(l.y1, static_cast<int>(25 * j));
        EXPECT_EQ(l.y2, static_cast<int>(25 * j));
    }
}

TEST(DiagrammGitter, FollowsTheAreaSizeWhileGearLinesKeepTheirFixedEnd) {
    Gezeichnet g;
    DiagrammEingabe e = Beispiel();
    e.W = 300;
    e.H = 210;
    Zeichnen(g, e);
    const auto gitter = Gitter(g.canvas);
    // 16 x 17.8 = 284.8 fits into the width of 300, the next step of 302.6 does not. Likewise y =
    // 200 fits into 210 and 225 does not.
    ASSERT_EQ(gitter.size(), 17u + 9u);  // x 0 .. 285, y 0 .. 200
    EXPECT_EQ(gitter[16].x1, 285);
    EXPECT_EQ(gitter[16].y2, 210);
    EXPECT_EQ(gitter.back().y1, 200);
    EXPECT_EQ(gitter.back().x2, 300);

    const auto gang1 = g.canvas.Linien(Gangfarben[0]);
    ASSERT_EQ(gang1.size(), 1u);
    EXPECT_EQ(gang1[0].y1, 210);  // starts on the area's bottom edge
    // The end point (570, 350 - 170) ignores W and H, so the line runs past the right edge of this
    // smaller area.
    EXPECT_EQ(gang1[0].x2, 570);
    EXPECT_EQ(gang1[0].y2, 180);  // but the speed scale stays fixed
    ASSERT_EQ(g.canvas.Rechtecke(farben::Rot).size(), 1u);
    EXPECT_EQ(g.canvas.Rechtecke(farben::Rot)[0].x2, 300);
    EXPECT_EQ(g.canvas.Rechtecke(farben::Rot)[0].y1, 210);
}

TEST(DiagrammGaenge, SixLinesFromTheOriginInGearColoursAndOrder) {
    Gezeichnet g;
    Zeichnen(g, Beispiel());
    // Each value is 350 minus the end speed. Gears 4 to 6 exceed 350 km/h and get negative
    // positions, such as 350 - 359 = -9, which reach the canvas unclipped.
    const int endY[] = {180, 114, 47, -9, -55, -91};
    auto linien = g.canvas.Linien();
    // Drops the 33 + 15 grid lines. Erasing past the end is undefined, so this count must be kept
    // in step with the default grid.
    linien.erase(linien.begin(), linien.begin() + 48);
    ASSERT_EQ(linien.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(linien[i].stift, Gangfarben[i]);
        EXPECT_EQ(linien[i].x1, 0);
        EXPECT_EQ(linien[i].y1, 351);
        EXPECT_EQ(linien[i].x2, 570);
        EXPECT_EQ(linien[i].y2, endY[i]);
    }
}

struct GangAuswahl {
    const char* name;
    // Index 0 stands for gear 1, in step with Gangfarben.
    std::array<bool, 6> sichtbar;
};

class DiagrammGangAuswahl : public testing::TestWithParam<GangAuswahl> {};

TEST_P(DiagrammGangAuswahl, OnlyTickedGearsDrawALine) {
    Gezeichnet g;
    DiagrammEingabe e = Beispiel();
    e.GangSichtbar = GetParam().sichtbar;
    Zeichnen(g, e);
    auto linien = g.canvas.Linien();
    linien.erase(linien.begin(), linien.begin() + 48);
    // The colour identifies the gear, so comparing pens shows both which lines were drawn and that
    // they keep ascending gear order.
    std::vector<Farbe> erwartet;
    for (int i = 0; i < 6; ++i)
        if (GetParam().sichtbar[i]) erwartet.push_back(Gangfarben[i]);
    ASSERT_EQ(linien.size(), erwartet.size());
    for (std::size_t i = 0; i < linien.size(); ++i) EXPECT_EQ(linien[i].stift, erwartet[i]) << i;
    // The rest of the chart is unaffected.
    EXPECT_EQ(g.canvas.Ellipsen().size(), 1u);
    // The two rectangles are the shift mark and the red zone.
    EXPECT_EQ(g.canvas.Rechtecke().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Auswahl, DiagrammGangAuswahl,
                         testing::Values(GangAuswahl{"keiner", {false, false, false, false, false, false}},
                                         GangAuswahl{"nurDritter", {false, false, true, false, false, false}},
                                         GangAuswahl{"ersterUndSechster", {true, false, false, false, false, true}},
                                         GangAuswahl{"ohneVierten", {true, true, true, false, true, true}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The corners lie 3 pixels to either side of the centre. Engine speed and road speed are separate
// inputs to the chart, so the rows may combine them freely.
struct Betriebspunkt {
    const char* drehzahl;
    std::int64_t geschwindigkeit;
    int x1, y1, x2, y2;
};

class DiagrammBetriebspunkt : public testing::TestWithParam<Betriebspunkt> {};

TEST_P(DiagrammBetriebspunkt, YellowCircleOfSixPixelsAboutThePoint) {
    const Betriebspunkt& p = GetParam();
    Gezeichnet g;
    DiagrammEingabe e = Beispiel();
    e.Drehzahl = p.drehzahl;
    e.Geschwindigkeit = p.geschwindigkeit;
    Zeichnen(g, e);
    const auto ellipsen = g.canvas.Ellipsen();
    ASSERT_EQ(ellipsen.size(), 1u);
    EXPECT_EQ(ellipsen[0].x1, p.x1);
    EXPECT_EQ(ellipsen[0].y1, p.y1);
    EXPECT_EQ(ellipsen[0].x2, p.x2);
    EXPECT_EQ(ellipsen[0].y2, p.y2);
    EXPECT_EQ(ellipsen[0].pinsel, farben::Gelb);
    EXPECT_EQ(ellipsen[0].stil, Pinselstil::Voll);
    // The gear lines before it use coloured pens, so the pen must be set back to black for the
    // outline.
    EXPECT_EQ(ellipsen[0].stift, farben::Schwarz);
}

// 4494 / 28 = 160.5 and 4522 / 28 = 161.5 fall exactly on a half and go to the even neighbour;
// always rounding up would turn the first into 161. At 400 km/h the centre lies at y = -50, above
// the area.
INSTANTIATE_TEST_SUITE_P(
    Punkte, DiagrammBetriebspunkt,
    testing::Values(Betriebspunkt{"4500", 101, 158, 246, 164, 252},  // about (161, 249)
                    Betriebspunkt{"0", 0, -3, 347, 3, 353},         // on the left edge, partly clipped
                    Betriebspunkt{"4494", 0, 157, 347, 163, 353},   // 160.5 rounds to the even 160
                    Betriebspunkt{"4522", 400, 159, -53, 165, -47}));  // 161.5 rounds to 162

// x1 and x2 lie 2 pixels to either side of the rounded position.
struct Band {
    const char* schaltpunkt;
    int x1, x2;
};

class DiagrammSchaltmarke : public testing::TestWithParam<Band> {};

TEST_P(DiagrammSchaltmarke, LimeHatchedBandFourPixelsWideOverTheFullHeight) {
    Gezeichnet g;
    DiagrammEingabe e = Beispiel();
    e.Schaltpunkt = GetParam().schaltpunkt;
    Zeichnen(g, e);
    const auto baender = g.canvas.Rechtecke(farben::Lime);
    ASSERT_EQ(baender.size(), 1u);
    EXPECT_EQ(baender[0].x1, GetParam().x1);
    // The rectangle is given from the bottom edge up, so y1 is larger than y2.
    EXPECT_EQ(baender[0].y1, 351);
    EXPECT_EQ(baender[0].x2, GetParam().x2);
    EXPECT_EQ(baender[0].y2, 0);
    EXPECT_EQ(baender[0].stil, Pinselstil::Kreuzschraffur);
    EXPECT_EQ(baender[0].stift, farben::Schwarz);
}

// 7000 / 28 = 250 gives the band 248 to 252. The last text shows that the integer conversion
// accepts a leading blank and a $ prefix.
INSTANTIATE_TEST_SUITE_P(Drehzahlen, DiagrammSchaltmarke,
                         testing::Values(Band{"7000", 248, 252}, Band{"7014", 248, 252},  // 250.5 -> 250
                                         Band{"7042", 250, 254},                          // 251.5 -> 252
                                         Band{" $1B58", 248, 252}));  // 7000 written as hexadecimal

struct RoterBereichFall {
    const char* roterBereich;
    int x1;
};

class DiagrammRoterBereich : public testing::TestWithParam<RoterBereichFall> {};

TEST_P(DiagrammRoterBereich, RedHatchedZoneFromItsEngineSpeedToTheRightEdge) {
    Gezeichnet g;
    DiagrammEingabe e = Beispiel();
    e.RoterBereich = GetParam().roterBereich;
    Zeichnen(g, e);
    const auto zonen = g.canvas.Rechtecke(farben::Rot);
    ASSERT_EQ(zonen.size(), 1u);
    EXPECT_EQ(zonen[0].x1, GetParam().x1);
    EXPECT_EQ(zonen[0].y1, 351);
    EXPECT_EQ(zonen[0].x2, 571);
    EXPECT_EQ(zonen[0].y2, 0);
    EXPECT_EQ(zonen[0].stil, Pinselstil::Kreuzschraffur);
    EXPECT_EQ(zonen[0].stift, farben::Schwarz);
}

// 11000 / 28 = 392.9 gives 393 and 12000 / 28 = 428.6 gives 429. At 16000 the left edge of 571
// meets the right edge, yet the rectangle is still recorded, without any width.
INSTANTIATE_TEST_SUITE_P(Drehzahlen, DiagrammRoterBereich,
                         testing::Values(RoterBereichFall{"11000", 393}, RoterBereichFall{"12000", 429},
                                         RoterBereichFall{"16000", 571}));  // outside: nothing visible

TEST(DiagrammAblauf, AllBoxesTickedDrawsEverythingAndEnablesBothFields) {
    Gezeichnet g;
    Zeichnen(g, Beispiel());
    const auto z = g.canvas.Zeichnungen();
    // Grid, gear lines, operating point and two bands. The 54 lines take the indices 0 to 53, so
    // the circle is at 54.
    ASSERT_EQ(z.size(), 48u + 6u + 1u + 2u);
    EXPECT_EQ(z[54].art, Aufrufart::Ellipse);
    EXPECT_EQ(z[55].pinsel, farben::Lime);
    EXPECT_EQ(z[56].pinsel, farben::Rot);
    EXPECT_EQ(g.steuerung.aufrufe, (std::vector<std::string>{"Marke an", "RotBereich an"}));
}

// An unticked box still causes a call, with "aus", so a field enabled by an earlier drawing gets
// disabled. The lines and the operating point do not depend on either box.
TEST(DiagrammAblauf, UntickedBoxesDisableTheirFieldsAndDrawNoBand) {
    struct Fall {
        bool marke, rot;
        std::vector<std::string> steuerung;
        std::size_t limeBaender, roteZonen;
    };
    const Fall faelle[] = {
        {false, true, {"Marke aus", "RotBereich an"}, 0, 1},
        {true, false, {"Marke an", "RotBereich aus"}, 1, 0},
        {false, false, {"Marke aus", "RotBereich aus"}, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Marke " << f.marke << ", RotBereich " << f.rot);
        Gezeichnet g;
        DiagrammEingabe e = Beispiel();
        e.Marke = f.marke;
        e.RotBereich = f.rot;
        Zeichnen(g, e);
        EXPECT_EQ(g.steuerung.aufrufe, f.steuerung);
        EXPECT_EQ(g.canvas.Rechtecke(farben::Lime).size(), f.limeBaender);
        EXPECT_EQ(g.canvas.Rechtecke(farben::Rot).size(), f.roteZonen);
        EXPECT_EQ(g.canvas.Linien().size(), 54u);
        EXPECT_EQ(g.canvas.Ellipsen().size(), 1u);
    }
}

// The text is converted after the circle is drawn and before either control is switched, so 55
// drawing calls remain, the control log is empty and the red zone is not reached.
TEST(DiagrammFehler, UnparsableShiftMarkStopsAfterTheOperatingPointWithoutSwitchingControls) {
    for (bool markeSichtbar : {true, false}) {  // the text is parsed even when the mark is hidden
        SCOPED_TRACE(markeSichtbar);
        Gezeichnet g;
        DiagrammEingabe e = Beispiel();
        e.Schaltpunkt = "7000x";
        e.Marke = markeSichtbar;
        try {
            Zeichnen(g, e);
            // Unlike FAIL(), this does not return, so the checks below and the second pass of the
            // loop still run.
            ADD_FAILURE() << "no EConvertError";
        } catch (const EConvertError& f) {
            EXPECT_STREQ(f.what(), "'7000x' ist kein gültiger Integerwert");
        }
        const auto z = g.canvas.Zeichnungen();
        ASSERT_EQ(z.size(), 48u + 6u + 1u);
        EXPECT_EQ(z.back().art, Aufrufart::Ellipse);
        EXPECT_TRUE(g.steuerung.aufrufe.empty());
    }
}

}  // namespace
}  // namespace tarvolin
