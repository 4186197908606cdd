// What the program computes a lap for: the longest lap, the most points of a file, the warning
// when a computed lap strays from its recording, and figures too large for a panel in words.
#include "core/strecke/rundengrenzen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/strecke/streckentexte.h"

namespace tarvolin {
namespace {

constexpr double Grad = std::numbers::pi / 180;
constexpr double Erdumfang = 2 * std::numbers::pi * 6371008.8;  // m, on the mean sphere

// A circle of 300 m radius around 48 N 11 E in n points, 1 s apart at 30 m/s (1 885 m, 63 s).
std::vector<Rundenpunkt> Kreis(int n = 63) {
    std::vector<Rundenpunkt> p;
    for (int i = 0; i < n; ++i) {
        const double w = 2 * std::numbers::pi * i / n;
        p.push_back({48 + 300 * std::sin(w) / 111195.0, 11 + 300 * std::cos(w) / (111195.0 * std::cos(48 * Grad)),
                     static_cast<double>(i), 30.0});
    }
    return p;
}

TEST(Rundengrenzen, TwelvePointsRoundTheEquatorMeasureTheEarthsCircumferenceAndAreRefused) {
    std::vector<Rundenpunkt> p;
    for (int i = 0; i < 12; ++i) p.push_back({0, -180 + 30.0 * i, {}, {}});
    EXPECT_NEAR(Bodenlaenge(p), Erdumfang, 1);
    const auto m = LaengeMangel(p);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->rfind("Die Runde ist 40.030 km lang; berechnet werden Runden bis 100 km", 0), 0u) << *m;
}

TEST(Rundengrenzen, OnePointAtLatitudeZeroAddsTwiceItsDistanceToTheEquatorAndIsRefusedNamingTheCause) {
    std::vector<Rundenpunkt> p = Kreis();
    const double rund = Bodenlaenge(p);
    EXPECT_NEAR(rund, 2 * std::numbers::pi * 300, 5);
    EXPECT_FALSE(LaengeMangel(p));
    const Rundenpunkt vorher = p[10];
    p[10].Breite = 0;
    // in and out along (nearly) the meridian: 2 x 48 degrees of 111 194,9 m, less the chord skipped
    EXPECT_NEAR(Bodenlaenge(p), rund + 2 * vorher.Breite * 111194.9, 500);
    const auto m = LaengeMangel(p);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->rfind("Die Runde ist 10.67", 0), 0u) << *m;
    EXPECT_NE(m->find("Ausreißer"), std::string::npos) << *m;
}

TEST(Rundengrenzen, ALineLongerThanTheBoundIsNeverResampled) {
    // squares of 24 km and 26 km a side: 96 km computed, 104 km not
    for (const double seite : {24000.0, 26000.0}) {
        const std::vector<Ebenenpunkt> quadrat{{0, 0}, {seite, 0}, {seite, seite}, {0, seite}};
        const Streckenlinie l = LinieAusPunkten(quadrat, 10);
        if (4 * seite <= StreckenlaengeMax) {
            EXPECT_NEAR(l.Laenge, 4 * seite, 20);
        } else {
            EXPECT_TRUE(l.Punkte.empty());
            EXPECT_TRUE(l.Kruemmung.empty());
        }
    }
}

TEST(Rundengrenzen, TheLapsLineIsMadeOrRefusedWithItsReason) {
    Runde r;
    r.Punkte = Kreis();
    const Rundenlinie gut = RundenlinieBilden(r, 10);
    ASSERT_TRUE(gut.Linie);
    EXPECT_FALSE(gut.Mangel);
    r.Punkte[5].Breite = 0;
    const Rundenlinie schlecht = RundenlinieBilden(r, 10);
    EXPECT_FALSE(schlecht.Linie);
    ASSERT_TRUE(schlecht.Mangel);
    EXPECT_NE(schlecht.Mangel->find("km lang"), std::string::npos);
}

