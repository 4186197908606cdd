// Round axis steps for the charts.
#include "core/numeric/achsenschritt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tarvolin {
namespace {

struct SchrittFall {
    double hoechstwert;
    int hoechstens;
    double schritt;
};

class EinsZweiFuenfTest : public ::testing::TestWithParam<SchrittFall> {};

TEST_P(EinsZweiFuenfTest, IsOneTwoOrFiveTimesAPowerOfTen) {
    EXPECT_DOUBLE_EQ(RunderSchritt(GetParam().hoechstwert, GetParam().hoechstens), GetParam().schritt);
}

// 288 km/h in at most 10 parts: 20 would give 14,4, 50 gives 5,8; 1570 N in 8: 100 -> 15,7, 200 -> 7,9.
INSTANTIATE_TEST_SUITE_P(Achsen, EinsZweiFuenfTest,
                         ::testing::Values(SchrittFall{288, 10, 50}, SchrittFall{1570.8, 8, 200},
                                           SchrittFall{0.7, 5, 0.2}, SchrittFall{100, 10, 10},
                                           SchrittFall{9000, 8, 2000}, SchrittFall{0, 8, 1}, SchrittFall{-3, 8, 1},
                                           SchrittFall{std::numeric_limits<double>::infinity(), 8, 1},
                                           SchrittFall{std::nan(""), 8, 1}));

class MitZweiEinhalbTest : public ::testing::TestWithParam<SchrittFall> {};

TEST_P(MitZweiEinhalbTest, TakesTwoAndAHalfBetweenTwoAndFive) {
    EXPECT_DOUBLE_EQ(RunderSchritt(GetParam().hoechstwert, GetParam().hoechstens, {1, 2, 2.5, 5}), GetParam().schritt);
}

// The comparison chart's km/h scale in at most 14 steps: 300 km/h -> 25 (12 steps; 20 would be 15),
// 280 -> 20 (exactly 14), 120 -> 10, 700 -> 50.
INSTANTIATE_TEST_SUITE_P(Achsen, MitZweiEinhalbTest,
                         ::testing::Values(SchrittFall{300, 14, 25}, SchrittFall{280, 14, 20}, SchrittFall{120, 14, 10},
                                           SchrittFall{700, 14, 50}, SchrittFall{30, 14, 2.5}));

}  // namespace
}  // namespace tarvolin
