/*
 * Checks the figures of the gear computation: tyre circumference, ratios, road speed, chart end
 * speeds and top speeds. Runs of Berechnen start from the default TEingabe, with some texts
 * changed, and the tests compare the returned TErgebnis, the stored TGetriebeZustand and the
 * recorded reports. Speed is engine speed / overall ratio x circumference in mm x 60e-6, so the
 * default gives 4500 / 5.21077 x 1953 x 60e-6 = 101.2 km/h. State carries over only where a test
 * passes the same TGetriebeZustand twice, as the gear-keeping test does.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/fehler.h"
#include "core/gear/berechnung.h"
#include "core/gear/anzeige_protokoll.h"

namespace tarvolin {
namespace {

using test::AnzeigeProtokoll;
using test::Komma;
using test::Punkt;
using testing::ElementsAre;
using testing::ElementsAreArray;

// felge is in inches, breite in mm and hoeheAnteil the tyre height as a share of the width: (17 x
// 25.4 + 2 x 190 x 0.5) x pi = 1953.44.
struct UmfangFall {
    double felge, breite, hoeheAnteil;
    std::int32_t umfang;
};

class ReifenumfangFall : public testing::TestWithParam<UmfangFall> {};

TEST_P(ReifenumfangFall, RoundsPiTimesTheWheelDiameter) {
    const UmfangFall& f = GetParam();
    EXPECT_EQ(Reifenumfang(f.felge, f.breite, f.hoeheAnteil), f.umfang);
}

// The exact values show rounding to the nearest mm rather than truncation: 2011.84 gives 2012.
INSTANTIATE_TEST_SUITE_P(
    Reifen, ReifenumfangFall,
    testing::Values(UmfangFall{17, 190, 0.5, 1953},    // 1953.44
                    UmfangFall{17, 120, 0.7, 1884},    // 1884.33
                    UmfangFall{18, 180, 0.55, 2058},   // 2058.38
                    UmfangFall{16, 130, 0.9, 2012},    // 2011.84
                    UmfangFall{0, 0, 0, 0}));

TEST(Reifenumfang, BeyondThe32BitFieldIsAnInvalidOperationNotAWrappedNumber) {
    // The diameter of about 3e9 mm gives a circumference near 9.4e9, past the 32-bit limit of
    // 2147483647. The next call leaves the range on the negative side.
    EXPECT_THROW(Reifenumfang(17, 1e9, 1.5), EInvalidOp);
    EXPECT_THROW(Reifenumfang(-1e9, 190, 0.5), EInvalidOp);
}

TEST(Berechnen, WorkedExampleReportsEveryResultInStepOrder) {
    TGetriebeZustand zustand;
    AnzeigeProtokoll anzeige;
    const TErgebnis e = Berechnen(TEingabe{}, zustand, Komma(), anzeige);

    EXPECT_THAT(anzeige.eintraege,
                ElementsAre("Umfang:1953", "Sekundaer:2,235", "GesUebers1:10,982", "GesUebers2:7,938",
                            "GesUebers3:6,169", "GesUebers4:5,059", "GesUebers5:4,483", "GesUebers6:4,113",
                            "Geschwindigkeit:101", "Vmax1:128", "Vmax2:177", "Vmax3:228", "Vmax4:270", "Vmax5:304",
                            "Vmax6:332"));

    EXPECT_EQ(e.Umfang, 1953);
    // The ratio is returned unrounded, and later steps need it so: 2.67 x 1.84 x 38 / 17 = 10.9816
    // shows as 10,982, while the panel's 2.235 would lead to 10,980.
    EXPECT_NEAR(e.Sekundaer, 2.2352941176, 1e-9);
    EXPECT_THAT(e.GesUebers, ElementsAre(10.982, 7.938, 6.169, 5.059, 4.483, 4.113));
    // The default slip enlarges the ratio of the chosen gear 4 by the factor 1.03. A chosen gear 2
    // keeps its plain 7.938.
    EXPECT_NEAR(e.GangUebers, 5.059 * 1.03, 1e-12);  // 5.21077
    EXPECT_EQ(e.Geschwindigkeit, 101);
    // End speeds at 15960 rpm: 15960 / 10.982 x 1953 x 60e-6 = 170.3 for gear 1. Gears 4 to 6 are
    // multiplied by Q = 0.97 here and in Vmax, instead of being divided by the 1.03 that the
    // chosen gear uses.
    EXPECT_THAT(e.VDiagramm, ElementsAre(170, 236, 303, 359, 405, 441));
    EXPECT_THAT(e.Vmax, ElementsAre(128, 177, 228, 270, 304, 332));
}

TEST(Berechnen, WorkedExampleLeavesTheStoredState) {
    TGetriebeZustand zustand;
    AnzeigeProtokoll anzeige;
    Berechnen(TEingabe{}, zustand, Komma(), anzeige);

    EXPECT_EQ(zustand.Felge, 17.0);
    EXPECT_EQ(zustand.Breite, 190.0);
    EXPECT_EQ(zustand.HoeheAnteil, 0.5);
    EXPECT_EQ(zustand.Umfang, 1953);
    EXPECT_EQ(zustand.Ritzel, 17);
    EXPECT_EQ(zustand.Kettenrad, 38);
    EXPECT_EQ(zustand.Q, 0.97);
    EXPECT_EQ(zustand.Primaer, 1.84);
    EXPECT_EQ(zustand.Sekundaer, 38.0 / 17.0);
    EXPECT_NEAR(zustand.GangUebers, 5.21077, 1e-12);
    EXPECT_EQ(zustand.Geschwindigkeit, 101);
    EXPECT_THAT(zustand.VDiagramm, ElementsAre(170, 236, 303, 359, 405, 441));
}

struct RotFall {
    const char* roterBereich;
    std::array<std::int64_t, 6> vmax;
};

class HoechstgeschwindigkeitFall : public testing::TestWithParam<RotFall> {};

TEST_P(HoechstgeschwindigkeitFall, TopSpeedsAtTheRedZone) {
    TEingabe eingabe;
    eingabe.RoterBereich = GetParam().roterBereich;
    TGetriebeZustand zustand;
    AnzeigeProtokoll anzeige;
    const TErgebnis e = Berechnen(eingabe, zustand, Komma(), anzeige);
    EXPECT_THAT(e.Vmax, ElementsAreArray(GetParam().vmax));
    // the chart's end speeds do not depend on the red zone
    EXPECT_THAT(e.VDiagramm, ElementsAre(170, 236, 303, 359, 405, 441));
}

// The top speed is proportional to the red zone: gear 1 falls from 128.04 to 128.04 x 11 / 12 =
// 117.4.
INSTANTIATE_TEST_SUITE_P(
    WorkedExample, HoechstgeschwindigkeitFall,
    testing::Values(RotFall{"12000", {128, 177, 228, 270, 304, 332}},
                    RotFall{"11000", {117, 162, 209, 247, 279, 304}}));

struct GangFall {
    const char* gang;
    std::int64_t geschwindigkeit;
};

class GewaehlterGang : public testing::TestWithParam<GangFall> {};

TEST_P(GewaehlterGang, RoadSpeedAt4500) {
    TEingabe eingabe;
    eingabe.Gang = GetParam().gang;
    TGetriebeZustand zustand;
    AnzeigeProtokoll anzeige;
    EXPECT_EQ(Berechnen(eingabe, zustand, Komma(), anzeige).Geschwindigkeit, GetParam().geschwindigkeit);
    EXPECT_EQ(zustand.Geschwindigkeit, GetParam().geschwindigkeit);
}

// Gear 3 is used without slip: 4500 / 6.169 x 1953 x 60e-6 = 85.48, rounded to 85.
INSTANTIATE_TEST_SUITE_P(
    WorkedExample, GewaehlterGang,
    testing::Values(GangFall{"1", 48}, GangFall{"2", 66}, GangFall{"3", 85}, GangFall{"4", 101},
                    GangFall{"5", 114}, GangFall{"6", 124}));

TEST(Berechnen, ZeroSlipTreatsGearsFourToSixLikeOneToThree) {
    TEingabe eingabe;
    eingabe.Schlupf = "0";
    TGetriebeZustand zustand;
    AnzeigeProtokoll anzeige;
    const TErgebnis e = Berechnen(eingabe, zustand, Komma(), anzeige);
    EXPECT_EQ(zustand.Q, 1.0);
    // Exact equality holds because the slip factor is 1 and the ratio is read back from its shown
    // text.
    EXPECT_EQ(e.GangUebers, 5.059);
    EXPECT_EQ(e.Geschwindigkeit, 104);                                 // 104.23, with slip 101
    EXPECT_THAT(e.VDiagramm, ElementsAre(170, 236, 303, 370, 417, 455));  // with slip 359, 405, 441
    EXPECT_THAT(e.Vmax, ElementsAre(128, 177, 228, 278, 314, 342));       // with slip 270, 304, 332
}

// The speed follows from the kept ratio at 9000 rpm: 202.4 for 5.21077 and 132.9 for 7.938.
struct BeibehaltenFall {
    const char* ersterGang;
    const char* zweiterGang;
    double gangUebers;
    std::int64_t geschwindigkeitBei9000;
};

class GangUebersBeibehalten : public testing::TestWithParam<BeibehaltenFall> {};

// A gear text other than "1" to "6" keeps the ratio of the previous choice for the new engine speed.
TEST_P(GangUebersBeibehalten, UsesThePreviousGearWithTheNewEngineSpeed) {
    const BeibehaltenFall& f = GetParam();
    TEingabe eingabe;
    eingabe.Gang = f.ersterGang;
    TGetriebeZustand zustand;
    AnzeigeProtokoll anzeige;
    // This run is needed to put a ratio into the state. On a fresh state the second run would
    // divide by 0 and throw EZeroDivide.
    Berechnen(eingabe, zustand, Komma(), anzeige);

    eingabe.Gang = f.zweiterGang;
    eingabe.Drehzahl = "9000";
    const TErgebnis e = Berechnen(eingabe, zustand, Komma(), anzeige);
    EXPECT_NEAR(e.GangUebers, f.gangUebers, 1e-12);
    EXPECT_EQ(e.Geschwindigkeit, f.geschwindigkeitBei9000);
}

// None of the second texts raises an error. The kept ratio includes the slip of the first run,
// hence 5.21077 and not 5.059 for gear 4, and "4,0" after gear 2 does not switch to gear 4.
INSTANTIATE_TEST_SUITE_P(
    KeinGueltigerGang, GangUebersBeibehalten,
    testing::Values(BeibehaltenFall{"4", "7", 5.21077, 202}, BeibehaltenFall{"4", "04", 5.21077, 202},
                    BeibehaltenFall{"4", "", 5.21077, 202}, BeibehaltenFall{"4", "0", 5.21077, 202},
                    BeibehaltenFall{"4", " 4", 5.21077, 202}, BeibehaltenFall{"2", "7", 7.938, 133},
                    BeibehaltenFall{"2", "4,0", 7.938, 133}));

TEST(Berechnen, TypedCircumferenceIsUsedAndNotRewritten) {
    TEingabe eingabe;
    eingabe.CB_Edit = true;
    eingabe.Umfang = "2000";
    TGetriebeZustand zustand;
    AnzeigeProtokoll anzeige;
    const TErgebnis e = Berechnen(eingabe, zustand, Komma(), anzeige);

    // Calling front() on an empty vector is undefined, so this has to end the test first.
    ASSERT_FALSE(anzeige.eintraege.empty());
    EXPECT_EQ(anzeige.eintraege.front(), "Sekundaer:2,235");  // no "Umfang:" report at all
    EXPECT_EQ(e.Umfang, 2000);
    EXPECT_EQ(zustand.Umfang, 2000);
    EXPECT_EQ(e.Geschwindigkeit, 104);  // 103.63
    // Gear 4 tells the two slip factors apart: 15960 / 5.059 x 0.12 x 0.97 = 367.2, whereas
    // dividing by 1.03 would give 367.5 and round to 368.
    EXPECT_THAT(e.VDiagramm, ElementsAre(174, 241, 310, 367, 414, 452));
    EXPECT_THAT(e.Vmax, ElementsAre(131, 181, 233, 276, 312, 340));
    // the tyre fields are still read and stored, for the "Ändern" box to use later
    EXPECT_EQ(zustand.Felge, 17.0);
    EXPECT_EQ(zustand.HoeheAnteil, 0.5);
}

// Speeds use the ratio as its panel shows it, not the unrounded product; results past the
// 32-bit range stay whole.
TEST(Berechnen, LaterStepsUseTheOverallRatioAsShown) {
    TEingabe eingabe;
    eingabe.Gaenge[0] = "33,5";    // 137.78352... shows as 137,780
    eingabe.Gaenge[5] = "50000";   // 205647.06 shows as 2,0565E5
    eingabe.CB_Edit = true;
    eingabe.Umfang = "2000000000";
    eingabe.RoterBereich = "2000000000";
    eingabe.Gang = "1";
    TGetriebeZustand zustand;
    AnzeigeProtokoll anzeige;
    const TErgebnis e = Berechnen(eingabe, zustand, Komma(), anzeige);

    // The panel keeps five significant digits and fills up to three decimals, so 137.7835 becomes
    // 137,780 and the result carries 137.78.
    EXPECT_EQ(anzeige.eintraege[1], "GesUebers1:137,780");
    EXPECT_EQ(anzeige.eintraege[6], "GesUebers6:2,0565E5");
    EXPECT_EQ(e.GesUebers[0], 137.78);
    EXPECT_EQ(e.GesUebers[5], 205650.0);
    EXPECT_EQ(e.GangUebers, 137.78);
    EXPECT_EQ(e.Geschwindigkeit, 3919292);       // 4500 / 137.78 x 2e9 x 60e-6
    EXPECT_EQ(e.VDiagramm[0], 13900421);
    EXPECT_EQ(e.VDiagramm[5], 9034);
    // 2e9 / 137.78 x 120000, where 120000 is the circumference x 60e-6. The result is far above
    // 2147483647, so the speeds need a 64-bit type.
    EXPECT_EQ(e.Vmax[0], 1741907388591);         // from 137.7835 it would be 1741862768537
    EXPECT_EQ(e.Vmax[5], 1132020423);            // from 205647.06 it would be 1132036613
    EXPECT_EQ(anzeige.eintraege.back(), "Vmax6:1132020423");
}

TEST(Berechnen, PointSeparatorReadsAndWritesWithAPoint) {
    TEingabe eingabe;
    // The real numbers have to be retyped with a point, because a comma text ends in EConvertError
    // under Punkt().
    eingabe.Primaer = "1.84";
    eingabe.Gaenge = {"2.67", "1.93", "1.50", "1.23", "1.09", "1.00"};
    TGetriebeZustand zustand;
    AnzeigeProtokoll anzeige;
    const TErgebnis e = Berechnen(eingabe, zustand, Punkt(), anzeige);
    EXPECT_EQ(anzeige.eintraege[1], "Sekundaer:2.235");
    EXPECT_EQ(anzeige.eintraege[2], "GesUebers1:10.982");
    EXPECT_EQ(e.Geschwindigkeit, 101);
    EXPECT_THAT(e.Vmax, ElementsAre(128, 177, 228, 270, 304, 332));
}

TEST(Berechnen, NegativeEngineSpeedGivesNegativeSpeed) {
    TEingabe eingabe;
    eingabe.Drehzahl = "-4500";
    // Zero divided by a nonzero ratio is a valid result, so a red zone of 0 gives top speeds of 0
    // and no exception.
    eingabe.RoterBereich = "0";
    TGetriebeZustand zustand;
    AnzeigeProtokoll anzeige;
    const TErgebnis e = Berechnen(eingabe, zustand, Komma(), anzeige);
    EXPECT_EQ(e.Geschwindigkeit, -101);
    EXPECT_THAT(e.Vmax, ElementsAre(0, 0, 0, 0, 0, 0));
}

}  // namespace
}  // namespace tarvolin
