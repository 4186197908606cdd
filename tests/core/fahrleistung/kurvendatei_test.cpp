// Reading engine curves from the text files dyno programs write, and writing them back.
#include "core/fahrleistung/kurvendatei.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace tarvolin {
namespace {

// Binary mode hands the bytes over unchanged, so CR LF line ends reach KurveLesen as they stand in
// the file. A file that cannot be opened gives an empty string; it shows up in the calling test's
// assertions, not here.
std::string Datei(const std::string& name) {
    std::ifstream ein(std::string(TARVOLIN_TEST_DATA) + "/fahrleistung/" + name, std::ios::binary);
    std::stringstream s;
    s << ein.rdbuf();
    return s.str();
}

struct Lesefall {
    const char* datei;
    std::vector<Kurvenpunkt> erwartet;  // worked out from the file by hand
    // Only the number of notes is compared, not their wording.
    std::size_t hinweise;
};

// GoogleTest prints a failing parameter through this operator and finds it by argument-dependent
// lookup, so it must stay in the namespace of Lesefall.
std::ostream& operator<<(std::ostream& os, const Lesefall& f) { return os << f.datei; }

class KurveLesenTest : public ::testing::TestWithParam<Lesefall> {};

TEST_P(KurveLesenTest, ReadsTheTorqueCurveInNm) {
    const Lesefall& f = GetParam();
    const auto gelesen = KurveLesen(Datei(f.datei));
    // KurveLesen returns either the curve or a refusal text. The streamed std::get runs only when
    // the assertion fails; on a curve it would throw.
    ASSERT_TRUE(std::holds_alternative<GeleseneKurve>(gelesen)) << std::get<std::string>(gelesen);
    const GeleseneKurve& k = std::get<GeleseneKurve>(gelesen);
    // Must stop the test on a mismatch, since the loop indexes both lists with the same i.
    ASSERT_EQ(k.Punkte.size(), f.erwartet.size());
    for (std::size_t i = 0; i < k.Punkte.size(); ++i) {
        EXPECT_DOUBLE_EQ(k.Punkte[i].Drehzahl, f.erwartet[i].Drehzahl) << i;
        // The tolerance covers expected torques rounded to four decimals, such as 54,2327.
        EXPECT_NEAR(k.Punkte[i].Moment, f.erwartet[i].Moment, 0.001) << i;
    }
    EXPECT_EQ(k.Hinweise.size(), f.hinweise);
}

INSTANTIATE_TEST_SUITE_P(
    Dateien, KurveLesenTest,
    ::testing::Values(
        // semicolon, decimal comma, CR LF, a power column beside the torque (ignored)
        Lesefall{"semikolon_dezimalkomma.csv", {{4000, 45.5}, {6000, 52.0}, {8000, 55.25}, {10000, 50.0}}, 0},
        // comma, decimal point, time and AFR columns around the curve
        Lesefall{"komma_dezimalpunkt_extraspalten.csv", {{3000, 40.2}, {5000, 48.0}, {7000, 51.5}, {9000, 49.0}}, 0},
        // tab, a title above the header, lb-ft x 1,35582 = Nm: 40 -> 54,233; 50 -> 67,791; 45 -> 61,012
        Lesefall{"hp_lbft_tab.csv", {{5000, 54.2327}, {7500, 67.7909}, {10000, 61.0118}}, 0},
        // a line that is no number is passed over with a note
        Lesefall{"schlechte_zeile.csv", {{4000, 40}, {5000, 45}, {7000, 50}}, 1},
        // power only, in PS in quoted fields: 60 PS = 44,1299 kW at 6000 -> 44,1299 x 9549,3 / 6000
        // = 70,235 Nm; 100 PS at 10000 the same
        Lesefall{"nur_leistung_ps.csv", {{6000, 70.2350}, {10000, 70.2350}}, 0}));

TEST(KurveLesen, FewerThanTwoValidPointsNamesTheFirstBadLine) {
    const auto gelesen = KurveLesen(Datei("zu_wenige_punkte.csv"));
    ASSERT_TRUE(std::holds_alternative<std::string>(gelesen));
    EXPECT_EQ(std::get<std::string>(gelesen),
              "Zeile 3: '' ist keine Zahl. Die Datei ergibt weniger als zwei gültige Punkte.");
}

TEST(KurveLesen, AnEmptyFileNamesWhereItEnded) {
    const auto gelesen = KurveLesen("U/min;Nm\n");
    ASSERT_TRUE(std::holds_alternative<std::string>(gelesen));
    EXPECT_EQ(std::get<std::string>(gelesen), "Die Datei ergibt weniger als zwei gültige Punkte (gelesen bis Zeile 2).");
}

// The two readings at 6000 are not adjacent in the input; they merge to (50 + 54) / 2 = 52,
// leaving two points.
TEST(KurveLesen, UnsortedPointsAreSortedAndEqualSpeedsAveraged) {
    const auto gelesen = KurveLesen("rpm,Nm\n6000,50\n4000,40\n6000,54\n");
    ASSERT_TRUE(std::holds_alternative<GeleseneKurve>(gelesen));
    const auto& p = std::get<GeleseneKurve>(gelesen).Punkte;
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0], (Kurvenpunkt{4000, 40}));
    EXPECT_EQ(p[1], (Kurvenpunkt{6000, 52}));
}

