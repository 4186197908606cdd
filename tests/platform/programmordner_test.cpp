// Where the program keeps its files: beside the executable of a build or a portable copy when that
// folder may be written; in the user's own folder for an installed program (whoever runs it, root
// included) and for a folder the user may not write.
#include "platform/programmordner.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <string>

#include "core/storage/inifile.h"
#include "core/storage/testordner.h"
#include "support/als_nobody.h"

namespace tarvolin::plattform {
namespace {

namespace fs = std::filesystem;
using test::AlsNobody;

// Sets an environment variable for the test's duration (nothing: unset).
class Umgebung {
public:
    Umgebung(const char* name, const std::optional<std::string>& wert) : name_(name) {
        if (const char* alt = std::getenv(name)) alt_ = alt;
        if (wert) {
            ::setenv(name, wert->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~Umgebung() {
        if (alt_) {
            ::setenv(name_, alt_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> alt_;
};

class Programmordnerregel : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(wurzel.isValid());
        // Open to "nobody" for reading; below it the program's folder and a home folder.
        ::chmod(wurzel.path().toLocal8Bit().constData(), 0755);
        programm = fs::path(wurzel.path().toStdString()) / "bin";
        heim = fs::path(wurzel.path().toStdString()) / "heim";
        fs::create_directory(programm);
        fs::create_directory(heim);
        ASSERT_EQ(::chown(heim.c_str(), 65534, 65534), 0);
        ::chmod(programm.c_str(), 0755);  // writable for root alone
        konto = fs::path(wurzel.path().toStdString()) / "root";  // root's own home in the password database
        fs::create_directory(konto);
        setzeProgrammordner({});
        setzeAnwendungsordner(programm);
        setzeKontoheim(konto);
    }
    // The mark that an installation lays down in its prefix.
    void Installieren() {
        fs::create_directories(programm.parent_path() / "share" / "tarvolin");
        test::Anlegen(programm.parent_path() / "share/tarvolin/installiert", "");
    }
    void TearDown() override {
        setzeAnwendungsordner({});
        setzeProgrammordner({});
        setzeKontoheim({});
    }

    QTemporaryDir wurzel;
    fs::path programm, heim, konto;
};

TEST_F(Programmordnerregel, WritableProgramFolderKeepsEveryFileBesideTheExecutable) {
    Umgebung xdg("XDG_CONFIG_HOME", (heim / "konfig").string());
    ::chmod(programm.c_str(), 0777);
    AlsNobody nobody;
    EXPECT_EQ(Programmordner(), programm);
    for (const char* name : {"Tarvolin.ini", "zirkola.ini", "pistora.ini", "Hockenheim.txt"}) {
        EXPECT_EQ(Programmdatei(name), programm / name) << name;
    }
    EXPECT_FALSE(fs::exists(heim / "konfig"));
}

TEST_F(Programmordnerregel, WriteProtectedProgramFolderSendsEveryFileToTheUsersFolder) {
    Umgebung xdg("XDG_CONFIG_HOME", (heim / "konfig").string());
    AlsNobody nobody;
    const fs::path nutzer = heim / "konfig" / "Tarvolin";
    EXPECT_EQ(Programmordner(), nutzer);
    for (const char* name : {"Tarvolin.ini", "zirkola.ini", "pistora.ini", "Hockenheim.txt"}) {
        EXPECT_EQ(Programmdatei(name), nutzer / name) << name;
    }
    struct stat info {};
    ASSERT_EQ(::stat(nutzer.c_str(), &info), 0) << "created on first use";
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(info.st_uid, 65534u);
}

struct Konfigurationsfall {
    const char* name;
    std::optional<std::string> xdg;  // relative to the home folder when not absolute
    const char* erwartet;            // below the home folder
};

void PrintTo(const Konfigurationsfall& fall, std::ostream* os) { *os << fall.name; }

class Nutzerordner : public Programmordnerregel, public ::testing::WithParamInterface<Konfigurationsfall> {};

TEST_P(Nutzerordner, FollowsXdgConfigHomeOrTheHomeFolder) {
    const Konfigurationsfall& fall = GetParam();
    std::optional<std::string> xdg = fall.xdg;
    if (xdg && xdg->starts_with("/")) xdg = heim.string() + *xdg;
    Umgebung home("HOME", heim.string());
    Umgebung konfiguration("XDG_CONFIG_HOME", xdg);
    AlsNobody nobody;
    EXPECT_EQ(Programmordner(), heim / fall.erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Umgebung, Nutzerordner,
    ::testing::Values(Konfigurationsfall{"Gesetzt", "/eigene", "eigene/Tarvolin"},
                      Konfigurationsfall{"NichtGesetzt", std::nullopt, ".config/Tarvolin"},
                      Konfigurationsfall{"Leer", "", ".config/Tarvolin"},
                      // A relative path would depend on the current folder: it does not count.
                      Konfigurationsfall{"Relativ", "eigene", ".config/Tarvolin"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Programmordnerregel, WritableFileBesideAWriteProtectedProgramFolderStaysThere) {
    Umgebung xdg("XDG_CONFIG_HOME", (heim / "konfig").string());
    QFile datei(QString::fromStdString((programm / "Tarvolin.ini").string()));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    ASSERT_EQ(::chown((programm / "Tarvolin.ini").c_str(), 65534, 65534), 0);
    QFile lesbar(QString::fromStdString((programm / "zirkola.ini").string()));
    ASSERT_TRUE(lesbar.open(QIODevice::WriteOnly));  // root's, not writable for the user
    lesbar.close();
    AlsNobody nobody;
    EXPECT_EQ(Programmdatei("Tarvolin.ini"), programm / "Tarvolin.ini");
    EXPECT_EQ(Programmdatei("zirkola.ini"), heim / "konfig" / "Tarvolin" / "zirkola.ini");
    EXPECT_EQ(Programmdatei("pistora.ini"), heim / "konfig" / "Tarvolin" / "pistora.ini");
}

// The layout an installation makes (package or cmake --install): <prefix>/bin/tarvolin and the
// mark <prefix>/share/tarvolin/installiert.
struct Installationsfall {
    const char* name;
    bool markiert;      // the install prefix holds the mark
    bool alsRoot;       // root may write any folder
    mode_t rechte;      // of the executable's folder
    bool nebenan;       // files beside the executable, else in the user's folder
};

void PrintTo(const Installationsfall& fall, std::ostream* os) { *os << fall.name; }

class Installation : public Programmordnerregel, public ::testing::WithParamInterface<Installationsfall> {};

TEST_P(Installation, DecidesByWhereTheExecutableLiesNotByWritePermission) {
    const Installationsfall& fall = GetParam();
    if (fall.markiert) {
        fs::create_directories(programm.parent_path() / "share" / "tarvolin");
        QFile marke(QString::fromStdString((programm.parent_path() / "share/tarvolin/installiert").string()));
        ASSERT_TRUE(marke.open(QIODevice::WriteOnly));
    }
    ::chmod(programm.c_str(), fall.rechte);
    // A settings file left beside the executable by an earlier version, writable for everyone.
    QFile alt(QString::fromStdString((programm / "Tarvolin.ini").string()));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.close();
    ::chmod((programm / "Tarvolin.ini").c_str(), 0666);
    Umgebung xdg("XDG_CONFIG_HOME", (heim / "konfig").string());
    std::optional<AlsNobody> nobody;
    if (!fall.alsRoot) nobody.emplace();
    // Root does not write into the user's folder: its own home takes the place.
    const fs::path erwartet = fall.nebenan ? programm
                              : fall.alsRoot ? konto / ".config" / "Tarvolin"
                                             : heim / "konfig" / "Tarvolin";
    EXPECT_EQ(Programmordner(), erwartet);
    for (const char* name : {"zirkola.ini", "pistora.ini", "Hockenheim.txt"}) {
        EXPECT_EQ(Programmdatei(name), erwartet / name) << name;
    }
    // The old file beside an installed executable is not used; beside any other it stays in use.
    EXPECT_EQ(Programmdatei("Tarvolin.ini"), (fall.markiert ? erwartet : programm) / "Tarvolin.ini");
    nobody.reset();
    if (!fall.nebenan) {
        EXPECT_TRUE(fs::is_directory(erwartet)) << "created on first use";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lage, Installation,
    ::testing::Values(Installationsfall{"InstalledRunByRootInItsWritableBinFolder", true, true, 0755, false},
                      Installationsfall{"InstalledRunByAUser", true, false, 0755, false},
                      Installationsfall{"InstalledInAFolderOpenToEveryone", true, false, 0777, false},
                      Installationsfall{"BuildTreeRunByRoot", false, true, 0755, true},
                      Installationsfall{"PortableCopyInAFolderOpenToEveryone", false, false, 0777, true},
                      Installationsfall{"CopyInAFolderTheUserMayNotWrite", false, false, 0755, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The installed program run by root with another user's environment (sudo -E): files the user
// could not replace afterwards must not land in the user's home, whatever is already there.
struct Fremdheimfall {
    const char* name;
    std::optional<std::string> xdg;     // below the user's home, or nothing
    bool ordnerDa;                      // the user's Tarvolin folder exists already, with his settings
};

void PrintTo(const Fremdheimfall& fall, std::ostream* os) { *os << fall.name; }

class RootMitFremdemHeim : public Programmordnerregel, public ::testing::WithParamInterface<Fremdheimfall> {};

TEST_P(RootMitFremdemHeim, LeavesNoFileOfRootInTheUsersHome) {
    const Fremdheimfall& fall = GetParam();
    Installieren();
    const fs::path konfiguration = fall.xdg ? heim / *fall.xdg : heim / ".config";
    if (fall.ordnerDa) {
        fs::create_directories(konfiguration / "Tarvolin");
        test::Anlegen(konfiguration / "Tarvolin" / "Tarvolin.ini", "[Marke]\nSchaltpunkt=6000\n");
        for (fs::path p = konfiguration / "Tarvolin" / "Tarvolin.ini"; p != heim; p = p.parent_path())
            ASSERT_EQ(::chown(p.c_str(), 65534, 65534), 0);
    }
    Umgebung home("HOME", heim.string());
    Umgebung xdg("XDG_CONFIG_HOME", fall.xdg ? std::optional<std::string>(konfiguration.string()) : std::nullopt);

    const fs::path eigenes = konto / ".config" / "Tarvolin";
    EXPECT_EQ(Programmordner(), eigenes);
    for (const char* name : {"Tarvolin.ini", "zirkola.ini", "pistora.ini", "fahrleistung.ini"}) {
        const fs::path datei = Programmdatei(name);
        EXPECT_EQ(datei, eigenes / name);
        TMemIniFile ini(datei);
        ini.WriteString("Marke", "Schaltpunkt", "7000");
        ini.UpdateFile();
    }
    for (const auto& eintrag : fs::recursive_directory_iterator(heim)) {
        struct stat info {};
        ASSERT_EQ(::lstat(eintrag.path().c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, 65534u) << eintrag.path() << " belongs to root";
    }
    if (fall.ordnerDa) {
        EXPECT_EQ(test::Inhalt(konfiguration / "Tarvolin" / "Tarvolin.ini"), "[Marke]\nSchaltpunkt=6000\n");
    }
}

INSTANTIATE_TEST_SUITE_P(
    SudoE, RootMitFremdemHeim,
    ::testing::Values(Fremdheimfall{"HomeOfTheUser", std::nullopt, false},
                      Fremdheimfall{"HomeOfTheUserWithHisSettings", std::nullopt, true},
                      Fremdheimfall{"XdgConfigHomeOfTheUser", "eigene", false},
                      Fremdheimfall{"XdgConfigHomeOfTheUserWithHisSettings", "eigene", true}),
    [](const auto& info) { return std::string(info.param.name); });

// A user's portable copy run by root with the user's environment (sudo -E): root writes its own
// files in its own home, and none lands in the copy's folder or the user's home.
TEST_F(Programmordnerregel, RootOnAUsersPortableCopyLeavesNoFileThere) {
    ASSERT_EQ(::chown(programm.c_str(), 65534, 65534), 0);
    test::Anlegen(programm / "Tarvolin.ini", "[Marke]\nSchaltpunkt=6000\n");
    ASSERT_EQ(::chown((programm / "Tarvolin.ini").c_str(), 65534, 65534), 0);
    Umgebung home("HOME", heim.string());
    Umgebung xdg("XDG_CONFIG_HOME", std::nullopt);

    const fs::path eigenes = konto / ".config" / "Tarvolin";
    EXPECT_EQ(Programmordner(), eigenes);
    for (const char* name : {"Tarvolin.ini", "zirkola.ini", "pistora.ini", "fahrleistung.ini"}) {
        const fs::path datei = Programmdatei(name);
        EXPECT_EQ(datei, eigenes / name);
        TMemIniFile ini(datei, IniZugriff::Aendern);
        ini.WriteString("Marke", "Schaltpunkt", "7000");
        ini.UpdateFile();
    }
    for (const fs::path& ordner : {programm, heim}) {
        for (const auto& eintrag : fs::recursive_directory_iterator(ordner)) {
            struct stat info {};
            ASSERT_EQ(::lstat(eintrag.path().c_str(), &info), 0);
            EXPECT_EQ(info.st_uid, 65534u) << eintrag.path() << " belongs to root";
        }
    }
    EXPECT_EQ(test::Inhalt(programm / "Tarvolin.ini"), "[Marke]\nSchaltpunkt=6000\n");
}

// A file an earlier run as root left in the user's copy: the user's save is refused, and the
// message says whose the file is.
TEST_F(Programmordnerregel, AWriteRefusedByRootsFileNamesTheOwner) {
    ASSERT_EQ(::chown(programm.c_str(), 65534, 65534), 0);
    test::Anlegen(programm / "fahrleistung.ini", "[Fahrzeug]\nMasse=250\n");
    ::chmod((programm / "fahrleistung.ini").c_str(), 0644);
    AlsNobody nobody;
    const fs::path datei = Programmdatei("fahrleistung.ini");
    EXPECT_EQ(datei, programm / "fahrleistung.ini");
    TMemIniFile ini(datei, IniZugriff::Aendern);
    ini.WriteString("Fahrzeug", "Masse", "260");
    try {
        ini.UpdateFile();
        ADD_FAILURE() << "root's file was replaced";
    } catch (const std::exception& fehler) {
        EXPECT_EQ(std::string(fehler.what()),
                  "In " + datei.string() + " kann nicht geschrieben werden: die Datei gehört „root“");
    }
}

// Root's own home, or a folder root owns, is used as it stands.
TEST_F(Programmordnerregel, RootInItsOwnHomeUsesIt) {
    Installieren();
    Umgebung home("HOME", konto.string());
    Umgebung xdg("XDG_CONFIG_HOME", std::nullopt);
    EXPECT_EQ(Programmordner(), konto / ".config" / "Tarvolin");
    Umgebung eigenes("XDG_CONFIG_HOME", (konto / "anderswo").string());
    EXPECT_EQ(Programmordner(), konto / "anderswo" / "Tarvolin");
}

TEST_F(Programmordnerregel, FixedFolderOfTheTestsAnswersForEveryFile) {
    setzeProgrammordner(heim);
    EXPECT_EQ(Programmordner(), heim);
    EXPECT_EQ(Programmdatei("zirkola.ini"), heim / "zirkola.ini");
}

}  // namespace
}  // namespace tarvolin::plattform
