// Data sets reach the main window the ways a desktop user opens files: named on the command line,
// dropped on the window, picked from "Zuletzt geöffnet".
#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include "app/befehlszeile.h"
#include "platform/systemname.h"
#include "storage/zuletzt.h"
#include "support/fenster_test.h"

namespace tarvolin::test {
namespace {

const QString kKurzeDatei =
    "In dieser Datei sind keine Werte für die Schaltmarke und dem roten Bereich abgespeichert.";

QString Fixture(const QString& name) { return QString(TARVOLIN_TEST_DATA) + "/datensatz/" + name; }

QByteArray Inhalt(const QString& datei) {
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces any old content. The QFile closes on return, so callers find the bytes on disk when
// this gives true.
bool Schreiben(const QString& datei, const QByteArray& inhalt) {
    QFile f(datei);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}

// ---- The command line as the program reads it ----

struct Aufruf {
    QStringList argumente;
    Befehlszeile::Art art;
    QString datei;
};

void PrintTo(const Aufruf& a, std::ostream* os) { *os << a.argumente.join(' ').toStdString(); }

class BefehlszeileLesenFall : public ::testing::TestWithParam<Aufruf> {};

TEST_P(BefehlszeileLesenFall, GivesWhatToDo) {
    const Befehlszeile b = BefehlszeileLesen(GetParam().argumente);
    EXPECT_EQ(b.art, GetParam().art);
    EXPECT_EQ(b.datei, GetParam().datei);
    // Both sides are booleans: a message is present exactly when the result is Fehler, so help and
    // version must leave it empty too.
    EXPECT_EQ(b.meldung.isEmpty(), b.art != Befehlszeile::Art::Fehler);
}

using Art = Befehlszeile::Art;
// "--" ends the options: after it "-seltsam.tvn" and even "--help" are file names. A request for
// the version wins over a file, so "a.tvn" with "--version" gives Version and an empty datei. The
// cases are named by index because test names may not hold dashes, dots or blanks.
INSTANTIATE_TEST_SUITE_P(
    Aufrufe, BefehlszeileLesenFall,
    ::testing::Values(Aufruf{{}, Art::Starten, ""}, Aufruf{{"werte.tvn"}, Art::Starten, "werte.tvn"},
                      Aufruf{{"/tmp/a b.tvn"}, Art::Starten, "/tmp/a b.tvn"},
                      Aufruf{{"--", "-seltsam.tvn"}, Art::Starten, "-seltsam.tvn"},
                      Aufruf{{"a.tvn", "b.tvn"}, Art::Fehler, ""}, Aufruf{{"--gibtsnicht"}, Art::Fehler, ""},
                      Aufruf{{"-x", "a.tvn"}, Art::Fehler, ""}, Aufruf{{"--help"}, Art::Hilfe, ""},
                      Aufruf{{"-h"}, Art::Hilfe, ""}, Aufruf{{"a.tvn", "--version"}, Art::Version, ""},
                      Aufruf{{"--", "--help"}, Art::Starten, "--help"}),
    [](const auto& info) { return "Fall" + std::to_string(info.index); });

// ---- The program itself: answers on the terminal and exit codes ----

struct Lauf {
    QStringList argumente;
    int ende;
    QString ausgabe;  // standard output, whole
    QString fehler;   // start of standard error
};

void PrintTo(const Lauf& l, std::ostream* os) { *os << l.argumente.join(' ').toStdString(); }

class ProgrammAufruf : public ::testing::TestWithParam<Lauf> {};

// Each case starts the built program twice, once with Qt's offscreen platform and once with no
// display to be found, and expects the same answer both times. So these answers must not depend on
// a window system.
TEST_P(ProgrammAufruf, AnswersAsACommandLineProgram) {
    const Lauf& l = GetParam();
    for (const bool mitAnzeige : {true, false}) {
        QProcess programm;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        // All three are cleared first, since a value inherited from the tester's desktop would
        // give the second run a display after all.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) umgebung.remove(name);
        if (mitAnzeige) umgebung.insert("QT_QPA_PLATFORM", "offscreen");
        // Expected messages hold an umlaut and are decoded as UTF-8 below, so the tester's own
        // locale must not decide the encoding.
        umgebung.insert("LC_ALL", "C.UTF-8");
        programm.setProcessEnvironment(umgebung);
        programm.start(TARVOLIN_PROGRAMM, l.argumente);
        ASSERT_TRUE(programm.waitForFinished(20000)) << "the program did not end";
        EXPECT_EQ(programm.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(programm.exitCode(), l.ende) << (mitAnzeige ? "with" : "without") << " display";
        const QString aus = QString::fromUtf8(programm.readAllStandardOutput());
        const QString err = QString::fromUtf8(programm.readAllStandardError());
        // An empty expectation demands empty output; otherwise it is a prefix, so the help text
        // may go on after its first line.
        if (l.ausgabe.isEmpty()) EXPECT_EQ(aus, "");
        else EXPECT_TRUE(aus.startsWith(l.ausgabe)) << aus.toStdString();
        if (l.fehler.isEmpty()) {
            EXPECT_EQ(err, "");
        } else {
            EXPECT_TRUE(err.startsWith(l.fehler)) << err.toStdString();
            EXPECT_EQ(err.count('\n'), 1) << "one line: " << err.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Aufrufe, ProgrammAufruf,
    ::testing::Values(Lauf{{"--version"}, 0, "tarvolin 2.2\n", ""},
                      Lauf{{"--help"}, 0, "Aufruf: tarvolin [DATEI.tvn]\n", ""},
                      Lauf{{"a.tvn", "b.tvn"}, 2, "", "tarvolin: nur eine Datei kann geöffnet werden; Aufruf: "},
                      Lauf{{"--gibtsnicht"}, 2, "", "tarvolin: unbekannte Option '--gibtsnicht'; Aufruf: "}),
    [](const auto& info) { return "Fall" + std::to_string(info.index); });

// ---- Opening at start, by a drop, from the recent list ----

class DatensatzVomDesktop : public FensterTest {
protected:
    // Expected lists follow this order: the comment, two numbers whose quotient Edit5 / Edit4
    // appears in Panel2 (38 / 17 gives 2,235), then the mark and the red zone.
    QStringList texte() {
        QStringList t;
        for (QLineEdit* feld : {ui().Edit15, ui().Edit4, ui().Edit5, ui().EditMarke, ui().EditRotBereich})
            t << feld->text();
        return t;
    }
    // The main window as the program starts it with a file on its command line.
    void startenMit(const QString& datei) {
        // The window has to exist before HauptfensterStarten gets the file. Pending events are
        // worked off before returning, so callers see the state after opening. A failed ASSERT
        // here leaves this helper only; the calling test runs on.
        starten();
        HauptfensterStarten(form1(), datei);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form1()));
        QCoreApplication::processEvents();
    }
    // Works on a copy in the test's own folder, so fixtures stay untouched by saving, renaming or
    // removing. QFile::copy does not overwrite, so a name can be used once per test; a failed copy
    // is reported but the path is still returned.
    QString kopie(const QString& fixture, const QString& name) {
        const QString ziel = QDir(arbeitsordner.path()).filePath(name);
        EXPECT_TRUE(QFile::copy(Fixture(fixture), ziel));
        return ziel;
    }
    // A drag of these files onto the main window (or one of its controls): whether it was taken, and the drop.
    bool ziehen(const QList<QUrl>& adressen, bool ablegen, QWidget* ziel = nullptr) {
        if (!ziel) ziel = &form1();
        QMimeData daten;
        daten.setUrls(adressen);
        // The path also travels as plain text. A line edit accepts text drops, which is how a path
        // could end up typed into a field.
        daten.setText(adressen.isEmpty() ? QString() : adressen.front().toLocalFile());
        const QPoint mitte = ziel->rect().center();
        QDragEnterEvent betreten(mitte, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel, &betreten);
        // With ablegen false the drag ends here and nothing is dropped, so the answer is that of
        // the enter event.
        if (!ablegen) return betreten.isAccepted();
        QDropEvent fallen(QPointF(mitte), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        // The drop is sent even if the enter event was refused, so the drop handler has to decide
        // for itself. sendEvent delivers at once, so the events and daten may live on the stack.
        QApplication::sendEvent(ziel, &fallen);
        return fallen.isAccepted();
    }
    QList<QAction*> eintraege() {
        // Emitting the signal by hand does what opening the menu would, without a popup, so
        // entries filled at that moment are current.
        emit ui().Zuletzt1->aboutToShow();
        return ui().Zuletzt1->actions();
    }
};

// The fields in texte() order when no data set has been read; equality with this list shows that a
// refused or missing file changed nothing.
const QStringList kVorgabe{"-Kein Kommentar gefunden-", "17", "38", "7000", "11000"};

TEST_F(DatensatzVomDesktop, FileOnTheCommandLineOpensOnceTheWindowIsShown) {
    const QString datei = kopie("titel100.tvn", "titel100.tvn");
    startenMit(datei);
    EXPECT_EQ(ui().P_Datei->text(), "titel100.tvn");
    // The title has 70 + 30 = 100 digits and must come back uncut.
    EXPECT_EQ(texte(), (QStringList{"0123456789012345678901234567890123456789012345678901234567890123456789"
                                    "012345678901234567890123456789",
                                    "15", "45", "9000", "10000"}));
    EXPECT_EQ(ui().Panel2->text(), "3,000");  // 45 / 15: the data set was computed
    EXPECT_EQ(form1().Zuletzt->Dateien(), QStringList{datei});
}

TEST_F(DatensatzVomDesktop, MissingFileOnTheCommandLineSaysWhyAndKeepsTheDefaults) {
    startenMit(QDir(arbeitsordner.path()).filePath("fehlt.tvn"));
    EXPECT_EQ(desktop.nimmFehler(),
              QStringList{"Die Datei „fehlt.tvn“ lässt sich nicht öffnen: Datei nicht gefunden."});
    EXPECT_EQ(texte(), kVorgabe);
    EXPECT_EQ(ui().P_Datei->text(), "");
    EXPECT_TRUE(form1().Zuletzt->Dateien().isEmpty());
}

// 10000 and 10500 differ from the default 7000 and 11000, so they prove that the fallback was set
// while loading. 17 and 38 equal the defaults and prove nothing by themselves.
TEST_F(DatensatzVomDesktop, ShortFileOnTheCommandLineWarnsAndTakesTheFallbackSpeeds) {
    const QString datei = kopie("kurz184.tvn", "kurz.tvn");
    startenMit(datei);
    EXPECT_EQ(desktop.nimmMeldungen(), QStringList{kKurzeDatei});
    EXPECT_EQ(texte(), (QStringList{"-Kein Kommentar gefunden-", "17", "38", "10000", "10500"}));
}

TEST_F(DatensatzVomDesktop, DroppedDataSetOpensAndOtherFilesAreRefusedWithoutABox) {
    starten();
    form1().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form1()));
    const QString fremd = QDir(arbeitsordner.path()).filePath("notiz.txt");
    ASSERT_TRUE(Schreiben(fremd, "kein Datensatz"));
    const QString zwei = kopie("beispiel.tvn", "zwei.tvn");
    const QString tvn = kopie("titel100.tvn", "GROSS.TVN");

    // A foreign file is refused at entering and, separately, at the drop. The next two drops have
    // the right ending but bring a web address and a pair of files.
    EXPECT_FALSE(ziehen({QUrl::fromLocalFile(fremd)}, false));
    EXPECT_FALSE(ziehen({QUrl::fromLocalFile(fremd)}, true));
    EXPECT_FALSE(ziehen({QUrl("https://example.org/a.tvn")}, true));
    EXPECT_FALSE(ziehen({QUrl::fromLocalFile(tvn), QUrl::fromLocalFile(zwei)}, true));
    EXPECT_EQ(texte(), kVorgabe);
    EXPECT_EQ(ui().P_Datei->text(), "");

    EXPECT_TRUE(ziehen({QUrl::fromLocalFile(tvn)}, false));
    EXPECT_TRUE(ziehen({QUrl::fromLocalFile(tvn)}, true));
    EXPECT_EQ(ui().P_Datei->text(), "GROSS.TVN");
    EXPECT_EQ(texte()[1], "15");
    EXPECT_EQ(texte()[3], "9000");
}

// A data set dropped onto an input field opens as on the window, and the field keeps its text;
// a dropped text that is no data set stays the field's.
TEST_F(DatensatzVomDesktop, DataSetDroppedOntoAFieldOpensInsteadOfTypingItsPath) {
    starten();
    form1().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form1()));
    const QString tvn = kopie("titel100.tvn", "feld.tvn");
    for (QLineEdit* feld : {ui().Edit15, ui().Edit4, ui().Edit14}) {
        SCOPED_TRACE(feld->objectName().toStdString());
        ui().P_Datei->clear();
        EXPECT_TRUE(ziehen({QUrl::fromLocalFile(tvn)}, true, feld));
        EXPECT_EQ(ui().P_Datei->text(), "feld.tvn");
        // Edit15 and Edit4 get new values from the data set, so the check looks for the path and
        // not for an unchanged text.
        EXPECT_FALSE(feld->text().contains("feld.tvn")) << "the path was typed into the field";
    }
    EXPECT_EQ(texte()[1], "15");
    const QString fremd = QDir(arbeitsordner.path()).filePath("notiz.txt");
    ASSERT_TRUE(Schreiben(fremd, "kein Datensatz"));
    ui().P_Datei->clear();
    // The result is not checked, because the field itself may take the dropped text; what counts
    // is that no data set opens.
    ziehen({QUrl::fromLocalFile(fremd)}, true, ui().Edit15);
    EXPECT_EQ(ui().P_Datei->text(), "") << "another file opens nothing";
}

// The title names the open data set; the save dialog starts in its folder under its name.
TEST_F(DatensatzVomDesktop, TitleNamesTheDataSetAndSavingStartsBesideIt) {
    starten();
    EXPECT_EQ(form1().windowTitle(), "Tarvolin 2.2");
    // A queued nullopt answers the next file dialog as cancelled, so nothing is saved and the
    // suggested name can be looked at.
    desktop.dateiAntworten.push_back(std::nullopt);
    ui().Wertespeichern1->trigger();
    EXPECT_TRUE(desktop.letzterDialog.vorgabe.isEmpty()) << "no data set yet: the dialog's own start";

    const QString datei = kopie("beispiel.tvn", "beispiel.tvn");
    form1().DatensatzOeffnen(datei);
    EXPECT_EQ(form1().windowTitle(), QStringLiteral("beispiel.tvn – Tarvolin 2.2"));
    desktop.dateiAntworten.push_back(std::nullopt);
    ui().Wertespeichern1->trigger();
    EXPECT_EQ(desktop.letzterDialog.vorgabe, QFileInfo(datei).absoluteFilePath());

    const QString neu = QDir(arbeitsordner.path()).filePath("neu.tvn");
    desktop.dateiAntworten.push_back(neu);
    ui().Wertespeichern1->trigger();
    EXPECT_EQ(form1().windowTitle(), QStringLiteral("neu.tvn – Tarvolin 2.2"));
}

TEST_F(DatensatzVomDesktop, RecentListKeepsEightNewestFirstAcrossARestartBesideForeignKeys) {
    // A settings file of a first start with a key of someone else's in a section of its own and
    // one in the list's section.
    ASSERT_TRUE(Schreiben(datei("Tarvolin.ini"),
                          "[Program]\r\nInifile=Tarvolin\r\n[Fremd]\r\nSchluessel=bleibt\r\n"
                          "[Zuletzt geoeffnet]\r\nNotiz=auch\r\n"));
    starten();
    EXPECT_FALSE(ui().Zuletzt1->menuAction()->isEnabled()) << "an empty list has nothing to show";
    QStringList dateien;
    for (int i = 1; i <= 9; ++i) dateien << kopie("beispiel.tvn", QStringLiteral("d%1.tvn").arg(i));
    for (const QString& d : dateien) form1().DatensatzOeffnen(d);
    form1().DatensatzOeffnen(dateien[2]);  // again: moves to the front, not twice in the list
    desktop.dateiAntworten.push_back(QDir(arbeitsordner.path()).filePath("gespeichert.tvn"));
    ui().Wertespeichern1->trigger();
    ASSERT_TRUE(QFile::remove(dateien[8]));  // gone since: shown, but disabled

    // After nine openings the list holds d9 down to d2, d1 having dropped out. Opening d3 again
    // gives d3, d9, d8, d7, d6, d5, d4, d2. Saving puts gespeichert.tvn in front and pushes d2
    // out, which leaves these eight.
    const QStringList erwartet{QDir(arbeitsordner.path()).filePath("gespeichert.tvn"), dateien[2], dateien[8],
                               dateien[7], dateien[6], dateien[5], dateien[4], dateien[3]};
    EXPECT_EQ(form1().Zuletzt->Dateien(), erwartet);
    fenster.reset();  // quits: the settings are saved

    const QByteArray ini = Inhalt(datei("Tarvolin.ini"));
    // The foreign keys must survive byte for byte, with their line ends.
    EXPECT_TRUE(ini.contains("[Fremd]\r\nSchluessel=bleibt\r\n")) << ini.toStdString();
    EXPECT_TRUE(ini.contains("[Zuletzt geoeffnet]\r\nNotiz=auch\r\n")) << ini.toStdString();
    EXPECT_TRUE(ini.contains("[Hinterrad]\r\nFelge=17\r\n")) << ini.toStdString();

    starten();
    EXPECT_EQ(form1().Zuletzt->Dateien(), erwartet);
    const QList<QAction*> menue = eintraege();
    ASSERT_EQ(menue.size(), 10);  // eight files, a separator, "Liste leeren"
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(menue[i]->text(), QStringLiteral("&%1 %2").arg(i + 1).arg(erwartet[i]));
        // Entry 2 is d9.tvn, removed above: it keeps its place and number.
        EXPECT_EQ(menue[i]->isEnabled(), i != 2) << i;
    }
    EXPECT_TRUE(menue[8]->isSeparator());
    EXPECT_EQ(menue[9]->text(), "Liste &leeren");