TEST(KurveLesen, ALongDynoRunIsThinnedTo64EvenlySpacedPoints) {
    // 1000 to 13000 rpm every 10 rpm, torque = n / 100: thinned points keep M = n / 100
    std::string text = "RPM;Torque (Nm)\n";
    // Gives 1201 rows. std::to_string writes six decimals, 1010 becoming 10.100000, which holds n
    // / 100 exactly enough for the 1e-9 checks below.
    for (int n = 1000; n <= 13000; n += 10) text += std::to_string(n) + ";" + std::to_string(n / 100.0) + "\n";
    const auto gelesen = KurveLesen(text);
    ASSERT_TRUE(std::holds_alternative<GeleseneKurve>(gelesen));
    const auto& p = std::get<GeleseneKurve>(gelesen).Punkte;
    ASSERT_EQ(p.size(), 64u);
    EXPECT_DOUBLE_EQ(p.front().Drehzahl, 1000);
    EXPECT_DOUBLE_EQ(p.back().Drehzahl, 13000);
    // 64 points leave 63 gaps of 190,476 U/min. The second point, 1190,476, falls between the rows
    // 1190 and 1200, so its torque has to be interpolated rather than copied from a row.
    EXPECT_NEAR(p[1].Drehzahl, 1000 + 12000.0 / 63, 1e-9);
    for (const auto& pt : p) EXPECT_NEAR(pt.Moment, pt.Drehzahl / 100, 1e-9);
}

TEST(KurveLesen, WithoutHeaderTheFirstColumnsAreRpmAndNm) {
    // Both rows are needed: taking the first for a header would leave one point, too few for a
    // curve.
    const auto gelesen = KurveLesen("3000;30,5\n9000;44\n");
    ASSERT_TRUE(std::holds_alternative<GeleseneKurve>(gelesen));
    EXPECT_EQ(std::get<GeleseneKurve>(gelesen).Punkte, (std::vector<Kurvenpunkt>{{3000, 30.5}, {9000, 44}}));
}

// The parameter is the decimal separator handed to KurveSchreiben.
class RundreiseTest : public ::testing::TestWithParam<char> {};

TEST_P(RundreiseTest, ExportThenImportGivesTheSameCurve) {
    // Ascending and without equal speeds, so sorting and averaging on import change nothing. The
    // fractional speed and the 15-digit torque show whether the export drops digits.
    const std::vector<Kurvenpunkt> punkte{{2500, 31.25}, {5000, 47.8}, {7250.5, 55.125}, {11000, 49.3333333333333}};
    const std::string text = KurveSchreiben(punkte, GetParam());
    EXPECT_TRUE(text.starts_with("U/min;Nm\n"));
    EXPECT_NE(text.find(std::string("31") + GetParam() + "25"), std::string::npos);
    // The separator is not passed on; the reader has to recognise it from the text.
    const auto gelesen = KurveLesen(text);
    ASSERT_TRUE(std::holds_alternative<GeleseneKurve>(gelesen));
    const auto& p = std::get<GeleseneKurve>(gelesen).Punkte;
    ASSERT_EQ(p.size(), punkte.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
        // Compared exactly, without tolerance: the written digits must give back the same double.
        EXPECT_EQ(p[i].Drehzahl, punkte[i].Drehzahl);
        EXPECT_EQ(p[i].Moment, punkte[i].Moment);
    }
}

INSTANTIATE_TEST_SUITE_P(Dezimaltrenner, RundreiseTest, ::testing::Values(',', '.'));

}  // namespace
}  // namespace tarvolin
