// The riding-performance window: opened from the "&Tools" menu beside the main window, a curve
// typed or imported, the results as the user reads them, following the main window's set-up as
// the user types there, the settings file, export and the printed page.
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QTest>

#include "fahrleistung/fahrleistung.h"
#include "platform/drucker.h"
#include "support/fenster_test.h"
#include "support/pdf_seite.h"
#include "support/pixel.h"
#include "chain/zirkola.h"
#include "finder/ritzelsuche.h"
#include "ui_fahrleistung.h"
#include "ui_ritzelsuche.h"
#include "ui_zirkola.h"

namespace tarvolin::test {
namespace {

QString Fixture(const QString& name) { return QString(TARVOLIN_TEST_DATA) + "/fahrleistung/" + name; }

class FahrleistungFenster : public FensterTest {
protected:
    TFahrleistung& fahrleistung() { return *fenster->Fahrleistung; }
    Ui::TFahrleistung& f() { return *fenster->Fahrleistung->ui; }

    void zeigen() {
        ui().Fahrleistung1->trigger();
        ASSERT_TRUE(fahrleistung().isVisible());
        EXPECT_FALSE(fahrleistung().isModal());
    }
    // A cell as typing leaves it: the text committed into the cell.
    void tippen(int zeile, int spalte, const QString& text) {
        QTableWidget* t = f().T_Kurve;
        while (t->rowCount() <= zeile) QTest::mouseClick(f().B_ZeileNeu, Qt::LeftButton);
        if (!t->item(zeile, spalte)) t->setItem(zeile, spalte, new QTableWidgetItem);
        t->item(zeile, spalte)->setText(text);
    }
    void feldTippen(QLineEdit* feld, const QString& text) {
        feld->selectAll();
        if (text.isEmpty()) QTest::keyClick(feld, Qt::Key_Delete);
        else QTest::keyClicks(feld, text);
    }
    // The result shown under its caption, found by its accessible name as a screen reader finds it.
    QString ergebnis(const QString& titel) {
        for (QLabel* l : fahrleistung().findChildren<QLabel*>())
            if (l->accessibleName() == titel && l->frameShape() == QFrame::Panel) {
                // a screen reader hears caption and value as the main window's results: "caption: value"
                EXPECT_EQ(QAccessible::queryAccessibleInterface(l)->text(QAccessible::Name), titel + ": " + l->text());
                return l->text();
            }
        ADD_FAILURE() << "no result named " << titel.toStdString();
        return {};
    }
    QString zelle(int z, int s) {
        const QTableWidgetItem* i = f().T_Kurve->item(z, s);
        return i ? i->text() : QString();
    }
};

TEST_F(FahrleistungFenster, TheToolsMenuOpensItBesideTheMainWindowAfterTheSprocketFinder) {
    starten();
    const QList<QAction*> aktionen = ui().Tools1->actions();
    const qsizetype ritzel = aktionen.indexOf(ui().Ritzelsuche1);
    ASSERT_GE(ritzel, 0);
    ASSERT_LT(ritzel + 1, aktionen.size());
    EXPECT_EQ(aktionen[ritzel + 1], ui().Fahrleistung1);
    EXPECT_EQ(ui().Fahrleistung1->text(), "&Fahrleistung...");
    zeigen();
    EXPECT_EQ(fahrleistung().windowTitle(), "Fahrleistung");
}

TEST_F(FahrleistungFenster, WithoutACurveEveryResultIsADashAndTheReasonStandsInTheWindow) {
    starten();
    zeigen();
    for (const char* titel : {"Höchstgeschwindigkeit (km/h)", "im Gang", "bei U/min", "0–100 km/h (s)",
                              "0–200 km/h (s)", "400 m aus dem Stand (s)", "Gerade: Zeit (s)",
                              "Gerade: Endgeschwindigkeit (km/h)"})
        EXPECT_EQ(ergebnis(QString::fromUtf8(titel)), QStringLiteral("–")) << titel;
    EXPECT_EQ(f().L_Kurvenmeldung->text(),
              "Tragen Sie die Motorkurve ein (mindestens zwei Punkte) oder importieren Sie sie.");
}

// A flat 300 Nm from 3000 to 12000 U/min pulls every gear to the red zone (11000): the top speed
// is the main window's own top speed in sixth. Built-in set-up: 17" 190/50 = 1953 mm, 17/38,
// 1,84, sixth 1,00 -> 4,113; 11000 / 4,113 x 1953 x 0,06 x 0,97 = 304,0 -> 304 km/h.
// With a 34 rear sprocket: 34 / 17 x 1,84 = 3,680; 11000 / 3,68 x 1953 x 0,06 x 0,97 = 339,8 -> 340.
TEST_F(FahrleistungFenster, ATypedCurveGivesResultsThatFollowASprocketTypedInTheMainWindow) {
    starten();
    zeigen();
    tippen(0, 0, "3000");
    tippen(0, 1, "300");
    tippen(1, 0, "12000");
    tippen(1, 1, "300");
    EXPECT_EQ(f().L_Kurvenmeldung->text(), "");
    EXPECT_EQ(ergebnis("Höchstgeschwindigkeit (km/h)"), "304");
    EXPECT_EQ(ergebnis("Höchstgeschwindigkeit (km/h)"), ui().P_Vmax6->text());
    EXPECT_EQ(ergebnis("im Gang"), "6");
    EXPECT_EQ(ergebnis("bei U/min"), "11000");
    EXPECT_EQ(f().L_Begrenzung->text(), "begrenzt durch Drehzahl");
    EXPECT_EQ(f().T_Schalt->rowCount(), 5);
    // far more thrust than resistance at the red zone: the gearing is too short for the top speed
    EXPECT_TRUE(f().L_Hinweis->text().startsWith("Die Übersetzung ist für die Höchstgeschwindigkeit zu kurz"))
        << f().L_Hinweis->text().toStdString();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(f().L_Hinweis)->text(QAccessible::Name),
              "Hinweis zur Übersetzung: " + f().L_Hinweis->text());
    const QString vorher100 = ergebnis("0–100 km/h (s)");
    EXPECT_TRUE(QRegularExpression("^\\d+,\\d\\d$").match(vorher100).hasMatch()) << vorher100.toStdString();

