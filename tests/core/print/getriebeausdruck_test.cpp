/*
 * Checks the printed gearbox page by drawing it onto a recording canvas and examining the recorded
 * calls. GetriebeSeiteZeichnen draws in a fixed order: grid, gear lines, shift mark, red zone,
 * then all texts. The tests index into the recorded calls by that order, so a change to it shows
 * up in several of them. In page units the diagram has its origin at x 300, y 1970; 100 units to
 * the right are 1000 rpm and 4 units upward are 1 km/h.
 */
#include "core/print/getriebeausdruck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/canvas/aufzeichnung.h"
#include "core/fehler.h"
#include "core/version.h"

namespace tarvolin {
namespace {

// The built-in data set with red zone 11000 after its computation, as the main window shows it.
GetriebeAusdruck Beispiel() {
    GetriebeAusdruck a;
    // End speeds at the diagram's right edge, 16000 rpm, while the P_Vmax texts below belong to
    // the red zone's 11000. For gear 1, 117 * 16 / 11 is about 170.
    a.VDiagramm = {170, 236, 303, 359, 405, 441};
    a.Schaltpunkt = "7000";
    a.RoterBereich = "11000";
    a.Name = "Übersetzungsdiagramm Suzuki TL 1000 S '97 original";
    a.Datei = "C:\\Daten\\tl1000s.tvn";
    a.Datum = "14.03.2024";
    a.Zeit = "14:07:09";
    a.Edit1 = "17", a.Edit2 = "190", a.Edit3 = "50", a.E_Umfang = "1953";
    a.Edit4 = "17", a.Edit5 = "38", a.Edit6 = "1,84", a.Panel2 = "2,235";
    a.Edit7 = "2,67", a.Edit8 = "1,93", a.Edit9 = "1,50", a.Edit10 = "1,23", a.Edit11 = "1,09", a.Edit12 = "1,00";
    a.Panel3 = "10,982", a.Panel4 = "7,938", a.Panel5 = "6,169", a.Panel6 = "5,059", a.Panel7 = "4,483",
    a.Panel8 = "4,113";
    a.P_Vmax1 = "117", a.P_Vmax2 = "162", a.P_Vmax3 = "209", a.P_Vmax4 = "247", a.P_Vmax5 = "279",
    a.P_Vmax6 = "304";
    a.E_Schlupf = "3";
    return a;
}

// Returns the canvas only when the page was drawn to the end. Tests that look at the calls made
// before an exception must therefore hold their own canvas.
AufzeichnungsCanvas Drucken(const GetriebeAusdruck& a) {
    AufzeichnungsCanvas c;
    GetriebeSeiteZeichnen(c, a);
    return c;
}

struct TextZeile {
    int x, y;
    std::string text;
};

TEST(GetriebeSeiteTexte, EveryTextAtItsPositionInPrintingOrder) {
    // The list follows the order of the calls, not the position on the page, so the footer at y
    // 3000 comes before the tables above it. Slip is mentioned only for gears 4 to 6.
    const std::vector<TextZeile> erwartet = {
        {200, 300, "14.03.2024"},
        {500, 300, "14:07:09"},
        {1000, 300, "TARVOLIN 2.2"},
        {200, 400, "Übersetzungsdiagramm Suzuki TL 1000 S '97 original"},
        {200, 450, "Datei: C:\\Daten\\tl1000s.tvn"},
        {200, 3000, ""},
        {200, 3050, std::string("Download: ") + Homepage},
        {200, 3100, std::string("Kontakt: ") + KontaktEmail},
        {200, 2200, "Hinterrad:"},
        {350, 2250, "Felgendurchmesser (\"): 17"},
        {350, 2300, "Reifenbreite (mm): 190"},
        {350, 2350, "Querschnitt (%): 50"},
        {350, 2400, "Reifenumfang (mm): 1953"},
        {200, 2500, "Übersetzungen:"},
        {350, 2550, "Ritzel (Z): 17"},
        {350, 2600, "Kettenrad (Z): 38"},
        {350, 2650, "Primär: 1,84"},
        {350, 2700, "Sekundär: 2,235"},
        {1200, 2200, "Gangübersetzungen:"},
        {1350, 2250, "1: 2,67"},
        {1350, 2300, "2: 1,93"},
        {1350, 2350, "3: 1,50"},
        {1350, 2400, "4: 1,23"},
        {1350, 2450, "5: 1,09"},
        {1350, 2500, "6: 1,00"},
        {1200, 2600, "Gesamtübersetzung:"},
        {1350, 2650, "1: 10,982"},
        {1350, 2700, "2: 7,938"},
        {1350, 2750, "3: 6,169"},
        {1350, 2800, "4: 5,059"},
        {1350, 2850, "5: 4,483"},
        {1350, 2900, "6: 4,113"},
        {1550, 2600, "Vmax bei: 11000 U/min (roter Bereich)"},
        {1550, 2650, "117 km/h"},
        {1550, 2700, "162 km/h"},
        {1550, 2750, "209 km/h"},
        {1550, 2800, "247 km/h bei 3% Schlupf"},
        {1550, 2850, "279 km/h bei 3% Schlupf"},
        {1550, 2900, "304 km/h bei 3% Schlupf"},
        {292, 1990, "0"},
        {392, 1990, "1"},
        {492, 1990, "2"},
        {592, 1990, "3"},
        {692, 1990, "4"},
        {792, 1990, "5"},
        {892, 1990, "6"},
        {992, 1990, "7"},
        {1092, 1990, "8"},
        {1192, 1990, "9"},
        {1292, 1990, "10"},
        {1392, 1990, "11"},
        {1492, 1990, "12"},
        {1592, 1990, "13"},
        {1692, 1990, "14"},
        {1792, 1990, "15"},
        {1892, 1990, "16"},
        {1992, 1990, "Drehzahl x 1000"},
        {225, 550, "350"},
        {225, 650, "325"},
        {225, 750, "300"},
        {225, 850, "275"},
        {225, 950, "250"},
        {225, 1050, "225"},
        {225, 1150, "200"},
        {225, 1250, "175"},
        {225, 1350, "150"},
        {225, 1450, "125"},
        {225, 1550, "100"},
        {225, 1650, "75"},
        {225, 1750, "50"},
        {225, 1850, "25"},
        {225, 1950, "0"},
        {225, 500, "km/h"},
    };
    const auto texte = Drucken(Beispiel()).Texte();
    // Fatal on purpose, since the loop below indexes both lists with the same i.
    ASSERT_EQ(texte.size(), erwartet.size());
    for (std::size_t i = 0; i < texte.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "row " << i << ": " << erwartet[i].text);
        EXPECT_EQ(texte[i].x1, erwartet[i].x);
        EXPECT_EQ(texte[i].y1, erwartet[i].y);
        EXPECT_EQ(texte[i].text, erwartet[i].text);
    }
}

TEST(GetriebeSeiteTexte, NoDataSetFileLeavesNothingAfterDatei) {
    GetriebeAusdruck a = Beispiel();
    a.Datei.clear();
    const auto c = Drucken(a);
    const Aufruf* datei = c.TextSuchen("Datei: ");
    // The result is a pointer that may be null, so the assertion has to stop the test before the
    // position is read.
    ASSERT_NE(datei, nullptr);
    EXPECT_EQ(datei->x1, 200);
    EXPECT_EQ(datei->y1, 450);
}

// The vertical lines run from x 300 to 300 + 50 * 32 = 1900, one for every 500 rpm. The horizontal
// ones run from y 570 to 570 + 50 * 28 = 1970, one for every 12.5 km/h, which puts the top edge at
// 350 km/h.
TEST(GetriebeSeiteGitter, ThirtyThreeVerticalAndTwentyNineHorizontalGrayLines) {
    const auto c = Drucken(Beispiel());
    const auto linien = c.Linien();
    ASSERT_GE(linien.size(), 62u);
    for (int k = 0; k < 33; ++k) {
        SCOPED_TRACE(k);
        const Aufruf& l = linien[k];
        EXPECT_EQ(l.stift, farben::Grau);
        EXPECT_EQ(l.x1, 300 + 50 * k);
        EXPECT_EQ(l.x2, 300 + 50 * k);
        EXPECT_EQ(l.y1, 570);
        EXPECT_EQ(l.y2, 1970);
    }
    for (int j = 0; j < 29; ++j) {
        SCOPED_TRACE(j);
        const Aufruf& l = linien[33 + j];
        EXPECT_EQ(l.stift, farben::Grau);
        EXPECT_EQ(l.y1, 570 + 50 * j);
        EXPECT_EQ(l.y2, 570 + 50 * j);
        EXPECT_EQ(l.x1, 300);
        EXPECT_EQ(l.x2, 1900);
    }
    // The total over all gray lines shows that no gear line is drawn in the grid's colour.
    EXPECT_EQ(c.Linien(farben::Grau).size(), 62u);
}

TEST(GetriebeSeiteGaenge, LinesFromTheOriginToTheGridsRightEdgeAtTheirEndSpeed) {
    struct Gang {
        int index;
        std::int64_t v;
        int y;
    };
    // Gears 4 to 6 end above the grid's top edge and are printed in full.
    const Gang gaenge[] = {{3, 359, 534}, {4, 405, 350}, {5, 441, 206},
                           {0, 170, 1290}, {1, 236, 1026}, {2, 303, 758}};
    const auto c = Drucken(Beispiel());
    auto linien = c.Linien();
    // Drops the 33 + 29 grid lines from the local copy, leaving the gear lines at positions 0 to
    // 5.
    linien.erase(linien.begin(), linien.begin() + 62);
    ASSERT_EQ(linien.size(), 6u);
    for (const Gang& g : gaenge) {
        SCOPED_TRACE(g.index + 1);
        const Aufruf& l = linien[g.index];
        EXPECT_EQ(l.stift, Gangfarben[g.index]);
        EXPECT_EQ(l.x1, 300);
        EXPECT_EQ(l.y1, 1970);
        EXPECT_EQ(l.x2, 1900);
        EXPECT_EQ(l.y2, g.y);
    }
}

// The gear boxes affect only the lines: the bands stay, and the number of texts does not change,
// so hidden gears keep their ratios and speeds in the tables.
TEST(GetriebeSeiteGaenge, AllBoxesClearedPrintsNoGearLineButEverythingElse) {
    GetriebeAusdruck a = Beispiel();
    a.GangSichtbar = {false, false, false, false, false, false};
    const auto c = Drucken(a);
    EXPECT_EQ(c.Linien().size(), 62u);
    EXPECT_EQ(c.Rechtecke().size(), 2u);
    EXPECT_EQ(c.Texte().size(), Drucken(Beispiel()).Texte().size());
}

struct BandFall {
    // Becomes part of the test's name through the lambda of the instantiation, so it must be
    // unique and hold only letters, digits or underscores.
    const char* name;
    bool schaltmarke;  // otherwise the red zone
    const char* drehzahl;
    int x1, x2;
};

class GetriebeSeiteBaender : public testing::TestWithParam<BandFall> {};

TEST_P(GetriebeSeiteBaender, HatchedBandWithGrayOutlineOverTheGridsHeight) {
    const BandFall& f = GetParam();
    GetriebeAusdruck a = Beispiel();
    // Exactly one of the two bands is switched on, so the single recorded rectangle must be the
    // one under test.
    a.Marke = f.schaltmarke;
    a.RotBereich = !f.schaltmarke;
    (f.schaltmarke ? a.Schaltpunkt : a.RoterBereich) = f.drehzahl;
    const auto rechtecke = Drucken(a).Rechtecke();
    ASSERT_EQ(rechtecke.size(), 1u);
    const Aufruf& r = rechtecke[0];
    EXPECT_EQ(r.x1, f.x1);
    EXPECT_EQ(r.y1, 570);
    EXPECT_EQ(r.x2, f.x2);
    EXPECT_EQ(r.y2, 1970);
    EXPECT_EQ(r.stift, farben::Grau);
    EXPECT_EQ(r.pinsel, f.schaltmarke ? farben::Gruen : farben::Rot);
    EXPECT_EQ(r.stil, Pinselstil::Kreuzschraffur);
}

// The position is 300 + rpm / 10 with halves to even: 6005 gives 600.5, rounded to 600 and so 900,
// while 6015 gives 601.5, rounded to 602 and so 902. The shift mark reaches 10 units to either
// side of it; the red zone runs from it to the right edge at 1900. For 17000 the start, 2000, lies
// past that edge, and the two values are recorded unswapped.
INSTANTIATE_TEST_SUITE_P(
    Drehzahlen, GetriebeSeiteBaender,
    testing::Values(BandFall{"Marke7000", true, "7000", 990, 1010},
                    BandFall{"Marke6005HalfToEven", true, "6005", 890, 910},
                    BandFall{"Marke6015HalfToEven", true, "6015", 892, 912},
                    BandFall{"Rot11000", false, "11000", 1400, 1900},
                    BandFall{"Rot6015HalfToEven", false, "6015", 902, 1900},
                    BandFall{"Rot17000RightOfTheGrid", false, "17000", 2000, 1900}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GetriebeSeiteBaender, BothBandsInOrderShiftMarkFirst) {
    const auto c = Drucken(Beispiel());
    const auto rechtecke = c.Rechtecke();
    ASSERT_EQ(rechtecke.size(), 2u);
    EXPECT_EQ(rechtecke[0].pinsel, farben::Gruen);
    EXPECT_EQ(rechtecke[1].pinsel, farben::Rot);
    // Both bands come after the grid and lines and before the first text.
    const auto z = c.Zeichnungen();
    // 62 grid lines and 6 gear lines take the places 0 to 67, so the bands are calls 68 and 69.
    EXPECT_EQ(z[68].art, Aufrufart::Rechteck);
    EXPECT_EQ(z[69].art, Aufrufart::Rechteck);
    EXPECT_EQ(z[70].art, Aufrufart::Text);
}

// The text of a hidden band is not parsed as a number, so "elf" does no harm there. The speed
// heading still prints it exactly as entered.
TEST(GetriebeSeiteBaender, HiddenBandsDoNotConvertTheirTexts) {
    GetriebeAusdruck a = Beispiel();
    a.Marke = false;
    a.RotBereich = false;
    a.Schaltpunkt = "sieben";
    a.RoterBereich = "elf";
    AufzeichnungsCanvas c;
    EXPECT_NO_THROW(GetriebeSeiteZeichnen(c, a));
    EXPECT_TRUE(c.Rechtecke().empty());
    EXPECT_NE(c.TextSuchen("Vmax bei: elf U/min (roter Bereich)"), nullptr);
}

struct FehlerFall {
    const char* name;
    const char* schaltpunkt;
    const char* roterBereich;
    const char* meldung;
    // Bands already drawn when the error comes: none if the shift mark's text is bad, one if the
    // red zone's is, because the shift mark is drawn first.
    std::size_t baenderVorher;
};

class GetriebeSeiteFehler : public testing::TestWithParam<FehlerFall> {};

TEST_P(GetriebeSeiteFehler, ShownBandWithBadTextStopsBeforeAnyText) {
    const FehlerFall& f = GetParam();
    GetriebeAusdruck a = Beispiel();
    a.Schaltpunkt = f.schaltpunkt;
    a.RoterBereich = f.roterBereich;
    // Declared outside the try block so that the calls recorded before the exception can still be
    // examined afterwards.
    AufzeichnungsCanvas c;
    try {
        GetriebeSeiteZeichnen(c, a);
        ADD_FAILURE() << "no EConvertError";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), f.meldung);
    }
    // The grid and all six gear lines are drawn before the first band text is converted, so they
    // are on the page even when the conversion fails.
    EXPECT_EQ(c.Linien().size(), 62u + 6u);
    EXPECT_EQ(c.Rechtecke().size(), f.baenderVorher);
    EXPECT_TRUE(c.Texte().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Texte, GetriebeSeiteFehler,
    testing::Values(FehlerFall{"Schaltmarke", "7000 U", "11000", "'7000 U' ist kein gültiger Integerwert", 0},
                    FehlerFall{"RoterBereich", "7000", "11,5", "'11,5' ist kein gültiger Integerwert", 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvolin
