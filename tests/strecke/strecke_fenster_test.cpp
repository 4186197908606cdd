// The window "Strecke": a lap loaded through the file dialog, its results with their captions, a
// bad file that leaves the lap as it was, the fields kept in fahrleistung.ini [Runde], and the
// window following the main window. The lap is the made-up track of tests/data/strecke/
// (fenster_runden_machen.py): a polygon of seven corners rounded with arcs, 3 546 m around (its
// perimeter less 2 R tan(phi/2) - R phi at each corner), recorded in 88,3 s.
#include <QAccessible>
#include <QFile>
#include <QSettings>
#include <QPrinter>
#include <QTest>

#include "core/storage/inifile.h"
#include "core/strecke/rundenini.h"
#include "strecke/strecke.h"
#include "platform/drucker.h"
#include "support/fenster_test.h"
#include "support/pdf_seite.h"
#include "ui_strecke.h"

namespace tarvolin::test {
namespace {

const QString Daten = QStringLiteral(TARVOLIN_TEST_DATA "/strecke/");

// A 1000 cc engine at the crankshaft, 200 kg with rider.
const char Kurve[] =
    "[Fahrzeug]\r\nMasse=200\r\n[Motorkurve]\r\nBezug=Kurbelwelle\r\nPunkt1=3000;60\r\nPunkt2=6000;90\r\n"
    "Punkt3=9000;110\r\nPunkt4=11000;105\r\nPunkt5=13000;90\r\n";

class StreckeFenster : public FensterTest {
protected:
    Ui::TStrecke& s() { return *fenster->Strecke->ui; }

