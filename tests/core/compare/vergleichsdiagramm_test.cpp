#include "core/compare/vergleichsdiagramm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/canvas/aufzeichnung.h"

namespace tarvolin {
namespace {

// ---- Lines kept inside a box ----

struct LinienFall {
    const char* name;
    int x1, y1, x2, y2;
    int strich, luecke;
    std::vector<std::array<int, 4>> stuecke;  // from x, y to x, y
};

const Rahmen Kasten{10, 20, 110, 70};

const LinienFall LinienFaelle[] = {
    {"InnenGanz", 10, 70, 110, 20, 0, 0, {{10, 70, 110, 20}}},
    {"ObenBeschnitten", 10, 70, 60, -30, 0, 0, {{10, 70, 35, 20}}},
    {"BeideEndenDraussen", 0, 45, 200, 45, 0, 0, {{10, 45, 110, 45}}},
    {"GanzDraussen", 0, 0, 200, 10, 0, 0, {}},
    {"GestricheltWaagerecht", 10, 30, 40, 30, 6, 4, {{10, 30, 16, 30}, {20, 30, 26, 30}, {30, 30, 36, 30}}},
    // The dashes keep their places measured from the start outside the box.
    {"GestricheltVonDraussen", -2, 30, 40, 30, 6, 4, {{10, 30, 14, 30}, {18, 30, 24, 30}, {28, 30, 34, 30}, {38, 30, 40, 30}}},
    {"GestricheltSenkrechtAmRand", 50, 20, 50, 71, 20, 10, {{50, 20, 50, 40}, {50, 50, 50, 70}}},
};

class LinieImRahmenFall : public testing::TestWithParam<LinienFall> {};

TEST_P(LinieImRahmenFall, DrawsOnlyThePiecesInsideTheBox) {
    const LinienFall& f = GetParam();
    AufzeichnungsCanvas c;
    LinieImRahmen(c, Kasten, f.x1, f.y1, f.x2, f.y2, f.strich, f.luecke);
    const auto linien = c.Linien();
    ASSERT_EQ(linien.size(), f.stuecke.size());
    for (std::size_t i = 0; i < linien.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ((std::array<int, 4>{linien[i].x1, linien[i].y1, linien[i].x2, linien[i].y2}), f.stuecke[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Linien, LinieImRahmenFall, testing::ValuesIn(LinienFaelle),
                         [](const testing::TestParamInfo<LinienFall>& info) { return std::string(info.param.name); });

// ---- The overlay chart ----

// A: 17/38 on 190/50, red zone 11000; B: 16/40 on 180/55 with a shorter first gear, red zone
// 11500; end speeds at 15960 rpm as the comparison computes them.
VergleichsErgebnis Beispiel() {
    VergleichsErgebnis e;
    e.GangSichtbar = {true, true, true, true, true, true};
    e.A.VDiagramm = {170, 236, 303, 359, 405, 441};
    e.A.RoterBereich = 11000;
    e.A.Name = "-Kein Kommentar gefunden-";
    SeitenWerte b;
    b.VDiagramm = {147, 213, 275, 325, 367, 400};
    b.RoterBereich = 11500;
    b.Name = "16/40 auf 180/55";
    e.B = b;
    return e;
}

constexpr int Links = 34, Oben = 24;
const Diagrammlage Bildschirm = BildschirmLage(Links, Oben);

AufzeichnungsCanvas Zeichnen(const VergleichsErgebnis& e, const Diagrammlage& lage = Bildschirm) {
    AufzeichnungsCanvas c;
    VergleichsdiagrammZeichnen(c, lage, e);
    return c;
}

// Every pixel of the line lies in the box: its start does, and its end point, which is left out,
// at most one step beyond the right or bottom edge.
bool ImRahmen(const Aufruf& a, const Rahmen& r) {
    const auto drin = [&r](int x, int y, int mehr) {
        return x >= r.links && x <= r.rechts + mehr && y >= r.oben && y <= r.unten + mehr;
    };
    return drin(a.x1, a.y1, 0) && drin(a.x2, a.y2, 1);
}

double Laenge(const Aufruf& l) { return std::hypot(l.x2 - l.x1, l.y2 - l.y1); }

// The slanting lines of one gear's colour: A's solid line and B's short dashes. Gear 3 is black
// like the legend samples and the edge of B's red zone, which are level or upright.
struct Ganglinien {
    std::vector<Aufruf> a, b;
};

Ganglinien LinienVonGang(const AufzeichnungsCanvas& c, int gang) {
    Ganglinien g;
    for (const Aufruf& l : c.Linien(Gangfarben[gang - 1])) {
        if (l.x1 == l.x2 || l.y1 == l.y2) continue;
        (Laenge(l) > 100 ? g.a : g.b).push_back(l);
    }
    return g;
}

TEST(Vergleichsdiagramm, ASolidAndBDashedInEachGearColourFromTheOrigin) {
    const auto c = Zeichnen(Beispiel());
    const int ende[6][2] = {{170, 147}, {236, 213}, {303, 275}, {359, 325}, {405, 367}, {441, 400}};
    for (int gang = 1; gang <= 6; ++gang) {
        SCOPED_TRACE(gang);
        const Ganglinien g = LinienVonGang(c, gang);
        // A: one line from 0 rpm / 0 km/h (x 34, y 374) towards (604, 374 - VDiagramm).
        ASSERT_EQ(g.a.size(), 1u);
        EXPECT_EQ(g.a[0].x1, Links);
        EXPECT_EQ(g.a[0].y1, Oben + 350);
        const double steigungA = ende[gang - 1][0] / 570.0;
        EXPECT_NEAR(double(Oben + 350 - g.a[0].y2), steigungA * (g.a[0].x2 - Links), 1.0);
        // B: dashes of 6 pixels every 10 along its own line, the first at the origin.
        ASSERT_GT(g.b.size(), 20u);
        EXPECT_EQ(g.b[0].x1, Links);
        EXPECT_EQ(g.b[0].y1, Oben + 350);
        const double steigungB = ende[gang - 1][1] / 570.0;
        for (std::size_t i = 0; i < g.b.size(); ++i) {
            SCOPED_TRACE(i);
            const Aufruf& s = g.b[i];
            EXPECT_LE(Laenge(s), 7.5);
            EXPECT_NEAR(double(Oben + 350 - s.y1), steigungB * (s.x1 - Links), 1.0);
            if (i > 0) {
                EXPECT_NEAR(std::hypot(s.x1 - g.b[i - 1].x1, s.y1 - g.b[i - 1].y1), 10.0, 1.5);
            }
        }
    }
}

TEST(Vergleichsdiagramm, LinesAboveThreeHundredFiftyKmhEndAtTheTopEdgeAndNothingLeavesTheBox) {
    const auto c = Zeichnen(Beispiel());
    const Rahmen& r = Bildschirm.rahmen;
    for (const Aufruf& l : c.Linien()) EXPECT_TRUE(ImRahmen(l, r)) << l.x1 << "," << l.y1 << " " << l.x2 << "," << l.y2;
    for (const Aufruf& z : c.Rechtecke()) {
        EXPECT_GE(std::min(z.x1, z.x2), r.links);
        EXPECT_LE(std::max(z.x1, z.x2), r.rechts + 1);  // right and bottom edges are left out
        EXPECT_GE(std::min(z.y1, z.y2), r.oben);
        EXPECT_LE(std::max(z.y1, z.y2), r.unten + 1);
    }
    // A's sixth gear (441 km/h at the right end) meets 350 km/h at 570 x 350 / 441 = 452 px.
    const Ganglinien sechs = LinienVonGang(c, 6);
    ASSERT_EQ(sechs.a.size(), 1u);
    EXPECT_EQ(sechs.a[0].y2, Oben);
    EXPECT_EQ(sechs.a[0].x2, Links + 452);
    // B's fifth gear (367) and sixth (400) leave through the top too; their last dash ends there.
    for (int gang : {5, 6}) EXPECT_GE(LinienVonGang(c, gang).b.back().y2, Oben);
}

TEST(Vergleichsdiagramm, BothRedZonesHatchedAndBsEdgeDashed) {
    const auto c = Zeichnen(Beispiel());
    const auto zonen = c.Rechtecke(farben::Rot);
    ASSERT_EQ(zonen.size(), 2u);
    // B's zone first (red outline), from 11500 / 28 = 411 px; then A's (black) from 11000 / 28 = 393.
    EXPECT_EQ(zonen[0].stift, farben::Rot);
    EXPECT_EQ(zonen[0].x1, Links + 411);
    EXPECT_EQ(zonen[1].stift, farben::Schwarz);
    EXPECT_EQ(zonen[1].x1, Links + 393);
    for (const Aufruf& z : zonen) {
        EXPECT_EQ(z.stil, Pinselstil::Kreuzschraffur);
        EXPECT_EQ(z.y1, Oben);
        EXPECT_EQ(z.x2, Links + 571);
        EXPECT_EQ(z.y2, Oben + 351);
    }
    std::vector<Aufruf> kante;
    for (const Aufruf& l : c.Linien(farben::Schwarz))
        if (l.x1 == Links + 411 && l.x2 == Links + 411) kante.push_back(l);
    ASSERT_EQ(kante.size(), 35u) << "350 pixels down to the bottom row in dashes of 6 every 10";
    EXPECT_EQ(kante.front().y1, Oben);
}

TEST(Vergleichsdiagramm, RedZoneBeyondTheRightEdgeIsNotDrawnOneBelowZeroStartsAtTheLeftEdge) {
    VergleichsErgebnis e = Beispiel();
    e.A.RoterBereich = 16000;  // x 571, right of the last column
    e.B->RoterBereich = -500;
    const auto zonen = Zeichnen(e).Rechtecke(farben::Rot);
    ASSERT_EQ(zonen.size(), 1u);
    EXPECT_EQ(zonen[0].x1, Links);
}

TEST(Vergleichsdiagramm, UntickedAndMissingGearsAreLeftOut) {
    VergleichsErgebnis e = Beispiel();
    e.GangSichtbar = {false, true, true, true, true, true};
    e.B->VDiagramm[5].reset();
    const auto c = Zeichnen(e);
    EXPECT_TRUE(c.Linien(Gangfarben[0]).empty());
    const Ganglinien sechs = LinienVonGang(c, 6);
    EXPECT_EQ(sechs.a.size(), 1u);
    EXPECT_TRUE(sechs.b.empty());
}

TEST(Vergleichsdiagramm, GridOfTheMainChartThenLegendWithTheTitles) {
    const auto c = Zeichnen(Beispiel());
    const auto gitter = c.Linien(farben::Weiss);
    ASSERT_EQ(gitter.size(), 33u + 15u);
    EXPECT_EQ(gitter[3].x1, Links + 53);
    EXPECT_EQ(gitter[32].x1, Links + 570);
    EXPECT_EQ(gitter[33].y1, Oben);
    EXPECT_EQ(gitter[47].y1, Oben + 350);

    const Aufruf* a = c.TextSuchen("A: -Kein Kommentar gefunden-");
    const Aufruf* b = c.TextSuchen("B: 16/40 auf 180/55");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->x1, Links + 36);
    EXPECT_EQ(a->y1, Oben + 4);
    EXPECT_EQ(b->y1, Oben + 20);
    EXPECT_NE(a->stil, Pinselstil::Voll) << "texts without a background of their own";
    // The samples before them: black, A's one stroke, B's in dashes.
    std::vector<Aufruf> muster;
    for (const Aufruf& l : c.Linien(farben::Schwarz))
        if (l.y1 == l.y2 && (l.y1 == Oben + 10 || l.y1 == Oben + 26)) muster.push_back(l);
    ASSERT_EQ(muster.size(), 4u);
    EXPECT_EQ(muster[0].x1, Links + 6);
    EXPECT_EQ(muster[0].x2, Links + 30);
    EXPECT_EQ(muster[1].y1, Oben + 26);
    EXPECT_EQ(muster[1].x2 - muster[1].x1, 6);

    VergleichsErgebnis ohneB = Beispiel();
    ohneB.B.reset();
    const auto nurA = Zeichnen(ohneB);
    EXPECT_TRUE(nurA.TextSuchen("A: -Kein Kommentar gefunden-"));
    for (const Aufruf& t : nurA.Texte()) EXPECT_NE(t.text.rfind("B: ", 0), 0u);
    EXPECT_EQ(nurA.Rechtecke().size(), 1u);
}

struct TextOrt {
    std::string text;
    int x, y;
};

TEST(Vergleichsdiagramm, PaperScalesAsOnTheGearPrintOut) {
    const auto c = Zeichnen(Beispiel(), PapierLage(1300));
    const TextOrt erwartet[] = {
        {"350", 225, 1280}, {"325", 225, 1380}, {"0", 225, 2680}, {"km/h", 225, 1230},
        {"16", 1892, 2720}, {"Drehzahl x 1000", 1992, 2720},
        {"A: -Kein Kommentar gefunden-", 450, 2800}, {"B: 16/40 auf 180/55", 450, 2850},
    };
    for (const TextOrt& t : erwartet) {
        SCOPED_TRACE(t.text);
        const Aufruf* a = c.TextSuchen(t.text);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->x1, t.x);
        EXPECT_EQ(a->y1, t.y);
    }
    EXPECT_EQ(c.Linien(farben::Grau).front().x1, 300);
    // Gear 1 of A from (300, 2700) to (1900, 2700 - 4 x 170); B's dashes of 30 every 50 dots.
    const auto aqua = c.Linien(farben::Aqua);
    EXPECT_EQ(aqua[0].x1, 300);
    EXPECT_EQ(aqua[0].y1, 2700);
    EXPECT_EQ(aqua[0].x2, 1900);
    EXPECT_EQ(aqua[0].y2, 2700 - 680);
    EXPECT_NEAR(Laenge(aqua[1]), 30, 1);
    EXPECT_NEAR(std::hypot(aqua[2].x1 - aqua[1].x1, aqua[2].y1 - aqua[1].y1), 50, 1.5);
    for (const Aufruf& z : c.Rechtecke()) EXPECT_LE(std::max(z.x1, z.x2), 1901);
}

// A 125 whose sixth gear ends at 180 km/h: on screen the scale runs to 200 in steps of 50 (25
// would need 8 steps, more than 7), 350 / 200 = 1,75 pixels per km/h, the grid every 25 km/h.
VergleichsErgebnis Achtelliter() {
    VergleichsErgebnis e;
    e.GangSichtbar = {true, true, true, true, true, true};
    e.A.VDiagramm = {60, 85, 110, 135, 160, 180};
    e.A.RoterBereich = 10500;
    e.A.Schaltpunkt = 7000;
    e.A.Name = "125";
    SeitenWerte b = e.A;
    b.VDiagramm = {56, 80, 103, 126, 150, 168};
    b.Schaltpunkt = 7500;
    b.Name = "125 kürzer";
    e.B = b;
    return e;
}

TEST(Vergleichsdiagramm, SpeedScaleFittedToTheSetUpsInRoundSteps) {
    struct Fall {
        VergleichsErgebnis ergebnis;
        Diagrammlage lage;
        int oben, schritt;
    };
    const Fall faelle[] = {
        {Achtelliter(), Bildschirm, 200, 50},
        // 441 km/h: 50 would need 9 steps, so 100 up to 500; on paper (14 steps) 50 up to 450.
        {Beispiel(), Bildschirm, 500, 100},
        {Beispiel(), PapierLage(1300), 450, 50},
    };
    for (const Fall& f : faelle) {
        const Diagrammlage l = AufSeitenSkaliert(f.lage, f.ergebnis);
        EXPECT_EQ(l.kmhOben, f.oben);
        EXPECT_EQ(l.kmhSchritt, f.schritt);
        const int hoehe = f.lage.rahmen.unten - f.lage.rahmen.oben;
        EXPECT_DOUBLE_EQ(static_cast<double>(l.punkteProKmh), static_cast<double>(hoehe) / f.oben);
        EXPECT_DOUBLE_EQ(l.gitterY, static_cast<double>(hoehe) / f.oben * f.schritt / 2);
    }
    // Only ticked gears count: without gears 5 and 6 the 125 ends at 135 km/h, 140 in steps of 20.
    VergleichsErgebnis ohne = Achtelliter();
    ohne.GangSichtbar = {true, true, true, true, false, false};
    EXPECT_EQ(AufSeitenSkaliert(Bildschirm, ohne).kmhOben, 140);
    EXPECT_EQ(AufSeitenSkaliert(Bildschirm, ohne).kmhSchritt, 20);
    // The unfitted layout stays at the main chart's 0 to 350.
    EXPECT_EQ(Bildschirm.kmhOben, 350);
}

TEST(Vergleichsdiagramm, FittedLinesReachHighAndCarryTheirGearNumbers) {
    const VergleichsErgebnis e = Achtelliter();
    const Diagrammlage l = AufSeitenSkaliert(Bildschirm, e);
    AufzeichnungsCanvas c;
    VergleichsdiagrammZeichnen(c, l, e);
    // A's sixth gear ends at 350 - 180 x 1,75 = 35 pixels below the top, B's at 350 - 168 x 1,75 = 56.
    const Ganglinien sechs = LinienVonGang(c, 6);
    ASSERT_EQ(sechs.a.size(), 1u);
    EXPECT_EQ(sechs.a[0].y2, Oben + 35);
    const std::vector<Aufruf> texte = c.Texte();
    const Aufruf* zahl = nullptr;
    for (const Aufruf& t : texte)
        if (t.text == "6" && t.x1 == Links + 574) zahl = zahl ? zahl : &t;
    ASSERT_TRUE(zahl);
    EXPECT_EQ(zahl->y1, Oben + 35 - 6);
    // Each gear numbered once for A, and once for B where its line ends apart from A's.
    int nummern = 0;
    for (const Aufruf& t : texte) nummern += t.x1 == Links + 574;
    EXPECT_GE(nummern, 6);
    // Labels 0 to 200 every 50.
    for (const char* kmh : {"0", "50", "100", "150", "200"}) EXPECT_TRUE(c.TextSuchen(kmh)) << kmh;
    EXPECT_FALSE(c.TextSuchen("250"));
}

TEST(Vergleichsdiagramm, ShiftMarksDrawnAsUprightLinesAndNamedInTheLegend) {
    const auto c = Zeichnen(Achtelliter());
    std::vector<Aufruf> a, b;
    for (const Aufruf& l : c.Linien(Schaltmarkenfarbe)) {
        if (l.x1 != l.x2) continue;
        if (l.x1 == Links + 250) a.push_back(l);       // 7000 / 28
        else if (l.x1 == Links + 268) b.push_back(l);  // 7500 / 28 = 267,9
    }
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].y1, Oben);
    EXPECT_EQ(a[0].y2, Oben + 350);
    EXPECT_EQ(b.size(), 35u) << "dashed like B's lines";
    EXPECT_TRUE(c.TextSuchen("Schaltmarke"));
    EXPECT_TRUE(c.TextSuchen("Farbe und Zahl am Linienende: Gang; durchgezogen A, gestrichelt B"));
    EXPECT_FALSE(Zeichnen(Beispiel()).TextSuchen("Schaltmarke")) << "no shift mark set";
}

TEST(Vergleichsdiagramm, SideThatCouldNotBeComputedDrawsNothing) {
    VergleichsErgebnis e = Achtelliter();
    e.B->gueltig = false;
    const auto c = Zeichnen(e);
    EXPECT_EQ(c.Rechtecke(farben::Rot).size(), 1u);
    EXPECT_TRUE(LinienVonGang(c, 6).b.empty());
}

// ---- Gear numbers at the line ends ----

// Crowded line ends: every drawn line keeps its gear number, no two numbers closer than a
// number's height (gangnummerAbstand), all beside the box, top to bottom as the lines end.
struct NummernFall {
    const char* name;
    std::array<std::int64_t, 6> a, b;  // km/h at the right end
    bool papier;
    bool geordnet = true;  // higher gears end higher on both sides: numbers read 6 down to 1
};

const NummernFall NummernFaelle[] = {
    // B kept from A: both lines of a gear end together and share their number.
    {"BGleichA", {170, 236, 303, 359, 405, 441}, {170, 236, 303, 359, 405, 441}, false},
    // B 20 km/h below A in every gear: B's sixth ends 4 km/h above A's fifth (3 pixels).
    {"BZwanzigDarunter", {170, 236, 303, 359, 405, 441}, {150, 216, 283, 339, 385, 421}, false},
    // A close-ratio box: gears 3 to 6 within 30 km/h, B in between.
    {"EngGestuft", {170, 236, 400, 410, 420, 430}, {175, 241, 395, 405, 415, 425}, false},
    // Every line of both sides at the fitted top edge: the numbers step down from it.
    {"AlleOben", {500, 500, 500, 500, 500, 490}, {495, 495, 495, 495, 495, 495}, false, false},
    // Near the bottom, the numbers stay clear of the rpm scale below the box.
    {"AlleUnten", {20, 22, 24, 26, 28, 300}, {21, 23, 25, 27, 29, 30}, false, false},
    {"EngGestuftAufPapier", {170, 236, 400, 410, 420, 430}, {175, 241, 395, 405, 415, 425}, true},
};

class Gangnummern : public testing::TestWithParam<NummernFall> {};

TEST_P(Gangnummern, NoTwoNumbersMeetAndNoneIsLeftOut) {
    const NummernFall& f = GetParam();
    VergleichsErgebnis e = Beispiel();
    for (std::size_t i = 0; i < 6; ++i) {
        e.A.VDiagramm[i] = f.a[i];
        e.B->VDiagramm[i] = f.b[i];
    }
    const Diagrammlage l = AufSeitenSkaliert(f.papier ? PapierLage(1300) : Bildschirm, e);
    AufzeichnungsCanvas c;
    VergleichsdiagrammZeichnen(c, l, e);
    const int x = l.xLinienende + l.gangnummerVersatz.x;
    std::vector<Aufruf> nummern;
    for (const Aufruf& t : c.Texte())
        if (t.x1 == x) nummern.push_back(t);
    std::sort(nummern.begin(), nummern.end(), [](const Aufruf& p, const Aufruf& q) { return p.y1 < q.y1; });

    // Which numbers there must be: per gear one, or two where A's and B's ends are a number's
    // height apart or more.
    std::vector<std::string> erwartet;
    for (std::size_t i = 0; i < 6; ++i) {
        const long double ya = f.a[i] * l.punkteProKmh, yb = f.b[i] * l.punkteProKmh;
        const int anzahl = std::abs(static_cast<double>(ya - yb)) >= l.gangnummerAbstand ? 2 : 1;
        for (int k = 0; k < anzahl; ++k) erwartet.push_back(std::to_string(i + 1));
    }
    std::vector<std::string> gezeigt;
    for (const Aufruf& n : nummern) gezeigt.push_back(n.text);
    std::vector<std::string> sortiert = gezeigt;
    std::sort(sortiert.begin(), sortiert.end());
    EXPECT_EQ(sortiert, erwartet);
    for (std::size_t k = 1; k < nummern.size(); ++k)
        EXPECT_GE(nummern[k].y1 - nummern[k - 1].y1, l.gangnummerAbstand) << nummern[k - 1].text << " and " << nummern[k].text;
    for (const Aufruf& n : nummern) {
        const int anker = n.y1 - l.gangnummerVersatz.y;
        EXPECT_GE(anker, l.rahmen.oben) << n.text;
        EXPECT_LE(anker, l.rahmen.unten - l.gangnummerAbstand) << n.text;
    }
    if (f.geordnet) {
        EXPECT_TRUE(std::is_sorted(gezeigt.rbegin(), gezeigt.rend())) << testing::PrintToString(gezeigt);
    }
}

INSTANTIATE_TEST_SUITE_P(Enden, Gangnummern, testing::ValuesIn(NummernFaelle),
                         [](const testing::TestParamInfo<NummernFall>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvolin
