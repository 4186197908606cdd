/*
 * Exercises the checked extended-precision arithmetic of Ext, its narrowing through AlsDouble, and
 * the conversion of a long double to a 64-bit integer by RoundEven and Trunc. A result that cannot
 * be delivered is expected as an exception, while underflow is expected to give a quiet zero. Most
 * cases sit in tables that feed parameterized tests. Values are compared with exact equality, so
 * the expectations rest on a long double that is wider than double.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "core/fehler.h"
#include "core/numeric/gleitkomma.h"
#include "core/numeric/konvertierung.h"

namespace tarvolin {
namespace {

constexpr long double Max = std::numeric_limits<long double>::max();
// 2^63 is one more than the largest int64. With a 64-bit mantissa the long doubles just below it
// lie 0.5 apart, so Zwei63 - 0.5L and Zwei63 - 1.5L in the cases below are exact values and not
// already rounded.
constexpr long double Zwei63 = 9223372036854775808.0L;

TEST(Ext, ComputesInExtendedPrecision) {
    const long double drittel = (Ext(1.0L) / Ext(3.0L)).wert();
    EXPECT_EQ(drittel, 1.0L / 3.0L);
    // Dividing in double and widening afterwards keeps only a double's digits of one third, so
    // equality here would mean that Ext had lost precision on the way.
    EXPECT_NE(drittel, static_cast<long double>(1.0 / 3.0));
    EXPECT_EQ((Ext(2.0L) * Ext(190.0L) * Ext(0.5L) + Ext(25.4L) * Ext(17.0L)).wert(), 190.0L + 25.4L * 17.0L);
    EXPECT_EQ((Ext(5.0L) - Ext(7.0L)).wert(), -2.0L);
}

enum class Fehlerart { DivisionDurchNull, UngueltigeOperation, Ueberlauf };

struct ExtFehlerFall {
    const char* name;
    // The captureless lambdas in the table convert to this plain function pointer, so the
    // calculation runs inside the test's try block and not while the table is built.
    Ext (*rechnung)();
    Fehlerart art;
};

class ExtFehler : public testing::TestWithParam<ExtFehlerFall> {};

// Each handler compares its own kind with the expected one, so a mix-up among the three types
// fails there. An exception of another type leaves the test body, and gtest reports it as a
// failure.
TEST_P(ExtFehler, RaisesTheMatchingErrorWithItsText) {
    const ExtFehlerFall& f = GetParam();
    try {
        f.rechnung();
        FAIL() << f.name << ": no error";
    } catch (const EZeroDivide& e) {
        EXPECT_EQ(f.art, Fehlerart::DivisionDurchNull) << f.name;
        EXPECT_STREQ(e.what(), "Gleitkommadivision durch Null");
    } catch (const EInvalidOp& e) {
        EXPECT_EQ(f.art, Fehlerart::UngueltigeOperation) << f.name;
        EXPECT_STREQ(e.what(), "Ungültige Gleitkommaoperation");
    } catch (const EOverflow& e) {
        EXPECT_EQ(f.art, Fehlerart::Ueberlauf) << f.name;
        EXPECT_STREQ(e.what(), "Gleitkommaüberlauf");
    }
}

// 0/0 is an invalid operation and not a division by zero, while 1/-0 is treated like 1/0. The case
// max/0.5 shows that a division can overflow too.
INSTANTIATE_TEST_SUITE_P(
    Operatoren, ExtFehler,
    testing::Values(
        ExtFehlerFall{"1/0", [] { return Ext(1.0L) / Ext(0.0L); }, Fehlerart::DivisionDurchNull},
        ExtFehlerFall{"-38/0", [] { return Ext(-38.0L) / Ext(0.0L); }, Fehlerart::DivisionDurchNull},
        ExtFehlerFall{"1/-0", [] { return Ext(1.0L) / Ext(-0.0L); }, Fehlerart::DivisionDurchNull},
        ExtFehlerFall{"0/0", [] { return Ext(0.0L) / Ext(0.0L); }, Fehlerart::UngueltigeOperation},
        ExtFehlerFall{"max*2", [] { return Ext(Max) * Ext(2.0L); }, Fehlerart::Ueberlauf},
        ExtFehlerFall{"max+max", [] { return Ext(Max) + Ext(Max); }, Fehlerart::Ueberlauf},
        ExtFehlerFall{"-max-max", [] { return Ext(-Max) - Ext(Max); }, Fehlerart::Ueberlauf},
        ExtFehlerFall{"max/0.5", [] { return Ext(Max) / Ext(0.5L); }, Fehlerart::Ueberlauf},
        ExtFehlerFall{"NaN+1",
                      [] { return Ext(std::numeric_limits<long double>::quiet_NaN()) + Ext(1.0L); },
                      Fehlerart::UngueltigeOperation}));

TEST(Ext, UnderflowGoesToZeroQuietly) {
    const long double klein = std::numeric_limits<long double>::min();
    EXPECT_NO_THROW(Ext(klein) * Ext(klein));
    EXPECT_EQ((Ext(klein) * Ext(klein)).wert(), 0.0L);
}

TEST(AlsDouble, RoundsToDoubleAndChecksTheRange) {
    EXPECT_EQ(AlsDouble(Ext(1.84L)), 1.84);
    EXPECT_EQ(AlsDouble(Ext(38.0L) / Ext(17.0L)), 38.0 / 17.0);
    // The largest double itself must still pass; 1e309 is beyond it although an Ext holds it
    // easily.
    EXPECT_EQ(AlsDouble(Ext(std::numeric_limits<double>::max())), std::numeric_limits<double>::max());
    EXPECT_EQ(AlsDouble(Ext(1e-400L)), 0.0);
    EXPECT_THROW(AlsDouble(Ext(1e309L)), EOverflow);
    EXPECT_THROW(AlsDouble(Ext(-1e4000L)), EOverflow);
}

struct RundFall {
    long double wert;
    std::int64_t gerade;  // RoundEven
    std::int64_t abgeschnitten;  // Trunc
};

class Rundung : public testing::TestWithParam<RundFall> {};

TEST_P(Rundung, HalvesToEvenAndTruncTowardZero) {
    EXPECT_EQ(RoundEven(GetParam().wert), GetParam().gerade);
    EXPECT_EQ(Trunc(GetParam().wert), GetParam().abgeschnitten);
}

// A half goes to the even neighbour: 2.5 gives 2, but 3.5 gives 4 and -1.5 gives -2. Just past the
// half, 2.5000001 gives 3, and Trunc still gives 2.
INSTANTIATE_TEST_SUITE_P(
    Halbe, Rundung,
    testing::Values(RundFall{0.5L, 0, 0}, RundFall{1.5L, 2, 1}, RundFall{2.5L, 2, 2}, RundFall{3.5L, 4, 3},
                    RundFall{-0.5L, 0, 0}, RundFall{-1.5L, -2, -1}, RundFall{-2.5L, -2, -2},
                    RundFall{2.4999999L, 2, 2}, RundFall{2.5000001L, 3, 2}, RundFall{-2.9L, -3, -2},
                    RundFall{1953.44L, 1953, 1953}, RundFall{101.19L, 101, 101}, RundFall{0.0L, 0, 0}));

// At the upper end 2^63 - 1.5 lies between 2^63 - 2 and 2^63 - 1 and goes to the even 2^63 - 2. At
// the lower end -2^63 + 0.5 rounds to -2^63 but truncates toward zero to -2^63 + 1.
INSTANTIATE_TEST_SUITE_P(
    Grenzen64Bit, Rundung,
    testing::Values(RundFall{-Zwei63, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::min()},
                    RundFall{Zwei63 - 1.0L, std::numeric_limits<std::int64_t>::max(),
                             std::numeric_limits<std::int64_t>::max()},
                    RundFall{Zwei63 - 1.5L, std::numeric_limits<std::int64_t>::max() - 1,
                             std::numeric_limits<std::int64_t>::max() - 1},
                    RundFall{-Zwei63 + 0.5L, std::numeric_limits<std::int64_t>::min(),
                             std::numeric_limits<std::int64_t>::min() + 1}));

TEST(Rundung, BeyondTheInt64RangeIsAnInvalidOperation) {
    // 2^63 - 0.5 rounds to the even neighbour 2^63, one past the largest int64, but truncates inside.
    EXPECT_THROW(RoundEven(Zwei63 - 0.5L), EInvalidOp);
    EXPECT_EQ(Trunc(Zwei63 - 0.5L), std::numeric_limits<std::int64_t>::max());
    // 2^63 and -2^63 - 1 are the first whole numbers outside the range on either side, so an
    // off-by-one in the range check shows here.
    for (long double w : {Zwei63, -Zwei63 - 1.0L, 1e30L, -1e30L, std::numeric_limits<long double>::infinity(),
                          std::numeric_limits<long double>::quiet_NaN()}) {
        EXPECT_THROW(RoundEven(w), EInvalidOp) << static_cast<double>(w);
        EXPECT_THROW(Trunc(w), EInvalidOp) << static_cast<double>(w);
    }
    try {
        RoundEven(1e19L);
        FAIL();
    } catch (const EInvalidOp& e) {
        EXPECT_STREQ(e.what(), "Ungültige Gleitkommaoperation");
    }
}

}  // namespace
}  // namespace tarvolin
