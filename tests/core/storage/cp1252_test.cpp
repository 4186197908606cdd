/*
 * Checks the conversion between UTF-8 and Windows-1252 in both directions and the capital letters
 * of the code page. All 256 bytes are first converted there and back against a stored table. Two
 * groups of cases then run through one parameterized test: valid characters with and without a
 * byte, and broken UTF-8, where question marks stand in for what cannot be converted.
 */
#include "core/storage/cp1252.h"

#include <gtest/gtest.h>

#include "testordner.h"

namespace tarvolin {
namespace {

TEST(Cp1252, EveryByteDecodesToTheCharacterOfTheWindowsTable) {
    std::string alleBytes;
    // The counter is an int because an unsigned char would wrap at 255 and the loop would not end.
    for (int b = 0; b < 256; ++b) {
        alleBytes.push_back(static_cast<char>(b));
    }
    const std::string erwartet = test::Testdaten("cp1252/alle_bytes.utf8");
    EXPECT_EQ(Cp1252NachUtf8(alleBytes), erwartet);
    EXPECT_EQ(Utf8NachCp1252(erwartet), alleBytes);
}

// The texts are std::string, not char pointers, so that the case with a zero byte keeps its full
// length.
struct Kodierfall {
    const char* beschreibung;
    std::string utf8;
    std::string cp1252;
};

class Utf8NachCp1252Test : public ::testing::TestWithParam<Kodierfall> {};

TEST_P(Utf8NachCp1252Test, GivesTheBytes) {
    EXPECT_EQ(Utf8NachCp1252(GetParam().utf8), GetParam().cp1252) << GetParam().beschreibung;
}

// A character without a byte gives one question mark, however many UTF-8 bytes it has. Test names
// may hold only letters and digits, so the cases are numbered and the description appears in the
// failure message.
INSTANTIATE_TEST_SUITE_P(
    Zeichen, Utf8NachCp1252Test,
    ::testing::Values(
        Kodierfall{"umlauts and sharp s", "Übersetzung für Größe", "\xDC" "bersetzung f\xFCr Gr\xF6\xDF" "e"},
        Kodierfall{"euro sign and typographic quotes from the 80-9F block",
                   "€ „x“ – ™ Ÿ", "\x80 \x84x\x93 \x96 \x99 \x9F"},
        Kodierfall{"a free byte's own control character maps back to it", "\u0081\u008D\u008F\u0090\u009D",
                   "\x81\x8D\x8F\x90\x9D"},
        Kodierfall{"other C1 controls have no byte", "\u0080\u009F", "??"},
        Kodierfall{"a check mark has no byte", "OK ✓", "OK ?"},
        Kodierfall{"a letter outside the code page", "ā", "?"},
        Kodierfall{"a character beyond the basic plane is one question mark", "a😀b", "a?b"},
        Kodierfall{"a zero byte passes", std::string("a\0b", 3), std::string("a\0b", 3)}),
    [](const auto& info) { return "Fall" + std::to_string(info.index); });

// Here each invalid byte gives its own question mark: the cut-off \xE2\x82 becomes two. Only the
// bad byte is replaced, so the A behind a lone \xC3 survives.
INSTANTIATE_TEST_SUITE_P(
    UngueltigesUtf8, Utf8NachCp1252Test,
    ::testing::Values(
        Kodierfall{"a Latin-1 byte where UTF-8 was expected", "Gr\xF6\xDF" "e", "Gr??e"},
        Kodierfall{"a stray continuation byte", "a\x80z", "a?z"},
        Kodierfall{"a sequence cut off at the end", "\xE2\x82", "??"},
        Kodierfall{"a lead byte followed by a plain letter", "\xC3" "A", "?A"},
        Kodierfall{"an overlong slash", "\xC0\xAF", "??"},
        Kodierfall{"an encoded surrogate", "\xED\xA0\x80", "???"},
        Kodierfall{"a code point beyond U+10FFFF", "\xF4\x90\x80\x80", "????"}),
    [](const auto& info) { return "Fall" + std::to_string(info.index); });

TEST(Cp1252, CapitalsFoldAsciiAndTheCodePagesLetters) {
    struct Fall {
        unsigned char klein;
        unsigned char gross;
    };
    // The distance to the capital varies: 0x20 from ä to Ä, 0x10 from š to Š, and ÿ at 0xFF goes
    // to 0x9F. A plain subtraction of 0x20 would also turn ÷ into ×, byte 0xD7. The bracket is the
    // first character after Z and guards the end of the ASCII range.
    const Fall faelle[] = {
        {'a', 'A'}, {'z', 'Z'}, {'A', 'A'}, {'[', '['}, {'1', '1'},
        {0xE4, 0xC4},  // ä Ä
        {0xF6, 0xD6},  // ö Ö
        {0xFC, 0xDC},  // ü Ü
        {0xFE, 0xDE},  // þ Þ
        {0x9A, 0x8A},  // š Š
        {0x9C, 0x8C},  // œ Œ
        {0x9E, 0x8E},  // ž Ž
        {0xFF, 0x9F},  // ÿ Ÿ
        {0xDF, 0xDF},  // ß has no capital
        {0xF7, 0xF7},  // ÷ is no letter
        {0xB5, 0xB5},  // µ stays
    };
    for (const Fall& fall : faelle) {
        // The cast makes the message show the byte as a number instead of a raw character.
        EXPECT_EQ(Cp1252Gross(fall.klein), fall.gross) << "byte " << int(fall.klein);
    }
}

}  // namespace
}  // namespace tarvolin
