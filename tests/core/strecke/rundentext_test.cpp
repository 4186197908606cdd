// Times as loggers write them, and the excerpts messages quote.
#include "core/strecke/rundentext.h"

#include <gtest/gtest.h>

namespace tarvolin {
namespace {

struct Zeitfall {
    const char* text;
    char dezimal;
    // Empty means the text must be refused.
    std::optional<double> sekunden;
};
class Zeiten : public ::testing::TestWithParam<Zeitfall> {};

// Clock forms add up by place: 1:02:03.5 is 3600 + 120 + 3.5 = 3723.5 s. An ISO offset is taken
// off to reach UTC, so 02:00 at +02:00 and 19:30 at -0430 are both midnight.
TEST_P(Zeiten, ZeitInSekunden) {
    const Zeitfall f = GetParam();
    const auto z = Zeitwert(f.text, f.dezimal);
    // Has to stop the test on a mismatch, as the expected value is dereferenced below whenever z
    // is set.
    ASSERT_EQ(z.has_value(), f.sekunden.has_value()) << f.text;
    if (z) {
        // Doubles near 946684800 lie about 1.2e-7 apart, so a much tighter tolerance could not be
        // met there.
        EXPECT_NEAR(*z, *f.sekunden, 1e-6) << f.text;
    }
}

// 2000-01-01 is 10957 days after 1970-01-01: 946684800 s.
INSTANTIATE_TEST_SUITE_P(
    Formen, Zeiten,
    ::testing::Values(Zeitfall{"12.5", '.', 12.5}, Zeitfall{"12,5", ',', 12.5}, Zeitfall{"1:02:03.5", '.', 3723.5},
                      Zeitfall{"02:03,25", ',', 123.25}, Zeitfall{"1970-01-01T00:00:00Z", '.', 0.0},
                      Zeitfall{"2000-01-01T00:00:00Z", '.', 946684800.0},
                      Zeitfall{"2000-01-01T02:00:00.250+02:00", '.', 946684800.25},
                      Zeitfall{"1999-12-31T19:30:00-0430", '.', 946684800.0},
                      Zeitfall{"2000-01-01 00:00:01", '.', 946684801.0}, Zeitfall{"12:", '.', std::nullopt},
                      Zeitfall{":5", '.', std::nullopt}, Zeitfall{"1:2:3:4", '.', std::nullopt},
                      Zeitfall{"2000-13-01T00:00:00Z", '.', std::nullopt},
                      Zeitfall{"2000-01-01T00:00:00Q", '.', std::nullopt}, Zeitfall{"inf", '.', std::nullopt},
                      Zeitfall{"", '.', std::nullopt}));

// Leap days: 2024-02-29 exists, 2023 has none (the day after 02-28 is 03-01).
TEST(Rundentext, SchalttageZaehlen) {
    EXPECT_EQ(*Iso8601("2024-03-01T00:00:00Z") - *Iso8601("2024-02-28T00:00:00Z"), 2 * 86400.0);
    EXPECT_EQ(*Iso8601("2023-03-01T00:00:00Z") - *Iso8601("2023-02-28T00:00:00Z"), 86400.0);
    // 2100 is divisible by 100 but not by 400, so it has no leap day.
    EXPECT_EQ(*Iso8601("2100-03-01T00:00:00Z") - *Iso8601("2100-02-28T00:00:00Z"), 86400.0);
}

struct Auszugfall {
    std::string text, auszug;
};
class Auszuege : public ::testing::TestWithParam<Auszugfall> {};

TEST_P(Auszuege, HoechstensVierzigZeichen) { EXPECT_EQ(Auszug(GetParam().text), GetParam().auszug); }

// 20 a and 20 ä are 60 bytes but 40 characters. A lone lead byte becomes one question mark and
// keeps the "(" after it; the encoded surrogate ED A0 80 becomes three. The literal is split
// before "c" because \x01c would be read as a single escape.
INSTANTIATE_TEST_SUITE_P(
    Texte, Auszuege,
    ::testing::Values(Auszugfall{"kurz", "kurz"}, Auszugfall{std::string(40, 'a'), std::string(40, 'a')},
                      Auszugfall{std::string(41, 'a'), std::string(40, 'a') + "…"},
                      // umlauts count as one character each
                      Auszugfall{std::string(20, 'a') + "ääääääääääääääääääääöö", std::string(20, 'a') + "ääääääääääääääääääää…"},
                      Auszugfall{"a\tb\x01" "c", "a?b?c"}, Auszugfall{"\xC3(x\xED\xA0\x80y", "?(x???y"}));

}  // namespace
}  // namespace tarvolin
