// Positions to metres and the track line's curvature, against GeographicLib and numbers worked by hand.
#include "core/strecke/streckenlinie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#ifdef TARVOLIN_MIT_GEOGRAPHICLIB
#include <GeographicLib/LocalCartesian.hpp>
#endif

namespace tarvolin {
namespace {

constexpr double Grad = std::numbers::pi / 180;

struct Ort {
    double breite, laenge;
};

#ifdef TARVOLIN_MIT_GEOGRAPHICLIB
class Lokal : public ::testing::TestWithParam<Ort> {};

// Points up to 5 km away in every direction: east and north as LocalCartesian has them.
TEST_P(Lokal, WieLocalCartesianAufDenMillimeter) {
    const Ort o = GetParam();
    std::vector<Rundenpunkt> p{{o.breite, o.laenge, {}, {}}};
    for (int i = 0; i < 16; ++i) {
        const double w = 2 * std::numbers::pi * i / 16, r = 0.01 + 0.003 * i;  // up to 0.055 degrees
        p.push_back({o.breite + r * std::sin(w) * 0.8, o.laenge + r * std::cos(w), {}, {}});
    }
    const GeographicLib::LocalCartesian lc(o.breite, o.laenge, 0);
    const std::vector<Ebenenpunkt> e = AufEbene(p);
    ASSERT_EQ(e.size(), p.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
        double x, y, z;
        lc.Forward(p[i].Breite, p[i].Laenge, 0, x, y, z);
        EXPECT_NEAR(e[i].Ost, x, 1e-3) << i;
        EXPECT_NEAR(e[i].Nord, y, 1e-3) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Orte, Lokal,
                         ::testing::Values(Ort{48.0, 11.0}, Ort{0.0, -78.5}, Ort{-33.9, 151.2}, Ort{64.1, -21.9},
                                           Ort{51.5, 179.98}));
#endif

// By hand at 45 degrees: sin^2 = 1/2, e^2 = 0.00669437999014, a = 6378137 m, w = 1 - e^2/2.
// N = a / sqrt(w) = 6388838.290 m, M = a (1 - e^2) / w^1.5 = 6367381.816 m. 0.01 degrees
// (1.745329e-4 rad) north: y = M dphi = 1111.3178 m; east: x = N cos(45) dlambda = 788.4684 m and,
// the parallel bending away from the tangent plane, y = N sin cos dlambda^2 / 2 = 0.04865 m.
TEST(Streckenlinie, EbeneNahDemErstenPunktWieVonHand) {
    const std::vector<Ebenenpunkt> e = AufEbene({{45, 7, {}, {}}, {45.01, 7, {}, {}}, {45, 7.01, {}, {}}});
    EXPECT_NEAR(e[0].Ost, 0, 1e-9);
    EXPECT_NEAR(e[0].Nord, 0, 1e-9);
    EXPECT_NEAR(e[1].Ost, 0, 1e-6);
    EXPECT_NEAR(e[1].Nord, 1111.3178, 2e-3);  // M grows along the arc: 1 mm above M dphi
    EXPECT_NEAR(e[2].Ost, 788.4684, 1e-3);
    EXPECT_NEAR(e[2].Nord, 0.04865, 1e-4);
}

// A 100 m square, unsmoothed: the chords of 10 m turn by 90 degrees at a corner (pi/2 / 10 m) and
// by atan((10 - j) / j) at j m before or after it; nothing on the sides' middles.
TEST(Streckenlinie, QuadratKruemmungWieVonHand) {
    const Streckenlinie l = LinieAusPunkten({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, 0);
    ASSERT_EQ(l.Punkte.size(), 400u);
    EXPECT_NEAR(l.Laenge, 400, 1e-9);
    const struct {
        std::size_t punkt;
        double kruemmung;
    } faelle[] = {{100, std::numbers::pi / 2 / 10}, {95, std::atan(1.0) / 10}, {105, std::atan(1.0) / 10},
                  {91, std::atan(1 / 9.0) / 10},   {90, 0},                   {50, 0},
                  {0, std::numbers::pi / 20},      {399, std::atan(9.0) / 10}, {302, std::atan(8 / 2.0) / 10}};
    for (const auto& f : faelle) EXPECT_NEAR(l.Kruemmung[f.punkt], f.kruemmung, 1e-9) << f.punkt;
    EXPECT_NEAR(l.Punkte[150].Ost, 100, 1e-9);
    EXPECT_NEAR(l.Punkte[150].Nord, 50, 1e-9);
}

// Smoothing leaves a straight side's middle in place and cuts the corner: the square gets shorter.
TEST(Streckenlinie, GlaettungKuerztDieEcken) {
    const Streckenlinie l = LinieAusPunkten({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, 10);
    EXPECT_LT(l.Laenge, 400);
    EXPECT_GT(l.Laenge, 380);
    EXPECT_NEAR(l.Kruemmung[l.Punkte.size() / 8], 0, 1e-9);
}

// The square's corners at 0, 100, 200 and 300 m; with smoothing the line is shorter and the
// corners move in proportion.
TEST(Streckenlinie, PunkteAufDerLinie) {
    const std::vector<Ebenenpunkt> q{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    const std::vector<double> ohne = PunkteAufLinie(q, LinieAusPunkten(q, 0));
    ASSERT_EQ(ohne.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(ohne[i], 100.0 * static_cast<double>(i), 1e-9);
    const Streckenlinie glatt = LinieAusPunkten(q, 10);
    EXPECT_NEAR(PunkteAufLinie(q, glatt)[2], glatt.Laenge / 2, 1e-9);
    EXPECT_TRUE(PunkteAufLinie(q, Streckenlinie{}).empty());
}

TEST(Streckenlinie, ZuKurzeLinieHatKeinePunkte) {
    EXPECT_TRUE(LinieAusPunkten({{0, 0}, {0.5, 0}}, 10).Punkte.empty());
    EXPECT_TRUE(LinieAusPunkten({{1, 1}, {1, 1}, {1, 1}}, 10).Punkte.empty());
    EXPECT_TRUE(LinieAusPunkten({}, 10).Punkte.empty());
}

}  // namespace
}  // namespace tarvolin
