// Lap files that once froze the program or ate gigabytes: a glitched point at latitude 0, twelve
// points round the globe, a 2000 km line, a pipe, /dev/zero, a sparse 2 GiB file and 500 000
// points. Each is read and computed off the window's thread: while it loads, the window's event
// loop keeps handling a 10 ms timer (the longest gap between its ticks is printed and held to a
// generous bound), the process's peak memory grows by less than 200 MB, and the refusal is named.
// The finder and the comparison opened with such a lap remembered start its reading off the
// thread as well, and refuse it.
#include <sys/stat.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <fstream>
#include <numbers>

#include "compare/vergleich.h"
#include "finder/ritzelsuche.h"
#include "fenster/rundendaten.h"
#include "strecke/strecke.h"
#include "support/fenster_test.h"
#include "ui_ritzelsuche.h"
#include "ui_strecke.h"

namespace tarvolin::test {
namespace {

const char Kurve[] =
    "[Fahrzeug]\r\nMasse=200\r\n[Motorkurve]\r\nBezug=Kurbelwelle\r\nPunkt1=3000;60\r\nPunkt2=6000;90\r\n"
    "Punkt3=9000;110\r\nPunkt4=11000;105\r\nPunkt5=13000;90\r\n";

// kB of the process's peak resident memory; the peak is set back to the present first.
long SpitzeKb(bool zuruecksetzen) {
    if (zuruecksetzen) std::ofstream("/proc/self/clear_refs") << "5";
    std::ifstream status("/proc/self/status");
    std::string zeile;
    while (std::getline(status, zeile))
        if (zeile.rfind("VmHWM:", 0) == 0) return std::stol(zeile.substr(6));
    return 0;
}

// A 60 s lap at 10 Hz round a circle of 286 m radius at 48 N 11 E (1 800 m at 108 km/h); the
// point at 30 s has lost the digits of its latitude.
std::string BreiteNull() {
    std::string csv = "Time,Latitude,Longitude,Speed (km/h)\n";
    for (int i = 0; i < 600; ++i) {
        const double w = 2 * std::numbers::pi * i / 600;
        const double b = i == 300 ? 0 : 48 + 286.5 * std::sin(w) / 111195;
        const double l = 11 + 286.5 * std::cos(w) / (111195 * std::cos(48 * std::numbers::pi / 180));
        csv += std::to_string(i * 0.1) + "," + std::to_string(b) + "," + std::to_string(l) + ",108\n";
    }
    return csv;
}

std::string Gpx(const std::vector<std::pair<double, double>>& punkte) {
    std::string g = "<?xml version=\"1.0\"?><gpx version=\"1.1\"><trk><trkseg>";
    for (const auto& [b, l] : punkte) g += "<trkpt lat=\"" + std::to_string(b) + "\" lon=\"" + std::to_string(l) + "\"/>";
    return g + "</trkseg></trk></gpx>";
}

std::string Erdumrundung() {
    std::vector<std::pair<double, double>> p;
    for (int i = 0; i < 12; ++i) p.emplace_back(0, -180 + 30 * i);
    return Gpx(p);
}

// From 40 N to 58 N along 10 E: 2 000 km one way, a point every 10 km.
std::string Linie2000km() {
    std::vector<std::pair<double, double>> p;
    for (int i = 0; i <= 200; ++i) p.emplace_back(40 + 18.0 * i / 200, 10);
    return Gpx(p);
}

std::string Punkte500000() {
    std::string csv = "Time,Lat,Lon\n";
    csv.reserve(500000 * 26);
    for (int i = 0; i < 500000; ++i)
        csv += std::to_string(i) + ",48." + std::to_string(100000 + i % 900) + ",11." + std::to_string(200000 + i % 700) + "\n";
    return csv;
}

struct Feindlich {
    const char* name;
    std::string (*inhalt)();  // nothing: a special file made by the test
    const char* meldung;      // in the message box, or in the line under the results
};

class StreckeFeindlichNeuer : public FensterTest {};

class StreckeFeindlich : public FensterTest, public ::testing::WithParamInterface<Feindlich> {
protected:
    Ui::TStrecke& s() { return *fenster->Strecke->ui; }

