// The C library's date formats as Qt-style patterns; the expected patterns are written by hand
// from the strftime and Qt pattern rules.
#include <gtest/gtest.h>

#include "core/numeric/datumsformat.h"

namespace tarvolin::test {
namespace {

struct Fall {
    const char* strftime;
    const char* muster;  // nullptr: no pattern
};

void PrintTo(const Fall& f, std::ostream* os) { *os << '"' << f.strftime << '"'; }

class DatumsmusterAusStrftime : public ::testing::TestWithParam<Fall> {};

TEST_P(DatumsmusterAusStrftime, GivesTheQtPattern) {
    const auto muster = QtDatumsmuster(GetParam().strftime);
    if (!GetParam().muster) {
        EXPECT_FALSE(muster.has_value()) << *muster;
        return;
    }
    ASSERT_TRUE(muster.has_value());
    EXPECT_EQ(*muster, GetParam().muster);
}

INSTANTIATE_TEST_SUITE_P(
    Formate, DatumsmusterAusStrftime,
    ::testing::Values(Fall{"%d.%m.%Y", "dd.MM.yyyy"},             // de_DE
                      Fall{"%m/%d/%Y", "MM/dd/yyyy"},             // en_US
                      Fall{"%d/%m/%y", "dd/MM/yy"},               // en_GB
                      Fall{"%Y-%m-%d", "yyyy-MM-dd"},             // sv_SE
                      Fall{"%Y年%m月%d日", "yyyy年MM月dd日"},     // zh_CN: non-ASCII text as it is
                      Fall{"%D", "MM/dd/yy"}, Fall{"%F", "yyyy-MM-dd"},
                      Fall{"%e. %B %Y", "d. MMMM yyyy"}, Fall{"%a %b %-d", "ddd MMM d"}, Fall{"%-d.%-m.%Y", "d.M.yyyy"},
                      Fall{"%Ey/%Om/%Od", "yy/MM/dd"},            // era and digit modifiers dropped
                      // ASCII letters are quoted as one run, a quote doubled inside the quotes.
                      Fall{"%d de %B", "dd 'de' MMMM"}, Fall{"%dd'x", "dd'd''x'"}, Fall{"100%%", "100%"},
                      // No date: a time, a week, a dangling '%', nothing at all.
                      Fall{"%H:%M", nullptr}, Fall{"%d.%m.%Y %V", nullptr}, Fall{"%d.%", nullptr},
                      Fall{"", nullptr}),
    [](const auto& info) { return "Fall" + std::to_string(info.index); });

}  // namespace
}  // namespace tarvolin::test
