/*
 * Tests the unit converter from input text to output text. Each case builds an Umrechnung from a
 * factor and sends a text through one of its two lines: Zeile1 divides by the factor and Zeile2
 * multiplies by it. The same separator is used for reading and for writing. Malformed input and an
 * overflowing result both arrive as a Fehler with a fixed message.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/fehler.h"
#include "core/numeric/umrechnung.h"

namespace tarvolin {
namespace {

enum Zeile { Eins, Zwei };

struct UmrechnungFall {
    long double faktor;
    Zeile zeile;
    const char* text;
    char trenner;
    const char* ergebnis;
};

// With the factor 2.54, Zeile1 turns "10" into 10 / 2.54 = 3,94 and Zeile2 turns "17" into 17 *
// 2.54 = 43,18.
std::string Rechne(const UmrechnungFall& f) {
    const Umrechnung u{f.faktor};
    return f.zeile == Eins ? u.Zeile1(f.text, f.trenner) : u.Zeile2(f.text, f.trenner);
}

class UmrechnungErgebnis : public testing::TestWithParam<UmrechnungFall> {};

TEST_P(UmrechnungErgebnis, ShowsTwoDecimals) {
    const UmrechnungFall& f = GetParam();
    EXPECT_EQ(Rechne(f), f.ergebnis) << "text '" << f.text << "', factor " << static_cast<double>(f.faktor);
}

INSTANTIATE_TEST_SUITE_P(
    Vorgaben, UmrechnungErgebnis,
    testing::Values(UmrechnungFall{PSjekW, Eins, "50", ',', "36,76"}, UmrechnungFall{PSjekW, Zwei, "50", ',', "68,00"},
                    UmrechnungFall{KmhjeMph, Eins, "50", ',', "31,08"},
                    UmrechnungFall{KmhjeMph, Zwei, "50", ',', "80,45"},
                    UmrechnungFall{CmjeZoll, Eins, "10", ',', "3,94"}, UmrechnungFall{CmjeZoll, Zwei, "17", ',', "43,18"}));

// The data sheets' factors, not the exact ones: 1.35962 would give 36,78 and 67,98.
INSTANTIATE_TEST_SUITE_P(
    Zahlen, UmrechnungErgebnis,
    testing::Values(UmrechnungFall{PSjekW, Eins, "1", ',', "0,74"}, UmrechnungFall{PSjekW, Eins, "10", ',', "7,35"},
                    UmrechnungFall{PSjekW, Eins, "100", ',', "73,53"},
                    UmrechnungFall{KmhjeMph, Eins, "12,5", ',', "7,77"},
                    UmrechnungFall{KmhjeMph, Eins, "12.5", '.', "7.77"},
                    UmrechnungFall{CmjeZoll, Zwei, "-1", ',', "-2,54"}, UmrechnungFall{CmjeZoll, Zwei, "0", ',', "0,00"},
                    UmrechnungFall{CmjeZoll, Eins, " 2,54 ", ',', "1,00"},
                    UmrechnungFall{PSjekW, Zwei, "1e2", ',', "136,00"},
                    // five significant digits win over two decimals
                    UmrechnungFall{PSjekW, Zwei, "1000", ',', "1360,00"},
                    UmrechnungFall{CmjeZoll, Zwei, "12345", ',', "31356,00"}));

// Results that need more than five digits before the separator switch to exponent form: 123456 *
// 1.36 = 167900.16 is cut to 1.6790 and shown without the trailing zero. 1e4000 shows that the
// calculation stays in extended precision throughout.
INSTANTIATE_TEST_SUITE_P(
    ExponentformAbSechsStellen, UmrechnungErgebnis,
    testing::Values(UmrechnungFall{PSjekW, Zwei, "123456", ',', "1,679E5"},
                    UmrechnungFall{CmjeZoll, Eins, "1E300", ',', "3,937E299"},
                    UmrechnungFall{KmhjeMph, Zwei, "1e4000", ',', "1,609E4000"}));

struct FehlerFall {
    Zeile zeile;
    const char* text;
    const char* meldung;
};

class UmrechnungFehler : public testing::TestWithParam<FehlerFall> {};

// Catching the common type Fehler lets one table hold both the conversion errors and the
// arithmetic overflow; only the message tells them apart.
TEST_P(UmrechnungFehler, RaisesTheErrorWithItsText) {
    const FehlerFall& f = GetParam();
    try {
        // The factor is fixed at 2.54 and the separator is a comma, which is why "12.5" is
        // malformed here.
        Rechne({CmjeZoll, f.zeile, f.text, ',', ""});
        ADD_FAILURE() << "no error for '" << f.text << "'";
    } catch (const Fehler& e) {
        EXPECT_STREQ(e.what(), f.meldung);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Alle, UmrechnungFehler,
    testing::Values(FehlerFall{Eins, "12.5", "'12.5' ist kein gültiger Gleitkommawert"},
                    FehlerFall{Zwei, "-", "'-' ist kein gültiger Gleitkommawert"},
                    FehlerFall{Eins, "abc", "'abc' ist kein gültiger Gleitkommawert"},
                    FehlerFall{Zwei, "", "'' ist kein gültiger Gleitkommawert"},
                    // beyond the extended range after the multiplication: an error, never INF
                    FehlerFall{Zwei, "1E4932", "Gleitkommaüberlauf"}));

}  // namespace
}  // namespace tarvolin
