// The text export of the race sheet: "<track name>.txt" in the program folder, the saved notice,
// and the names that are refused.
#include <QDir>
#include <QLineEdit>

#include "pistora_fixture.h"
#include "platform/programmordner.h"

namespace tarvolin::test {
namespace {

// Clicks the save button of the race sheet and compares the program folder, the file's bytes, the
// messages and the notice with what is expected. The track name in Edit1 decides the file name, so
// most tests set it between opening the sheet and saving. Expected contents come from ReferenzMit,
// which swaps single lines of a reference text. Failures are provoked by unusable names or by
// pointing the program folder to a missing directory.
class PistoraExport : public PistoraTest {
protected:
    void speichern() { QTest::mouseClick(blatt().B_Speichern, Qt::LeftButton); }
    // Folders are listed too, so a directory created by mistake would also be noticed.
    QStringList dateien(const QString& pfad) { return QDir(pfad).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot); }
};

TEST_F(PistoraExport, EmptyTrackNameOnlyAsksForOne) {
    starten();
    oeffnen();
    speichern();
    EXPECT_EQ(desktop.nimmMeldungen(), QStringList{"Bitte Streckenname angeben."});
    EXPECT_TRUE(dateien(ordner()).isEmpty());
    EXPECT_FALSE(hinweisSichtbar());
}

TEST_F(PistoraExport, TrackNameOfBlanksIsAName) {
    starten();
    oeffnen();
    blatt().Edit1->setText("   ");
    speichern();
    EXPECT_EQ(dateien(ordner()), QStringList{"   .txt"});
    // The blanks are kept in the file name as well as in the value, so neither may be trimmed.
    EXPECT_EQ(Inhalt(datei("   .txt")), ReferenzMit("Name:=\r\n", "Name:=   \r\n"));
    EXPECT_TRUE(hinweisSichtbar());
}

TEST_F(PistoraExport, SavingTwiceUpdatesTheOneFileAndKeepsALineAddedByHand) {
    starten();
    oeffnen();
    blatt().Edit1->setText("Hockenheim");
    blatt().Edit2->setText("18");
    speichern();
    EXPECT_TRUE(hinweisSichtbar());
    QByteArray vonHand = Inhalt(datei("Hockenheim.txt"));
    vonHand.replace("[Strecke]\r\n", "[Strecke]\r\nBoxengasse=links\r\n");
    // Puts the edited text back under the same name, so the second save meets a file with a line
    // the program did not write.
    anlegen("Hockenheim.txt", vonHand);

    blatt().Edit2->setText("24");
    EXPECT_FALSE(hinweisSichtbar());
    speichern();
    EXPECT_TRUE(hinweisSichtbar());
    QByteArray erwartet = ReferenzMit("Name:=\r\n", "Name:=Hockenheim\r\n");
    erwartet.replace("[Strecke]\r\n", "[Strecke]\r\nBoxengasse=links\r\n");
    // The literal is split after B0 because a hex escape takes every hex digit that follows, and
    // "C" is one. The value is 24 and no longer 18: the second save replaces the line and adds no
    // other.
    erwartet.replace("Lufttemperatur (\xB0" "C):=\r\n", "Lufttemperatur (\xB0" "C):=24\r\n");
    EXPECT_EQ(Inhalt(datei("Hockenheim.txt")), erwartet);
    EXPECT_EQ(dateien(ordner()), QStringList{"Hockenheim.txt"});
}

TEST_F(PistoraExport, NoticeHidesOnTheNextKeystroke) {
    starten();
    // The key press below goes to a focused field, so the sheet is opened with focus here.
    oeffnenMitFokus();
    blatt().Edit1->setText("Assen");
    speichern();
    ASSERT_TRUE(hinweisSichtbar());
    blatt().Edit34->setFocus();
    QTest::keyClick(blatt().Edit34, Qt::Key_1);
    EXPECT_FALSE(hinweisSichtbar());
}

TEST_F(PistoraExport, TrackNamePistoraGivesATextFileApartFromTheSettingsFile) {
    starten();
    oeffnen();
    blatt().Edit1->setText("pistora");
    speichern();
    // Closing matters for the next check: pistora.ini is in the folder only afterwards, and it
    // must not replace or merge with the export of nearly the same name.
    schliessen();
    EXPECT_EQ(dateien(ordner()), (QStringList{"pistora.ini", "pistora.txt"}));
    EXPECT_EQ(Inhalt(datei("pistora.txt")), Inhalt(datei("pistora.ini")));
}

// Names that would leave the folder or that Windows cannot hold: nothing is written anywhere.
class Streckenname : public PistoraExport, public ::testing::WithParamInterface<const char*> {};

TEST_P(Streckenname, ThatIsNoFileNameIsRefusedAndWritesNothing) {
    starten();
    const QString programm = datei("programm");
    ASSERT_TRUE(QDir(ordner()).mkdir("programm"));
    // The folder x gives "x/y" a real place to go, so a refusal cannot be mistaken for a write
    // that failed for lack of a directory. "../x" would land beside the program folder, which is
    // why ordner() is checked too.
    ASSERT_TRUE(QDir(programm).mkdir("x"));
    plattform::setzeProgrammordner(programm.toStdString());
    oeffnen();
    blatt().Edit1->setText(QString::fromUtf8(GetParam()));
    speichern();
    EXPECT_EQ(desktop.nimmMeldungen(), QStringList{"Fehler beim Speichern."});
    EXPECT_FALSE(hinweisSichtbar());
    EXPECT_EQ(dateien(programm), QStringList{"x"});
    EXPECT_TRUE(dateien(programm + "/x").isEmpty());
    EXPECT_EQ(dateien(ordner()), QStringList{"programm"}) << "nothing beside the program folder";
}

INSTANTIATE_TEST_SUITE_P(Namen, Streckenname,
                         ::testing::Values("../x", "a:b", "x/y", "..\\x", "Spa?", "<Mugello>", "Le Mans|24h", "Tab\tName"));

TEST_F(PistoraExport, FailedWriteKeepsTheNoticeAsItWas) {
    starten();
    oeffnen();
    blatt().Edit1->setText("Brno");
    speichern();
    ASSERT_TRUE(hinweisSichtbar());
    // Only the folder changes between the two saves, so the second fails while the notice from the
    // first is still showing.
    plattform::setzeProgrammordner((ordner() + "/fehlt").toStdString());
    speichern();
    EXPECT_EQ(desktop.nimmMeldungen(), QStringList{"Fehler beim Speichern."});
    EXPECT_TRUE(hinweisSichtbar()) << "still true of the last export";
    EXPECT_TRUE(form7().isVisible());
    EXPECT_EQ(blatt().Edit1->text(), "Brno");
    plattform::setzeProgrammordner(ordner().toStdString());  // for the main window's settings at the end
}

}  // namespace
}  // namespace tarvolin::test
