/*
 * Pins down which texts StrToInt accepts as a 32-bit integer, in decimal or in hexadecimal with a
 * "$" or "0x" prefix. Valid texts are checked by value; the others must throw EConvertError
 * quoting the text unchanged. Leading spaces and one sign are allowed, trailing characters are
 * not.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "core/fehler.h"
#include "core/numeric/konvertierung.h"

namespace tarvolin {
namespace {

struct IntFall {
    const char* text;
    std::int32_t wert;
};

class StrToIntGueltig : public testing::TestWithParam<IntFall> {};

TEST_P(StrToIntGueltig, ReadsTheValue) {
    EXPECT_EQ(StrToInt(GetParam().text), GetParam().wert) << "text: '" << GetParam().text << "'";
}

// Leading zeros do not count toward the range, so a twenty-digit text can still read as 12000.
INSTANTIATE_TEST_SUITE_P(
    Dezimal, StrToIntGueltig,
    testing::Values(IntFall{"0", 0}, IntFall{"17", 17}, IntFall{"007", 7}, IntFall{"   42", 42},
                    IntFall{"+5", 5}, IntFall{"-12", -12}, IntFall{"  -3", -3}, IntFall{"-0", 0},
                    IntFall{"2147483647", std::numeric_limits<std::int32_t>::max()},
                    IntFall{"-2147483648", std::numeric_limits<std::int32_t>::min()},
                    IntFall{"00000000000000012000", 12000}));

// The sign stands before the prefix and applies after the wrap: $FFFFFFFF is -1, so -$FFFFFFFF is
// 1.
INSTANTIATE_TEST_SUITE_P(
    Hexadezimal, StrToIntGueltig,
    testing::Values(IntFall{"$FF", 255}, IntFall{"$ff", 255}, IntFall{"0x1F", 31}, IntFall{"0X1f", 31},
                    IntFall{" $10", 16}, IntFall{"-$10", -16}, IntFall{"  -0x10", -16}, IntFall{"+$A", 10},
                    IntFall{"$7FFFFFFF", std::numeric_limits<std::int32_t>::max()},
                    // the full 32 bits wrap into the negative range, as the classic conversion does
                    IntFall{"$FFFFFFFF", -1}, IntFall{"$80000000", std::numeric_limits<std::int32_t>::min()},
                    IntFall{"-$FFFFFFFF", 1}, IntFall{"$000000000FF", 255}));

class StrToIntUngueltig : public testing::TestWithParam<const char*> {};

TEST_P(StrToIntUngueltig, ThrowsNamingTheOriginalText) {
    const std::string text = GetParam();
    try {
        StrToInt(text);
        FAIL() << "no error for '" << text << "'";
    } catch (const EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), "'" + text + "' ist kein gültiger Integerwert");
    }
}

INSTANTIATE_TEST_SUITE_P(
    KeineZahl, StrToIntUngueltig,
    testing::Values("", " ", "abc", "-", "+", "$", "0x", "-$", "++5", "- 5", "\t5", "12a", "$G", "1e3"));

// Unlike StrToFloat, which takes "  2,5  ", StrToInt rejects even a single trailing space.
INSTANTIATE_TEST_SUITE_P(
    NachgestellteZeichen, StrToIntUngueltig,
    testing::Values("12 ", " 12 ", "1,5", "1.5", "$FF ", "4500\n"));

// Decimal texts must fit the signed range exactly, while hexadecimal ones may use all 32 bits;
// $100000000 needs a 33rd.
INSTANTIATE_TEST_SUITE_P(
    AusserhalbDes32BitBereichs, StrToIntUngueltig,
    testing::Values("2147483648", "-2147483649", "99999999999999999999999", "$100000000", "-$100000000"));

}  // namespace
}  // namespace tarvolin
