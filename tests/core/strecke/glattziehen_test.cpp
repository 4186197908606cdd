// The penalised smoothing spline against closed forms: a quadratic is kept whatever the weight
// (its third differences vanish), also across a gap without points; a sinusoid on evenly spaced
// nodes is damped by 1 / (1 + c (2 - 2 cos w)^3); and the weight chosen by cross-validation
// finds the scatter put on a line.
#include "core/strecke/glattziehen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "support/eigene_runde.h"

namespace tarvolin {
namespace {

Ebenenpunkt Parabel(double u) { return {3 + 2 * u - 0.7 * u * u, -1 + 0.5 * u + 0.2 * u * u}; }

class QuadratischBleibt : public ::testing::TestWithParam<double> {};

TEST_P(QuadratischBleibt, AuchUeberEineLueckeHinweg) {
    std::vector<double> u;
    std::vector<Ebenenpunkt> p;
    for (int i = 0; i <= 200; ++i) {
        if (i > 80 && i < 120) continue;  // a gap of 40 nodes
        u.push_back(0.05 * i);
        p.push_back(Parabel(0.05 * i));
    }
    const auto g = GlattZiehen(u, p, 0.05, GetParam());
    ASSERT_TRUE(g);
    for (double x : {0.0, 1.5, 5.0, 7.25, 10.0}) {
        // a heavy weight costs digits: the system's condition grows with lambda / h^5
        EXPECT_NEAR(g->Bei(x).Ost, Parabel(x).Ost, 1e-4) << x;
        EXPECT_NEAR(g->Bei(x).Nord, Parabel(x).Nord, 1e-4) << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Gewichte, QuadratischBleibt, ::testing::Values(1e-6, 1.0, 100.0));

struct Sinusfall {
    double w, lambda;
};
class SinusGedaempft : public ::testing::TestWithParam<Sinusfall> {};

TEST_P(SinusGedaempft, UmEinsDurchEinsPlusCMalZweiMinusZweiKosinusHochDrei) {
    const Sinusfall f = GetParam();
    constexpr double h = 0.5;
    std::vector<double> u;
    std::vector<Ebenenpunkt> p;
    for (int j = 0; j < 4000; ++j) {
        u.push_back(h * j);
        p.push_back({std::cos(f.w * j), std::sin(f.w * j)});
    }
    const auto g = GlattZiehen(u, p, h, f.lambda);
    ASSERT_TRUE(g);
    const double c = f.lambda / std::pow(h, 5);
    const double q = 2 - 2 * std::cos(f.w);
    const double erwartet = 1 / (1 + c * q * q * q);
    for (int j = 1500; j < 2500; j += 37) {
        EXPECT_NEAR(g->Knoten[static_cast<std::size_t>(j)].Ost, erwartet * std::cos(f.w * j), 1e-6) << j;
        EXPECT_NEAR(g->Knoten[static_cast<std::size_t>(j)].Nord, erwartet * std::sin(f.w * j), 1e-6) << j;
    }
}

INSTANTIATE_TEST_SUITE_P(Frequenzen, SinusGedaempft,
                         ::testing::Values(Sinusfall{0.1, 0.01}, Sinusfall{0.3, 0.01}, Sinusfall{0.5, 0.001},
                                           Sinusfall{1.0, 0.0001}));

// A straight ridden at 30 m/s, logged at 10 Hz with a scatter of 0,5 m per coordinate: the
// weight cross-validation picks leaves that scatter about the curve, and a curve close to the line.
TEST(GlattZiehen, KreuzvalidierungFindetDieStreuung) {
    test::Streuer s(42);
    std::vector<double> u;
    std::vector<Ebenenpunkt> p;
    for (int i = 0; i < 1000; ++i) {
        u.push_back(0.1 * i);
        p.push_back({3.0 * i + 0.5 * s.Normal(), 0.5 * s.Normal()});
    }
    const auto g = GlattZiehen(u, p, 0.05);
    ASSERT_TRUE(g);
    EXPECT_NEAR(g->Streuung(), 0.5, 0.05);
    double quadrate = 0;
    for (int i = 100; i < 900; ++i) quadrate += g->Bei(0.1 * i).Nord * g->Bei(0.1 * i).Nord;
    EXPECT_LT(std::sqrt(quadrate / 800), 0.2) << "the curve follows the line, not the scatter";
}

TEST(GlattZiehen, ZuWenigePunkteGebenNichts) {
    EXPECT_FALSE(GlattZiehen({0, 1}, {{0, 0}, {1, 1}}, 0.1));
    EXPECT_FALSE(GlattZiehen({0, 0, 0}, {{0, 0}, {1, 1}, {2, 2}}, 0.1));
}

}  // namespace
}  // namespace tarvolin
