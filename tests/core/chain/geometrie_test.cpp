// The chain geometry: arcsine, sag allowance, axle distance and chain length.
#include <gtest/gtest.h>

#include <cmath>

#include "core/chain/geometrie.h"

namespace tarvolin {
namespace {

TEST(ASIN, IsExactlyHalfPiAtPlusMinusOneAndFailsBeyond) {
    EXPECT_EQ(ASIN(1.0), 1.5707963267948966);
    EXPECT_EQ(ASIN(-1.0), -1.5707963267948966);
    EXPECT_DOUBLE_EQ(ASIN(0.5), std::asin(0.5));
    EXPECT_DOUBLE_EQ(ASIN(-0.999), std::asin(-0.999));
    EXPECT_EQ(ASIN(0.0), 0.0);
    EXPECT_THROW(ASIN(1.0000001), EInvalidOp);
    EXPECT_THROW(ASIN(-2.0), EInvalidOp);
}

TEST(DeltaL, IsTheExtraLengthOfASaggingSpan) {
    EXPECT_EQ(DeltaL(40.0, 0.0), 0.0);
    EXPECT_NEAR(DeltaL(30.0, 2.0), 2 * std::sqrt(15.0 * 15.0 + 1.0) - 30.0, 1e-15);  // 0.0666
    EXPECT_DOUBLE_EQ(DeltaL(0.0, 2.0), 2.0);
    EXPECT_EQ(DeltaL(30.0, -2.0), DeltaL(30.0, 2.0));
}

TEST(Abstand, WorkedExampleDistances) {
    const double R15 = Teilkreisradius(15), R16 = Teilkreisradius(16), R42 = Teilkreisradius(42);
    EXPECT_NEAR(Abstand(R16, R42, 110, 2), 40.262, 0.0005);
    EXPECT_NEAR(Abstand(R15, R42, 110, 2), 40.497, 0.0005);
    EXPECT_NEAR(Abstand(R15, R42, 108, 2), 39.491, 0.0005);
    EXPECT_NEAR(Laenge(R15, R42, Abstand(R16, R42, 110, 2), 2), 109.53, 0.005);
}

TEST(Abstand, LargerFrontSprocketGivesTheSameDistance) {
    const double klein = Teilkreisradius(16), gross = Teilkreisradius(42);
    EXPECT_NEAR(Abstand(gross, klein, 110, 2), Abstand(klein, gross, 110, 2), 1e-6);
}

TEST(Abstand, EqualSprocketsAreZeroOverZero) {
    const double r = Teilkreisradius(42);
    EXPECT_THROW(Abstand(r, r, 110, 2), EInvalidOp);
}

// Around 42 links the iteration does not settle; far below it, it settles on straight runs of
// negative length. Either way the chain does not reach around the rear sprocket.
TEST(Abstand, ChainNoLongerThanTheRearSprocketDoesNotCloseAndSaysSo) {
    const double R15 = Teilkreisradius(15), R42 = Teilkreisradius(42);
    for (double glieder : {-110.0, 0.5, 11.0, 30.0, 40.0, 41.0, 42.0}) {
        SCOPED_TRACE(glieder);
        EXPECT_THROW(Abstand(R15, R42, glieder, 2), KetteSchliesstNicht);
    }
    // One link more, and it closes.
    EXPECT_LT(AbstandIteration(R15, R42, 43, 2).runden, AbstandHoechstrunden);
}

// Every real drive: 80 to 140 links, 10 to 25 and 30 to 60 teeth, sag 0.5 to 6. The distance settles
// within 13 rounds, and the chain length at that distance is at least the chain, so that an even
// chain on unchanged sprockets keeps its length when cut down to an even count.
TEST(Abstand, RealDrivesSettleWithinThirteenRoundsAndKeepTheirLength) {
    int meisteRunden = 0;
    for (int ritzel = 10; ritzel <= 25; ++ritzel) {
        for (int kettenrad = 30; kettenrad <= 60; kettenrad += 2) {
            const double R1 = Teilkreisradius(ritzel), R2 = Teilkreisradius(kettenrad);
            for (double s = 0.5; s <= 6.0; s += 0.5) {
                for (int glieder = 80; glieder <= 140; glieder += 2) {
                    const Achsabstand a = AbstandIteration(R1, R2, glieder, s);
                    meisteRunden = std::max(meisteRunden, a.runden);
                    const double laenge = Laenge(R1, R2, a.wert, s);
                    ASSERT_GE(laenge, glieder) << ritzel << "/" << kettenrad << " s " << s << " " << glieder;
                    ASSERT_EQ(std::trunc(laenge / 2) * 2, glieder);
                }
            }
        }
    }
    EXPECT_LE(meisteRunden, 13);
}

TEST(Laenge, ArcsineBeyondOneWhenTheSprocketsDifferByMoreThanTheDistance) {
    EXPECT_THROW(Laenge(Teilkreisradius(15), Teilkreisradius(150), 14.0, 2), EInvalidOp);
}

}  // namespace
}  // namespace tarvolin
