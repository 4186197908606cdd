// The exported chart grows with its picture: at 3000 x 2000 its texts, lines and margins are as
// much larger as the picture is, the data set's title heads it and every gear line is labelled.
#include "core/gear/diagrammexport.h"

#include <gtest/gtest.h>

#include <string>

#include "core/canvas/aufzeichnung.h"

namespace tarvolin {
namespace {

DiagrammEingabe Beispiel() {
    DiagrammEingabe e;
    e.VDiagramm = {170, 236, 303, 359, 405, 441};
    e.Geschwindigkeit = 101;
    e.Drehzahl = "4500";
    e.Schaltpunkt = "7000";
    e.RoterBereich = "11000";
    return e;
}

const std::string Titel = "Übersetzungsdiagramm Suzuki TL 1000 S '97 original";

struct Groesse {
    int breite, hoehe;
    int schrift, linie;                   // text height, line width
    Exportlage lage;
    int gang1X, gang1Y, gang4X, gang4Y;  // where "1. Gang" and "4. Gang" stand
};

// Worked out by hand. 3000 x 2000 is min(3000 / 619, 2000 / 407) = 4.8465 times the preset:
// text 9 x 4.8465 = 43.6 -> 44, lines 4.8 -> 5, margins 36, 22, 12, 34 -> 174, 107, 58, 165, so
// the chart is 2768 x 1728 from (174, 107), zero at y 1834. Gear 1 ends at 16000 rpm at
// 170 x 16000 / 15960 = 170.43 km/h, y 1834 - 170.43 x 1727 / 350 = 993, labelled 213 (44 x
// 4.8465) left and 63 (13 x 4.8465) above: (2729, 930). Gear 4 (359.90 km/h) leaves the top at
// x 174 + 2768 x 350 / 359.90 = 2866: label at (2653, 107 + 10).
// The preset itself keeps the window's 9 pixels and 1-pixel lines: gear 1 at y 372 - 170 = 202,
// label (607 - 44, 202 - 13); gear 4 leaves the top at 36 + 571 x 350 / 359.90 = 591.
const Groesse Groessen[] = {
    {3000, 2000, 44, 5, {174, 107, 2768, 1728}, 2729, 930, 2653, 117},
    {619, 407, 9, 1, {36, 22, 571, 351}, 563, 189, 547, 24},
};

class Exportgroesse : public ::testing::TestWithParam<Groesse> {};

TEST_P(Exportgroesse, TextsLinesAndMarginsGrowWithThePicture) {
    const Groesse& g = GetParam();
    const Exportlage lage = ExportlageFuer(g.breite, g.hoehe);
    EXPECT_EQ(lage.links, g.lage.links);
    EXPECT_EQ(lage.oben, g.lage.oben);
    EXPECT_EQ(lage.breite, g.lage.breite);
    EXPECT_EQ(lage.hoehe, g.lage.hoehe);

    AufzeichnungsCanvas bild;
    DiagrammExportZeichnen(bild, Beispiel(), g.breite, g.hoehe);
    DiagrammExportBeschriften(bild, g.breite, g.hoehe, Titel);
    ASSERT_FALSE(bild.Linien().empty());
    for (const Aufruf& linie : bild.Linien()) EXPECT_EQ(linie.breite, g.linie);
    for (const Aufruf& text : bild.Texte()) EXPECT_EQ(text.schrift, g.schrift) << text.text;
    EXPECT_NE(bild.TextSuchen(Titel), nullptr) << "the data set's title is missing";
    for (int gang = 1; gang <= 6; ++gang)
        EXPECT_NE(bild.TextSuchen(std::to_string(gang) + ". Gang"), nullptr) << "gear " << gang << " unlabelled";
    const Aufruf* gang1 = bild.TextSuchen("1. Gang");
    ASSERT_NE(gang1, nullptr);
    EXPECT_EQ(gang1->x1, g.gang1X);
    EXPECT_EQ(gang1->y1, g.gang1Y);
    const Aufruf* gang4 = bild.TextSuchen("4. Gang");
    ASSERT_NE(gang4, nullptr);
    EXPECT_EQ(gang4->x1, g.gang4X);
    EXPECT_EQ(gang4->y1, g.gang4Y);
}

INSTANTIATE_TEST_SUITE_P(Bilder, Exportgroesse, ::testing::ValuesIn(Groessen),
                         [](const auto& info) { return std::to_string(info.param.breite); });

TEST(Exportgroesse, WithoutATitleThePictureIsHeadedByTheChartsName) {
    AufzeichnungsCanvas bild;
    DiagrammExportBeschriften(bild, 619, 407, "");
    EXPECT_NE(bild.TextSuchen("Übersetzungsdiagramm"), nullptr);
}

}  // namespace
}  // namespace tarvolin
