/*
 * Checks the writing of a race sheet to an INI-style file in Windows-1252, each test in a
 * temporary folder of its own. A new file is compared byte by byte with a stored sample; an
 * existing one has to keep whatever does not belong to the sheet. The remaining tests cover the
 * file name, which may come from a track name and must stay within the folder, and the errors
 * thrown when a file cannot be created. After a failure the folder has to be as empty as before.
 */
#include "core/race/rennblattdatei.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/fehler.h"
#include "core/storage/testordner.h"

namespace tarvolin {
namespace {

using test::Anlegen;
using test::Inhalt;
using test::Testdaten;
using test::Testordner;

// The sheet of a first opening with the main window at its defaults.
Rennblatt Erststart() {
    // These values match the stored sample race/pistora.ini, so a change here needs the same
    // change there. Fields left out are empty and still appear in the file as a key with nothing
    // behind the equals sign.
    Rennblatt b;
    b.Edit5 = "-Kein Kommentar gefunden-";
    b.Edit11 = "190/50-17";
    b.Edit35 = "17", b.Edit36 = "38", b.Edit37 = "1,84";
    b.Memo1 = {"Weitere Notizen"};
    return b;
}

// Replaces the first occurrence only and works on its own copy of the text. A missing passage is
// reported and the text returned unchanged, since replace would throw on npos.
std::string Ersetzt(std::string text, const std::string& alt, const std::string& neu) {
    const auto stelle = text.find(alt);
    EXPECT_NE(stelle, std::string::npos) << alt;
    if (stelle != std::string::npos) text.replace(stelle, alt.size(), neu);
    return text;
}

TEST(RennblattDatei, NewFileHasTwelveSectionsAndFortyFourEntriesInOrder) {
    Testordner ordner;
    RennblattDateiSchreiben(ordner.pfad(), "pistora", ".ini", Erststart());
    EXPECT_EQ(Inhalt(ordner / "pistora.ini"), Testdaten("race/pistora.ini"));
    // Also shows that no temporary or backup file stays behind.
    EXPECT_EQ(ordner.Dateinamen(), std::vector<std::string>{"pistora.ini"});
}

TEST(RennblattDatei, ExistingFileIsUpdatedInPlaceKeepingEveryForeignLine) {
    Testordner ordner;
    // By hand: a comment, a key of the user's own, a section of the user's own, one of the
    // sheet's keys in other letter case with another value, and a section that is missing.
    std::string vorher = Testdaten("race/pistora.ini");
    // The texts are raw Windows-1252 bytes, as in the file: \xE4 is ä and \xC4 is Ä. Key matching
    // must therefore fold case beyond ASCII to find the changed line below.
    vorher = Ersetzt(vorher, "[Reifen vorn]\r\n", "; Satz 2\r\n[Reifen vorn]\r\nLaufleistung=120 km\r\n");
    vorher = Ersetzt(vorher, "Prim\xE4r:=1,84\r\n", "PRIM\xC4R: = 2,00\r\n");
    vorher = Ersetzt(vorher, "[Bremsen hinten]\r\nScheibe=\r\nBel\xE4ge=\r\n\r\n", "");
    vorher += "\r\n[Eigenes]\r\nx=1\r\n";
    Anlegen(ordner / "pistora.ini", vorher);

    Rennblatt b = Erststart();
    b.Edit6 = "120/70-17";
    b.Edit41 = "Sinter";
    RennblattDateiSchreiben(ordner.pfad(), "pistora", ".ini", b);

    // The expectation is built from the earlier content, so every line not replaced here has to
    // survive byte for byte.
    std::string erwartet = vorher;
    erwartet = Ersetzt(erwartet, "[Reifen vorn]\r\nLaufleistung=120 km\r\nGroesse=\r\n",
                       "[Reifen vorn]\r\nLaufleistung=120 km\r\nGroesse=120/70-17\r\n");
    // The key keeps the user's spelling, even the blank before the equals sign; only what follows
    // that sign is replaced.
    erwartet = Ersetzt(erwartet, "PRIM\xC4R: = 2,00\r\n", "PRIM\xC4R: =1,84\r\n");
    // The missing section is added at the very end, behind the user's own one, and not at its
    // usual place among the sheet's sections.
    erwartet += "\r\n[Bremsen hinten]\r\nScheibe=\r\nBel\xE4ge=Sinter\r\n";
    EXPECT_EQ(Inhalt(ordner / "pistora.ini"), erwartet);
}

TEST(RennblattDatei, ValuesAreWrittenInWindows1252AsTyped) {
    Testordner ordner;
    Rennblatt b;
    b.Edit2 = " 23,5 °C ";
    b.Edit7 = "Müller & Söhne";
    b.Memo1 = {"Öl", "€ 12"};
    RennblattDateiSchreiben(ordner.pfad(), "x", ".txt", b);
    const std::string datei = Inhalt(ordner / "x.txt");
    // The key loses the blank at the end of its caption, while the value keeps its blanks on both
    // sides. The literal is split before C, which would otherwise be read as another digit of the
    // hex escape.
    EXPECT_NE(datei.find("\r\nLufttemperatur (\xB0" "C):= 23,5 \xB0" "C \r\n"), std::string::npos);
    EXPECT_NE(datei.find("\r\nHersteller=M\xFCller & S\xF6hne\r\n"), std::string::npos);
    // The notes have an empty key, so their line begins with the equals sign. The two lines are
    // joined as "Öl € 12 ", with the euro sign as byte \x80.
    EXPECT_NE(datei.find("\r\n=\xD6l \x80 12 \r\n"), std::string::npos);
}

struct Namensfall {
    const char* beschreibung;
    std::string basis;
    std::string datei;  // the file that appears in the folder, or "" when the name is refused
};

TEST(RennblattDatei, TrackNameNamesTheFileInTheFolderOrIsRefused) {
    // With the four bytes of ".txt" these come to 246, 250 and 255 bytes. The umlaut case adds
    // four letters of two bytes each to the 242, since the limit counts bytes and not letters.
    const std::string h242(242, 'h'), h246(246, 'h'), h251(251, 'h');
    const std::vector<Namensfall> faelle = {
        {"plain", "Hockenheim", "Hockenheim.txt"},
        {"blanks only", "   ", "   .txt"},
        {"blanks kept", " Most ", " Most .txt"},
        {"umlaut", "Nürburgring", "Nürburgring.txt"},
        {"same base as the settings file", "pistora", "pistora.txt"},
        {"dots only", "..", "...txt"},
        {"parent folder", "../x", ""},
        {"colon", "a:b", ""},
        {"slash", "a/b", ""},
        {"backslash", "a\\b", ""},
        {"absolute", "/tmp/x", ""},
        {"asterisk", "a*", ""},
        {"question mark", "a?", ""},
        {"double quote", "\"a\"", ""},
        {"angle brackets", "<a>", ""},
        {"bar", "a|b", ""},
        {"tab", "a\tb", ""},
        {"line break", "a\nb", ""},
        // Every name the folder can hold (255 bytes with ".txt") saves; a longer one is refused.
        {"246 bytes", h246, h246 + ".txt"},
        {"250 bytes with umlauts", h242 + "üüüü", h242 + "üüüü.txt"},
        {"251 bytes", h251, h251 + ".txt"},
    };
    for (const Namensfall& f : faelle) {
        SCOPED_TRACE(f.beschreibung);
        Testordner aussen;
        // The target lies one level inside the temporary folder, so a file written by "../x" would
        // turn up in the outer one and be noticed.
        const auto ordner = aussen / "programm";
        std::filesystem::create_directory(ordner);
        if (f.datei.empty()) {
            // A refused name must fail before anything is created, hence the check for an empty
            // folder.
            EXPECT_THROW(RennblattDateiSchreiben(ordner, f.basis, ".txt", Erststart()), EFCreateError);
            EXPECT_TRUE(std::filesystem::is_empty(ordner));
        } else {
            RennblattDateiSchreiben(ordner, f.basis, ".txt", Erststart());
            // The name has no effect on the content: each accepted case gives the same bytes as
            // the settings file.
            EXPECT_EQ(Inhalt(ordner / f.datei), Testdaten("race/pistora.ini"));
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner), {}), 1);
        }
        EXPECT_EQ(aussen.Dateinamen(), std::vector<std::string>{"programm"}) << "nothing beside the folder";
    }
}

TEST(RennblattDatei, TrackNameLongerThanTheFolderHoldsFailsAndLeavesNothing) {
    Testordner ordner;
    // 252 + 4 = 256 bytes, one more than the folder can hold.
    EXPECT_THROW(RennblattDateiSchreiben(ordner.pfad(), std::string(252, 'h'), ".txt", Erststart()), Fehler);
    EXPECT_TRUE(std::filesystem::is_empty(ordner.pfad()));
}

TEST(RennblattDatei, FolderThatCannotBeWrittenToThrowsAndLeavesNothing) {
    Testordner ordner;
    // The subfolder does not exist, and the check below shows that writing does not create it
    // either.
    EXPECT_THROW(RennblattDateiSchreiben(ordner / "fehlt", "pistora", ".ini", Erststart()), EIniFileError);
    EXPECT_TRUE(ordner.Dateinamen().empty());
}

}  // namespace
}  // namespace tarvolin
