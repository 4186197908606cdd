/*
 * Pins down the text grammar and the range of StrToFloat and StrToDouble, with the decimal
 * separator passed in by the caller. Accepted texts are compared exactly with long double or
 * double literals, and rejected ones must throw EConvertError with the untouched text in the
 * message. Text too small for the type reads as zero, whereas text too large is a conversion error
 * like any malformed one. The zero-byte cases also run through StrToInt, whose message must treat
 * the text the same way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/fehler.h"
#include "core/numeric/konvertierung.h"

namespace tarvolin {
namespace {

struct FloatFall {
    const char* text;
    char trenner;
    long double wert;
};

class StrToFloatGueltig : public testing::TestWithParam<FloatFall> {};

TEST_P(StrToFloatGueltig, ReadsTheExtendedValue) {
    const FloatFall& f = GetParam();
    EXPECT_EQ(StrToFloat(f.text, f.trenner), f.wert) << "text: '" << f.text << "'";
}

// Spaces may stand on both sides, and digits may be missing before or after the separator, but not
// on both sides at once: "1," and ",5" are read here, while "," is among the rejected texts.
INSTANTIATE_TEST_SUITE_P(
    Grammatik, StrToFloatGueltig,
    testing::Values(FloatFall{"1,84", ',', 1.84L}, FloatFall{"1.84", '.', 1.84L}, FloatFall{"17", ',', 17.0L},
                    FloatFall{"  2,5  ", ',', 2.5L}, FloatFall{"-3", ',', -3.0L}, FloatFall{"+3,25", ',', 3.25L},
                    FloatFall{"1,", ',', 1.0L}, FloatFall{",5", ',', 0.5L}, FloatFall{"-,5", ',', -0.5L},
                    FloatFall{"0012,50", ',', 12.5L}, FloatFall{"0,1", ',', 0.1L}));

INSTANTIATE_TEST_SUITE_P(
    Exponent, StrToFloatGueltig,
    testing::Values(FloatFall{"1E3", ',', 1000.0L}, FloatFall{"1e3", ',', 1000.0L},
                    FloatFall{"1,5e-2", ',', 0.015L}, FloatFall{"2e+2", ',', 200.0L},
                    FloatFall{"1,679E5", ',', 167900.0L}, FloatFall{",5E1", ',', 5.0L},
                    // far beyond double, still inside the extended range
                    FloatFall{"1e4000", ',', 1e4000L}, FloatFall{"-1,5E-4000", ',', -1.5e-4000L}));

// The equality check alone cannot see the sign, because -0.0 == 0.0 holds; signbit can.
TEST(StrToFloat, NegativeZeroKeepsItsSign) {
    EXPECT_TRUE(std::signbit(StrToFloat("-0", ',')));
    EXPECT_EQ(StrToFloat("-0", ','), 0.0L);
}

TEST(StrToFloat, TooSmallForTheExtendedRangeReadsAsZero) {
    EXPECT_EQ(StrToFloat("1e-5000", ','), 0.0L);
    // The mantissa counts along with the exponent: 1e-10 times 1e-4990 is 1e-5000, which is below
    // the smallest extended value even though the written exponent looks milder.
    EXPECT_EQ(StrToFloat("0,0000000001e-4990", ','), 0.0L);
    EXPECT_TRUE(std::signbit(StrToFloat("-1e-5000", ',')));
}

struct UngueltigFall {
    const char* text;
    char trenner;
};

class StrToFloatUngueltig : public testing::TestWithParam<UngueltigFall> {};

// The message must quote the text as it was passed in, so for three spaces it shows three spaces
// and not a trimmed text.
TEST_P(StrToFloatUngueltig, ThrowsNamingTheOriginalText) {
    const UngueltigFall& f = GetParam();
    const std::string text = f.text;
    try {
        StrToFloat(text, f.trenner);
        FAIL() << "no error for '" << text << "'";
    } catch (const EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), "'" + text + "' ist kein gültiger Gleitkommawert");
    }
}

// The other separator is never skipped as a thousands mark: "1.000,5" fails with a comma as
// separator.
INSTANTIATE_TEST_SUITE_P(
    FalscherTrenner, StrToFloatUngueltig,
    testing::Values(UngueltigFall{"1,84", '.'}, UngueltigFall{"1.84", ','}, UngueltigFall{"1.000,5", ','},
                    UngueltigFall{"1,000.5", '.'}, UngueltigFall{"1,2,3", ','}));

// The C library's strtold would read "inf", "nan" and "0x10", so these cases keep the grammar
// narrower than that. Only spaces count as padding, which is why a leading tab fails, and no space
// may follow the sign.
INSTANTIATE_TEST_SUITE_P(
    KeineZahl, StrToFloatUngueltig,
    testing::Values(UngueltigFall{"", ','}, UngueltigFall{"   ", ','}, UngueltigFall{",", ','},
                    UngueltigFall{"-", ','}, UngueltigFall{"- 1", ','}, UngueltigFall{"1 2", ','},
                    UngueltigFall{"inf", ','}, UngueltigFall{"nan", ','}, UngueltigFall{"INF", ','},
                    UngueltigFall{"0x10", ','}, UngueltigFall{"$10", ','}, UngueltigFall{"1f", ','},
                    UngueltigFall{"\t1", ','}, UngueltigFall{"++1", ','}));

// An exponent needs at least one digit after its optional sign and a mantissa digit before it, and
// it must be a whole number.
INSTANTIATE_TEST_SUITE_P(
    UnvollstaendigerExponent, StrToFloatUngueltig,
    testing::Values(UngueltigFall{"1e", ','}, UngueltigFall{"1e+", ','}, UngueltigFall{"e5", ','},
                    UngueltigFall{",e5", ','}, UngueltigFall{"1e5,5", ','}, UngueltigFall{"1e 5", ','}));

// Overflow while reading appears as EConvertError, not as the EOverflow of the arithmetic. The
// last exponent has twenty digits and would not fit a 64-bit integer either.
INSTANTIATE_TEST_SUITE_P(
    JenseitsDesErweitertenBereichs, StrToFloatUngueltig,
    testing::Values(UngueltigFall{"1e5000", ','}, UngueltigFall{"-1e5000", ','},
                    UngueltigFall{"1e99999999999999999999", ','}));

// A zero byte (as a settings file may hold in a value) shows as U+FFFD; the rest of the text follows.
struct NullbyteFall {
    // A std::string built with an explicit length, because a const char* would end at the first
    // zero byte.
    std::string text;
    std::string meldung;
};

class MeldungMitNullbyte : public testing::TestWithParam<NullbyteFall> {};

TEST_P(MeldungMitNullbyte, ShowsTheWholeTextWithAReplacementCharacter) {
    const NullbyteFall& f = GetParam();
    try {
        StrToFloat(f.text, ',');
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), f.meldung + " ist kein gültiger Gleitkommawert");
    }
    try {
        StrToInt(f.text);
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), f.meldung + " ist kein gültiger Integerwert");
    }
}

// The literals are split before the "4" so that it is not read as part of the octal or hexadecimal
// escape. Each zero byte gives its own replacement character, as the two in the last case show.
INSTANTIATE_TEST_SUITE_P(
    Nullbyte, MeldungMitNullbyte,
    testing::Values(NullbyteFall{std::string("1,8\0" "4", 5), "'1,8\xEF\xBF\xBD" "4'"},
                    NullbyteFall{std::string("\0", 1), "'\xEF\xBF\xBD'"},
                    NullbyteFall{std::string("7\0\0x", 4), "'7\xEF\xBF\xBD\xEF\xBF\xBDx'"}));

// Reading to extended first and then narrowing could round twice; these cases compare with the
// compiler's own double literals.
TEST(StrToDouble, ReadsStraightToTheNearestDouble) {
    EXPECT_EQ(StrToDouble("1,84", ','), 1.84);
    EXPECT_EQ(StrToDouble(" 0,1 ", ','), 0.1);
    EXPECT_EQ(StrToDouble("1.5e308", '.'), 1.5e308);
    EXPECT_EQ(StrToDouble("-2,67", ','), -2.67);
    EXPECT_EQ(StrToDouble("1e-400", ','), 0.0);
}

TEST(StrToDouble, FailsBeyondTheDoubleRangeAndOnTheSameGrammar) {
    // 1e309 is a valid text for StrToFloat, whose range reaches past 1e4000, but here it is out of
    // range and gets the same message as a malformed text.
    for (const char* text : {"1e309", "-1e309", "1,84 x", "1.84"}) {
        try {
            StrToDouble(text, ',');
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' ist kein gültiger Gleitkommawert");
        }
    }
}

}  // namespace
}  // namespace tarvolin
