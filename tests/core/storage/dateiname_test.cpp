/*
 * Checks GueltigerDateiname against a table of whole file names: a name that Windows can hold must
 * give true, one with a reserved character, a control below 32 or no character at all must give
 * false. Each row runs as a test of its own, and its description is printed only when the
 * expectation fails.
 */
#include "core/storage/dateiname.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvolin {
namespace {

struct Namensfall {
    const char* beschreibung;
    // A std::string, because a const char* would end at the NUL that one row has inside its name.
    // The length 7 given there counts a, NUL, b and the four characters of .bmp.
    std::string name;
    bool gueltig;
};

class DateinameTest : public ::testing::TestWithParam<Namensfall> {};

TEST_P(DateinameTest, AcceptsOnlyNamesWindowsCanHold) {
    EXPECT_EQ(GueltigerDateiname(GetParam().name), GetParam().gueltig) << GetParam().beschreibung;
}

// Some literals are split, as in "a\x7F" "b.bmp": a hex escape takes each hex digit that follows,
// so an unsplit \x7Fb would be read as one number.
INSTANTIATE_TEST_SUITE_P(
    Namen, DateinameTest,
    ::testing::Values(
        Namensfall{"built-in title with umlaut, apostrophe and spaces",
                   "Übersetzungsdiagramm Suzuki TL 1000 S '97 original.bmp", true},
        Namensfall{"title of a first start", "-Kein Kommentar gefunden-.bmp", true},
        Namensfall{"empty title leaves the extension alone", ".bmp", true},
        Namensfall{"dots, brackets, ampersand and other punctuation", "a.b (c) [d] {e} & f+g=h; i, j!#%'~.bmp", true},
        Namensfall{"letters beyond ASCII", "Größe € Ñ ß.bmp", true},
        Namensfall{"delete character is no control below 32", std::string("a\x7F" "b.bmp"), true},
        Namensfall{"nothing at all", "", false},
        Namensfall{"slash would name a folder", "Suzuki/TL.bmp", false},
        Namensfall{"backslash", "Suzuki\\TL.bmp", false},
        Namensfall{"parent folder through a slash", "../etc/x.bmp", false},
        Namensfall{"colon", "Test: 1.bmp", false},
        Namensfall{"asterisk", "a*.bmp", false},
        Namensfall{"question mark", "wer?.bmp", false},
        Namensfall{"double quote", "\"x\".bmp", false},
        Namensfall{"less than", "a<b.bmp", false},
        Namensfall{"greater than", "a>b.bmp", false},
        Namensfall{"vertical bar", "a|b.bmp", false},
        Namensfall{"tab", "a\tb.bmp", false},
        Namensfall{"line feed", "a\nb.bmp", false},
        Namensfall{"unit separator, the last control", std::string("a\x1F" "b.bmp"), false},
        Namensfall{"NUL inside the name", std::string("a\0b.bmp", 7), false},
        Namensfall{"a bad character at the very end", "abc.bmp:", false}));

}  // namespace
}  // namespace tarvolin
