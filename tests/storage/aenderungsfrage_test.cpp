// Typed changes to a data set are not lost without a word: quitting, closing the window, opening
// or dropping another data set ask first, and only when the fields differ from the data set last
// opened or saved.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <optional>

#include "core/storage/datensatz.h"
#include "storage/zuletzt.h"
#include "support/fenster_test.h"

namespace tarvolin::test {
namespace {

using plattform::Antwort;

QString Fixture(const QString& name) { return QString(TARVOLIN_TEST_DATA) + "/datensatz/" + name; }

enum class Weg { Beenden, Schliessen, Oeffnen, Ablegen };

struct Fragefall {
    const char* name;
    Weg weg;
    std::function<void(Ui::TForm1&)> tippen;  // what the user does to the opened data set
    std::optional<Antwort> antwort;           // nothing: no question may come
    bool weiter;                              // the quit or the opening went ahead
    std::int32_t ritzelInDatei;               // "a.tvn" afterwards
    QString fehler = {};
};

void PrintTo(const Fragefall& f, std::ostream* os) { *os << f.name; }

class Aenderungsfrage : public FensterTest, public ::testing::WithParamInterface<Fragefall> {
protected:
    QString imArbeitsordner(const QString& name) { return QDir(arbeitsordner.path()).filePath(name); }

    // "&Beenden" in a message loop as the program runs it, the toolkit's own closing of the windows
    // included; true when it asked the application to end.
    bool beenden() {
        struct Endefilter : QObject {
            bool angefordert = false;
            bool eventFilter(QObject*, QEvent* ereignis) override {
                if (ereignis->type() == QEvent::Quit) angefordert = true;
                return false;
            }
        } filter;
        QObject kontext;
        qApp->installEventFilter(&filter);
        QTimer::singleShot(0, &kontext, [this] { ui().Beenden1->trigger(); });
        QTimer::singleShot(0, &kontext, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        qApp->removeEventFilter(&filter);
        return filter.angefordert;
    }
    bool ablegen(const QString& datei) {
        QMimeData daten;
        daten.setUrls({QUrl::fromLocalFile(datei)});
        const QPoint mitte = form1().rect().center();
        QDragEnterEvent betreten(mitte, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form1(), &betreten);
        QDropEvent fallen(QPointF(mitte), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form1(), &fallen);
        return fallen.isAccepted();
    }
};

TEST_P(Aenderungsfrage, AsksOnlyWhenTheDataSetChangedAndDoesWhatTheAnswerSays) {
    const Fragefall& fall = GetParam();
    const QString a = imArbeitsordner("a.tvn"), b = imArbeitsordner("b.tvn");
    ASSERT_TRUE(QFile::copy(Fixture("beispiel.tvn"), a));  // Ritzel 17
    ASSERT_TRUE(QFile::copy(Fixture("titel100.tvn"), b));  // Ritzel 15
    starten();
    form1().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form1()));
    form1().DatensatzOeffnen(a);
    fall.tippen(ui());
    desktop.nimmFehler();  // fields with a change event computed as they were typed into
    if (fall.antwort) desktop.frageAntworten.push_back(*fall.antwort);

