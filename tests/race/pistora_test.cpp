// The race sheet window: what it takes from the main window at every show, the tyre-maker
// mirroring, the saved notice, "pistora.ini" at every close, and the info window beside it.
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>

#include "pistora_fixture.h"
#include "support/pixel.h"

namespace tarvolin::test {
namespace {

using Pistora = PistoraTest;

// Follows the race sheet through its life: what a show copies from the main window, what typing
// and leaving fields change, and what a close writes to "pistora.ini". The usual path is
// starten(), changes in the main window or a prepared file, oeffnen(), input into the sheet and
// schliessen(), after which the file is compared as raw bytes. Closing only hides the sheet, so
// the same widgets and their texts serve the next show. Tests that depend on a field losing the
// focus open the sheet with oeffnenMitFokus() instead.
TEST_F(Pistora, FirstOpeningCopiesTheMainWindowAndLeavesTheRestEmpty) {
    starten();
    oeffnen();
    EXPECT_EQ(blatt().Edit5->text(), ui().Edit15->text());
    EXPECT_EQ(blatt().Edit5->text(), "-Kein Kommentar gefunden-");
    EXPECT_EQ(blatt().Edit11->text(), "190/50-17");
    EXPECT_EQ(blatt().Edit35->text(), "17");
    EXPECT_EQ(blatt().Edit36->text(), "38");
    EXPECT_EQ(blatt().Edit37->text(), "1,84");
    EXPECT_EQ(blatt().Panel1->text(), "");
    EXPECT_EQ(blatt().Memo1->toPlainText(), "Weitere Notizen");
    // Of the 40 line edits, the five filled from the main window are skipped and the other 35 must
    // be empty. The sixth copied value goes to Panel1, which is not a line edit.
    for (QLineEdit* feld : form7().Eingabefelder()) {
        if (feld == blatt().Edit5 || feld == blatt().Edit11 || feld == blatt().Edit35 ||
            feld == blatt().Edit36 || feld == blatt().Edit37)
            continue;
        EXPECT_EQ(feld->text(), "") << feld->objectName().toStdString();
    }
    EXPECT_EQ(blatt().CBox_Witterung->currentText(), "");
    EXPECT_FALSE(hinweisSichtbar());
}

TEST_F(Pistora, EveryShowTakesTheSixFieldsAnewAndKeepsTheOthers) {
    starten();
    oeffnen();
    // The first two texts go into fields that the next show fills again, so they must be lost; the
    // three after them belong to the sheet and must stay.
    blatt().Edit11->setText("200/55-17");
    blatt().Edit5->setText("eigener Name");
    blatt().Edit6->setText("120/70-17");
    blatt().Edit13->setText("SC1");
    blatt().Memo1->setPlainText("trocken");
    schliessen();
    EXPECT_FALSE(form7().isVisible());

    ui().Edit2->setText("180");
    ui().Edit4->setText("16");
    ui().Edit15->setText("TL 1000 S");
    ui().P_Datei->setText("rund.tvn");
    oeffnen();
    // The size is put together from three main window fields as Edit2, "/", Edit3, "-", Edit1.
    // Only Edit2 changed, so "190/50-17" becomes "180/50-17".
    EXPECT_EQ(blatt().Edit11->text(), "180/50-17");
    EXPECT_EQ(blatt().Edit5->text(), "TL 1000 S");
    EXPECT_EQ(blatt().Edit35->text(), "16");
    EXPECT_EQ(blatt().Panel1->text(), "rund.tvn");
    EXPECT_EQ(blatt().Edit6->text(), "120/70-17") << "the front tyre size is the user's";
    EXPECT_EQ(blatt().Edit13->text(), "SC1");
    EXPECT_EQ(blatt().Memo1->toPlainText(), "trocken");
}

TEST_F(Pistora, MainWindowTextsAreCopiedAsTheyStandUnparsed) {
    starten();
    ui().Edit1->setText(" 17 ");
    // The second character is the letter O, not a zero. Together with the blanks around 17 it
    // shows that no number is read and nothing is trimmed on the way into Edit11.
    ui().Edit3->setText("5O");
    desktop.nimmFehler();  // the main window's computations complain; the sheet does not
    oeffnen();
    EXPECT_EQ(blatt().Edit11->text(), "190/5O- 17 ");
}

struct Spiegelfall {
    const char* name;
    QString vorn, hinten;  // before
    bool vonVorn;          // the focus leaves the front field (else the rear one)
    QString vornDanach, hintenDanach;
};

// GoogleTest finds this overload by the type of its argument and prints the case's name instead of
// the bytes of the struct.
void PrintTo(const Spiegelfall& f, std::ostream* os) { *os << f.name; }

class Reifenhersteller : public PistoraTest, public ::testing::WithParamInterface<Spiegelfall> {};

TEST_P(Reifenhersteller, LeavingAMakerFieldFillsTheOtherOnlyWhenItIsEmpty) {
    const Spiegelfall& f = GetParam();
    starten();
    oeffnenMitFokus();
    // Both texts are set before either field gets the focus, so the Tab below is the one leaving
    // that can start the mirroring.
    blatt().Edit7->setText(f.vorn);
    blatt().Edit12->setText(f.hinten);
    QLineEdit* verlassen = f.vonVorn ? blatt().Edit7 : blatt().Edit12;
    verlassen->setFocus();
    ASSERT_TRUE(verlassen->hasFocus());
    // Tab leads from Edit7 to Edit8 and from Edit12 to Edit13, never from one maker field to the
    // other, so each case leaves just one of them.
    QTest::keyClick(verlassen, Qt::Key_Tab);
    ASSERT_FALSE(verlassen->hasFocus());
    EXPECT_EQ(blatt().Edit7->text(), f.vornDanach);
    EXPECT_EQ(blatt().Edit12->text(), f.hintenDanach);
}

// The last case has a single blank in front and nothing at the rear: the blank is copied like any
// other text. The names become part of the test names, so they must be unique and free of blanks
// and hyphens.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Reifenhersteller,
    ::testing::Values(Spiegelfall{"FrontToEmptyRear", "Pirelli", "", true, "Pirelli", "Pirelli"},
                      Spiegelfall{"FrontKeepsFilledRear", "Pirelli", "Dunlop", true, "Pirelli", "Dunlop"},
                      Spiegelfall{"RearToEmptyFront", "", "Metzeler", false, "Metzeler", "Metzeler"},
                      Spiegelfall{"RearKeepsFilledFront", "Bridgestone", "Metzeler", false, "Bridgestone", "Metzeler"},
                      Spiegelfall{"BothEmptyStayEmpty", "", "", true, "", ""},
                      Spiegelfall{"BlanksCountAsText", " ", "", true, " ", " "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Pistora, MirroringWaitsForTheFocusToLeaveNotForKeystrokes) {
    starten();
    oeffnenMitFokus();
    blatt().Edit7->setFocus();
    QTest::keyClicks(blatt().Edit7, "Avon");
    EXPECT_EQ(blatt().Edit12->text(), "");
    QTest::mouseClick(blatt().Edit13, Qt::LeftButton);
    EXPECT_EQ(blatt().Edit12->text(), "Avon") << "a click into another field leaves it too";
    // The window losing the focus is no leaving of the field.
    blatt().Edit12->clear();
    // Edit7 still holds "Avon" and Edit12 has just been emptied, so a mirroring set off by the
    // event below would show at once.
    blatt().Edit7->setFocus();
    // Sent by hand with the reason Qt gives when the whole window loses the focus; the field
    // itself stays the window's focus widget.
    QFocusEvent fensterwechsel(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(blatt().Edit7, &fensterwechsel);
    EXPECT_EQ(blatt().Edit12->text(), "");
}

TEST_F(Pistora, AnyChangeOfEachOfTheFortyTwoInputsHidesTheSavedNotice) {
    starten();
    oeffnenMitFokus();
    const QList<QWidget*> eingaben = form7().Eingaben();
    // Eingaben() adds the weather box and the notes field to the 40 line edits of Eingabefelder(),
    // hence the plain QWidget pointers.
    ASSERT_EQ(eingaben.size(), 42);
    for (QWidget* eingabe : eingaben) {
        SCOPED_TRACE(eingabe->objectName().toStdString());
        // The notice is switched on directly, so the test needs no real save, and it must be
        // switched on again before each step because the step before has hidden it.
        blatt().Label28->setVisible(true);
        eingabe->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
        EXPECT_FALSE(hinweisSichtbar());
    }
    blatt().Label28->setVisible(true);
    blatt().CBox_Witterung->setCurrentIndex(2);
    EXPECT_EQ(blatt().CBox_Witterung->currentText(), "regnerisch");
    EXPECT_FALSE(hinweisSichtbar()) << "picking a weather from the list is a change";
    blatt().Label28->setVisible(true);
    blatt().Edit7->setText("Pirelli");
    blatt().Edit12->clear();
    // Setting Edit7 and clearing Edit12 have already hidden the notice. Shown again here, it can
    // only be hidden by the direct call below, which copies "Pirelli" into the empty Edit12.
    blatt().Label28->setVisible(true);
    form7().Edit7Change();
    EXPECT_FALSE(hinweisSichtbar()) << "the mirroring changes a field too";
    blatt().Label28->setVisible(true);
    form7().hide();
    oeffnen();
    EXPECT_FALSE(hinweisSichtbar()) << "every show hides it";
}

TEST_F(Pistora, ClosingWritesTheFileOfAFirstOpeningWithTwelveSections) {
    starten();
    oeffnen();
    schliessen();
    EXPECT_FALSE(form7().isVisible());
    // Byte for byte, so line ends, Windows-1252 characters and the order of the sections all
    // count.
    EXPECT_EQ(Inhalt(datei("pistora.ini")), Referenz());
    // The close must leave no second file, such as a temporary one, beside it.
    EXPECT_EQ(QDir(ordner()).entryList(QDir::Files), QStringList{"pistora.ini"});
}

TEST_F(Pistora, EveryWayOfClosingWritesTheFileOnce) {
    starten();
    const std::function<void()> wege[] = {
        [&] { schliessen(); },
        [&] { form7().close(); },  // the close box
        [&] { QTest::keyClick(&form7(), Qt::Key_Escape); },
    };
    int nummer = 0;
    for (const auto& weg : wege) {
        // The trace shows the value before the increment, while the rest of the round uses the one
        // after it: the first way is traced as 0 and writes 1.
        SCOPED_TRACE(nummer++);
        QFile::remove(datei("pistora.ini"));
        oeffnen();
        // Edit2 is not refilled by a show, and each round types another number, so the entry found
        // below must come from this close.
        blatt().Edit2->setText(QString::number(nummer));
        weg();
        EXPECT_FALSE(form7().isVisible());
        // The literal is split after \xB0 because C is a hex digit and would otherwise be read as
        // part of the escape. B0 is the degree sign in Windows-1252.
        EXPECT_TRUE(Inhalt(datei("pistora.ini")).contains("Lufttemperatur (\xB0" "C):=" + QByteArray::number(nummer) + "\r\n"));
        // Removed again, so that a second write by the close below would bring the file back.
        QFile::remove(datei("pistora.ini"));
        form7().close();  // already closed: nothing more is written
        EXPECT_FALSE(QFile::exists(datei("pistora.ini")));
    }
}

struct Notizfall {
    const char* name;
    QString notizen;
    QByteArray zeile;  // the last line of the file
};

void PrintTo(const Notizfall& f, std::ostream* os) { *os << f.name; }

class Notizen : public PistoraTest, public ::testing::WithParamInterface<Notizfall> {};

// Each line of the note is followed by one blank, the last one too. "eins", an empty line and
// "zwei" therefore give "eins", two blanks, "zwei" and a final blank.
TEST_P(Notizen, AreOneValueOfTheirLinesEachFollowedByABlank) {
    starten();
    oeffnen();
    blatt().Memo1->setPlainText(GetParam().notizen);
    schliessen();
    // The notes are the last entry of the last section and have no key, so their line starts with
    // the equals sign. The entry before them is empty because no data set is open.
    EXPECT_TRUE(Inhalt(datei("pistora.ini")).endsWith("[Sonstiges]\r\ntvn-Datei:=\r\n" + GetParam().zeile + "\r\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Notizen,
    ::testing::Values(Notizfall{"ThreeLines", "Reifen neu\nKette gespannt\nRegen ab 14 Uhr",
                                "=Reifen neu Kette gespannt Regen ab 14 Uhr "},
                      Notizfall{"EmptyLastLineDoesNotCount", "eins\nzwei\n", "=eins zwei "},
                      Notizfall{"EmptyLineInsideCounts", "eins\n\nzwei", "=eins  zwei "},
                      Notizfall{"Empty", "", "="},
                      Notizfall{"Umlauts", "Öl gewechselt", "=\xD6l gewechselt "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Pistora, ANoteLineWrappedAtTheFieldsWidthCountsAsSeveralLines) {
    starten();
    oeffnen();
    // One line of 300 characters without a blank or a line break, so every blank found in the
    // saved value was added where the field wrapped it.
    const QString lang(300, 'x');
    blatt().Memo1->setPlainText(lang);
    schliessen();
    // The local variable hides the fixture's method of the same name, even in its own initialiser,
    // hence this->.
    const QByteArray datei = Inhalt(this->datei("pistora.ini"));
    // Skips the three characters of the match, the line break and the equals sign, and drops the
    // line break at the end, leaving the bare value.
    const QByteArray wert = datei.mid(datei.lastIndexOf("\r\n=") + 3).chopped(2);
    const QList<QByteArray> teile = wert.split(' ');
    ASSERT_GE(teile.size(), 3) << wert.toStdString();  // at least two lines and the final blank
    EXPECT_TRUE(teile.back().isEmpty());
    // With the blanks taken out, the 300 characters must be complete: wrapping may neither lose
    // nor double one.
    EXPECT_EQ(wert.simplified().replace(" ", ""), lang.toLatin1());
    // Leaves out the last two parts: the empty one after the final blank and the last line, which
    // may be short. The bound of 20 is low enough not to depend on the exact font.
    for (const QByteArray& teil : teile.mid(0, teile.size() - 2)) EXPECT_GT(teil.size(), 20) << "a full line";
}

TEST_F(Pistora, HandAddedLinesSurviveTheCloseAndHandEditedEntriesAreOverwritten) {
    starten();
    QByteArray vorher = ReferenzMit("Ritzel (Z):=17\r\n", "Ritzel (Z):=15\r\n");  // edited by hand
    // Adds a comment line before a section and an unknown key inside it; the line below adds a
    // whole section of its own. The bytes are Windows-1252, with FC for ü.
    vorher.replace("[Motor]\r\n", "; eigene Notiz\r\n[Motor]\r\nZ\xFCndung=fr\xFCh\r\n");
    vorher += "\r\n[Eigenes]\r\nSchl\xFCssel=Wert\r\n";
    anlegen("pistora.ini", vorher);
    oeffnen();
    schliessen();
    // Only the sprocket entry may differ: it goes back to 17, the value the show copies from the
    // main window's Edit4 into Edit35. All other bytes must stay as they were.
    QByteArray erwartet = vorher;
    erwartet.replace("Ritzel (Z):=15\r\n", "Ritzel (Z):=17\r\n");
    EXPECT_EQ(Inhalt(datei("pistora.ini")), erwartet);
}

TEST_F(Pistora, FileThatCannotBeWrittenGivesTheMessageAndTheWindowStillCloses) {
    starten();
    // A folder of that name cannot be opened as a file for writing, whatever rights the user
    // running the tests has.
    ASSERT_TRUE(QDir(ordner()).mkdir("pistora.ini"));  // a folder in the file's place
    ui().B_Berechnen->click();
    oeffnen();
    QTest::mouseClick(blatt().B_Info, Qt::LeftButton);
    blatt().Edit9->setText("weich");
    schliessen();
    // The whole list is compared, so the failure must be reported once and with no other message.
    EXPECT_EQ(desktop.nimmMeldungen(), QStringList{"Fehler bei Ini-Erstellung."});
    EXPECT_FALSE(form7().isVisible());
    EXPECT_FALSE(info().isVisible()) << "the rest of the close goes on";
    EXPECT_EQ(blatt().Edit9->text(), "weich");
}

TEST_F(Pistora, InfoWindowStaysBesideTheSheetAndClosesWithIt) {
    starten();
    ui().B_Berechnen->click();
    const QImage& bild = ui().PaintBox1->Bild();
    const QRgb grund = ui().PaintBox1->palette().color(QPalette::Button).rgb();
    // The chart counts as drawn when at least one pixel differs from the background colour.
    // Without this check, the last one in the test would also pass on an area that was never drawn
    // on.
    ASSERT_LT(Anzahl(bild, bild.rect(), grund), bild.width() * bild.height()) << "a chart is drawn";
    oeffnen();
    QTest::mouseClick(blatt().B_Info, Qt::LeftButton);
    EXPECT_TRUE(info().isVisible());
    EXPECT_FALSE(info().isModal());
    EXPECT_TRUE(desktop.modalGezeigt.isEmpty());
    EXPECT_TRUE(blatt().Edit1->isEnabled());
    EXPECT_EQ(info().parentWidget(), &form7()) << "so that the modal sheet does not block it";
    // A widget with a parent is normally embedded in it; this makes sure the info window is still
    // a window of its own.
    EXPECT_TRUE(info().isWindow());
    schliessen();
    EXPECT_FALSE(info().isVisible());
    // The picture is fetched again after the close, and now every pixel must have the background
    // colour.
    const QImage& danach = ui().PaintBox1->Bild();
    EXPECT_EQ(Anzahl(danach, danach.rect(), grund), danach.width() * danach.height()) << "the chart area is cleared";
}

TEST_F(Pistora, ClosingWithoutTheInfoWindowOpenIsNoError) {
    starten();
    oeffnen();
    schliessen();
    EXPECT_FALSE(info().isVisible());
    // The file shows that the close ran through its saving as well, with no info window to put
    // away.
    EXPECT_TRUE(QFile::exists(datei("pistora.ini")));
}

}  // namespace
}  // namespace tarvolin::test
