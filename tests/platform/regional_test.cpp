// Regional settings come from the user's locale; the neutral locale gets German conventions.
#include <gtest/gtest.h>

#include "platform/regional.h"

namespace tarvolin::test {
namespace {

struct Fall {
    const char* locale;
    char trenner;
    const char* datum;
    const char* zeit;
};

class RegionalFuerLocale : public ::testing::TestWithParam<Fall> {};

TEST_P(RegionalFuerLocale, SeparatorAndFormats) {
    const Fall f = GetParam();
    const Regionaleinstellungen r = plattform::RegionalFuer(f.locale);
    EXPECT_EQ(r.dezimaltrenner, f.trenner);
    EXPECT_EQ(r.kurzesDatumsformat, f.datum);
    EXPECT_EQ(r.langesZeitformat, f.zeit);
}

INSTANTIATE_TEST_SUITE_P(Locales, RegionalFuerLocale,
                         ::testing::Values(Fall{"C", ',', "dd.MM.yyyy", "HH:mm:ss"},
                                           Fall{"C.UTF-8", ',', "dd.MM.yyyy", "HH:mm:ss"},
                                           Fall{"POSIX", ',', "dd.MM.yyyy", "HH:mm:ss"},
                                           // The date as the C library writes it (scripts/setup.sh
                                           // makes these locales).
                                           Fall{"de_DE.UTF-8", ',', "dd.MM.yyyy", "HH:mm:ss"},
                                           Fall{"de_DE", ',', "dd.MM.yyyy", "HH:mm:ss"},
                                           Fall{"en_US.UTF-8", '.', "MM/dd/yyyy", "h:mm:ss AP"},
                                           Fall{"zh_CN.UTF-8", '.', "yyyy年MM月dd日", "HH:mm:ss"}));

}  // namespace
}  // namespace tarvolin::test
