/*
 * Checks that the gear computation stops at the step that fails, with the expected exception type
 * and message, and that what was computed before stays reported and stored. The parameterized part
 * alters the default input or the separator, runs Berechnen on a fresh state and compares the
 * exception and the recorded reports. The second part starts from a state that already holds
 * values, lets a run fail and looks at which fields were overwritten. Both depend on the order in
 * which Berechnen reads, computes, stores and reports.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/fehler.h"
#include "core/gear/anzeige_protokoll.h"
#include "core/gear/berechnung.h"

namespace tarvolin {
namespace {

using test::AnzeigeProtokoll;
using test::Komma;
using test::Punkt;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Turns the type of the caught exception into a value that a table row can state and a single
// EXPECT_EQ can compare.
enum class Art { Konvertierung, DivisionDurchNull, UngueltigeOperation, Ueberlauf };

// One row holds a change to the default input and the outcome it must produce. aendern is a plain
// function pointer, so the lambdas in the tables must not capture anything.
struct FehlerFall {
    const char* name;
    void (*aendern)(TEingabe&);
    char trenner;
    Art art;
    const char* meldung;
    std::vector<std::string> berichtet;  // what was shown before the failure
};

const std::vector<std::string> BisUmfang = {"Umfang:1953"};
// The six overall ratios are reported before the engine speed is converted and divided by the
// chosen ratio, so failures at either point share this list.
const std::vector<std::string> BisGang6 = {"Umfang:1953",       "Sekundaer:2,235",   "GesUebers1:10,982",
                                           "GesUebers2:7,938",  "GesUebers3:6,169",  "GesUebers4:5,059",
                                           "GesUebers5:4,483",  "GesUebers6:4,113"};

// Lets GoogleTest print a failing row by its name instead of by its raw bytes.
std::ostream& operator<<(std::ostream& os, const FehlerFall& f) { return os << f.name; }

class BerechnungsFehler : public testing::TestWithParam<FehlerFall> {};

// Every case runs as the first computation of the program, on a fresh state.
TEST_P(BerechnungsFehler, StopsAtItsStepWithTheStandardText) {
    const FehlerFall& f = GetParam();
    TEingabe eingabe;
    f.aendern(eingabe);
    Regionaleinstellungen regional;
    regional.dezimaltrenner = f.trenner;
    TGetriebeZustand zustand;
    AnzeigeProtokoll anzeige;

    // Value-initialization gives Konvertierung, but that value never reaches the checks: without
    // an exception FAIL() returns from the test, and each handler sets its own value.
    Art gefangen{};
    std::string meldung;
    try {
        Berechnen(eingabe, zustand, regional, anzeige);
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        gefangen = Art::Konvertierung;
        meldung = e.what();
    } catch (const EZeroDivide& e) {
        gefangen = Art::DivisionDurchNull;
        meldung = e.what();
    } catch (const EInvalidOp& e) {
        gefangen = Art::UngueltigeOperation;
        meldung = e.what();
    } catch (const EOverflow& e) {
        gefangen = Art::Ueberlauf;
        meldung = e.what();
    }
    EXPECT_EQ(gefangen, f.art);
    EXPECT_EQ(meldung, f.meldung);
    // Compares count, order and text, so a report sent after the failing step breaks the case too.
    EXPECT_THAT(anzeige.eintraege, ElementsAreArray(f.berichtet));
}

// The expected reports show when a text is converted. Slip, red zone, rim and typed circumference
// come before the first report, sprockets and primary ratio after the circumference, the third
// gear after two overall ratios and the engine speed after six.
INSTANTIATE_TEST_SUITE_P(
    Konvertierung, BerechnungsFehler,
    testing::Values(
        FehlerFall{"SchlupfKeineZahl", [](TEingabe& e) { e.Schlupf = "abc"; }, ',', Art::Konvertierung,
                   "'abc' ist kein gültiger Integerwert", {}},
        FehlerFall{"RoterBereichMitPunkt", [](TEingabe& e) { e.RoterBereich = "12.000"; }, ',',
                   Art::Konvertierung, "'12.000' ist kein gültiger Integerwert", {}},
        FehlerFall{"FelgeMitEinheit", [](TEingabe& e) { e.Felge = "17 Zoll"; }, ',', Art::Konvertierung,
                   "'17 Zoll' ist kein gültiger Gleitkommawert", {}},
        FehlerFall{"GetippterUmfangLeer",
                   [](TEingabe& e) {
                       e.CB_Edit = true;
                       e.Umfang = "";
                   },
                   ',', Art::Konvertierung, "'' ist kein gültiger Integerwert", {}},
        FehlerFall{"RitzelKeineZahl", [](TEingabe& e) { e.Ritzel = "abc"; }, ',', Art::Konvertierung,
                   "'abc' ist kein gültiger Integerwert", BisUmfang},
        FehlerFall{"PrimaerMitKommaBeiDezimalpunkt", [](TEingabe&) {}, '.', Art::Konvertierung,
                   "'1,84' ist kein gültiger Gleitkommawert", BisUmfang},
        FehlerFall{"DritterGangKeineZahl", [](TEingabe& e) { e.Gaenge[2] = "1,5x"; }, ',', Art::Konvertierung,
                   "'1,5x' ist kein gültiger Gleitkommawert",
                   {"Umfang:1953", "Sekundaer:2,235", "GesUebers1:10,982", "GesUebers2:7,938"}},
        FehlerFall{"DrehzahlMitLeerzeichenDahinter", [](TEingabe& e) { e.Drehzahl = "4500 "; }, ',',
                   Art::Konvertierung, "'4500 ' ist kein gültiger Integerwert", BisGang6}),
    [](const testing::TestParamInfo<FehlerFall>& info) { return std::string(info.param.name); });

// A ratio beyond the double range overflows: 1E308 x 1.84 x 38 / 17 = 4.1129E308. A rim of 1e30
// does fit a double, but its circumference of about 8e31 mm does not fit 64 bits, and that counts
// as an invalid operation, not as an overflow.
INSTANTIATE_TEST_SUITE_P(
    Arithmetik, BerechnungsFehler,
    testing::Values(
        FehlerFall{"RitzelNull", [](TEingabe& e) { e.Ritzel = "0"; }, ',', Art::DivisionDurchNull,
                   "Gleitkommadivision durch Null", BisUmfang},
        FehlerFall{"BeideKettenraederNull",
                   [](TEingabe& e) {
                       // With both at zero the secondary ratio is 0 / 0, an invalid operation; 38
                       // / 0 is a division by zero.
                       e.Ritzel = "0";
                       e.Kettenrad = "0";
                   },
                   ',', Art::UngueltigeOperation, "Ungültige Gleitkommaoperation", BisUmfang},
        // no valid gear chosen since the start: the ratio of the chosen gear is still 0
        FehlerFall{"KeinGangGewaehltSeitDemStart", [](TEingabe& e) { e.Gang = "7"; }, ',',
                   Art::DivisionDurchNull, "Gleitkommadivision durch Null", BisGang6},
        FehlerFall{"KeinGangUndDrehzahlNull",
                   [](TEingabe& e) {
                       // The ratio of the chosen gear is still 0 on a fresh state, so an engine
                       // speed of 0 turns the road speed into 0 / 0.
                       e.Gang = "7";
                       e.Drehzahl = "0";
                   },
                   ',', Art::UngueltigeOperation, "Ungültige Gleitkommaoperation", BisGang6},
        FehlerFall{"GangUebersetzungNull", [](TEingabe& e) { e.Gaenge[2] = "0"; }, ',', Art::DivisionDurchNull,
                   "Gleitkommadivision durch Null",
                   {"Umfang:1953", "Sekundaer:2,235", "GesUebers1:10,982", "GesUebers2:7,938", "GesUebers3:0,000",
                    "GesUebers4:5,059", "GesUebers5:4,483", "GesUebers6:4,113", "Geschwindigkeit:101"}},
        FehlerFall{"FelgeJenseitsDesDoubleBereichs", [](TEingabe& e) { e.Felge = "1e400"; }, ',', Art::Ueberlauf,
                   "Gleitkommaüberlauf", {}},
        // the panel shows the overall ratio; keeping it as a double overflows
        FehlerFall{"GesamtuebersetzungJenseitsDesDoubleBereichs", [](TEingabe& e) { e.Gaenge[0] = "1E308"; }, ',',
                   Art::Ueberlauf, "Gleitkommaüberlauf", {"Umfang:1953", "Sekundaer:2,235", "GesUebers1:4,1129E308"}},
        FehlerFall{"UmfangJenseitsVon64Bit", [](TEingabe& e) { e.Felge = "1e30"; }, ',',
                   Art::UngueltigeOperation, "Ungültige Gleitkommaoperation", {}}),
    [](const testing::TestParamInfo<FehlerFall>& info) { return std::string(info.param.name); });

// Leaves a state as a successful default run stores it, with circumference 1953 and speed 101
// among others, so that old values can be told from new ones after a failure.
TGetriebeZustand NachErsterBerechnung() {
    TGetriebeZustand zustand;
    AnzeigeProtokoll anzeige;
    Berechnen(TEingabe{}, zustand, Komma(), anzeige);
    return zustand;
}

TEST(BerechnungsFehlerZustand, FailedFirstFieldLeavesTheStateAsItWas) {
    TGetriebeZustand zustand = NachErsterBerechnung();
    TEingabe eingabe;
    eingabe.Schlupf = "x";
    // Valid and different from 190, so the check on Breite would notice if the width were stored
    // before the slip is converted.
    eingabe.Breite = "180";
    AnzeigeProtokoll anzeige;
    EXPECT_THROW(Berechnen(eingabe, zustand, Komma(), anzeige), EConvertError);
    EXPECT_EQ(zustand.Q, 0.97);
    EXPECT_EQ(zustand.Breite, 190.0);
    EXPECT_EQ(zustand.Umfang, 1953);
    EXPECT_EQ(zustand.Geschwindigkeit, 101);
}

// A comma on a system with a decimal point: the circumference is already computed, stored and
// shown, the sprockets stored, the secondary ratio still the one of the previous run.
TEST(BerechnungsFehlerZustand, CommaRealOnPointSystemStopsAfterTheCircumference) {
    TGetriebeZustand zustand = NachErsterBerechnung();
    TEingabe eingabe;
    eingabe.Breite = "180";  // 1922 mm
    // 38 / 16 = 2.375 differs from the old 38 / 17, so the check on Sekundaer shows that the
    // division was not reached.
    eingabe.Ritzel = "16";
    AnzeigeProtokoll anzeige;
    try {
        Berechnen(eingabe, zustand, Punkt(), anzeige);
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'1,84' ist kein gültiger Gleitkommawert");
    }
    EXPECT_THAT(anzeige.eintraege, ElementsAre("Umfang:1922"));
    EXPECT_EQ(zustand.Breite, 180.0);
    EXPECT_EQ(zustand.Umfang, 1922);
    EXPECT_EQ(zustand.Ritzel, 16);
    // Left over from the first run, as this run could not convert the comma text.
    EXPECT_EQ(zustand.Primaer, 1.84);
    EXPECT_EQ(zustand.Sekundaer, 38.0 / 17.0);
    EXPECT_EQ(zustand.Geschwindigkeit, 101);
}

TEST(BerechnungsFehlerZustand, ZeroGearRatioKeepsTheChartSpeedsOfLaterGears) {
    TGetriebeZustand zustand;
    // Positive inputs cannot produce -1, so it marks the entries that the failing run did not
    // write.
    zustand.VDiagramm = {-1, -1, -1, -1, -1, -1};
    TEingabe eingabe;
    // The chosen gear is 4, so the road speed still comes out as 101. The division by gear 3
    // follows in the chart speeds, after entries 1 and 2 are stored.
    eingabe.Gaenge[2] = "0";
    AnzeigeProtokoll anzeige;
    EXPECT_THROW(Berechnen(eingabe, zustand, Komma(), anzeige), EZeroDivide);
    EXPECT_EQ(zustand.Geschwindigkeit, 101);
    EXPECT_THAT(zustand.VDiagramm, ElementsAre(170, 236, -1, -1, -1, -1));
}

// The sprockets are stored before the division, so the 0 stays. The exception comes before the
// ratio is assigned, which keeps the quotient of the previous run.
TEST(BerechnungsFehlerZustand, ZeroRitzelStoresTheSprocketsButNotTheRatio) {
    TGetriebeZustand zustand = NachErsterBerechnung();
    TEingabe eingabe;
    eingabe.Ritzel = "0";
    AnzeigeProtokoll anzeige;
    EXPECT_THROW(Berechnen(eingabe, zustand, Komma(), anzeige), EZeroDivide);
    EXPECT_EQ(zustand.Ritzel, 0);
    EXPECT_EQ(zustand.Kettenrad, 38);
    EXPECT_EQ(zustand.Sekundaer, 38.0 / 17.0);
}

}  // namespace
}  // namespace tarvolin