    // typed in the main window, without its recomputation and without reopening this window
    ui().Edit5->selectAll();
    QTest::keyClicks(ui().Edit5, "34");
    EXPECT_EQ(ergebnis("Höchstgeschwindigkeit (km/h)"), "340");
    EXPECT_NE(ergebnis("0–100 km/h (s)"), vorher100);
    QTest::mouseClick(ui().B_Berechnen, Qt::LeftButton);
    EXPECT_EQ(ergebnis("Höchstgeschwindigkeit (km/h)"), ui().P_Vmax6->text());
}

// kW = Nm x U/min / 9549,3: 40 x 3000 / 9549,3 = 12,57; typed 60 kW at 8000: 60 x 9549,3 / 8000 = 71,62 Nm.
TEST_F(FahrleistungFenster, ThePowerColumnFollowsTheTorqueAndDrivesItWhenTyped) {
    starten();
    zeigen();
    tippen(0, 0, "3000");
    tippen(0, 1, "40");
    EXPECT_EQ(zelle(0, 2), "12,57");
    tippen(1, 0, "8000");
    tippen(1, 2, "60");
    EXPECT_EQ(zelle(1, 1), "71,62");
    EXPECT_NE(ergebnis("Höchstgeschwindigkeit (km/h)"), QStringLiteral("–"));
}

TEST_F(FahrleistungFenster, ABadCellGetsItsReasonInTheWindowAndNoBox) {
    starten();
    zeigen();
    tippen(0, 0, "3000");
    tippen(0, 1, "4o");
    tippen(1, 0, "9000");
    tippen(1, 1, "50");
    EXPECT_EQ(f().L_Kurvenmeldung->text(), "Zeile 1, Nm: '4o' ist keine Zahl.");
    EXPECT_EQ(f().T_Kurve->item(0, 1)->toolTip(), "'4o' ist keine Zahl");
    EXPECT_EQ(ergebnis("0–100 km/h (s)"), QStringLiteral("–"));
    tippen(0, 1, "40");
    EXPECT_EQ(f().L_Kurvenmeldung->text(), "");
    EXPECT_NE(ergebnis("0–100 km/h (s)"), QStringLiteral("–"));
    // falling engine speeds: the reason, until the rows are sorted
    tippen(2, 0, "5000");
    tippen(2, 1, "45");
    EXPECT_EQ(f().L_Kurvenmeldung->text(), "Punkt 3: die Drehzahlen müssen von Punkt zu Punkt steigen.");
    QTest::mouseClick(f().B_Sortieren, Qt::LeftButton);
    EXPECT_EQ(zelle(1, 0), "5000");
    EXPECT_EQ(f().L_Kurvenmeldung->text(), "");
    // a bad vehicle field
    feldTippen(f().E_Masse, "viel");
    EXPECT_EQ(f().L_Feldmeldung->text(), "Masse mit Fahrer (kg): 'viel' ist keine Zahl.");
    EXPECT_EQ(ergebnis("Höchstgeschwindigkeit (km/h)"), QStringLiteral("–"));
    feldTippen(f().E_Masse, "5");
    EXPECT_EQ(f().L_Feldmeldung->text(), "Masse mit Fahrer (kg): erlaubt sind 30 bis 2000.");
}

TEST_F(FahrleistungFenster, RowsAreAddedAndRemovedAndTheResultsFollow) {
    starten();
    zeigen();
    tippen(0, 0, "3000");
    tippen(0, 1, "40");
    tippen(1, 0, "9000");
    tippen(1, 1, "50");
    tippen(2, 0, "11000");
    tippen(2, 1, "45");
    const QString mitDrei = ergebnis("400 m aus dem Stand (s)");
    f().T_Kurve->setCurrentCell(2, 0);
    QTest::mouseClick(f().B_ZeileWeg, Qt::LeftButton);
    EXPECT_EQ(f().T_Kurve->rowCount(), 2);
    EXPECT_EQ(zelle(1, 0), "9000");
    EXPECT_NE(ergebnis("400 m aus dem Stand (s)"), mitDrei);
    // a new row stays out of the curve until it is filled
    QTest::mouseClick(f().B_ZeileNeu, Qt::LeftButton);
    EXPECT_EQ(f().T_Kurve->rowCount(), 3);
    EXPECT_EQ(f().L_Kurvenmeldung->text(), "");
}

// The help states the model: thrust, speed, resistance, motion and its integration, shifting.
TEST_F(FahrleistungFenster, HelpStatesTheModel) {
    starten();
    zeigen();
    QTest::mouseClick(f().B_Hilfe, Qt::LeftButton);
    // in the help window, which scrolls, at the window's topic
    ASSERT_EQ(desktop.modalGezeigt, QStringList{"Hilfe und Hinweise"});
    const QStringList meldungen{hilfethema()};
    for (const char* teil : {"F = M(n) · i_k · η / r", "der Schlupf zählt nur im 4. bis 6. Gang",
                             "F_R = m · g · c_R + ½ · ρ · cw·A · v²", "Runge-Kutta", "schleift die Kupplung",
                             "Während der Schaltzeit wirkt keine Zugkraft", "begrenzt durch Drehzahl oder durch Leistung"})
        EXPECT_TRUE(meldungen[0].contains(QString::fromUtf8(teil))) << teil;
}

TEST_F(FahrleistungFenster, ImportReadsADynoFileAndABadFileIsRefusedNamingTheLine) {
    starten();
    zeigen();
    desktop.dateiAntworten.push_back(Fixture("hp_lbft_tab.csv"));
    QTest::mouseClick(f().B_Importieren, Qt::LeftButton);
    ASSERT_EQ(f().T_Kurve->rowCount(), 3);
    EXPECT_EQ(zelle(0, 0), "5000");
    EXPECT_EQ(zelle(0, 1), "54,23");  // 40 lb-ft
    EXPECT_NE(ergebnis("Höchstgeschwindigkeit (km/h)"), QStringLiteral("–"));

    desktop.dateiAntworten.push_back(Fixture("zu_wenige_punkte.csv"));
    QTest::mouseClick(f().B_Importieren, Qt::LeftButton);
    EXPECT_EQ(desktop.nimmMeldungen(),
              QStringList{"zu_wenige_punkte.csv: Zeile 3: '' ist keine Zahl. Die Datei ergibt weniger als zwei "
                          "gültige Punkte."});
    EXPECT_EQ(f().T_Kurve->rowCount(), 3);  // the table as it was
}

TEST_F(FahrleistungFenster, ExportWritesRpmAndNmWithTheUsersSeparator) {
    starten();
    zeigen();
    tippen(0, 0, "3000");
    tippen(0, 1, "40,5");
    tippen(1, 0, "9000");
    tippen(1, 1, "55");
    desktop.dateiAntworten.push_back(datei("kurve.csv"));
    QTest::mouseClick(f().B_Exportieren, Qt::LeftButton);
    QFile kurve(datei("kurve.csv"));
    ASSERT_TRUE(kurve.open(QIODevice::ReadOnly));
    EXPECT_EQ(kurve.readAll(), QByteArray("U/min;Nm\n3000;40,5\n9000;55\n"));
}

TEST_F(FahrleistungFenster, ClosingStoresTheSettingsAndTheNextStartReadsThem) {
    starten();
    zeigen();
    tippen(0, 0, "3000");
    tippen(0, 1, "40,5");
    tippen(1, 0, "9000");
    tippen(1, 1, "55");
    f().RB_Hinterrad->setChecked(true);
    feldTippen(f().E_Masse, "212,5");
    feldTippen(f().E_Traktion, "1,1");
    QTest::mouseClick(f().B_Schliessen, Qt::LeftButton);
    EXPECT_FALSE(fahrleistung().isVisible());
    QFile ini(datei("fahrleistung.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    for (const char* zeile : {"[Fahrzeug]", "Masse=212,5", "Traktion=1,1", "[Strecke]", "Laenge=800",
                              "[Motorkurve]", "Bezug=Hinterrad", "Punkt1=3000;40,5", "Punkt2=9000;55"})
        EXPECT_TRUE(text.contains(zeile)) << zeile;

    fenster.reset();
    starten();
    zeigen();
    EXPECT_EQ(f().E_Masse->text(), "212,5");
    EXPECT_EQ(f().E_Traktion->text(), "1,1");
    EXPECT_TRUE(f().RB_Hinterrad->isChecked());
    EXPECT_EQ(zelle(0, 1), "40,5");
    EXPECT_EQ(zelle(1, 0), "9000");
}

TEST_F(FahrleistungFenster, BadValuesInTheSettingsFileGiveTheDefaultsWithoutABox) {
    QFile ini(datei("fahrleistung.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Fahrzeug]\r\nMasse=schwer\r\nCwA=9\r\n[Strecke]\r\nEinfahrt=-5\r\n[Motorkurve]\r\nPunkt1=x;y\r\n");
    ini.close();
    starten();
    zeigen();
    EXPECT_EQ(f().E_Masse->text(), "250");
    EXPECT_EQ(f().E_CwA->text(), "0,35");
    EXPECT_EQ(f().E_Einfahrt->text(), "60");
    EXPECT_EQ(f().T_Kurve->rowCount(), 0);
    EXPECT_TRUE(desktop.meldungen.isEmpty());
    EXPECT_TRUE(desktop.fehler.isEmpty());
}

struct Unbrauchbar {
    const char* zeile;  // as the file holds it
    const char* grund;
};

void PrintTo(const Unbrauchbar& u, std::ostream* os) { *os << u.zeile; }

class FahrleistungUnbrauchbar : public FahrleistungFenster, public ::testing::WithParamInterface<Unbrauchbar> {};

// Opening and closing the window changes no stored value it could not use; the note names it,
// and typing into its field replaces it.
TEST_P(FahrleistungUnbrauchbar, TheStoredTextStaysUntilTheFieldChangesAndIsNamed) {
    const QByteArray inhalt = QByteArray("[Fahrzeug]\r\n") + GetParam().zeile + "\r\nCwA=0,4\r\n";
    {
        QFile ini(datei("fahrleistung.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(inhalt);
    }
    const QString hinweis = QStringLiteral("In „fahrleistung.ini“ nicht verwendbar: %1 (%2). "
                                           "Der Eintrag bleibt, bis das Feld geändert wird.")
                                .arg(QString::fromUtf8(GetParam().zeile), QString::fromUtf8(GetParam().grund));
    const auto zeile = [&] {
        QFile ini(datei("fahrleistung.ini"));
        if (!ini.open(QIODevice::ReadOnly)) return QByteArray();
        for (const QByteArray& z : ini.readAll().split('\n'))
            if (z.startsWith("Masse=")) return z.trimmed();
        return QByteArray();
    };
    starten();
    zeigen();
    EXPECT_EQ(f().E_Masse->text(), "250");
    EXPECT_EQ(f().L_Feldmeldung->text(), hinweis);
    feldTippen(f().E_CwA, "0,38");
    EXPECT_EQ(f().L_Feldmeldung->text(), hinweis);
    QTest::mouseClick(f().B_Schliessen, Qt::LeftButton);
    EXPECT_EQ(zeile(), QByteArray(GetParam().zeile));
    EXPECT_TRUE(desktop.meldungen.isEmpty());

    zeigen();
    EXPECT_EQ(f().L_Feldmeldung->text(), hinweis);
    feldTippen(f().E_Masse, "230");
    EXPECT_EQ(f().L_Feldmeldung->text(), "");
    QTest::mouseClick(f().B_Schliessen, Qt::LeftButton);
    EXPECT_EQ(zeile(), "Masse=230");
}

INSTANTIATE_TEST_SUITE_P(Werte, FahrleistungUnbrauchbar,
                         ::testing::Values(Unbrauchbar{"Masse=280 kg", "keine Zahl"},
                                           Unbrauchbar{"Masse=2500", "erlaubt sind 30 bis 2000"}),
                         [](const auto& info) { return "Fall" + std::to_string(info.index); });

TEST_F(FahrleistungFenster, ThePrintedPageShowsInputsResultsAndTable) {
    starten();
    zeigen();
    tippen(0, 0, "3000");
    tippen(0, 1, "300");
    tippen(1, 0, "12000");
    tippen(1, 1, "300");
    const QString pdf = datei("fahrleistung.pdf");
    const plattform::Druckerwahl wahl = plattform::PdfDrucker(pdf, 300);
    const QPoint rand = wahl.drucker->pageLayout().paintRectPixels(300).topLeft();
    desktop.druckAntworten.push_back(wahl);
    QTest::mouseClick(f().B_Drucken, Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(pdf));
    const auto seite = PdfTextLesen(pdf);
    ASSERT_TRUE(seite);
    EXPECT_EQ(seite->seiten, 1);
    const TextOrt erwartet[] = {
        {"15.12.2026", {200, 300}},
        {"Masse mit Fahrer: 250 kg", {200, 480}},
        {"Höchstgeschwindigkeit (km/h):", {1250, 480}},
        {"304", {2050, 480}},
        {"U/min danach", {1050, 2250}},
    };
    TexteAnIhrenOrten(*seite, rand, erwartet);
}

// The chart "Zugkraft" in the gear colours: first gear aqua, sixth red.
TEST_F(FahrleistungFenster, TheChartShowsEveryGearInTheMainChartsColours) {
    starten();
    zeigen();
    tippen(0, 0, "3000");
    tippen(0, 1, "300");
    tippen(1, 0, "12000");
    tippen(1, 1, "300");
    const QImage& bild = f().PaintBox1->Bild();
    EXPECT_GT(Anzahl(bild, bild.rect(), qRgb(0, 255, 255)), 20);
    EXPECT_GT(Anzahl(bild, bild.rect(), qRgb(255, 0, 0)), 20);
    EXPECT_GT(Anzahl(bild, bild.rect(), qRgb(0, 0, 255)), 20);  // the resistance
}

// Beside it torque (red) and power (blue) over engine speed, from the curve alone; an unusable
// curve leaves it empty.
TEST_F(FahrleistungFenster, TheCurveChartShowsTorqueAndPower) {
    starten();
    zeigen();
    tippen(0, 0, "3000");
    tippen(0, 1, "60");
    tippen(1, 0, "12000");
    tippen(1, 1, "50");
    const QImage& bild = f().PB_Motorkurve->Bild();
    EXPECT_GT(Anzahl(bild, bild.rect(), qRgb(255, 0, 0)), 100);
    EXPECT_GT(Anzahl(bild, bild.rect(), qRgb(0, 0, 255)), 100);
    tippen(1, 1, "viel");
    EXPECT_EQ(Anzahl(f().PB_Motorkurve->Bild(), f().PB_Motorkurve->Bild().rect(), qRgb(255, 0, 0)), 0);
}

// On a screen of device pixel ratio 2 (ctest: ui_tests_verhaeltnis2) the chart has twice the pixels.
class FahrleistungVerhaeltnis2 : public FahrleistungFenster {
protected:
    void SetUp() override {
        FahrleistungFenster::SetUp();
        if (qApp->devicePixelRatio() != 2.0) GTEST_SKIP() << "runs under QT_SCALE_FACTOR=2";
    }
};

TEST_F(FahrleistungVerhaeltnis2, TheChartIsDrawnAtTheDevicePixelRatio) {
    starten();
    zeigen();
    tippen(0, 0, "3000");
    tippen(0, 1, "300");
    tippen(1, 0, "12000");
    tippen(1, 1, "300");
    const QImage& bild = f().PaintBox1->Bild();
    EXPECT_EQ(bild.size(), 2 * f().PaintBox1->size());
    EXPECT_EQ(bild.devicePixelRatio(), 2.0);
    EXPECT_GT(Anzahl(bild, bild.rect(), qRgb(0, 255, 255)), 40);
}

TEST_F(FahrleistungFenster, ARearWheelCurveDisablesTheEfficiencyWithANote) {
    starten();
    zeigen();
    tippen(0, 0, "3000");
    tippen(0, 1, "300");
    tippen(1, 0, "12000");
    tippen(1, 1, "300");
    EXPECT_TRUE(f().E_Wirkungsgrad->isEnabled());
    f().RB_Hinterrad->setChecked(true);
    EXPECT_FALSE(f().E_Wirkungsgrad->isEnabled());
    EXPECT_TRUE(f().E_Wirkungsgrad->toolTip().startsWith("Nicht verwendet")) << f().E_Wirkungsgrad->toolTip().toStdString();
    EXPECT_EQ(f().L_Wirkungsgrad->text(), "Wirkungsgrad (%): entfällt");
    // an unused field does not stop the computation
    f().E_Wirkungsgrad->setText("x");
    EXPECT_NE(ergebnis("Höchstgeschwindigkeit (km/h)"), QStringLiteral("–"));
    f().RB_Kurbelwelle->setChecked(true);
    EXPECT_TRUE(f().E_Wirkungsgrad->isEnabled());
    EXPECT_EQ(ergebnis("Höchstgeschwindigkeit (km/h)"), QStringLiteral("–"));
}

TEST_F(FahrleistungFenster, StartEngineSpeedAndSpeedLimiterAreTypedAndStored) {
    starten();
    zeigen();
    tippen(0, 0, "3000");
    tippen(0, 1, "100");
    tippen(1, 0, "12000");
    tippen(1, 1, "300");
    ASSERT_EQ(ergebnis("Höchstgeschwindigkeit (km/h)"), "304");
    feldTippen(f().E_Tempobegrenzer, "299");
    EXPECT_EQ(ergebnis("Höchstgeschwindigkeit (km/h)"), "299");
    EXPECT_EQ(f().L_Begrenzung->text(), "begrenzt durch den Tempobegrenzer");
    const QString vorher = ergebnis("0–100 km/h (s)");
    feldTippen(f().E_Startdrehzahl, "13000");
    EXPECT_EQ(f().L_Hinweis->text(),
              "Die Startdrehzahl muss von 3000 bis unter 11000 U/min reichen (Motorkurve und Drehzahlgrenze).");
    feldTippen(f().E_Startdrehzahl, "6000");
    EXPECT_NE(ergebnis("0–100 km/h (s)"), vorher);
    QTest::mouseClick(f().B_Schliessen, Qt::LeftButton);
    QFile ini(datei("fahrleistung.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    EXPECT_TRUE(text.contains("Startdrehzahl=6000")) << text.toStdString();
    EXPECT_TRUE(text.contains("Tempobegrenzer=299")) << text.toStdString();
}

TEST_F(FahrleistungFenster, ACurveWithoutTorqueSaysWhyThereAreNoResults) {
    starten();
    zeigen();
    tippen(0, 0, "3000");
    tippen(0, 1, "0");
    tippen(1, 0, "12000");
    tippen(1, 1, "0");
    EXPECT_EQ(ergebnis("Höchstgeschwindigkeit (km/h)"), QStringLiteral("–"));
    EXPECT_EQ(f().L_Hinweis->text(), "Die Motorkurve gibt kein Drehmoment: ohne Zugkraft ist nichts zu berechnen.");
}

// The import never cuts a file and never quotes more than an excerpt: a file one byte past the
// limit is refused with its size; a 1 MiB field among 300 bad lines gives one short note.
TEST_F(FahrleistungFenster, ImportRefusesAFileTooLargeAndSummarisesBadLines) {
    starten();
    zeigen();
    QFile gross(datei("gross.csv"));
    ASSERT_TRUE(gross.open(QIODevice::WriteOnly));
    QByteArray inhalt("U/min;Nm\n");
    while (inhalt.size() <= 8 * 1024 * 1024) inhalt += "10000;55,5\n";
    inhalt.truncate(8 * 1024 * 1024 + 1);
    gross.write(inhalt);
    gross.close();
    desktop.dateiAntworten.push_back(datei("gross.csv"));
    QTest::mouseClick(f().B_Importieren, Qt::LeftButton);
    EXPECT_EQ(desktop.nimmMeldungen(), QStringList{"gross.csv: Die Datei ist zu groß: 8.388.609 Bytes; gelesen werden "
                                                   "höchstens 8.388.608 Bytes (8 MiB)."});
    EXPECT_EQ(f().T_Kurve->rowCount(), 0);

    QFile schlecht(datei("schlecht.csv"));
    ASSERT_TRUE(schlecht.open(QIODevice::WriteOnly));
    schlecht.write("U/min;Nm\n4000;40\n5000;" + QByteArray(1 << 20, 'x') + "\n8000;50\n");
    for (int i = 0; i < 300; ++i) schlecht.write("x;y\n");
    schlecht.close();
    desktop.dateiAntworten.push_back(datei("schlecht.csv"));
    QTest::mouseClick(f().B_Importieren, Qt::LeftButton);
    EXPECT_EQ(f().T_Kurve->rowCount(), 2);
    EXPECT_EQ(f().L_Kurvenmeldung->text(), "Gelesen: Drehzahl (U/min), Drehmoment (Nm), ganze Zahlen 301 Zeilen "
                                           "übergangen, erste: Zeile 3: '" + QString(40, 'x') + "…' ist keine Zahl.");
}

// A dyno file measured at the wheel sets "gemessen an" and says what was read; the line stays
// until the curve is edited. A file with numbers no engine gives is refused by name.
TEST_F(FahrleistungFenster, ImportSaysWhatItReadAndTakesTheWheelFromTheHeader) {
    starten();
    zeigen();
    ASSERT_TRUE(f().RB_Kurbelwelle->isChecked());
    QFile rad(datei("rad.csv"));
    ASSERT_TRUE(rad.open(QIODevice::WriteOnly));
    rad.write("RPM;Wheel Torque (lb-ft);WHP\n5000;40.0;38.1\n7500;50.0;71.4\n10000;45.0;85.7\n");
    rad.close();
    desktop.dateiAntworten.push_back(datei("rad.csv"));
    QTest::mouseClick(f().B_Importieren, Qt::LeftButton);
    EXPECT_TRUE(desktop.nimmMeldungen().isEmpty());
    ASSERT_EQ(f().T_Kurve->rowCount(), 3);
    EXPECT_EQ(zelle(0, 1), "54,23");  // 40 lb-ft
    EXPECT_TRUE(f().RB_Hinterrad->isChecked());
    EXPECT_FALSE(f().E_Wirkungsgrad->isEnabled());
    const QString gelesen = "Gelesen: Drehzahl (U/min), Drehmoment (lb-ft), Leistung (hp), am Hinterrad, Dezimalpunkt "
                            "Die Spalte „Wheel Torque (lb-ft)“ nennt das Hinterrad: „gemessen an“ steht auf Hinterrad.";
    EXPECT_EQ(f().L_Kurvenmeldung->text(), gelesen);
    feldTippen(f().E_Masse, "251");
    EXPECT_EQ(f().L_Kurvenmeldung->text(), gelesen) << "a vehicle value leaves it";
    f().T_Kurve->item(0, 1)->setText("55");
    EXPECT_EQ(f().L_Kurvenmeldung->text(), "") << "an edited curve is no longer what was read";

    QFile unsinn(datei("unsinn.csv"));
    ASSERT_TRUE(unsinn.open(QIODevice::WriteOnly));
    unsinn.write("U/min;Nm\n6000;1e308\n9000;50\n");
    unsinn.close();
    desktop.dateiAntworten.push_back(datei("unsinn.csv"));
    QTest::mouseClick(f().B_Importieren, Qt::LeftButton);
    EXPECT_EQ(desktop.nimmMeldungen(),
              QStringList{"unsinn.csv: Zeile 2: ein Drehmoment von „1e308“ Nm gibt kein Motorradmotor (höchstens 2000 Nm)."});
    EXPECT_EQ(zelle(0, 1), "55");  // the table as it was
}

// The hint proposes within the sprocket finder's ranges as its window holds them, and with the
// chain tool's chain, when it runs on the main window's pair, only pairs a chain fits (the pair
// and its chain in the hint).
TEST_F(FahrleistungFenster, TheHintKeepsToTheFindersRangesAndTheChainToolsChain) {
    starten();
    zeigen();
    tippen(0, 0, "3000");
    tippen(0, 1, "300");
    tippen(1, 0, "12000");
    tippen(1, 1, "300");
    ASSERT_TRUE(f().L_Hinweis->text().startsWith("Die Übersetzung ist für die Höchstgeschwindigkeit zu kurz"));
    ASSERT_TRUE(fahrleistung().Ergebnis()->KettenradFuerGrenze);

    fenster->Form6->ui->E_Glieder_alt->setText("112");
    fenster->Form6->ui->E_Gliedlaenge->setText("1,5875");
    fenster->Form6->ui->E_Solldurchhang->setText("2");
    // Today's chain runs on another pair than the main window's trial: no chain figures.
    fenster->Form6->ui->E_Ritzel_alt->setText(QString::number(ui().Edit4->text().toInt() + 1));
    fenster->Form6->ui->E_Kettenrad_alt->setText(ui().Edit5->text());
    feldTippen(f().E_Masse, "252");
    EXPECT_FALSE(f().L_Hinweis->text().contains(" Glieder)")) << f().L_Hinweis->text().toStdString();
    EXPECT_FALSE(fahrleistung().Ergebnis()->GliederFuerGrenze);
    fenster->Form6->ui->E_Ritzel_alt->setText(ui().Edit4->text());
    feldTippen(f().E_Masse, "251");
    EXPECT_TRUE(f().L_Hinweis->text().contains(" Glieder)")) << f().L_Hinweis->text().toStdString();
    EXPECT_TRUE(fahrleistung().Ergebnis()->GliederFuerGrenze);

    ui().Ritzelsuche1->trigger();
    fenster->Ritzelsuche->ui->E_RitzelVon->setText("12");
    fenster->Ritzelsuche->ui->E_RitzelBis->setText("13");
    fenster->Ritzelsuche->ui->E_KettenradVon->setText("50");
    fenster->Ritzelsuche->ui->E_KettenradBis->setText("60");
    feldTippen(f().E_Masse, "250");
    // a longer gearing is wanted; every pair there is shorter
    EXPECT_TRUE(f().L_Hinweis->text().endsWith(
        "Kein Paar der Ritzelsuche (Ritzel 12 bis 13, Kettenrad 50 bis 60 Zähne, mit passender Kette) hebt die "
        "Höchstgeschwindigkeit um 2 km/h oder mehr."))
        << f().L_Hinweis->text().toStdString();
    EXPECT_FALSE(fahrleistung().Ergebnis()->KettenradFuerGrenze);
}

}  // namespace
}  // namespace tarvolin::test
