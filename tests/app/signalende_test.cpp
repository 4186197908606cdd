// The program as a process ended by the system: SIGTERM (kill, shutdown) and SIGHUP (the terminal
// closed) save the settings as "Beenden" does, once, even while the start-up's error box stands
// open, and a settings file that cannot be written puts no box in the way of the end.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <sys/types.h>

#include <gtest/gtest.h>

#include "support/programmprozess.h"

namespace tarvolin::test {
namespace {

QByteArray Inhalt(const QString& datei) {
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray Fixture(const QString& name) { return Inhalt(QString(TARVOLIN_TEST_DATA) + "/ini/" + name); }

enum class Ini { Keine, FuenfGaenge, Ordner };

struct Signalfall {
    const char* name;
    int signal;
    Ini ini;
};

void PrintTo(const Signalfall& f, std::ostream* os) { *os << f.name; }

class Signalende : public ::testing::TestWithParam<Signalfall> {};

TEST_P(Signalende, SavesTheSettingsOnceAndEnds) {
    const Signalfall& fall = GetParam();
    // A copy of the program in a folder of its own: its settings file lies beside it.
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString programm = QDir(ordner.path()).filePath("tarvolin");
    ASSERT_TRUE(QFile::copy(TARVOLIN_PROGRAMM, programm));
    const QString ini = QDir(ordner.path()).filePath("Tarvolin.ini");
    // A five-speed file without its title: the start shows its error box and waits there; the
    // title's key comes back only if the end wrote the file.
    QByteArray fuenf = Fixture("erststart.ini");
    fuenf.replace("Gang6=1,00\r\n", "Gang6=0\r\n").replace("RoterBereich=11000\r\n", "RoterBereich=7500\r\n");
    const QByteArray ohneTitel = QByteArray(fuenf).replace("Name=-Kein Kommentar gefunden-\r\n", "");
    if (fall.ini == Ini::FuenfGaenge) {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ohneTitel);
    }
    if (fall.ini == Ini::Ordner) {
        ASSERT_TRUE(QDir(ordner.path()).mkdir("Tarvolin.ini"));
    }

    const auto gestartet = ProgrammStarten(programm, {});
    QProcess& prozess = *gestartet;
    ASSERT_TRUE(prozess.waitForStarted(20000));
    ASSERT_TRUE(SignaleBereit(prozess)) << "no handlers for SIGHUP and SIGTERM";
    ASSERT_EQ(::kill(static_cast<pid_t>(prozess.processId()), fall.signal), 0);
    ASSERT_TRUE(prozess.waitForFinished(20000)) << "the program did not end";
    EXPECT_EQ(prozess.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(prozess.exitCode(), 0);
    const QString fehler = EigeneFehlerzeilen(prozess);

    switch (fall.ini) {
        case Ini::Keine:
            EXPECT_EQ(Inhalt(ini), Fixture("erststart.ini"));
            EXPECT_EQ(fehler, "");
            break;
        case Ini::FuenfGaenge:
            EXPECT_EQ(Inhalt(ini), fuenf) << "every stored text kept, the missing title added";
            break;
        case Ini::Ordner:
            EXPECT_TRUE(QFileInfo(ini).isDir());
            EXPECT_EQ(fehler, "tarvolin: In " + ini + " kann nicht geschrieben werden\n");
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Signale, Signalende,
                         ::testing::Values(Signalfall{"TermOhneDatei", SIGTERM, Ini::Keine},
                                           Signalfall{"HupOhneDatei", SIGHUP, Ini::Keine},
                                           Signalfall{"TermBeiFehlerboxAmStart", SIGTERM, Ini::FuenfGaenge},
                                           Signalfall{"TermNichtSchreibbar", SIGTERM, Ini::Ordner}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvolin::test
