// The chain tool's window: fields and mirroring, the calculation's outcomes as the user sees them,
// opening and closing, the settings file it writes and reads, and its info window.
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>

#include "chain/chainhelp.h"
#include "chain/zirkola.h"
#include "support/als_nobody.h"
#include "support/fenster_test.h"
#include "support/pixel.h"
#include "ui_chainhelp.h"
#include "ui_zirkola.h"

namespace tarvolin::test {
namespace {

// The trailing blanks are part of the expected text: the result is saved as its lines joined
// without a separator, so only these blanks keep the words at a line end apart.
const QStringList Beispielzeilen{
    "Es ist entweder eine Verkürzung der Kette um 2 Glied(er) nötig, oder eine ",
    "Verschiebung des Kettenrades um 4 mm nach hinten. ",
    "",
    "Bei einer Verkürzung der Kette um 2 Glieder ist eine Verschiebung des ",
    "Kettenrades um 12 mm nach vorne nötig."};

// Without the Text flag the bytes come back untouched, CR LF included, so comparisons cover line
// ends too. A file that cannot be opened reads as empty.
QByteArray Inhalt(const QString& datei) {
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray Fixture(const QString& name) { return Inhalt(QString(TARVOLIN_TEST_DATA) + "/chain/" + name); }

// The accessors look the window up through fenster at each call, so they need starten() first and
// still work after fenster.reset() and a second starten().
class Zirkola : public FensterTest {
protected:
    TForm6& form6() { return *fenster->Form6; }
    Ui::TForm6& z() { return *fenster->Form6->ui; }
    QString ini() const { return datei("zirkola.ini"); }

    // Opens the chain tool from the main window's menu, as the scripted desktop shows it.
    void oeffnen() {
        // takeLast removes the title it checks, so a second opening in the same test is judged by
        // its own entry. ASSERT_EQ needs a void function and on failure leaves only this helper,
        // not the test.
        ui().KettenlaengeRechner->trigger();
        ASSERT_EQ(desktop.modalGezeigt.takeLast(), "Zirkola");
        form6().show();
    }
    void schliessen() { QTest::mouseClick(z().B_Close, Qt::LeftButton); }
    void berechnen() { QTest::mouseClick(z().B_Berechnen, Qt::LeftButton); }

    // The worked example: old drive 110 links, 16/42 teeth; new drive 15/42 teeth.
    void beispielEingeben() {
        z().E_Solldurchhang->setText("2");
        // The new chain gets 110 as well, because this field is mirrored into E_Glieder_neu. A
        // test that wants another count there must set it after this helper.
        z().E_Glieder_alt->setText("110");
        // The decimal comma matters: with "1.56" the calculation ends in the message "Division
        // durch 0.".
        z().E_Gliedlaenge->setText("1,56");
        z().E_Ritzel_alt->setText("16");
        z().E_Kettenrad_alt->setText("42");
        z().E_Ritzel_neu->setText("15");
        z().E_Kettenrad_neu->setText("42");
    }
    QStringList panels() {
        return {z().P_Kettenlaenge_alt->text(), z().P_Achsabstand_alt->text(), z().P_Kettenlaenge_ist->text(),
                z().P_Kettenlaenge_soll->text(), z().P_Achsabstand_neu->text()};
    }
    // Call this before starten(), which is when the fields are filled from the file. The bytes are
    // flushed and the file closed as f goes out of scope.
    void iniAnlegen(const QByteArray& inhalt) {
        QFile f(ini());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
};

TEST_F(Zirkola, OpensWithItsCaptionBuiltInTextsAndFocusOnTheOldChain) {
    starten();
    oeffnen();
    EXPECT_EQ(form6().windowTitle(), "Zirkola");
    EXPECT_EQ(form6().size(), QSize(465, 554));  // one line taller for the finder's chain
    const QLineEdit* felder[] = {z().E_Solldurchhang, z().E_Glieder_alt, z().E_Gliedlaenge, z().E_Ritzel_alt,
                                 z().E_Kettenrad_alt, z().E_Ritzel_neu, z().E_Kettenrad_neu, z().E_Glieder_neu};
    QStringList texte;
    for (const QLineEdit* f : felder) texte << f->text();
    EXPECT_EQ(texte, (QStringList{"2", "0", "1,56", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(panels(), (QStringList{"", "", "", "", ""}));
    EXPECT_TRUE(z().CB_ini->isChecked());
    // A widget holds the application's focus only in an active window, so the focus check has to
    // wait for activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form6()));
    EXPECT_EQ(QApplication::focusWidget(), z().E_Glieder_alt);
}

TEST_F(Zirkola, TypingTheOldChainMirrorsItIntoTheNewAtEveryKeyButNotBack) {
    starten();
    oeffnen();
    QStringList gespiegelt;
    QObject::connect(z().E_Glieder_neu, &QLineEdit::textChanged, [&](const QString& t) { gespiegelt << t; });
    z().E_Glieder_alt->setFocus();
    // Selecting the present "0" lets the first key replace it; otherwise the digits would be added
    // to it and the recorded steps would differ.
    z().E_Glieder_alt->selectAll();
    QTest::keyClicks(z().E_Glieder_alt, "108");
    EXPECT_EQ(gespiegelt, (QStringList{"1", "10", "108"}));

    z().E_Glieder_neu->selectAll();
    QTest::keyClicks(z().E_Glieder_neu, "106");
    EXPECT_EQ(z().E_Glieder_alt->text(), "108");
}

TEST_F(Zirkola, BerechnenShowsTheWorkedExampleLineForLine) {
    starten();
    oeffnen();
    beispielEingeben();
    berechnen();
    // 110 links of 1,56 cm make 171,60, for the new drive too because its count is mirrored. The
    // target 168,48 is 108 links, hence the 2 links in the memo, and 63,18 less 62,81 is 0,37 cm,
    // shown there as 4 mm.
    EXPECT_EQ(panels(), (QStringList{"171,60", "62,81", "171,60", "168,48", "63,18"}));
    // The memo shows each sentence part on a line of its own: none is wrapped.
    EXPECT_EQ(form6().Ergebniszeilen(), Beispielzeilen);
    // The plain text holds only real line breaks, while Ergebniszeilen also splits where the memo
    // wraps. Both giving the same lines shows that nothing was wrapped.
    EXPECT_EQ(z().Ergebnismemo->toPlainText(), Beispielzeilen.join('\n'));
}

// After a zero, a failure or a chain that cannot close, the figures and text of the last run stay.
struct Ausgang {
    const char* name;
    // A pointer to member, since the parameters are built before any window exists; the test
    // applies it to the form it has just opened.
    QLineEdit* Ui::TForm6::*feld;
    QString text;
    QString meldung;  // empty: nothing is said
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Ausgang.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Ausgang& a, std::ostream* os) { *os << a.name; }

class ZirkolaAusgang : public Zirkola, public testing::WithParamInterface<Ausgang> {};

TEST_P(ZirkolaAusgang, LeavesTheLastFiguresAndTextAsTheyWere) {
    starten();
    oeffnen();
    beispielEingeben();
    berechnen();
    // Taken after a successful run, so the panels hold real figures that a failed second run could
    // disturb.
    const QStringList vorher = panels();
    (z().*GetParam().feld)->setText(GetParam().text);
    berechnen();
    // A silent case expects an empty list, not a list holding one empty string.
    const QStringList erwartet = GetParam().meldung.isEmpty() ? QStringList{} : QStringList{GetParam().meldung};
    EXPECT_EQ(desktop.nimmMeldungen(), erwartet);
    EXPECT_TRUE(desktop.nimmFehler().isEmpty()) << "no error box besides the message";
    EXPECT_EQ(panels(), vorher);
    EXPECT_EQ(form6().Ergebniszeilen(), Beispielzeilen);
}

// Each case changes one field of the worked example. EqualTeeth sets the new front sprocket to the
// 42 teeth the rear one already has, so their difference is 0. The names become part of the test
// names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Eingaben, ZirkolaAusgang,
    testing::Values(Ausgang{"ZeroToothCount", &Ui::TForm6::E_Ritzel_neu, "0", ""},
                    Ausgang{"NotANumber", &Ui::TForm6::E_Gliedlaenge, "1.56", "Division durch 0."},
                    Ausgang{"EqualTeeth", &Ui::TForm6::E_Ritzel_neu, "42", "Division durch 0."},
                    Ausgang{"ChainTooShort", &Ui::TForm6::E_Glieder_neu, "42",
                            "Die Kette ist zu kurz: Mit 42 Gliedern lässt sie sich nicht um Ritzel und "
                            "Kettenrad des neuen Antriebs legen."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Zirkola, OpeningAgainShowsTheMainTitleAndAnEmptyMemoWithTheLastFigures) {
    starten();
    ui().Edit15->setText("Suzuki TL 1000 S");
    oeffnen();
    EXPECT_EQ(z().E_Mopped->text(), "Suzuki TL 1000 S");
    beispielEingeben();
    berechnen();
    z().E_Mopped->setText("Meine Kawa");
    // With the box cleared, closing writes no file, so what is seen at the second opening comes
    // from the window itself.
    z().CB_ini->setChecked(false);
    schliessen();
    EXPECT_FALSE(form6().isVisible());

    ui().Edit15->setText("Ducati 916");
    oeffnen();
    EXPECT_EQ(z().E_Mopped->text(), "Ducati 916");
    EXPECT_EQ(z().Ergebnismemo->toPlainText(), "");
    EXPECT_EQ(panels(), (QStringList{"171,60", "62,81", "171,60", "168,48", "63,18"}));
    EXPECT_EQ(z().E_Glieder_alt->text(), "110") << "fields keep their texts while the program runs";
}

TEST_F(Zirkola, ClosingWithTheBoxTickedWritesEveryEntryAndTheJoinedResult) {
    starten();
    ui().Edit15->setText("Suzuki TL 1000 S");
    oeffnen();
    beispielEingeben();
    berechnen();
    schliessen();
    EXPECT_FALSE(form6().isVisible());
    EXPECT_EQ(Inhalt(ini()), Fixture("beispiel.ini"));
}

TEST_F(Zirkola, ClosingUpdatesTheFileInPlaceAndKeepsAHandAddedSection) {
    // The file has to be there before starten() so that closing updates it rather than creating a
    // new one.
    iniAnlegen(Fixture("notizen.ini"));
    starten();
    ui().Edit15->setText("Suzuki TL 1000 S");
    oeffnen();
    beispielEingeben();
    // Set explicitly, because setText with the text a field already has emits no textChanged;
    // after loading a file the mirroring may therefore not happen.
    z().E_Glieder_neu->setText("110");
    berechnen();
    form6().close();  // by the title bar's close box
    EXPECT_EQ(Inhalt(ini()), Fixture("notizen_gespeichert.ini"));
}

// Text typed into the memo counts as the lines the memo shows: a long line wrapped at the memo's
// width is several lines, each keeping the blank it was wrapped at, so joined they give the text.
TEST_F(Zirkola, TypedMemoTextCountsAsTheLinesShownAndIsSavedJoined) {
    starten();
    oeffnen();
    const QString lang =
        "Kette am 12. Mai bei 31.000 km gewechselt, neues Ritzel mit 15 Zähnen, Kettenrad unverändert, "
        "Durchhang nach der ersten Ausfahrt noch einmal prüfen und die Kette schmieren.";
    z().Ergebnismemo->setPlainText(lang + "\nkurz\n");
    const QStringList zeilen = form6().Ergebniszeilen();
    // At least two pieces of the long line plus "kurz"; with fewer, nothing was wrapped and the
    // checks below would prove little.
    ASSERT_GE(zeilen.size(), 3);
    EXPECT_EQ(zeilen.back(), "kurz") << "no empty line after the last line break";
    EXPECT_EQ(zeilen.mid(0, zeilen.size() - 1).join(QString()), lang);
    // Leaves out the last two lines: "kurz" and the final piece of the long text, which ends in
    // "schmieren." and not at a wrap.
    for (const QString& teil : zeilen.mid(0, zeilen.size() - 2)) EXPECT_TRUE(teil.endsWith(' ')) << teil.toStdString();
    schliessen();
    // The result stands under an empty key, hence the line starting with "=". The typed line break
    // is dropped without a blank, giving "schmieren.kurz", and umlauts are stored as single
    // Latin-1 bytes.
    EXPECT_TRUE(Inhalt(ini()).contains(("\r\n=" + lang + "kurz\r\n").toLatin1()));
}

TEST_F(Zirkola, ClosingWithTheBoxClearedWritesNothingAndSaysNothing) {
    starten();
    oeffnen();
    beispielEingeben();
    berechnen();
    z().CB_ini->setChecked(false);
    schliessen();
    EXPECT_FALSE(form6().isVisible());
    EXPECT_FALSE(QFile::exists(ini()));
}

TEST_F(Zirkola, ReadOnlyProgramFolderShowsTheMessageOnceAndStillCloses) {
    starten();
    oeffnen();
    beispielEingeben();
    berechnen();
    // Creating a file needs write permission on its folder. Read and execute stay on for others,
    // so that another user can still enter it.
    QFile::setPermissions(ordner(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    {
        // Root would not be held back by the permission bits. The block ends this object's life
        // before the permissions are put back.
        AlsNobody nobody;
        schliessen();
    }
    QFile::setPermissions(ordner(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(desktop.nimmMeldungen(), QStringList{"Fehler bei Ini-Erstellung."});
    EXPECT_FALSE(form6().isVisible());
    EXPECT_FALSE(QFile::exists(ini()));
}

TEST_F(Zirkola, ValuesComeBackAtTheNextStart) {
    starten();
    oeffnen();
    beispielEingeben();
    // Differs from the mirrored 110 on purpose: if the old chain were read after the new one,
    // mirroring would overwrite the 108.
    z().E_Glieder_neu->setText("108");
    z().E_Mopped->setText("Suzuki TL 1000 S");
    schliessen();

    // Destroys the first set of windows, so the values below can only come from the file. The tool
    // is not opened again, because opening replaces E_Mopped with the main window's title.
    fenster.reset();
    starten();
    EXPECT_EQ(z().E_Solldurchhang->text(), "2");
    EXPECT_EQ(z().E_Glieder_alt->text(), "110");
    EXPECT_EQ(z().E_Gliedlaenge->text(), "1,56");
    EXPECT_EQ(z().E_Ritzel_alt->text(), "16");
    EXPECT_EQ(z().E_Kettenrad_alt->text(), "42");
    EXPECT_EQ(z().E_Ritzel_neu->text(), "15");
    EXPECT_EQ(z().E_Kettenrad_neu->text(), "42");
    EXPECT_EQ(z().E_Glieder_neu->text(), "108") << "read after the old chain that it mirrors";
    EXPECT_EQ(z().E_Mopped->text(), "Suzuki TL 1000 S");
}

TEST_F(Zirkola, FileWithoutTheNewChainTakesTheOldOne) {
    // Only the old chain is given, so 116 reaches the new one by mirroring and the other fields
    // keep their built-in texts.
    iniAnlegen("[Antrieb alt]\r\naktuelle Kettenlaenge=116\r\n");
    starten();
    EXPECT_EQ(z().E_Glieder_alt->text(), "116");
    EXPECT_EQ(z().E_Glieder_neu->text(), "116");
    EXPECT_EQ(z().E_Gliedlaenge->text(), "1,56");
    EXPECT_EQ(z().E_Mopped->text(), "Modell eingeben");
}

TEST_F(Zirkola, InfoWindowStaysUsableBesideTheToolAndHidesWithIt) {
    starten();
    oeffnen();
    QTest::mouseClick(z().B_Info, Qt::LeftButton);
    TForm8& info = *fenster->Form8;
    EXPECT_TRUE(info.isVisible());
    EXPECT_EQ(info.windowTitle(), "Zirkola Info");
    // Both checks are needed: a window of its own that does not block the tool it was opened from.
    EXPECT_FALSE(info.isModal());
    EXPECT_TRUE(info.isWindow());
    EXPECT_EQ(info.pos(), QPoint(195, 206));
    // Readable, scrollable text a screen reader reaches, not a disabled field.
    EXPECT_TRUE(info.ui->Memo1->isEnabled());
    EXPECT_TRUE(info.ui->Memo1->isReadOnly());
    EXPECT_TRUE(info.ui->Memo1->toPlainText().contains("Werte behalten"));
    z().CB_ini->setChecked(false);
    schliessen();
    EXPECT_FALSE(info.isVisible());
}

TEST_F(Zirkola, ClosingClearsTheMainChart) {
    starten();
    QTest::mouseClick(ui().B_Berechnen, Qt::LeftButton);
    const QImage& bild = ui().PaintBox1->Bild();
    const QRgb grund = ui().PaintBox1->palette().color(QPalette::Button).rgb();
    const int alle = bild.width() * bild.height();
    // Shows that the chart holds something other than background before the tool closes; without
    // this the final check would also pass on a chart that was never drawn.
    ASSERT_LT(Anzahl(bild, bild.rect(), grund), alle);
    oeffnen();
    z().CB_ini->setChecked(false);
    schliessen();
    // Fetches the picture again after closing and expects the background colour in all its pixels.
    EXPECT_EQ(Anzahl(ui().PaintBox1->Bild(), bild.rect(), grund), alle);
}

}  // namespace
}  // namespace tarvolin::test