    void kurve() {
        QFile ini(datei("fahrleistung.ini"));
        ASSERT_TRUE(ini.open(QIODevice::Append));
        ini.write(Kurve);
    }
    void oeffnen() {
        starten();
        ui().Strecke1->trigger();
        ASSERT_TRUE(fenster->Strecke->isVisible());
        fenster->Strecke->Abwarten();
    }
    // The file is read and the lap ridden off the window's thread: waited for here.
    void laden(const QString& name) {
        desktop.dateiAntworten.push_back(Daten + name);
        QTest::mouseClick(s().B_Laden, Qt::LeftButton);
        fenster->Strecke->Abwarten();
    }
    void waehlen(int runde) {
        s().CB_Runde->setCurrentIndex(runde);
        emit s().CB_Runde->activated(runde);
        fenster->Strecke->Abwarten();
    }
    Rundenwahl gespeichert() { return RundenwahlLesen(TMemIniFile(datei("fahrleistung.ini").toStdString())); }
    // a figure the window doubts carries "≈ " (the lap strays from its recording)
    static double zahl(const QLabel* l) {
        return QString(l->text()).remove(QStringLiteral("≈ ")).replace(',', '.').toDouble();
    }
};

TEST_F(StreckeFenster, AGoodFileShowsEveryResultUnderItsCaption) {
    kurve();
    oeffnen();
    EXPECT_EQ(fenster->Strecke->windowTitle(), "Strecke");
    EXPECT_EQ(s().E_Schraeglage->text(), "48");
    EXPECT_EQ(s().E_Bremsverzoegerung->text(), "1");
    EXPECT_EQ(s().E_Glaettung->text(), "") << "empty: the smoothing is chosen from the data";
    EXPECT_EQ(s().E_Glaettung->placeholderText(), "automatisch");
    laden("fenster_runde.csv");
    EXPECT_EQ(desktop.letzterDialog.titel, "Runde laden ...");

    const std::pair<QLabel*, const char*> ergebnisse[] = {
        {s().P_Rundenzeit, "Rundenzeit (s)"},
        {s().P_Aufgezeichnet, "Aufgezeichnete Rundenzeit (s)"},
        {s().P_Laenge, "Streckenlänge (m)"},
        {s().P_Hoechst, "Höchstgeschwindigkeit auf der Runde (km/h)"}};
    for (const auto& [panel, titel] : ergebnisse) {
        SCOPED_TRACE(titel);
        EXPECT_EQ(panel->accessibleName(), QString::fromUtf8(titel));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(panel)->text(QAccessible::Name),
                  QString::fromUtf8(titel) + ": " + panel->text());
        EXPECT_NE(panel->text(), "–");
    }
    // The rounded polygon's 3 546,2 m; smoothing cuts the corners a little, GPS noise adds a little.
    EXPECT_NEAR(zahl(s().P_Laenge), 3546, 10);
    // The logger's times run from 0,0 to 88,3 s, one sample every 0,1 s.
    EXPECT_NEAR(zahl(s().P_Aufgezeichnet), 88.35, 0.1);
    EXPECT_GT(zahl(s().P_Rundenzeit), 60);
    EXPECT_LT(zahl(s().P_Rundenzeit), 120);
    // At least the seven drawn corners (the recorded line's noise may split one), in riding order.
    QStringList kurven;
    double vorher = -1;
    for (int z = 0; z < s().T_Abschnitte->rowCount(); ++z) {
        if (s().T_Abschnitte->item(z, 0)->text().startsWith("Kurve")) kurven << s().T_Abschnitte->item(z, 0)->text();
        const double ort = s().T_Abschnitte->item(z, 1)->text().toDouble();
        EXPECT_GE(ort, vorher);
        vorher = ort;
    }
    EXPECT_GE(kurven.size(), 7) << kurven.join(", ").toStdString();
    EXPECT_FALSE(s().CB_Runde->isEnabled()) << "one lap: nothing to pick";
    EXPECT_FALSE(s().PB_Diagramm->Bild().isNull());
    EXPECT_EQ(QString::fromStdString(gespeichert().Datei), Daten + "fenster_runde.csv");
}

TEST_F(StreckeFenster, AFileWithFourLapsOffersThemTheFastestCompleteOnePreselected) {
    kurve();
    oeffnen();
    laden("fenster_runden.csv");
    ASSERT_EQ(s().CB_Runde->count(), 4);
    EXPECT_TRUE(s().CB_Runde->isEnabled());
    EXPECT_EQ(s().CB_Runde->currentIndex(), 2);
    EXPECT_TRUE(s().CB_Runde->currentText().startsWith("Runde 3: 88,")) << s().CB_Runde->currentText().toStdString();
    const double schnell = zahl(s().P_Aufgezeichnet);
    waehlen(1);
    EXPECT_GT(zahl(s().P_Aufgezeichnet), schnell + 1);
    EXPECT_EQ(gespeichert().Runde, 3) << "the lap as loaded; the pick is written at close";
    fenster->Strecke->close();
    EXPECT_EQ(gespeichert().Runde, 2);
}

struct SchlechteDatei {
    const char* name;
    const char* imText;  // the message names the file and the line
};

class StreckeSchlechteDatei : public StreckeFenster, public ::testing::WithParamInterface<SchlechteDatei> {};

TEST_P(StreckeSchlechteDatei, KeepsTheLoadedLapAndNamesFileAndLine) {
    kurve();
    oeffnen();
    laden("fenster_runde.csv");
    const QString laenge = s().P_Laenge->text(), zeit = s().P_Rundenzeit->text(), dateiText = s().L_Datei->text();
    laden(GetParam().name);
    const QStringList m = desktop.nimmMeldungen();
    ASSERT_EQ(m.size(), 1);
    EXPECT_TRUE(m[0].contains(GetParam().name)) << m[0].toStdString();
    EXPECT_TRUE(m[0].contains(QString::fromUtf8(GetParam().imText))) << m[0].toStdString();
    EXPECT_EQ(s().P_Laenge->text(), laenge);
    EXPECT_EQ(s().P_Rundenzeit->text(), zeit);
    EXPECT_EQ(s().L_Datei->text(), dateiText);
    EXPECT_EQ(QString::fromStdString(gespeichert().Datei), Daten + "fenster_runde.csv");
}

INSTANTIATE_TEST_SUITE_P(Dateien, StreckeSchlechteDatei,
                         ::testing::Values(SchlechteDatei{"fenster_schlecht.csv", "14"},
                                           SchlechteDatei{"fenster_gibt_es_nicht.csv", "kann nicht gelesen werden"}));

TEST_F(StreckeFenster, TheFieldsAndTheLapAreKeptInFahrleistungIni) {
    kurve();
    oeffnen();
    laden("fenster_runden.csv");
    waehlen(1);
    s().E_Schraeglage->setText("45");
    s().E_Bremsverzoegerung->setText("1,2");
    s().E_Glaettung->setText("12");
    s().E_Glaettung->setText("abc");  // not usable: the last usable value is kept
    EXPECT_FALSE(s().L_Feldmeldung->text().isEmpty());
    fenster->Strecke->close();
    const Rundenwahl w = gespeichert();
    EXPECT_EQ(QString::fromStdString(w.Datei), Daten + "fenster_runden.csv");
    EXPECT_EQ(w.Runde, 2);
    EXPECT_EQ(w.Einstellungen, (Rundeneinstellungen{45, 1.2, 12}));
    TIniFile ini(datei("fahrleistung.ini").toStdString());
    EXPECT_EQ(ini.ReadString("Runde", "Bremsverzoegerung", ""), "1,2");
    EXPECT_EQ(ini.ReadString("Motorkurve", "Punkt3", ""), "9000;110") << "the other sections stay";

    // The next session reads them back and loads the same lap.
    fenster.reset();
    oeffnen();
    EXPECT_EQ(s().E_Schraeglage->text(), "45");
    EXPECT_EQ(s().E_Bremsverzoegerung->text(), "1,2");
    EXPECT_EQ(s().E_Glaettung->text(), "12");
    EXPECT_EQ(s().CB_Runde->currentIndex(), 1);
    EXPECT_NE(s().P_Rundenzeit->text(), "–");
}

// A lap in a folder whose name Windows-1252 cannot hold is found again in the next session.
TEST_F(StreckeFenster, ALapInACyrillicFolderIsLoadedAgainInTheNextSession) {
    kurve();
    oeffnen();
    const QString ordner = QDir(arbeitsordner.path()).filePath(QStringLiteral("Трасса"));
    ASSERT_TRUE(QDir().mkpath(ordner));
    const QString runde = QDir(ordner).filePath(QStringLiteral("круг.csv"));
    ASSERT_TRUE(QFile::copy(Daten + "fenster_runde.csv", runde));
    desktop.dateiAntworten.push_back(runde);
    QTest::mouseClick(s().B_Laden, Qt::LeftButton);
    ASSERT_NE(s().P_Rundenzeit->text(), "–");
    const QString zeit = s().P_Rundenzeit->text();
    fenster->Strecke->close();
    QFile ini(datei("fahrleistung.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ini.readAll().contains("??")) << "no letter replaced by '?'";
    EXPECT_EQ(QString::fromStdString(gespeichert().Datei), runde);

    fenster.reset();
    oeffnen();
    EXPECT_EQ(s().P_Rundenzeit->text(), zeit);
    EXPECT_TRUE(s().L_Datei->text().startsWith(QStringLiteral("круг.csv"))) << s().L_Datei->text().toStdString();
}

// A stored number the window cannot use is named, and stays in the file until its field changes.
TEST_F(StreckeFenster, AnUnusableStoredLeanAngleIsNamedAndKeptUntilChanged) {
    {
        QFile ini(datei("fahrleistung.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Runde]\r\nSchraeglage=70\r\nBremsverzoegerung=1,1\r\n");
    }
    kurve();
    oeffnen();
    EXPECT_EQ(s().E_Schraeglage->text(), "48");
    const QString hinweis = QStringLiteral(
        "In „fahrleistung.ini“ nicht verwendbar: Schraeglage=70 (erlaubt sind 10 bis 65). "
        "Der Eintrag bleibt, bis das Feld geändert wird.");
    EXPECT_EQ(s().L_Feldmeldung->text(), hinweis);
    s().E_Bremsverzoegerung->setText("1,2");
    EXPECT_EQ(s().L_Feldmeldung->text(), hinweis) << "another field changed";
    fenster->Strecke->close();
    TIniFile ini(datei("fahrleistung.ini").toStdString());
    EXPECT_EQ(ini.ReadString("Runde", "Schraeglage", ""), "70");
    EXPECT_EQ(ini.ReadString("Runde", "Bremsverzoegerung", ""), "1,2");

    fenster.reset();
    oeffnen();
    EXPECT_EQ(s().L_Feldmeldung->text(), hinweis);
    s().E_Schraeglage->setText("50");
    EXPECT_EQ(s().L_Feldmeldung->text(), "");
    fenster->Strecke->close();
    EXPECT_EQ(ini.ReadString("Runde", "Schraeglage", ""), "50");
}

TEST_F(StreckeFenster, FollowsTheMainWindowAndAsksForACurve) {
    oeffnen();
    laden("fenster_runde.csv");
    EXPECT_EQ(s().P_Rundenzeit->text(), "–");
    EXPECT_TRUE(s().L_Aufbau->text().contains("Drehmomentkurve")) << s().L_Aufbau->text().toStdString();
    fenster.reset();

    kurve();
    oeffnen();
    ASSERT_NE(s().P_Rundenzeit->text(), "–");
    const double vorher = zahl(s().P_Rundenzeit);
    // A much longer gearing: a slower lap.
    ui().Edit5->selectAll();
    QTest::keyClicks(ui().Edit5, "30");
    fenster->Strecke->Abwarten();
    EXPECT_GT(zahl(s().P_Rundenzeit), vorher);
    EXPECT_TRUE(s().L_Aufbau->text().contains("Kettenrad 30")) << s().L_Aufbau->text().toStdString();
}

TEST_F(StreckeFenster, ThePrintedPageCarriesLapResultsAndTable) {
    kurve();
    oeffnen();
    laden("fenster_runde.csv");
    const QString zeit = s().P_Rundenzeit->text().remove(QStringLiteral("≈ "));
    const QString pdf = datei("strecke.pdf");
    const plattform::Druckerwahl wahl = plattform::PdfDrucker(pdf, 300);
    const QPoint rand = wahl.drucker->pageLayout().paintRectPixels(300).topLeft();
    desktop.druckAntworten.push_back(wahl);
    QTest::mouseClick(s().B_Drucken, Qt::LeftButton);
    const auto seite = PdfTextLesen(pdf);
    ASSERT_TRUE(seite);
    EXPECT_EQ(seite->seiten, 1);
    const TextOrt erwartet[] = {
        {"15.12.2026", {200, 300}},
        {"Datei: fenster_runde.csv", {200, 480}},
        {"Rundenzeit (s):", {200, 705}},
        {zeit, {1300, 705}},
        {"Abschnitt", {1000, 2030}},
    };
    TexteAnIhrenOrten(*seite, rand, erwartet);
}

TEST_F(StreckeFenster, HelpStatesTheModel) {
    oeffnen();
    QTest::mouseClick(s().B_Hilfe, Qt::LeftButton);
    // in the help window, which scrolls, at the window's topic
    ASSERT_EQ(desktop.modalGezeigt, QStringList{"Hilfe und Hinweise"});
    const QStringList m{hilfethema()};
    for (const char* teil : {"WGS84", "alle 1 m", "√(g · tan(Schräglage) / Krümmung)", "Bremsverzögerung",
                             "zweimal", "zweiten Runde"})
        EXPECT_TRUE(m[0].contains(QString::fromUtf8(teil))) << teil;
}

}  // namespace
}  // namespace tarvolin::test