    void kurveUndRunde(const QString& runde) {
        QFile ini(datei("fahrleistung.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(Kurve);
        if (!runde.isEmpty()) ini.write(("[Runde]\r\nDatei=" + runde + "\r\n").toUtf8());
    }

    // The file for the case: written, or a pipe, a device, a sparse file.
    QString machen(const Feindlich& f) {
        const std::string name = f.name;
        if (name == "/dev/zero") return QString::fromStdString(name);
        const QString pfad = datei(QString::fromStdString(name));
        if (name == "pipe.csv") {
            EXPECT_EQ(::mkfifo(pfad.toLocal8Bit().constData(), 0600), 0);
        } else if (name == "duenn.csv") {
            QFile d(pfad);
            EXPECT_TRUE(d.open(QIODevice::WriteOnly) && d.resize(qint64{2} << 30));
        } else {
            std::ofstream(pfad.toStdString(), std::ios::binary) << f.inhalt();
        }
        return pfad;
    }
};

TEST_P(StreckeFeindlich, LoadsOffTheWindowsThreadWithinBoundedMemoryAndNamesTheRefusal) {
    const Feindlich f = GetParam();
    kurveUndRunde({});
    starten();
    ui().Strecke1->trigger();
    fenster->Strecke->Abwarten();
    const QString pfad = machen(f);

    const long vorher = SpitzeKb(true);
    int ticks = 0;
    qint64 groessteLuecke = 0;
    QElapsedTimer uhr;
    QTimer probe;
    probe.setInterval(10);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        groessteLuecke = std::max(groessteLuecke, uhr.restart());
        ++ticks;
    });
    uhr.start();
    probe.start();
    desktop.dateiAntworten.push_back(pfad);
    QTest::mouseClick(s().B_Laden, Qt::LeftButton);
    const qint64 klick = uhr.elapsed();
    EXPECT_TRUE(fenster->Strecke->Beschaeftigt()) << "the file is read off the window's thread";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fenster->Strecke->Beschaeftigt(); }, 60000));
    probe.stop();
    groessteLuecke = std::max({groessteLuecke, klick, uhr.elapsed()});
    const long spitze = SpitzeKb(false);
    std::printf("[ %s ] %d Takte, längste Lücke der Ereignisschleife %lld ms, Spitze +%ld MB\n", f.name, ticks,
                static_cast<long long>(groessteLuecke), (spitze - vorher) / 1024);

    // generous: the old reading froze the window for 5 to 47 s
    EXPECT_LT(groessteLuecke, 1500);
    EXPECT_LT(spitze - vorher, 200 * 1024);
    const QString gesagt = desktop.nimmMeldungen().join('\n') + '\n' + s().L_Aufbau->text() + '\n' + s().L_Datei->text();
    if (std::string(f.name) == "breite_null.csv") {
        // refused by its length, or (where the cleaning drops the outlier) computed with a note
        EXPECT_TRUE(gesagt.contains(QString::fromUtf8(f.meldung)) || s().L_Datei->text().contains('\n'))
            << gesagt.toStdString();
    } else {
        EXPECT_TRUE(gesagt.contains(QString::fromUtf8(f.meldung))) << gesagt.toStdString();
    }
    // whatever happened, no length beyond the bound is shown
    EXPECT_LE(QString(s().P_Laenge->text()).remove(QStringLiteral("≈ ")).toDouble(), 100000);
    if (std::string(f.name) == "punkte500000.csv") {
        EXPECT_GT(ticks, 0) << "the event loop ran while it was read";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dateien, StreckeFeindlich,
    ::testing::Values(Feindlich{"breite_null.csv", BreiteNull, "km lang"},
                      Feindlich{"erdumrundung.gpx", Erdumrundung, "Die Runde ist 40.030 km lang"},
                      Feindlich{"linie2000km.gpx", Linie2000km, "km lang; berechnet werden Runden bis 100 km"},
                      Feindlich{"pipe.csv", nullptr, "„pipe.csv“ kann nicht gelesen werden: Dateizugriff verweigert"},
                      Feindlich{"/dev/zero", nullptr, "„zero“ kann nicht gelesen werden: Dateizugriff verweigert"},
                      Feindlich{"duenn.csv", nullptr, "Die Datei ist zu groß: 2.147.483.648 Bytes"},
                      Feindlich{"punkte500000.csv", Punkte500000, "mehr als 200.000 Punkte"}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

// A newer file makes the older reading stale: only the newer lap is shown, no word of the older.
TEST_F(StreckeFeindlichNeuer, ANewerFileCancelsTheOlderWork) {
    std::ofstream(datei("punkte500000.csv").toStdString(), std::ios::binary) << Punkte500000();
    QFile ini(datei("fahrleistung.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(Kurve);
    ini.close();
    starten();
    ui().Strecke1->trigger();
    fenster->Strecke->Abwarten();
    Ui::TStrecke& s = *fenster->Strecke->ui;
    desktop.dateiAntworten.push_back(datei("punkte500000.csv"));
    QTest::mouseClick(s.B_Laden, Qt::LeftButton);
    desktop.dateiAntworten.push_back(QStringLiteral(TARVOLIN_TEST_DATA "/strecke/fenster_runde.csv"));
    QTest::mouseClick(s.B_Laden, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fenster->Strecke->Beschaeftigt(); }, 60000));
    EXPECT_TRUE(desktop.nimmMeldungen().isEmpty());
    EXPECT_TRUE(s.L_Datei->text().startsWith("fenster_runde.csv")) << s.L_Datei->text().toStdString();
    EXPECT_NE(s.P_Rundenzeit->text(), "–");
}

// Remembered from an earlier session: the finder and the comparison open at once, the line is made
// off the thread and refused, and asking again does not read the file again.
TEST_P(StreckeFeindlich, TheFinderAndComparisonOpenedWithSuchALapRememberedStayResponsive) {
    const Feindlich f = GetParam();
    if (!f.inhalt) GTEST_SKIP() << "a special file is never remembered with a lap";
    const QString pfad = machen(f);
    kurveUndRunde(pfad);
    starten();
    ui().Ritzelsuche1->trigger();
    ui().Vergleich1->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fenster->Runde.Beschaeftigt(); }, 60000));
    const bool berechnet = fenster->Runde.Wert().has_value();
    if (std::string(f.name) != "breite_null.csv") {
        EXPECT_FALSE(berechnet);
    }
    EXPECT_FALSE(fenster->Runde.Beschaeftigt()) << "the refusal is remembered";
    EXPECT_EQ(fenster->Ritzelsuche->ui->CB_Runde->isEnabled(), berechnet);
}

}  // namespace
}  // namespace tarvolin::test
