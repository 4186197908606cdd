/*
 * Fixes the text that FormatFixed, FloatToStr and IntToStr produce for numbers. FormatFixed writes
 * a set number of decimals but keeps at most five significant digits, and larger values go to
 * exponent form. FloatToStr writes up to fifteen significant digits without trailing zeros and
 * changes to exponent form for very large or small values. Neither of them puts a minus sign
 * before a zero.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "core/numeric/konvertierung.h"

namespace tarvolin {
namespace {

struct FixFall {
    long double wert;
    int dezimalen;
    char trenner;
    const char* text;
};

class FormatFixedFall : public testing::TestWithParam<FixFall> {};

TEST_P(FormatFixedFall, WritesTheExpectedText) {
    const FixFall& f = GetParam();
    EXPECT_EQ(FormatFixed(f.wert, f.dezimalen, f.trenner), f.text);
}

INSTANTIATE_TEST_SUITE_P(
    DreiDezimalen, FormatFixedFall,
    testing::Values(FixFall{38.0L / 17.0L, 3, ',', "2,235"}, FixFall{38.0L / 17.0L, 3, '.', "2.235"},
                    // five significant digits win over three decimals
                    FixFall{123.456L, 3, ',', "123,460"}, FixFall{1234.5678L, 3, ',', "1234,600"},
                    FixFall{99999.4L, 3, ',', "99999,000"}, FixFall{-2.5L, 3, ',', "-2,500"},
                    FixFall{10.0L, 3, ',', "10,000"}, FixFall{9.9995L, 3, ',', "10,000"},
                    FixFall{0.0012345L, 3, ',', "0,001"}));

// Halves go away from zero here, so 2.5 gives "3", whereas RoundEven gives 2 for the same value.
INSTANTIATE_TEST_SUITE_P(
    HalbeVomNullpunktWeg, FormatFixedFall,
    testing::Values(FixFall{2.5L, 0, ',', "3"}, FixFall{3.5L, 0, ',', "4"}, FixFall{-2.5L, 0, ',', "-3"},
                    FixFall{1234.5L, 0, ',', "1235"}, FixFall{0.125L, 2, ',', "0,13"},
                    FixFall{-0.125L, 2, ',', "-0,13"}, FixFall{1.0005L, 3, ',', "1,001"}));

// The value is first cut to 18 significant digits; a value a hair below a half that shows as the
// half in those digits rounds up, while a double visibly below the half rounds down.
INSTANTIATE_TEST_SUITE_P(
    AchtzehnStellenZuerst, FormatFixedFall,
    testing::Values(FixFall{1.005L, 2, ',', "1,01"}, FixFall{1.005, 2, ',', "1,00"},
                    FixFall{2.675L, 2, ',', "2,68"}, FixFall{2.675, 2, ',', "2,67"},
                    FixFall{0.0005L, 3, ',', "0,001"}, FixFall{1.0005, 3, ',', "1,000"},
                    FixFall{2.0005, 3, ',', "2,001"}));

// The sign is decided after rounding: -0.0001 becomes zero at three decimals and so loses its
// minus.
INSTANTIATE_TEST_SUITE_P(
    NullOhneVorzeichen, FormatFixedFall,
    testing::Values(FixFall{0.0L, 3, ',', "0,000"}, FixFall{-0.0L, 3, ',', "0,000"},
                    FixFall{-0.0001L, 3, ',', "0,000"}, FixFall{0.0004L, 3, ',', "0,000"},
                    FixFall{-0.4L, 0, ',', "0"}, FixFall{-0.004L, 2, ',', "0,00"}, FixFall{0.0L, 0, ',', "0"}));

// The switch also depends on the rounded value: 99999.5 has five digits before the separator but
// rounds up to 100000 and is written "1E5". The requested decimals no longer matter in this form;
// 123456 with none still shows "1,2346E5".
INSTANTIATE_TEST_SUITE_P(
    ExponentformUeberFuenfStellen, FormatFixedFall,
    testing::Values(FixFall{167900.16L, 3, ',', "1,679E5"}, FixFall{99999.5L, 3, ',', "1E5"},
                    FixFall{123456.0L, 0, ',', "1,2346E5"}, FixFall{-250000.0L, 2, ',', "-2,5E5"},
                    FixFall{1e20L, 3, '.', "1E20"}, FixFall{1.5e300L, 2, ',', "1,5E300"}));

struct GenFall {
    long double wert;
    const char* text;
};

class FloatToStrFall : public testing::TestWithParam<GenFall> {};

TEST_P(FloatToStrFall, WritesTheShortestGeneralText) {
    EXPECT_EQ(FloatToStr(GetParam().wert, ','), GetParam().text);
}

// The double 1.84 and the long double 1.84L differ only after the fifteenth digit, so both must
// give "1,84". Fifteen whole digits and 0.0001 are the outer ends of the plain form.
INSTANTIATE_TEST_SUITE_P(
    Festkomma, FloatToStrFall,
    testing::Values(GenFall{1.84, "1,84"}, GenFall{1.84L, "1,84"}, GenFall{1.0L, "1"}, GenFall{100.0L, "100"},
                    GenFall{-2.5L, "-2,5"}, GenFall{0.1, "0,1"}, GenFall{0.0L, "0"}, GenFall{-0.0L, "0"},
                    GenFall{1.0L / 3.0L, "0,333333333333333"}, GenFall{2.0L / 3.0L, "0,666666666666667"},
                    GenFall{123456789012345.0L, "123456789012345"}, GenFall{0.0001L, "0,0001"},
                    GenFall{0.00012345L, "0,00012345"}));

// 999999999999999.5 would fit fifteen whole digits, but rounding carries it to 10^15, where
// exponent form begins. On the small side it begins at 1e-5.
INSTANTIATE_TEST_SUITE_P(
    Exponentform, FloatToStrFall,
    testing::Values(GenFall{1e20L, "1E20"}, GenFall{1e15L, "1E15"}, GenFall{1234567890123456.0L, "1,23456789012346E15"},
                    GenFall{999999999999999.5L, "1E15"}, GenFall{1e-5L, "1E-5"}, GenFall{1.5e-7L, "1,5E-7"},
                    GenFall{-1.5e-7L, "-1,5E-7"}, GenFall{2.5e-300L, "2,5E-300"}));

INSTANTIATE_TEST_SUITE_P(
    NichtEndlich, FloatToStrFall,
    testing::Values(GenFall{std::numeric_limits<long double>::quiet_NaN(), "NAN"},
                    GenFall{std::numeric_limits<long double>::infinity(), "INF"},
                    GenFall{-std::numeric_limits<long double>::infinity(), "-INF"}));

TEST(FloatToStr, UsesTheGivenSeparator) { EXPECT_EQ(FloatToStr(1.84L, '.'), "1.84"); }

TEST(IntToStr, PlainDigitsWithMinusSign) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(1953), "1953");
    EXPECT_EQ(IntToStr(-101), "-101");
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int64_t>::max()), "9223372036854775807");
    // The smallest int64 has no positive counterpart in 64 bits, so simply negating it before
    // writing the digits would overflow.
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

}  // namespace
}  // namespace tarvolin
