/*
 * Checks the two classes that read and write settings files in the Windows ini format. TIniFile
 * goes to the file on each call, while TMemIniFile reads it once on construction, works on that
 * image and writes it back in UpdateFile() alone. Both must find the same values and save the main
 * settings as the same bytes. A write changes only the line it concerns, so comments, spelling,
 * line ends and a byte-order mark survive. Text is UTF-8 in the program and Windows-1252 in the
 * file, and a failed write throws EIniFileError with the full path.
 */
#include "core/storage/inifile.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/fehler.h"
#include "testordner.h"

namespace tarvolin {
namespace {

std::filesystem::path Fixture(const std::string& name) {
    return std::filesystem::path(TARVOLIN_TEST_DATA) / "ini" / name;
}

struct Lesefall {
    const char* abschnitt;
    const char* schluessel;
    // Returned only when the section or the key is missing. A key with nothing behind its = gives
    // an empty string instead.
    const char* standard;
    const char* erwartet;
};

class ReadStringTest : public ::testing::TestWithParam<Lesefall> {};

TEST_P(ReadStringTest, FindsTheValueByTheProfileConventions) {
    const TIniFile ini(Fixture("lesen.ini"));
    const Lesefall& fall = GetParam();
    EXPECT_EQ(ini.ReadString(fall.abschnitt, fall.schluessel, fall.standard), fall.erwartet)
        << "[" << fall.abschnitt << "] " << fall.schluessel;
}

// Upper and lower case must match beyond ASCII too, as with the Ö in GRÖßE and größe. In the last
// row both names have blanks around them; these are dropped before the search, so the row finds
// the same empty Gang2 as the one above it.
INSTANTIATE_TEST_SUITE_P(
    GrossUndKleinschreibung, ReadStringTest,
    ::testing::Values(Lesefall{"HINTERRAD", "felge", "-", "17"},
                      Lesefall{"Uebersetzung", "Ritzel", "-", "17"},
                      Lesefall{"Bezeichnung", "GRÖßE", "-", "XL"},
                      Lesefall{"Bezeichnung", "größe", "-", "XL"},
                      Lesefall{"Uebersetzung Gaenge", "Gang2", "-", ""},
                      Lesefall{" Uebersetzung Gaenge ", " Gang2 ", "-", ""}));

// Quotes that form no pair stay part of the value: "38' for Kettenrad keeps both of its different
// quotes, and Gang1 is a single quote. A proper pair is taken off, as the row '0' of ZahlLesen
// shows, which reads as the number 0.
INSTANTIATE_TEST_SUITE_P(
    LeerzeichenUndAnfuehrungszeichen, ReadStringTest,
    ::testing::Values(Lesefall{"Hinterrad", "Breite", "-", "190"},
                      Lesefall{"Hinterrad", "Hoehe", "-", "50"},
                      Lesefall{"Hinterrad", "Umfang", "-", "  1953  "},
                      Lesefall{"Uebersetzung", "Kettenrad", "-", "\"38'"},
                      Lesefall{"Uebersetzung Gaenge", "Gang1", "-", "\""}));

// CB_Edit is there without a value, so the result is empty and not the default 0. Ritzel is looked
// up under Hinterrad although it belongs to Uebersetzung: a key of the same name in another
// section must not be found.
INSTANTIATE_TEST_SUITE_P(
    LeerOderFehlend, ReadStringTest,
    ::testing::Values(Lesefall{"Hinterrad", "CB_Edit", "0", ""},
                      Lesefall{"Hinterrad", "Kommentarlos", "-", ""},
                      Lesefall{"Hinterrad", "Ritzel", "fehlt", "fehlt"},
                      Lesefall{"Marke", "Schaltpunkt", "7000", "7000"},
                      Lesefall{"Bezeichnung", "Felge", "fehlt", "fehlt"},
                      Lesefall{"Program", "Inifile", "", ""}));

INSTANTIATE_TEST_SUITE_P(
    ErsterTreffer, ReadStringTest,
    ::testing::Values(Lesefall{"Hinterrad", "Felge", "-", "17"},
                      Lesefall{"Uebersetzung", "Primaer", "-", "'1,84"}));

INSTANTIATE_TEST_SUITE_P(
    Windows1252, ReadStringTest,
    ::testing::Values(Lesefall{"Bezeichnung", "Name", "-", "Übersetzung für Größe €"}));

TEST(TIniFileLesen, LineEndsOfLfAloneAndAMissingLastLineEnd) {
    const TIniFile ini(Fixture("lesen_lf.ini"));
    EXPECT_EQ(ini.ReadString("Marke", "Schaltpunkt", "-"), "7000");
    EXPECT_EQ(ini.ReadString("Bezeichnung", "Name", "-"), "Ende ohne Zeilenende");
}

struct Rohlesefall {
    const char* beschreibung;
    std::string bytes;
    const char* abschnitt;
    const char* schluessel;
    const char* erwartet;  // "-" for missing
};

class RohlesenTest : public ::testing::TestWithParam<Rohlesefall> {};

// Files as editors write them: with a byte-order mark, with CR alone, with a CR at the very end.
TEST_P(RohlesenTest, ReadsTheFileAsAnEditorWroteIt) {
    test::Testordner ordner;
    const auto datei = ordner / "Tarvolin.ini";
    const Rohlesefall& fall = GetParam();
    test::Anlegen(datei, fall.bytes);
    EXPECT_EQ(TIniFile(datei).ReadString(fall.abschnitt, fall.schluessel, "-"), fall.erwartet) << fall.beschreibung;
    EXPECT_EQ(TMemIniFile(datei).ReadString(fall.abschnitt, fall.schluessel, "-"), fall.erwartet)
        << fall.beschreibung;
}

// What a CR means depends on the whole file. Without an LF anywhere, each CR ends a line, so [A]
// CR x=1 CR y=2 has three lines. Once there is an LF, a CR inside a line belongs to the text, and
// x has the value a CR b. A CR as the very last byte ends its line in both kinds of file. The
// byte-order mark is skipped only at the start; in front of [B] it keeps that line from being a
// header, so x is missing there.
INSTANTIATE_TEST_SUITE_P(
    Editoren, RohlesenTest,
    ::testing::Values(
        Rohlesefall{"byte-order mark before the first header", "\xEF\xBB\xBF[Bezeichnung]\r\nName=Meine\r\n",
                    "Bezeichnung", "Name", "Meine"},
        Rohlesefall{"byte-order mark before a key outside any section is no part of the key",
                    "\xEF\xBB\xBFx=1\r\n[A]\r\nx=2\r\n", "A", "x", "2"},
        Rohlesefall{"a byte-order mark later in the file is an ordinary character",
                    "[A]\r\n\xEF\xBB\xBF[B]\r\nx=1\r\n", "B", "x", "-"},
        Rohlesefall{"CR alone ends lines in a file without LF", "[A]\rx=1\ry=2\r", "A", "y", "2"},
        Rohlesefall{"CR alone in a file without LF, last line without end", "[A]\rx=1\ry=2", "A", "y", "2"},
        Rohlesefall{"CR alone inside a line of a file with LF stays part of it", "[A]\nx=a\rb\n", "A", "x", "a\rb"},
        Rohlesefall{"a CR ending the file ends the last line", "[A]\nx=1\r", "A", "x", "1"},
        Rohlesefall{"a header ending the file with CR is a header", "[B]\nx=1\n[A\r", "A", "x", "-"}),
    [](const auto& info) { return "Fall" + std::to_string(info.index); });

TEST(TIniFileLesen, MissingFileOrFolderGivesTheDefaults) {
    test::Testordner ordner;
    // In the second path the folder is missing as well. Both are ordinary situations for a reader,
    // so neither may throw.
    for (const auto& pfad : {ordner / "fehlt.ini", ordner / "fehlt" / "Tarvolin.ini"}) {
        const TIniFile ini(pfad);
        EXPECT_EQ(ini.ReadString("Bezeichnung", "Name", "-Kein Kommentar gefunden-"),
                  "-Kein Kommentar gefunden-");
        EXPECT_EQ(ini.ReadInteger("Gang", "CB_Gang1", 7), 7);
        EXPECT_TRUE(ini.ReadBool("Gang", "CB_Gang1", true));
        // Asking for a value must not create the file.
        EXPECT_FALSE(std::filesystem::exists(pfad));
    }
}

TEST(TIniFileLesen, ValuesAreCutAt2047Characters) {
    test::Testordner ordner;
    const auto datei = ordner / "lang.ini";
    // One value exactly at the limit, one a single character beyond it, and one far longer made of
    // umlauts, each a single byte in the file.
    test::Anlegen(datei, "[A]\r\nGenau=" + std::string(2047, 'g') + "\r\nEiner=" + std::string(2048, 'e') +
                             "\r\nUmlaute=" + std::string(3000, '\xE4') + "\r\n");
    const TIniFile ini(datei);
    EXPECT_EQ(ini.ReadString("A", "Genau", ""), std::string(2047, 'g'));
    EXPECT_EQ(ini.ReadString("A", "Einer", ""), std::string(2047, 'e'));
    // The limit counts characters and not bytes of UTF-8: 2047 times ä are 4094 bytes in the
    // result. A cut after 2047 bytes would end in the middle of a letter.
    std::string aeAe;
    for (int i = 0; i < 2047; ++i) {
        aeAe += "ä";
    }
    EXPECT_EQ(ini.ReadString("A", "Umlaute", ""), aeAe);
}

TEST(TIniFileLesen, EveryCallReadsTheFileAnew) {
    test::Testordner ordner;
    const auto datei = ordner / "x.ini";
    TIniFile ini(datei);
    ini.WriteString("Marke", "Schaltpunkt", "7000");
    // The file is exchanged behind the object's back. The same object must then return 6500, so
    // TIniFile may not keep the text it wrote; the test of TMemIniFile further down expects the
    // opposite.
    test::Anlegen(datei, "[Marke]\r\nSchaltpunkt=6500\r\n");
    EXPECT_EQ(ini.ReadString("Marke", "Schaltpunkt", "-"), "6500");
}

// One value as it stands in the file and what the three calls make of it. For a number the two
// bools agree: 0 is false, anything else true. Where the text is no number they differ, because
// each then repeats its own default.
struct Zahlfall {
    const char* wert;  // nullptr: key missing
    std::int64_t erwartet;
    bool wahr;         // ReadBool with default true
    bool wahrSonstFalsch;  // ReadBool with default false
};

class ZahlLesen : public ::testing::TestWithParam<Zahlfall> {};

TEST_P(ZahlLesen, ReadIntegerAndReadBool) {
    test::Testordner ordner;
    const auto datei = ordner / "zahl.ini";
    const Zahlfall& fall = GetParam();
    test::Anlegen(datei, fall.wert ? std::string("[Gang]\r\nCB_Gang3=") + fall.wert + "\r\n" : "[Gang]\r\n");
    const TIniFile ini(datei);
    // No row has -99 as its written value, so this result can only be the default.
    EXPECT_EQ(ini.ReadInteger("Gang", "CB_Gang3", -99), fall.erwartet) << (fall.wert ? fall.wert : "missing");
    EXPECT_EQ(ini.ReadBool("Gang", "CB_Gang3", true), fall.wahr);
    EXPECT_EQ(ini.ReadBool("Gang", "CB_Gang3", false), fall.wahrSonstFalsch);
}

// Both 0x and $ introduce a hex number: 0X1f is 16 + 15 = 31, $10 is 16. Blanks, tabs and a pair
// of quotes around the digits are gone before the number is read. The last two rows are the limits
// of a 64-bit integer and still count as numbers.
INSTANTIATE_TEST_SUITE_P(
    Werte, ZahlLesen,
    ::testing::Values(Zahlfall{"0", 0, false, false},
                      Zahlfall{"1", 1, true, true},
                      Zahlfall{"5", 5, true, true},
                      Zahlfall{"-12", -12, true, true},
                      Zahlfall{"0x10", 16, true, true},
                      Zahlfall{"0X1f", 31, true, true},
                      Zahlfall{"$10", 16, true, true},
                      Zahlfall{"0x0", 0, false, false},
                      Zahlfall{"  7\t", 7, true, true},
                      Zahlfall{"'0'", 0, false, false},
                      Zahlfall{"9223372036854775807", std::numeric_limits<std::int64_t>::max(), true, true},
                      Zahlfall{"-9223372036854775808", std::numeric_limits<std::int64_t>::min(), true, true}));

// The whole text has to be a number: 12abc is not read as 12, nor 1,5 as 1. 9223372036854775808 is
// one more than the largest 64-bit value and gives the default instead of wrapping round or
// stopping at the limit. A key without a value is no number either, although ReadString would
// return its empty text.
INSTANTIATE_TEST_SUITE_P(
    KeineZahl, ZahlLesen,
    ::testing::Values(Zahlfall{"Wort", -99, true, false},
                      Zahlfall{"", -99, true, false},
                      Zahlfall{"12abc", -99, true, false},
                      Zahlfall{"1,5", -99, true, false},
                      Zahlfall{"0x", -99, true, false},
                      Zahlfall{"- 5", -99, true, false},
                      Zahlfall{"9223372036854775808", -99, true, false},
                      Zahlfall{nullptr, -99, true, false}));

struct Schreibfall {
    const char* beschreibung;
    std::optional<std::string> vorher;  // nothing: no file yet
    const char* abschnitt;
    const char* schluessel;
    const char* wert;
    // The complete file in bytes, so a change to any other line makes the test fail as well.
    std::string nachher;
};

class WriteStringTest : public ::testing::TestWithParam<Schreibfall> {};

TEST_P(WriteStringTest, ChangesOnlyWhatItMust) {
    test::Testordner ordner;
    const auto datei = ordner / "Tarvolin.ini";
    const Schreibfall& fall = GetParam();
    if (fall.vorher) {
        test::Anlegen(datei, *fall.vorher);
    }
    TIniFile ini(datei);
    ini.WriteString(fall.abschnitt, fall.schluessel, fall.wert);
    EXPECT_EQ(test::Inhalt(datei), fall.nachher) << fall.beschreibung;
    // The list of names shows that no temporary file is left beside the settings file.
    EXPECT_EQ(ordner.Dateinamen(), std::vector<std::string>{"Tarvolin.ini"}) << fall.beschreibung;
}

// In a replaced line the part up to and including the = stays as it was: FELGE = 17 becomes FELGE
// =18, so the blank before the = remains and the one behind it goes. A new key goes behind the
// section's last key, or behind the header if there is none, and not at the section's very end.
// Blank lines and comments in front of the next header thus keep their place. A new section is set
// off by a blank line, but not at the top of an empty file.
INSTANTIATE_TEST_SUITE_P(
    Stelle, WriteStringTest,
    ::testing::Values(
        Schreibfall{"a missing file is created", std::nullopt, "Program", "Inifile", "Tarvolin",
                    "[Program]\r\nInifile=Tarvolin\r\n"},
        Schreibfall{"an empty file gets the section", "", "A", "x", "1", "[A]\r\nx=1\r\n"},
        Schreibfall{"an existing key is replaced in place, keeping the file's spelling",
                    "[hinterrad]\r\nFELGE = 17\r\nBreite=190\r\n", "Hinterrad", "Felge", "18",
                    "[hinterrad]\r\nFELGE =18\r\nBreite=190\r\n"},
        Schreibfall{"names with 1252 letters match across case", "[M\xC4RKTE]\r\n\xD6L=1\r\n", "märkte", "öl",
                    "2", "[M\xC4RKTE]\r\n\xD6L=2\r\n"},
        Schreibfall{"a new key follows the section's last key, before blank lines and the next section",
                    "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n", "A", "z", "3", "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n"},
        Schreibfall{"a comment in front of the next section stays with it", "[A]\r\nx=1\r\n; zu B\r\n[B]\r\n",
                    "A", "z", "3", "[A]\r\nx=1\r\nz=3\r\n; zu B\r\n[B]\r\n"},
        Schreibfall{"a section without keys gets the key right after its header", "[A]\r\n\r\n[B]\r\n", "A",
                    "z", "3", "[A]\r\nz=3\r\n\r\n[B]\r\n"},
        Schreibfall{"a key of the same name in another section is left alone", "[A]\r\nx=1\r\n[B]\r\n", "B",
                    "x", "2", "[A]\r\nx=1\r\n[B]\r\nx=2\r\n"},
        Schreibfall{"a commented-out key is not the key; the new one follows the header", "[A]\r\n;x=1\r\n",
                    "A", "x", "2", "[A]\r\nx=2\r\n;x=1\r\n"},
        Schreibfall{"a missing section goes to the end after a blank line", "[A]\r\nx=1\r\n", "B", "y", "2",
                    "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n"},
        Schreibfall{"a last line without line end is ended first", "[A]\r\nx=1", "B", "y", "2",
                    "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n"},
        Schreibfall{"line ends of LF alone stay", "[A]\nx=1\n;Notiz\n", "A", "x", "2", "[A]\nx=2\n;Notiz\n"}),
    [](const auto& info) { return "Fall" + std::to_string(info.index); });

// Lines the program does not change keep their bytes and line ends; new lines take the file's
// first line end.
INSTANTIATE_TEST_SUITE_P(
    Zeilenenden, WriteStringTest,
    ::testing::Values(
        Schreibfall{"a new key in a file of LF alone", "[A]\nx=1\n;Notiz\n", "A", "z", "3",
                    "[A]\nx=1\nz=3\n;Notiz\n"},
        Schreibfall{"a new section in a file of LF alone", "[A]\nx=1\n", "B", "y", "2", "[A]\nx=1\n\n[B]\ny=2\n"},
        Schreibfall{"a mixed file keeps each line's end", "[A]\r\nx=1\n; ohne CR\n[B]\r\ny=2\r\n", "A", "x", "5",
                    "[A]\r\nx=5\n; ohne CR\n[B]\r\ny=2\r\n"},
        Schreibfall{"new lines in a mixed file take its first line end", "[A]\nx=1\r\n[B]\r\n", "B", "y", "2",
                    "[A]\nx=1\r\n[B]\r\ny=2\n"},
        Schreibfall{"a changed last line without line end stays without", "[A]\r\nx=1", "A", "x", "2", "[A]\r\nx=2"},
        Schreibfall{"a last line without line end gets the file's when a key follows it", "[A]\nx=1", "A", "z", "3",
                    "[A]\nx=1\nz=3\n"},
        Schreibfall{"a CR inside a line and blanks at its end stay", "[A]\r\n; a\rb  \r\nx=1\r\n", "A", "x", "2",
                    "[A]\r\n; a\rb  \r\nx=2\r\n"},
        Schreibfall{"a file of blank lines only gets the section after them", "\n\n", "A", "x", "1",
                    "\n\n[A]\nx=1\n"},
        // The CR ending the file is the line's line end: it becomes CR LF, so the line reads the same.
        Schreibfall{"a last line ending in a lone CR keeps its bytes when a section follows", "[A]\r\n;x\r", "B",
                    "y", "2", "[A]\r\n;x\r\n\r\n[B]\r\ny=2\r\n"},
        Schreibfall{"a header ending in a lone CR at the end of an LF file keeps its bytes", "[A]\nx=1\n[B\r", "C",
                    "y", "2", "[A]\nx=1\n[B\r\n\n[C]\ny=2\n"},
        Schreibfall{"a header ending in a lone CR at the end of the file gets the key under it",
                    "[Program]\nInifile=Tarvolin\n[Bezeichnung\r", "Bezeichnung", "Name", "Meine",
                    "[Program]\nInifile=Tarvolin\n[Bezeichnung\r\nName=Meine\n"},
        Schreibfall{"a key line ending in a lone CR at the end of the file is changed before that CR",
                    "[A]\nx=1\r", "A", "x", "2", "[A]\nx=2\r"},
        Schreibfall{"a file of CR alone: a new key takes CR", "[A]\rx=1\r;Notiz\r", "A", "z", "3",
                    "[A]\rx=1\rz=3\r;Notiz\r"},
        Schreibfall{"a file of CR alone: a new section takes CR", "[A]\rx=1", "B", "y", "2",
                    "[A]\rx=1\r\r[B]\ry=2\r"},
        Schreibfall{"a byte-order mark stays in front of the first header", "\xEF\xBB\xBF[A]\r\nx=1\r\n", "A", "x",
                    "2", "\xEF\xBB\xBF[A]\r\nx=2\r\n"},
        Schreibfall{"a byte-order mark before a key-less start stays", "\xEF\xBB\xBF", "A", "x", "1",
                    "\xEF\xBB\xBF[A]\r\nx=1\r\n"}),
    [](const auto& info) { return "Fall" + std::to_string(info.index); });

// The value's CR and LF each become a blank, which is why two blanks stand between Zeile 1 and
// Zeile 2; a line break left in the value would cut it off and start another line of the file.
// Keys lose the blanks around them, values do not. The literal "\xDC" "bersetzung" is split
// because b and e are hex digits and would be drawn into the escape.
INSTANTIATE_TEST_SUITE_P(
    Inhalt, WriteStringTest,
    ::testing::Values(
        Schreibfall{"umlauts and the euro sign become 1252 bytes, a check mark ?", std::nullopt, "Bezeichnung",
                    "Name", "Übersetzung € ✓", "[Bezeichnung]\r\nName=\xDC" "bersetzung \x80 ?\r\n"},
        Schreibfall{"an empty key gives = and the value", std::nullopt, "Programm", "", "Pistora",
                    "[Programm]\r\n=Pistora\r\n"},
        Schreibfall{"an empty key is found again", "[Programm]\r\n=Alt\r\n", "Programm", "", "Pistora",
                    "[Programm]\r\n=Pistora\r\n"},
        Schreibfall{"blanks around a new key are dropped", std::nullopt, "Motor", "Luftdruck: ", "2,5",
                    "[Motor]\r\nLuftdruck:=2,5\r\n"},
        Schreibfall{"the value keeps its blanks, line breaks in it become blanks", std::nullopt, "Sonstiges",
                    "Notizen", " Zeile 1\r\nZeile 2 ", "[Sonstiges]\r\nNotizen= Zeile 1  Zeile 2 \r\n"},
        Schreibfall{"an empty value gives a line of key and = alone", "[A]\r\nx=1\r\n", "A", "x", "",
                    "[A]\r\nx=\r\n"}),
    [](const auto& info) { return "Fall" + std::to_string(info.index); });

// One key to save. A missing section is appended at the end and a new key behind the last one of
// its section, so the order of the entries also decides the layout of a newly created file.
struct Eintrag {
    const char* abschnitt;
    const char* schluessel;
    const char* wert;
};

// The keys of the main settings file in the order they are saved, with the values of a first start.
const Eintrag kErststart[] = {
    {"Program", "Inifile", "Tarvolin"},
    {"Hinterrad", "Felge", "17"},
    {"Hinterrad", "Breite", "190"},
    {"Hinterrad", "Hoehe", "50"},
    {"Hinterrad", "CB_Edit", "0"},
    {"Hinterrad", "Umfang", "1953"},
    {"Uebersetzung", "Ritzel", "17"},
    {"Uebersetzung", "Kettenrad", "38"},
    {"Uebersetzung", "Primaer", "1,84"},
    {"Uebersetzung Gaenge", "Gang1", "2,67"},
    {"Uebersetzung Gaenge", "Gang2", "1,93"},
    {"Uebersetzung Gaenge", "Gang3", "1,50"},
    {"Uebersetzung Gaenge", "Gang4", "1,23"},
    {"Uebersetzung Gaenge", "Gang5", "1,09"},
    {"Uebersetzung Gaenge", "Gang6", "1,00"},
    {"Gang", "CB_Gang1", "1"},
    {"Gang", "CB_Gang2", "1"},
    {"Gang", "CB_Gang3", "1"},
    {"Gang", "CB_Gang4", "1"},
    {"Gang", "CB_Gang5", "1"},
    {"Gang", "CB_Gang6", "1"},
    {"Marke", "Schaltpunkt", "7000"},
    {"Marke", "RoterBereich", "11000"},
    {"Bezeichnung", "Name", "-Kein Kommentar gefunden-"},
};

struct Speicherfall {
    const char* vorher;  // fixture, or nullptr for no file
    const char* nachher;
};

class SettingsSaveTest : public ::testing::TestWithParam<Speicherfall> {};

// Key by key through TIniFile and in one write through TMemIniFile: the same file.
TEST_P(SettingsSaveTest, AllTwentyFourKeysKeepHandAddedLines) {
    // Each row runs twice in a fresh folder, so the second class does not start from the first
    // one's result. SCOPED_TRACE adds the class to a failure message, which would otherwise not
    // tell the two passes apart.
    for (const bool einAbbild : {false, true}) {
        SCOPED_TRACE(einAbbild ? "TMemIniFile" : "TIniFile");
        test::Testordner ordner;
        const auto datei = ordner / "Tarvolin.ini";
        if (GetParam().vorher) {
            test::Anlegen(datei, test::Testdaten(std::string("ini/") + GetParam().vorher));
        }
        if (einAbbild) {
            TMemIniFile ini(datei);
            for (const Eintrag& e : kErststart) ini.WriteString(e.abschnitt, e.schluessel, e.wert);
            ini.UpdateFile();
        } else {
            TIniFile ini(datei);
            // Each call changes the file at once, so each of the 24 has to find its place in what
            // the one before left behind. The result must still match the single write of the
            // other branch.
            for (const Eintrag& e : kErststart) ini.WriteString(e.abschnitt, e.schluessel, e.wert);
        }
        EXPECT_EQ(test::Inhalt(datei), test::Testdaten(std::string("ini/") + GetParam().nachher));
        const TIniFile ini(datei);
        // Both readers are made after the writers are gone, so the values checked come from the
        // file and not from an image in memory.
        const TMemIniFile abbild(datei);
        for (const Eintrag& e : kErststart) {
            EXPECT_EQ(ini.ReadString(e.abschnitt, e.schluessel, "fehlt"), e.wert) << e.schluessel;
            EXPECT_EQ(abbild.ReadString(e.abschnitt, e.schluessel, "fehlt"), e.wert) << e.schluessel;
        }
        EXPECT_EQ(ordner.Dateinamen(), std::vector<std::string>{"Tarvolin.ini"});
    }
}

// The second row saves the same values over the file they produced, and not a byte may change. The
// rows whose two names are equal check this for a file with a byte-order mark and for one with CR
// alone too: had a header or key not been recognized there, it would be appended a second time.
INSTANTIATE_TEST_SUITE_P(
    Hauptdatei, SettingsSaveTest,
    ::testing::Values(Speicherfall{nullptr, "erststart.ini"},
                      Speicherfall{"erststart.ini", "erststart.ini"},
                      Speicherfall{"handbearbeitet.ini", "handbearbeitet_gespeichert.ini"},
                      // Written by a desktop editor: nothing to add, nothing appended twice.
                      Speicherfall{"mit_bom.ini", "mit_bom.ini"},
                      Speicherfall{"nur_cr.ini", "nur_cr.ini"},
                      // A last line "[Bezeichnung" + CR without LF: the name goes under that header.
                      Speicherfall{"letzte_zeile_cr.ini", "letzte_zeile_cr_gespeichert.ini"}),
    [](const auto& info) { return info.index == 0 ? std::string("NeueDatei") : "Fall" + std::to_string(info.index); });

TEST(TIniFileSchreiben, IntegersAndBoolsAsText) {
    test::Testordner ordner;
    const auto datei = ordner / "z.ini";
    TIniFile ini(datei);
    ini.WriteBool("Gang", "CB_Gang1", true);
    ini.WriteBool("Gang", "CB_Gang2", false);
    ini.WriteInteger("Marke", "Schaltpunkt", -7000);
    // The smallest 64-bit integer has no positive counterpart, so a conversion that drops the sign
    // first and adds it again would overflow on it.
    ini.WriteInteger("Marke", "Gross", std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(test::Inhalt(datei),
              "[Gang]\r\nCB_Gang1=1\r\nCB_Gang2=0\r\n\r\n[Marke]\r\nSchaltpunkt=-7000\r\n"
              "Gross=-9223372036854775808\r\n");
    EXPECT_EQ(ini.ReadInteger("Marke", "Gross", 0), std::numeric_limits<std::int64_t>::min());
}

TEST(TIniFileSchreiben, KeepsTheFilesPermissionsAndWritesThroughALink) {
    test::Testordner ordner;
    const auto datei = ordner / "echt.ini";
    test::Anlegen(datei, "[A]\r\nx=1\r\n");
    std::filesystem::permissions(datei, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                            std::filesystem::perms::group_read);
    // The link's target is given relative to the folder of the link, not to the current folder of
    // the process, and the write has to resolve it that way.
    std::filesystem::create_symlink("echt.ini", ordner / "verweis.ini");
    TIniFile ini(ordner / "verweis.ini");
    ini.WriteString("A", "x", "2");
    // Renaming a finished file onto the link's own name would turn verweis.ini into a regular file
    // and leave x=1 in echt.ini. The write must therefore go to the target, whose permissions are
    // checked below.
    EXPECT_TRUE(std::filesystem::is_symlink(ordner / "verweis.ini"));
    EXPECT_EQ(test::Inhalt(datei), "[A]\r\nx=2\r\n");
    EXPECT_EQ(std::filesystem::status(datei).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
}

// TMemIniFile: the file is read when the object is made and written at UpdateFile() alone.
TEST(TMemIniFile, ReadsOnceAndWritesAtUpdateFileOnly) {
    test::Testordner ordner;
    const auto datei = ordner / "Tarvolin.ini";
    const std::string alt = "; von Hand\n[Marke]\nSchaltpunkt=6000\n";
    test::Anlegen(datei, alt);
    TMemIniFile ini(datei);
    test::Anlegen(datei, "[Marke]\nSchaltpunkt=1\n");  // changed behind its back: not seen
    EXPECT_EQ(ini.ReadString("marke", "SCHALTPUNKT", "-"), "6000");
    // The old text is put back, so the comparison with alt further down shows that the three
    // writes left the file alone.
    test::Anlegen(datei, alt);

    ini.WriteString("Marke", "Schaltpunkt", "7000");
    ini.WriteBool("Gang", "CB_Gang1", true);
    ini.WriteInteger("Gang", "CB_Gang2", 0);
    EXPECT_EQ(ini.ReadString("Marke", "Schaltpunkt", "-"), "7000") << "its own writes are seen";
    EXPECT_TRUE(ini.ReadBool("Gang", "CB_Gang1", false));
    EXPECT_EQ(ini.ReadInteger("Gang", "CB_Gang2", 9), 0);
    EXPECT_EQ(test::Inhalt(datei), alt) << "nothing written before UpdateFile";

    ini.UpdateFile();
    // The added section and its lines end in LF like the rest of the file, and the comment written
    // by hand is still the first line.
    EXPECT_EQ(test::Inhalt(datei), "; von Hand\n[Marke]\nSchaltpunkt=7000\n\n[Gang]\nCB_Gang1=1\nCB_Gang2=0\n");
    // The object stays usable after UpdateFile(). The second save must replace the line in its
    // image and not append the key again.
    ini.WriteString("Gang", "CB_Gang1", "0");
    ini.UpdateFile();
    EXPECT_EQ(test::Inhalt(datei), "; von Hand\n[Marke]\nSchaltpunkt=7000\n\n[Gang]\nCB_Gang1=0\nCB_Gang2=0\n");
    EXPECT_EQ(ordner.Dateinamen(), std::vector<std::string>{"Tarvolin.ini"});
}

TEST(TMemIniFile, ObjectWithoutUpdateFileWritesNothing) {
    test::Testordner ordner;
    const auto datei = ordner / "Tarvolin.ini";
    {
        // The block ends the object before the file is looked for, so its destructor has run by
        // then and must not have saved anything.
        TMemIniFile ini(datei);
        ini.WriteString("Program", "Inifile", "Tarvolin");
    }
    EXPECT_FALSE(std::filesystem::exists(datei));
}

TEST(TMemIniFile, LongFileReadsAndWritesLikeAShortOne) {
    test::Testordner ordner;
    const auto datei = ordner / "Tarvolin.ini";
    std::string notizen;
    // 20000 comment lines lie between the two sections. RoterBereich is inserted in front of them
    // and moves whatever follows by one line, and the change of Name afterwards must still hit the
    // right one.
    for (int i = 0; i < 20000; ++i) notizen += "; Notiz " + std::to_string(i) + "\r\n";
    test::Anlegen(datei, "[Marke]\r\nSchaltpunkt=6000\r\n" + notizen + "[Bezeichnung]\r\nName=Alt\r\n");
    TMemIniFile ini(datei);
    EXPECT_EQ(ini.ReadString("Bezeichnung", "Name", "-"), "Alt");
    ini.WriteString("Marke", "RoterBereich", "11000");
    ini.WriteString("Bezeichnung", "Name", "Neu");
    ini.UpdateFile();
    EXPECT_EQ(test::Inhalt(datei),
              "[Marke]\r\nSchaltpunkt=6000\r\nRoterBereich=11000\r\n" + notizen + "[Bezeichnung]\r\nName=Neu\r\n");
}

// Builds the expected message from the path as given, so the caller has to pass it absolute and
// without dot parts, the form in which the error reports it.
std::string Meldung(const std::filesystem::path& datei) {
    return "In " + datei.string() + " kann nicht geschrieben werden";
}

TEST(TIniFileSchreibfehler, FolderThatIsARegularFileGivesTheErrorWithTheFullName) {
    test::Testordner ordner;
    // A regular file in the folder's place stops root as well, whom a permission alone would not,
    // so the test fails in the same way for either user.
    test::Anlegen(ordner / "Programmordner", "keine Mappe");
    const auto datei = ordner / "Programmordner" / "Tarvolin.ini";
    // Making the object is no error even though the path cannot exist; only the write below
    // throws.
    TIniFile ini(datei);
    try {
        ini.WriteString("Program", "Inifile", "Tarvolin");
        FAIL() << "no error";
    } catch (const EIniFileError& fehler) {
        EXPECT_EQ(fehler.what(), Meldung(datei));
    }
    EXPECT_EQ(test::Inhalt(ordner / "Programmordner"), "keine Mappe");
}

TEST(TIniFileSchreibfehler, RelativeNameIsReportedInFull) {
    test::Testordner ordner;
    test::Anlegen(ordner / "Programmordner", "keine Mappe");
    const auto vorher = std::filesystem::current_path();
    std::filesystem::current_path(ordner.pfad());
    // The name is relative, so the object has to fix its full path now: the current folder is
    // changed back before the write. The expected message names the test folder and no longer
    // contains the dot in the middle.
    TIniFile ini(std::filesystem::path("Programmordner") / "." / "Tarvolin.ini");
    std::filesystem::current_path(vorher);
    try {
        ini.WriteBool("Gang", "CB_Gang1", true);
        FAIL() << "no error";
    } catch (const EIniFileError& fehler) {
        EXPECT_EQ(fehler.what(), Meldung(ordner / "Programmordner" / "Tarvolin.ini"));
    }
}

// Its value 6000 differs from the 7000 that the tests below try to write, and its comment line
// would reveal a file that was built anew.
const std::string kAlterInhalt = "; von Hand\r\n[Marke]\r\nSchaltpunkt=6000\r\n";

TEST(TIniFileSchreibfehler, WriteProtectedFileStaysAsItWas) {
    test::Testordner ordner;
    const auto datei = ordner / "Tarvolin.ini";
    test::Anlegen(datei, kAlterInhalt);
    // The folder stays writable, and root could write to the file in spite of this permission.
    // When the tests run as root, the refusal therefore has to come from a check in the writing
    // code itself.
    std::filesystem::permissions(datei, std::filesystem::perms::owner_read);
    TIniFile ini(datei);
    try {
        ini.WriteString("Marke", "Schaltpunkt", "7000");
        FAIL() << "no error";
    } catch (const EIniFileError& fehler) {
        EXPECT_EQ(fehler.what(), Meldung(datei));
    }
    EXPECT_EQ(test::Inhalt(datei), kAlterInhalt);
    EXPECT_EQ(ordner.Dateinamen(), std::vector<std::string>{"Tarvolin.ini"});
}

TEST(TIniFileSchreibfehler, WriteProtectedFolderLeavesTheFileAndNoTemporaryFile) {
    test::Testordner ordner;
    const auto datei = ordner / "Tarvolin.ini";
    test::Anlegen(datei, kAlterInhalt);
    // Others may read the file, because the check below runs without root's privileges and still
    // expects to read the value 6000 after the failed write.
    std::filesystem::permissions(datei, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                            std::filesystem::perms::group_read | std::filesystem::perms::others_read);
    // Readable and enterable for everyone, writable for nobody but root.
    std::filesystem::permissions(ordner.pfad(), std::filesystem::perms::owner_all |
                                                    std::filesystem::perms::group_read |
                                                    std::filesystem::perms::group_exec |
                                                    std::filesystem::perms::others_read |
                                                    std::filesystem::perms::others_exec);
    // The answer is true only if the write threw, the message fits and the same object still reads
    // the old value.
    EXPECT_TRUE(test::OhneRootrechte([&] {
        TIniFile ini(datei);
        try {
            ini.WriteString("Marke", "Schaltpunkt", "7000");
        } catch (const EIniFileError& fehler) {
            // The file is root's: the message says so.
            return fehler.what() == Meldung(datei) + ": die Datei gehört „root“" &&
                   ini.ReadString("Marke", "Schaltpunkt", "") == "6000";
        }
        // Reached only when the write raised no error, although the folder takes no new file and
        // the existing one may not be written.
        return false;
    }));
    // Looked at again from outside the helper, with the test's own privileges: content and list of
    // names must be those from before the attempt.
    EXPECT_EQ(test::Inhalt(datei), kAlterInhalt);
    EXPECT_EQ(ordner.Dateinamen(), std::vector<std::string>{"Tarvolin.ini"});
}

}  // namespace
}  // namespace tarvolin
