// Two set-ups' riding performance side by side, checked against constant thrust without
// resistance: t(0-100) = m v / F.
#include "core/fahrleistung/fahrleistungsvergleich.h"

#include <gtest/gtest.h>

namespace tarvolin {
namespace {

// Flat 100 Nm at the rear wheel, 2000 mm, one gear: F = 100 G pi. A: G = 5, F = 1570,8 N,
// 0-100 in 250 x 27,778 / 1570,8 = 4,42 s. B: G = 6, F = 1885,0 N, 3,68 s; difference -0,74.
// Top speeds at 12000 U/min: 400 / G m/s = 288 and 240 km/h: -48.
TEST(FahrleistungVergleich, RowsForAAndBWithTheirDifference) {
    Fahrleistungseingabe basis;
    basis.Kurve.Bezug = Messort::Hinterrad;
    basis.Kurve.Punkte = {{4000, 100}, {12000, 100}};
    basis.Fahrzeugdaten.CwA = 0;
    basis.Fahrzeugdaten.Rollwiderstand = 0;
    Antrieb a;
    a.Umfang = 2000;
    a.GesUebers = {5, 0, 0, 0, 0, 0};
    a.RoterBereich = 12000;
    Antrieb b = a;
    b.GesUebers = {6, 0, 0, 0, 0, 0};
    const auto zeilen = FahrleistungVergleichen(basis, a, b, ',');
    ASSERT_EQ(zeilen.size(), 5u);
    EXPECT_EQ(zeilen[0].Titel, "Höchstgeschwindigkeit (km/h)");
    EXPECT_EQ(zeilen[0].A, "288");
    EXPECT_EQ(zeilen[0].B, "240");
    EXPECT_EQ(zeilen[0].Differenz, "-48");
    EXPECT_EQ(zeilen[1].Titel, "0–100 km/h (s)");
    EXPECT_EQ(zeilen[1].A, "4,42");
    EXPECT_EQ(zeilen[1].B, "3,68");
    EXPECT_EQ(zeilen[1].Differenz, "-0,74");
    // 200 km/h = 55,6 m/s lies below both limits (80 and 66,7 m/s): 8,84 and 7,37 s
    EXPECT_EQ(zeilen[2].A, "8,84");
    EXPECT_EQ(zeilen[2].B, "7,37");
}

TEST(FahrleistungVergleich, WithoutBItsColumnIsDashes) {
    Fahrleistungseingabe basis;
    basis.Kurve.Punkte = {{4000, 100}, {12000, 100}};
    Antrieb a;
    a.Umfang = 2000;
    a.GesUebers = {5, 0, 0, 0, 0, 0};
    for (const auto& z : FahrleistungVergleichen(basis, a, std::nullopt, ',')) {
        EXPECT_NE(z.A, "–") << z.Titel;
        EXPECT_EQ(z.B, "–") << z.Titel;
        EXPECT_EQ(z.Differenz, "–") << z.Titel;
    }
}

}  // namespace
}  // namespace tarvolin
