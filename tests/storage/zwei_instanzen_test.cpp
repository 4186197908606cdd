// Two instances of the program ended at the same moment (SIGTERM to both, as at logout) each merge
// the recent files into the settings file: both data sets they opened stay in the list.
#include <sys/inotify.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>

#include <gtest/gtest.h>

#include "core/storage/inifile.h"
#include "support/programmprozess.h"

namespace tarvolin::test {
namespace {

// Reports when some process has read a file and closed it again.
class Gelesen {
public:
    explicit Gelesen(const QString& datei) : fd_(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
        if (fd_ >= 0) ::inotify_add_watch(fd_, QFile::encodeName(datei).constData(), IN_CLOSE_NOWRITE);
    }
    ~Gelesen() {
        if (fd_ >= 0) ::close(fd_);
    }
    Gelesen(const Gelesen&) = delete;
    Gelesen& operator=(const Gelesen&) = delete;

    // Waits up to a minute for the first read.
    bool Abwarten() {
        pollfd p{fd_, POLLIN, 0};
        return fd_ >= 0 && ::poll(&p, 1, 60000) == 1;
    }

private:
    int fd_;
};

QStringList Zuletzt(const QString& ini) {
    const TMemIniFile datei(QFile::encodeName(ini).toStdString());
    QStringList liste;
    for (int i = 1; i <= 8; ++i)
        liste << QString::fromStdString(datei.ReadString("Zuletzt geoeffnet", "Datei" + std::to_string(i), ""));
    return liste;
}

TEST(ZweiInstanzen, EndedTogetherKeepBothRecentFilesEveryRound) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // The list holds each file under its canonical name.
    const QDir dir(QFileInfo(ordner.path()).canonicalFilePath());
    const QString programm = dir.filePath("tarvolin");
    ASSERT_TRUE(QFile::copy(TARVOLIN_PROGRAMM, programm));
    const QString ini = dir.filePath("Tarvolin.ini");
    const QString beispiel = QString(TARVOLIN_TEST_DATA) + "/datensatz/beispiel.tvn";

    int verloren = 0;
    for (int runde = 1; runde <= 20; ++runde) {
        SCOPED_TRACE("round " + std::to_string(runde));
        const QString a = dir.filePath(QStringLiteral("a%1.tvn").arg(runde));
        const QString b = dir.filePath(QStringLiteral("b%1.tvn").arg(runde));
        ASSERT_TRUE(QFile::copy(beispiel, a));
        ASSERT_TRUE(QFile::copy(beispiel, b));
        Gelesen aGelesen(a), bGelesen(b);

        const auto erste = ProgrammStarten(programm, {a});
        const auto zweite = ProgrammStarten(programm, {b});
        ASSERT_TRUE(erste->waitForStarted(20000));
        ASSERT_TRUE(zweite->waitForStarted(20000));
        ASSERT_TRUE(SignaleBereit(*erste));
        ASSERT_TRUE(SignaleBereit(*zweite));
        // The data set named at start is read in the event loop, which hears the signal only
        // after that handler (read, then put into the list) has run.
        ASSERT_TRUE(aGelesen.Abwarten()) << "the first instance did not open its data set";
        ASSERT_TRUE(bGelesen.Abwarten()) << "the second instance did not open its data set";

        ASSERT_EQ(::kill(static_cast<pid_t>(erste->processId()), SIGTERM), 0);
        ASSERT_EQ(::kill(static_cast<pid_t>(zweite->processId()), SIGTERM), 0);
        ASSERT_TRUE(erste->waitForFinished(60000));
        ASSERT_TRUE(zweite->waitForFinished(60000));
        EXPECT_EQ(erste->exitCode(), 0);
        EXPECT_EQ(zweite->exitCode(), 0);
        EXPECT_EQ(EigeneFehlerzeilen(*erste), "");
        EXPECT_EQ(EigeneFehlerzeilen(*zweite), "");

        const QStringList liste = Zuletzt(ini);
        const bool beide = liste.contains(a) && liste.contains(b);
        EXPECT_TRUE(beide) << liste.join(u'\n').toStdString();
        verloren += beide ? 0 : 1;
    }
    EXPECT_EQ(verloren, 0) << "rounds that lost a recent file";
}

}  // namespace
}  // namespace tarvolin::test
