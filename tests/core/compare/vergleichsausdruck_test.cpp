#include "core/compare/vergleichsausdruck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/canvas/aufzeichnung.h"
#include "core/version.h"

namespace tarvolin {
namespace {

VergleichsErgebnis Beispiel() {
    VergleichsEingabe e;
    e.A.Name = "-Kein Kommentar gefunden-";
    e.A.Datei = "tl1000s.tvn";
    VergleichsSeite b = e.A;
    b.Name = "Fünfgang";
    b.Datei = "fuenf.tvn";
    b.Ritzel = "18";
    b.Gaenge[5] = "0";
    e.B = b;
    e.GangSichtbar = {true, true, false, true, true, true};
    return Vergleichen(e, Regionaleinstellungen{});
}

struct TextOrt {
    int x, y;
    std::string text;
};

TEST(VergleichsSeite, HeaderTitlesTableNotesChartAndFooterInPlace) {
    AufzeichnungsCanvas c;
    VergleichsSeiteZeichnen(c, Beispiel(), "15.12.2026", "14:07:09");
    const std::vector<TextOrt> erwartet = {
        {200, 300, "15.12.2026"},
        {500, 300, "14:07:09"},
        {1000, 300, "TARVOLIN 2.2"},
        {200, 400, "A: -Kein Kommentar gefunden-"},
        {250, 450, "Datei: tl1000s.tvn"},
        {200, 500, "B: Fünfgang"},
        {250, 550, "Datei: fuenf.tvn"},
        {200, 650, "Gang"},
        {330, 650, "Ges.übers. A"},
        {790, 650, "Änderung"},
        {1785, 650, "Abfall B"},
        // Rows of the ticked gears 1, 2, 4, 5, 6.
        {200, 700, "1"},
        {570, 700, "10,371"},
        {790, 700, "-5,56 % länger"},  // 17/18 - 1
        {200, 850, "5"},
        {200, 900, "6"},
        {570, 900, "–"},
        {1490, 900, "–"},
        // The road speed at 6000 rpm after the table: gear 1 6000 / 10,982 x 0,11718 = 64 km/h.
        {1930, 650, "km/h A"},
        {2065, 650, "km/h B"},
        {1930, 700, "64"},
        {200, 1010, "Änderung B gegenüber A: + = kürzer, - = länger übersetzt"},
        {200, 1046, "Vmax: km/h bei Beginn des roten Bereichs, A 11000 U/min, B 11000 U/min, Gänge 4 bis 6 mit 3% Schlupf"},
        {200, 1082, "U/min: Drehzahl bei 100 km/h, auf 10 U/min gerundet; km/h: Geschwindigkeit bei 6000 U/min"},
        {225, 1230, "km/h"},
        // The speed scale fitted to A's sixth gear, 441 km/h at 15960 rpm: 0 to 450 in steps of 50.
        {225, 1280, "450"},
        {225, 1436, "400"},  // 2700 - 400 x 1400 / 450 = 1455,6, the label 20 dots above
        {1992, 2720, "Drehzahl x 1000"},
        {450, 2800, "A: -Kein Kommentar gefunden-"},
        {450, 2850, "B: Fünfgang"},
        {1300, 2800, "Farbe und Zahl am Linienende: Gang; durchgezogen A, gestrichelt B"},
        {1450, 2850, "Schaltmarke"},
        {200, 3050, std::string("Download: ") + Homepage},
        {200, 3100, std::string("Kontakt: ") + KontaktEmail},
    };
    for (const TextOrt& t : erwartet) {
        SCOPED_TRACE(t.text);
        bool gefunden = false;
        for (const Aufruf& a : c.Texte())
            if (a.text == t.text && a.x1 == t.x && a.y1 == t.y) gefunden = true;
        EXPECT_TRUE(gefunden);
    }
    // Nothing between the notes and the chart's top label; no text between the legend and the footer.
    for (const Aufruf& a : c.Zeichnungen()) EXPECT_FALSE(a.y1 > 1155 && a.y1 < 1230) << a.text;
    for (const Aufruf& a : c.Texte()) EXPECT_FALSE(a.y1 > 2850 && a.y1 < 3000) << a.text;
    // The key from colour to gear: a filled square in the gear colour before each row.
    std::vector<Aufruf> schluessel;
    for (const Aufruf& r : c.Rechtecke())
        if (r.stil == Pinselstil::Voll) schluessel.push_back(r);
    ASSERT_EQ(schluessel.size(), 5u);
    const int gaenge[] = {1, 2, 4, 5, 6};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(schluessel[i].pinsel, Gangfarben[gaenge[i] - 1]);
        EXPECT_EQ(schluessel[i].x1, 150);
        EXPECT_EQ(schluessel[i].y1, 706 + 50 * static_cast<int>(i));
    }
    // A's gear lines three strokes thick on paper: gear 1 (170 km/h at the right end) towards
    // (1900, 2700 - 170 x 1400 / 450 + d), d = 0, -2, +2 (the lowest starts where it enters the box).
    std::vector<int> enden;
    for (const Aufruf& l : c.Linien(farben::Aqua))
        if (l.x2 == 1900 && l.x1 < 400) enden.push_back(l.y2);
    EXPECT_EQ(enden, (std::vector<int>{2171, 2169, 2173}));
}

TEST(VergleichsSeite, WithoutBTheBLinesStayEmpty) {
    VergleichsEingabe e;
    e.A.Name = "nur A";
    AufzeichnungsCanvas c;
    VergleichsSeiteZeichnen(c, Vergleichen(e, Regionaleinstellungen{}), "", "");
    ASSERT_TRUE(c.TextSuchen("B: "));
    EXPECT_EQ(c.TextSuchen("B: ")->y1, 500);
    EXPECT_EQ(c.TextSuchen("Datei: ")->y1, 450);
    int zonen = 0;
    for (const Aufruf& r : c.Rechtecke()) zonen += r.stil == Pinselstil::Kreuzschraffur;
    EXPECT_EQ(zonen, 1) << "only A's red zone";
}

// The riding-performance rows the window shows follow the notes, headings first; the chart moves
// down below them and keeps its bottom edge at 2700.
TEST(VergleichsSeite, RidingPerformanceRowsFollowTheNotesAndTheChartMakesRoom) {
    const std::vector<FahrleistungsVergleichszeile> fahrleistung = {
        {"Höchstgeschwindigkeit (km/h)", "304", "288", "-16"},
        {"0–100 km/h (s)", "1,97", "1,70", "-0,27"},
        {"Rundenzeit (s)", "98,40", "97,12", "-1,28"},
    };
    AufzeichnungsCanvas c;
    VergleichsSeiteZeichnen(c, Beispiel(), "", "", fahrleistung);
    // Five notes from 1010 every 36 dots end at 1190; headings 20 dots lower, rows every 40.
    const std::vector<TextOrt> erwartet = {
        {200, 1210, "Fahrleistung"},   {900, 1210, "A"},     {1150, 1210, "B"},     {1400, 1210, "Differenz B − A"},
        {200, 1250, "Höchstgeschwindigkeit (km/h)"}, {900, 1250, "304"}, {1400, 1250, "-16"},
        {200, 1330, "Rundenzeit (s)"}, {900, 1330, "98,40"}, {1150, 1330, "97,12"}, {1400, 1330, "-1,28"},
        // The chart's top edge 100 dots below the last row's line (1370): the speed title 70 above it.
        {225, 1400, "km/h"},
        {1992, 2720, "Drehzahl x 1000"},
    };
    for (const TextOrt& t : erwartet) {
        SCOPED_TRACE(t.text);
        const Aufruf* a = c.TextSuchen(t.text);
        bool gefunden = false;
        for (const Aufruf& x : c.Texte())
            if (x.text == t.text && x.x1 == t.x && x.y1 == t.y) gefunden = true;
        EXPECT_TRUE(gefunden) << (a ? std::to_string(a->x1) + ", " + std::to_string(a->y1) : "missing");
    }
    // No line between the table's rule and the chart's top edge.
    for (const Aufruf& l : c.Linien()) EXPECT_FALSE(l.y1 > 700 && l.y1 < 1470) << l.y1;
}

}  // namespace
}  // namespace tarvolin