TEST(Rundengrenzen, AFileWithMorePointsThanTheBoundIsRefusedNamingIt) {
    std::string csv = "Time,Lat,Lon\n";
    csv.reserve(RundenpunkteMax * 24);
    for (std::size_t i = 0; i <= RundenpunkteMax; ++i)
        csv += std::to_string(i) + ",48." + std::to_string(100000 + i % 1000) + ",11.5\n";
    auto r = RundenLesen(csv);
    ASSERT_TRUE(std::holds_alternative<std::string>(r));
    EXPECT_EQ(std::get<std::string>(r), "Die Datei hat mehr als 200.000 Punkte; gelesen werden höchstens so viele "
                                        "(eine Stunde bei 50 Hz).");
}

// The recording: the circle's 63 points at 30 m/s, 1 s apart: 63 s and 1 890 m by speed and time.
TEST(Rundengrenzen, TheRecordedLengthIsTheSpeedsOverTheTimes) {
    Runde r;
    r.Punkte = Kreis();
    r.AufgezeichneteZeit = 63;
    EXPECT_DOUBLE_EQ(*AufgezeichneteLaenge(r), 63 * 30.0);
    r.Punkte[3].Tempo.reset();
    EXPECT_FALSE(AufgezeichneteLaenge(r));
}

struct Abweichung {
    double laenge, zeit;
    const char* warnung;  // the start of the warning, or nothing
};

class Rundenabweichung : public ::testing::TestWithParam<Abweichung> {};

TEST_P(Rundenabweichung, WarnsBeyondTwentyPercentNamingTheLikelyCause) {
    Runde r;
    r.Punkte = Kreis();
    r.AufgezeichneteZeit = 63;
    Rundenergebnis e;
    e.Laenge = GetParam().laenge;
    e.Rundenzeit = GetParam().zeit;
    const auto w = Abweichungswarnung(r, e, ',');
    if (!*GetParam().warnung) {
        EXPECT_FALSE(w) << *w;
        return;
    }
    ASSERT_TRUE(w);
    EXPECT_EQ(w->rfind(GetParam().warnung, 0), 0u) << *w;
    EXPECT_NE(w->find("Ausreißer"), std::string::npos) << *w;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Rundenabweichung,
    ::testing::Values(Abweichung{1890, 63, ""}, Abweichung{2260, 75, ""},  // 19,6 % and 19 %
                      Abweichung{2300, 63, "Vorsicht: die Linie misst 2.300 m, Tempo und Zeit der Aufzeichnung ergeben "
                                           "1.890 m (22 % Abweichung)."},
                      Abweichung{1890, 1325.6, "Vorsicht: die berechnete Rundenzeit weicht um 2.004 % von der "
                                               "aufgezeichneten (63,00 s) ab."},
                      Abweichung{1890, 50, "Vorsicht: die berechnete Rundenzeit weicht um 21 % von der "}));

struct Anzeige {
    double zeit, laenge;
    const char *zeitText, *laengeText;
};

class GrosseZahl : public ::testing::TestWithParam<Anzeige> {};

TEST_P(GrosseZahl, StandsInItsPanelWithItsUnitInWordsNeverInENotation) {
    Rundenergebnis e;
    e.Rundenzeit = GetParam().zeit;
    e.Laenge = GetParam().laenge;
    const auto z = Rundenzeilen(e, GetParam().zeit, ',');
    EXPECT_EQ(z[0].Wert, GetParam().zeitText);
    EXPECT_EQ(z[1].Wert, GetParam().zeitText);
    EXPECT_EQ(z[2].Wert, GetParam().laengeText);
}

// 238 570 s = 66,269 h; 9 322 802 m = 9 322,8 km
INSTANTIATE_TEST_SUITE_P(Faelle, GrosseZahl,
                         ::testing::Values(Anzeige{88.35, 3546.2, "88,35", "3546"},
                                           Anzeige{9999.9, 99999.4, "9999,90", "99999"},
                                           Anzeige{10000, 100000, "2,78 Stunden", "100,0 Kilometer"},
                                           Anzeige{238570, 9322802, "66,27 Stunden", "9322,8 Kilometer"}));

}  // namespace
}  // namespace tarvolin