    // A click on an entry opens it as "Öffnen..." does.
    menue[1]->trigger();
    EXPECT_EQ(ui().P_Datei->text(), "d3.tvn");
    EXPECT_EQ(form1().Zuletzt->Dateien().front(), dateien[2]);

    // The entries are fetched afresh; the last one is "Liste leeren". The restart then shows that
    // the empty list was saved too, while the foreign section stays.
    eintraege().back()->trigger();
    EXPECT_TRUE(form1().Zuletzt->Dateien().isEmpty());
    EXPECT_FALSE(ui().Zuletzt1->menuAction()->isEnabled());
    fenster.reset();
    starten();
    EXPECT_TRUE(form1().Zuletzt->Dateien().isEmpty());
    EXPECT_TRUE(Inhalt(datei("Tarvolin.ini")).contains("[Fremd]\r\nSchluessel=bleibt\r\n"));
}

// A name in an old single-byte encoding under a UTF-8 locale: it opens, shows readably and comes
// back in the recent list.
TEST_F(DatensatzVomDesktop, CommandLineNameThatIsNoUtf8Opens) {
    // The byte e4 is "ä" in Latin-1. In UTF-8 it opens a three-byte sequence, and the "n" after it
    // cannot continue one, so the name is not valid UTF-8. The escape ends at "n" because that is
    // no hex digit.
    const QByteArray roh = QFile::encodeName(arbeitsordner.path()) + "/l\xe4nder.tvn";
    ASSERT_TRUE(QFile::copy(Fixture("titel100.tvn"), arbeitsordner.path() + "/x.tvn"));
    // Copied under an ASCII name first, then renamed with raw bytes, since a QString path would go
    // through Qt's own encoding.
    ASSERT_EQ(std::rename(QFile::encodeName(arbeitsordner.path() + "/x.tvn").constData(), roh.constData()), 0);
    const char* argv[] = {"tarvolin", roh.constData()};
    QStringList argumente;
    argumente << plattform::AusSystemname(QByteArray(argv[1]));
    const Befehlszeile befehl = BefehlszeileLesen(argumente);
    startenMit(befehl.datei);
    EXPECT_EQ(ui().P_Datei->text(), QStringLiteral("länder.tvn"));
    EXPECT_EQ(desktop.nimmFehler(), QStringList{});
    EXPECT_EQ(texte()[1], "15") << "the data set was read";
    fenster.reset();
    starten();
    ASSERT_EQ(form1().Zuletzt->Dateien().size(), 1);
    EXPECT_EQ(plattform::AlsSystemname(form1().Zuletzt->Dateien().front()), roh);
    EXPECT_TRUE(eintraege().front()->isEnabled());
    EXPECT_EQ(eintraege().front()->text(), "&1 " + arbeitsordner.path() + QStringLiteral("/länder.tvn"));
    std::remove(roh.constData());  // the temporary folder's clean-up cannot name it
}

TEST_F(DatensatzVomDesktop, NameTheSettingsFileCannotHoldComesBackWhole) {
    // Letters outside Latin-1, a blank and a percent sign all have to survive the settings file;
    // an enabled entry shows that the name still leads to the file.
    const QString name = QDir(arbeitsordner.path()).filePath(QStringLiteral("Жига 50%.tvn"));
    ASSERT_TRUE(QFile::copy(Fixture("beispiel.tvn"), name));
    starten();
    form1().DatensatzOeffnen(name);
    fenster.reset();
    starten();
    EXPECT_EQ(form1().Zuletzt->Dateien(), QStringList{name});
    EXPECT_TRUE(eintraege().front()->isEnabled());
}

}  // namespace
}  // namespace tarvolin::test