    bool weiter = false;
    switch (fall.weg) {
        case Weg::Beenden:
            weiter = beenden();
            break;
        case Weg::Schliessen:
            weiter = form1().close();
            break;
        case Weg::Oeffnen:
            desktop.dateiAntworten.push_back(b);
            ui().Oeffnen->trigger();
            weiter = ui().P_Datei->text() == "b.tvn";
            break;
        case Weg::Ablegen:
            ablegen(b);
            weiter = ui().P_Datei->text() == "b.tvn";
            break;
    }
    EXPECT_EQ(desktop.fragen, fall.antwort ? QStringList{"Änderungen an „a.tvn“ speichern?"} : QStringList{});
    EXPECT_EQ(weiter, fall.weiter);
    EXPECT_EQ(desktop.nimmFehler(), fall.fehler.isEmpty() ? QStringList{} : QStringList{fall.fehler});
    EXPECT_EQ(DatensatzLesen(a.toStdString()).datensatz.Ritzel, fall.ritzelInDatei);
    if (fall.weg == Weg::Oeffnen || fall.weg == Weg::Ablegen) {
        EXPECT_EQ(ui().Edit4->text(), fall.weiter ? "15" : "16");
    }
}

void Ritzel16(Ui::TForm1& ui) { ui.Edit4->setText("16"); }

INSTANTIATE_TEST_SUITE_P(
    Wege, Aenderungsfrage,
    ::testing::Values(
        Fragefall{"BeendenUnveraendert", Weg::Beenden, [](Ui::TForm1&) {}, std::nullopt, true, 17},
        // Not part of the data set, or the same values in other words: nothing to ask.
        Fragefall{"BeendenNurSchlupf", Weg::Beenden, [](Ui::TForm1& ui) { ui.E_Schlupf->setText("5"); },
                  std::nullopt, true, 17},
        Fragefall{"BeendenGleicherWert", Weg::Beenden,
                  [](Ui::TForm1& ui) {
                      ui.Edit9->setText("1,50");
                      ui.Edit4->setText("16");
                      ui.Edit4->setText("17");
                  },
                  std::nullopt, true, 17},
        Fragefall{"BeendenSpeichern", Weg::Beenden, Ritzel16, Antwort::Speichern, true, 16},
        Fragefall{"BeendenVerwerfen", Weg::Beenden, Ritzel16, Antwort::Verwerfen, true, 17},
        Fragefall{"BeendenAbbrechen", Weg::Beenden, Ritzel16, Antwort::Abbrechen, false, 17},
        // A value the file cannot take: the save fails with its error, and the program stays.
        Fragefall{"BeendenSpeichernScheitert", Weg::Beenden, [](Ui::TForm1& ui) { ui.Edit1->setText("17,5"); },
                  Antwort::Speichern, false, 17, "'17,5' ist kein gültiger Integerwert"},
        Fragefall{"SchliessenUnveraendert", Weg::Schliessen, [](Ui::TForm1&) {}, std::nullopt, true, 17},
        Fragefall{"SchliessenSpeichern", Weg::Schliessen, Ritzel16, Antwort::Speichern, true, 16},
        Fragefall{"SchliessenAbbrechen", Weg::Schliessen, Ritzel16, Antwort::Abbrechen, false, 17},
        Fragefall{"OeffnenUnveraendert", Weg::Oeffnen, [](Ui::TForm1&) {}, std::nullopt, true, 17},
        Fragefall{"OeffnenSpeichern", Weg::Oeffnen, Ritzel16, Antwort::Speichern, true, 16},
        Fragefall{"OeffnenVerwerfen", Weg::Oeffnen, Ritzel16, Antwort::Verwerfen, true, 17},
        Fragefall{"OeffnenAbbrechen", Weg::Oeffnen, Ritzel16, Antwort::Abbrechen, false, 17},
        Fragefall{"AblegenSpeichern", Weg::Ablegen, Ritzel16, Antwort::Speichern, true, 16},
        Fragefall{"AblegenAbbrechen", Weg::Ablegen, Ritzel16, Antwort::Abbrechen, false, 17}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Aenderungsfrage, NothingOpenedAsksNothingAndASavedDataSetIsTheNewMeasure) {
    starten();
    ui().Edit4->setText("16");
    EXPECT_TRUE(form1().AenderungenKlaeren());  // no question: the script has no answer for one
    const QString c = imArbeitsordner("c.tvn");
    desktop.dateiAntworten.push_back(c);
    ui().Wertespeichern1->trigger();
    EXPECT_TRUE(form1().AenderungenKlaeren());
    ui().Edit15->setText("Neuer Titel");
    desktop.frageAntworten.push_back(Antwort::Speichern);
    EXPECT_TRUE(form1().AenderungenKlaeren());
    EXPECT_EQ(desktop.fragen, QStringList{"Änderungen an „c.tvn“ speichern?"});
    EXPECT_EQ(DatensatzLesen(c.toStdString()).datensatz.Name, "Neuer Titel");
    EXPECT_TRUE(form1().AenderungenKlaeren());
}

// A save that fails (a folder that takes no files, a full disk, a stick pulled out) writes
// nothing: the window goes on naming the file it had, and the typed values stay unsaved.
TEST_F(Aenderungsfrage, AFailedSaveKeepsTheOldNameAndQuittingAsksAboutTheChanges) {
    const QString a = imArbeitsordner("a.tvn");
    ASSERT_TRUE(QFile::copy(Fixture("beispiel.tvn"), a));
    starten();
    form1().DatensatzOeffnen(a);
    ui().Edit4->setText("16");
    desktop.nimmFehler();
    const QString titel = form1().windowTitle();
    desktop.dateiAntworten.push_back(QStringLiteral("/proc/neu.tvn"));
    ui().Wertespeichern1->trigger();
    EXPECT_EQ(desktop.nimmFehler(),
              QStringList{"„neu.tvn“ konnte nicht gespeichert werden: Ordner nimmt keine neuen Dateien an"});
    EXPECT_EQ(form1().windowTitle(), titel);
    EXPECT_EQ(ui().P_Datei->text(), "a.tvn");
    EXPECT_FALSE(form1().Zuletzt->Dateien().contains(QStringLiteral("/proc/neu.tvn")));

    desktop.frageAntworten.push_back(Antwort::Abbrechen);
    EXPECT_FALSE(beenden());
    EXPECT_EQ(desktop.fragen, QStringList{"Änderungen an „a.tvn“ speichern?"});
    EXPECT_EQ(DatensatzLesen(a.toStdString()).datensatz.Ritzel, 17);
}

TEST_F(Aenderungsfrage, AFailedFirstSaveMakesQuittingAskAndSavingPicksTheFile) {
    starten();
    const QString titel = form1().windowTitle();
    ui().Edit4->setText("16");
    desktop.nimmFehler();
    desktop.dateiAntworten.push_back(QStringLiteral("/proc/neu.tvn"));
    ui().Wertespeichern1->trigger();
    EXPECT_EQ(desktop.nimmFehler(),
              QStringList{"„neu.tvn“ konnte nicht gespeichert werden: Ordner nimmt keine neuen Dateien an"});
    EXPECT_EQ(form1().windowTitle(), titel);
    EXPECT_EQ(form1().DateiPfad, "");

    // "Speichern", then the dialog cancelled: the program stays.
    desktop.frageAntworten.push_back(Antwort::Speichern);
    desktop.dateiAntworten.push_back(std::nullopt);
    EXPECT_FALSE(beenden());
    EXPECT_EQ(desktop.fragen, QStringList{"Änderungen an „neu.tvn“ speichern?"});
    EXPECT_EQ(desktop.letzterDialog.titel, "Werte speichern ...");
    EXPECT_EQ(desktop.letzterDialog.vorgabe, "/proc/neu.tvn");

    // "Speichern" into a file that can be written: saved, and the program ends.
    const QString c = imArbeitsordner("c.tvn");
    desktop.frageAntworten.push_back(Antwort::Speichern);
    desktop.dateiAntworten.push_back(c);
    EXPECT_TRUE(beenden());
    EXPECT_EQ(DatensatzLesen(c.toStdString()).datensatz.Ritzel, 16);
}

}  // namespace
}  // namespace tarvolin::test
