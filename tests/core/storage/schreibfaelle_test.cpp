// Saving a settings file in the situations a desktop user meets: folders and files he may or may
// not write, a full disk, links, a writer killed in the middle. Cases that depend on permissions
// run as the user "nobody" in a child process, since root ignores permissions.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <optional>
#include <thread>

#include "core/fehler.h"
#include "core/storage/dateizugriff.h"
#include "core/storage/inifile.h"
#include "testordner.h"

namespace tarvolin {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

const std::string kAlt = "; von Hand\n[Marke]\nSchaltpunkt=6000\n";
const std::string kName(300, 'x');
// kAlt after the save below: the file's own line ends (LF) on the new lines too.
const std::string kNeu = "; von Hand\n[Marke]\nSchaltpunkt=7000\n\n[Bezeichnung]\nName=" + kName + "\n";
const std::string kNeuAngelegt = "[Marke]\r\nSchaltpunkt=7000\r\n\r\n[Bezeichnung]\r\nName=" + kName + "\r\n";

// The save every case makes: two keys, one of them new, in one write.
void Speichern(const fs::path& datei) {
    TMemIniFile ini(datei);
    ini.WriteString("Marke", "Schaltpunkt", "7000");
    ini.WriteString("Bezeichnung", "Name", kName);
    ini.UpdateFile();
}

void Rechte(const fs::path& pfad, mode_t rechte, uid_t besitzer = 0, gid_t gruppe = 0) {
    ASSERT_EQ(::chown(pfad.c_str(), besitzer, gruppe), 0) << pfad;
    ASSERT_EQ(::chmod(pfad.c_str(), rechte), 0) << pfad;
}

// "Tarvolin.ini" with kAlt in the test folder, with the given rights for folder and file.
fs::path Vorhanden(const test::Testordner& o, mode_t ordnerrechte, mode_t dateirechte, uid_t besitzer = kNobody,
                   gid_t gruppe = kNobody) {
    const fs::path datei = o / "Tarvolin.ini";
    test::Anlegen(datei, kAlt);
    Rechte(o.pfad(), ordnerrechte);
    Rechte(datei, dateirechte, besitzer, gruppe);
    return datei;
}

enum class Ausgang {
    Ersetzt,    // new content, a new file under the name
    ImOrt,      // new content in the same file
    Angelegt,   // a new file where there was none
    Unberuehrt  // refused with the message; the file as it was
};

struct Schreibfall {
    const char* name;
    std::function<fs::path(const test::Testordner&)> vorbereiten;
    bool alsNobody;
    rlim_t grenze;  // file size limit of the writer, 0 for none
    Ausgang ausgang;
    std::optional<gid_t> gruppe = std::nullopt;   // group of a replaced file, if not the old one's
    std::optional<mode_t> rechte = std::nullopt;  // rights of a replaced file, if not the old ones
};

void PrintTo(const Schreibfall& fall, std::ostream* os) { *os << fall.name; }

class Schreibfaelle : public ::testing::TestWithParam<Schreibfall> {};

TEST_P(Schreibfaelle, SaveEndsAsTheTableSays) {
    const Schreibfall& fall = GetParam();
    test::Testordner ordner;
    const fs::path datei = fall.vorbereiten(ordner);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    struct stat vorher {};
    const bool vorhanden = ::lstat(datei.c_str(), &vorher) == 0;
    const std::string inhaltVorher = vorhanden && S_ISREG(vorher.st_mode) ? test::Inhalt(datei) : "";

    const bool gelingen = fall.ausgang != Ausgang::Unberuehrt;
    // Refused by root's rights: the message names the owner.
    const std::string meldung = "In " + datei.string() + " kann nicht geschrieben werden" +
                                (fall.alsNobody && vorhanden && vorher.st_uid == 0 ? ": die Datei gehört „root“" : "");
    const bool wieErwartet = test::ImKindprozess(
        [&] {
            if (fall.grenze != 0) {
                // The signal as a process has it by default: a write past the limit would end it.
                std::signal(SIGXFSZ, SIG_DFL);
                const rlimit limit{fall.grenze, fall.grenze};
                if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
            }
            return !fall.alsNobody || test::RootrechteAbgeben();
        },
        [&] {
            try {
                Speichern(datei);
                return gelingen;
            } catch (const EIniFileError& fehler) {
                return !gelingen && fehler.what() == meldung;
            }
        });
    EXPECT_TRUE(wieErwartet) << (gelingen ? "the save failed" : "no message") << " (or the child hung)";

    struct stat nachher {};
    const bool da = ::lstat(datei.c_str(), &nachher) == 0;
    switch (fall.ausgang) {
        case Ausgang::Ersetzt:
        case Ausgang::ImOrt:
            ASSERT_TRUE(da);
            EXPECT_EQ(test::Inhalt(datei), kNeu);
            EXPECT_EQ(nachher.st_ino == vorher.st_ino, fall.ausgang == Ausgang::ImOrt);
            EXPECT_EQ(nachher.st_uid, vorher.st_uid) << "owner kept";
            EXPECT_EQ(nachher.st_gid, fall.gruppe.value_or(vorher.st_gid)) << "group";
            EXPECT_EQ(nachher.st_mode, fall.rechte.value_or(vorher.st_mode)) << "rights";
            break;
        case Ausgang::Angelegt:
            ASSERT_TRUE(da);
            EXPECT_EQ(test::Inhalt(datei), kNeuAngelegt);
            break;
        case Ausgang::Unberuehrt:
            EXPECT_EQ(da, vorhanden);
            if (da) {
                EXPECT_EQ(nachher.st_ino, vorher.st_ino);
                EXPECT_EQ(nachher.st_mode & S_IFMT, vorher.st_mode & S_IFMT);
                if (S_ISREG(vorher.st_mode)) {
                    EXPECT_EQ(test::Inhalt(datei), inhaltVorher);
                }
            }
            break;
    }
    if (fs::is_directory(datei.parent_path())) {
        for (const std::string& name : ordner.Dateinamen()) {
            EXPECT_FALSE(name.starts_with(".Tarvolin.ini.tmp")) << "temporary file left: " << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Engine, Schreibfaelle,
    ::testing::Values(
        Schreibfall{"WritableFileInWritableFolderIsReplaced",
                    [](const auto& o) { return Vorhanden(o, 0777, 0644); }, true, 0, Ausgang::Ersetzt},
        Schreibfall{"MissingFileIsCreatedWithCrLf", [](const auto& o) { return o / "Tarvolin.ini"; }, false, 0,
                    Ausgang::Angelegt},
        Schreibfall{"WritableFileInWriteProtectedFolderIsWrittenInPlace",
                    [](const auto& o) { return Vorhanden(o, 0755, 0644); }, true, 0, Ausgang::ImOrt},
        Schreibfall{"WriteProtectedFileIsRefused", [](const auto& o) { return Vorhanden(o, 0777, 0444); }, true, 0,
                    Ausgang::Unberuehrt},
        // The open folder would allow the rename, the file does not allow the user to write it.
        Schreibfall{"FileTheUserMayNotWriteIsRefusedInAnOpenFolder",
                    [](const auto& o) { return Vorhanden(o, 0777, 0644, 0, 0); }, true, 0, Ausgang::Unberuehrt},
        Schreibfall{"FileThatCannotBeReadIsNotOverwrittenBlind",
                    [](const auto& o) { return Vorhanden(o, 0777, 0200); }, true, 0, Ausgang::Unberuehrt},
        Schreibfall{"FolderMissing", [](const auto& o) { return o / "fehlt" / "Tarvolin.ini"; }, false, 0,
                    Ausgang::Unberuehrt},
        Schreibfall{"FolderInTheFilesPlace",
                    [](const auto& o) {
                        fs::create_directory(o / "Tarvolin.ini");
                        return o / "Tarvolin.ini";
                    },
                    false, 0, Ausgang::Unberuehrt},
        Schreibfall{"PipeInTheFilesPlaceIsRefusedAtOnce",
                    [](const auto& o) {
                        ::mkfifo((o / "Tarvolin.ini").c_str(), 0666);
                        return o / "Tarvolin.ini";
                    },
                    false, 0, Ausgang::Unberuehrt},
        Schreibfall{"DiskFullWhileReplacing", [](const auto& o) { return Vorhanden(o, 0777, 0644); }, true, 100,
                    Ausgang::Unberuehrt},
        // The old file is larger than the limit already: it stays whole, no temporary file stays.
        Schreibfall{"FileLargerThanTheSizeLimitIsKeptWhole",
                    [](const auto& o) {
                        const fs::path datei = Vorhanden(o, 0777, 0644);
                        test::Anlegen(datei, kAlt + std::string(4096, ';') + "\n");
                        return datei;
                    },
                    true, 1024, Ausgang::Unberuehrt},
        Schreibfall{"SizeLimitOfOneByteInAWriteProtectedFolder", [](const auto& o) { return Vorhanden(o, 0755, 0644); },
                    true, 1, Ausgang::Unberuehrt},
        Schreibfall{"SizeLimitWhenCreating", [](const auto& o) { return o / "Tarvolin.ini"; }, false, 10,
                    Ausgang::Unberuehrt},
        // Found before the first byte of the file changes.
        Schreibfall{"DiskFullWhileWritingInPlace", [](const auto& o) { return Vorhanden(o, 0755, 0644); }, true,
                    100, Ausgang::Unberuehrt},
        Schreibfall{"FileOfAnotherUserSavedByRootKeepsItsOwner",
                    [](const auto& o) { return Vorhanden(o, 0700, 0640); }, false, 0, Ausgang::Ersetzt},
        // Group-writable file of root: the user may write it but could not give a new file its owner.
        Schreibfall{"SharedFileOfAnotherOwnerIsWrittenInPlace",
                    [](const auto& o) { return Vorhanden(o, 0777, 0664, 0, kNobody); }, true, 0, Ausgang::ImOrt},
        // The user owns the file but is not in its group: the rename is still the safer way.
        Schreibfall{"OwnFileOfAForeignGroupIsReplacedWithTheUsersGroup",
                    [](const auto& o) { return Vorhanden(o, 0777, 0644, kNobody, 0); }, true, 0, Ausgang::Ersetzt,
                    kNobody},
        Schreibfall{"SetgidAndStickyBitsAreNotCarriedOver",
                    [](const auto& o) { return Vorhanden(o, 0777, 03644); }, true, 0, Ausgang::Ersetzt, std::nullopt,
                    S_IFREG | 0644},
        Schreibfall{"SetuidBitIsNotCarriedOverByRoot",
                    [](const auto& o) { return Vorhanden(o, 0700, 04755); }, false, 0, Ausgang::Ersetzt, std::nullopt,
                    S_IFREG | 0755},
        Schreibfall{"HardLinkedFileIsWrittenInPlaceSoTheOtherNameSeesIt",
                    [](const auto& o) {
                        const fs::path datei = Vorhanden(o, 0777, 0644);
                        fs::create_hard_link(datei, o / "Sicherung.ini");
                        return datei;
                    },
                    false, 0, Ausgang::ImOrt}),
    [](const auto& info) { return std::string(info.param.name); });

// A name of up to 255 bytes, the most a folder holds: the temporary name beside it must fit too.
class LangerName : public ::testing::TestWithParam<std::size_t> {};

TEST_P(LangerName, IsSavedAndLeavesNoTemporaryFile) {
    test::Testordner ordner;
    const std::string name = std::string(GetParam() - 4, 'n') + ".txt";
    const fs::path datei = ordner / name;
    EXPECT_EQ(dateizugriff::Ersetzen(datei, "eins"), 0);
    EXPECT_EQ(dateizugriff::Ersetzen(datei, kAlt), 0) << "over an existing file";
    EXPECT_EQ(test::Inhalt(datei), kAlt);
    Speichern(datei);
    EXPECT_EQ(test::Inhalt(datei), kNeu);
    EXPECT_EQ(ordner.Dateinamen(), std::vector<std::string>{name});
}

INSTANTIATE_TEST_SUITE_P(Bytes, LangerName, ::testing::Values(200, 242, 250, 255));

TEST(Schreibfaelle, NameLongerThanTheFolderAllowsIsRefused) {
    test::Testordner ordner;
    EXPECT_EQ(dateizugriff::Ersetzen(ordner / std::string(256, 'n'), "eins"), ENAMETOOLONG);
    EXPECT_TRUE(ordner.Dateinamen().empty());
}

// The program's start-up makes a size limit an error to report: even a limit of 0 bytes, with the
// signal's default handling before, ends nothing.
TEST(Schreibfaelle, SizeLimitOfZeroAtStartIsReportedNotFatal) {
    test::Testordner ordner;
    const fs::path datei = ordner / "Tarvolin.ini";
    test::Anlegen(datei, kAlt);
    EXPECT_TRUE(test::ImKindprozess(
        [] {
            std::signal(SIGXFSZ, SIG_DFL);
            dateizugriff::GroessengrenzeMeldenStattBeenden();
            const rlimit limit{0, 0};
            return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        },
        [&] {
            // A write past the limit by any code (not only the storage's own) fails with EFBIG.
            const int fd = ::open((ordner / "roh").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            const bool abgelehnt = ::write(fd, "x", 1) == -1 && errno == EFBIG;
            ::close(fd);
            try {
                Speichern(datei);
            } catch (const EIniFileError&) {
                return abgelehnt && dateizugriff::Fehlertext(EFBIG) == "Festplatte voll";
            }
            return false;
        }))
        << "killed by SIGXFSZ, or the write did not fail";
    EXPECT_EQ(test::Inhalt(datei), kAlt);
    fs::remove(ordner / "roh");
    EXPECT_EQ(ordner.Dateinamen(), std::vector<std::string>{"Tarvolin.ini"});
}

TEST(Schreibfaelle, PipeAsSettingsFileReadsAsMissingAtOnce) {
    test::Testordner ordner;
    const fs::path datei = ordner / "Tarvolin.ini";
    ASSERT_EQ(::mkfifo(datei.c_str(), 0666), 0);
    EXPECT_TRUE(test::MitZeitgrenze([&] {
        return TMemIniFile(datei).ReadString("Marke", "Schaltpunkt", "7000") == "7000" &&
               TIniFile(datei).ReadInteger("Gang", "CB_Gang1", 1) == 1;
    })) << "wrong value or the child hung";
}

// A writer killed at any moment leaves the old or the new content, never a mix.
TEST(Schreibfaelle, KilledWriterLeavesTheOldOrTheNewFile) {
    test::Testordner ordner;
    const fs::path datei = ordner / "Tarvolin.ini";
    const std::string a(4 << 20, 'a');
    const std::string b(3 << 20, 'b');
    test::Anlegen(datei, a);
    for (int runde = 0; runde < 6; ++runde) {
        const pid_t schreiber = ::fork();
        if (schreiber == 0) {
            ::alarm(20);
            for (unsigned i = 0;; ++i) dateizugriff::Ersetzen(datei, i % 2 ? a : b);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(15 + 20 * runde));
        ::kill(schreiber, SIGKILL);
        int status = 0;
        ::waitpid(schreiber, &status, 0);
        const std::string inhalt = test::Inhalt(datei);
        EXPECT_TRUE(inhalt == a || inhalt == b) << "round " << runde << ": " << inhalt.size() << " bytes";
    }
    Speichern(datei);  // the content is no INI text; the keys are added to it
    for (const std::string& name : ordner.Dateinamen()) {
        EXPECT_EQ(name, "Tarvolin.ini") << "left over after the next save";
    }
}

// Runs `schreiben` in a child process and kills it when it enters its `ziel`-th system call (counted
// from 1), before that call does anything. False when the child ended by itself before that call.
bool BeiSystemaufrufBeenden(const std::function<void()>& schreiben, int ziel) {
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        ::raise(SIGSTOP);
        schreiben();
        std::_Exit(0);
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    ::ptrace(PTRACE_SETOPTIONS, kind, nullptr, reinterpret_cast<void*>(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
    int aufrufe = 0;
    bool eintritt = true;
    int signal = 0;
    for (;;) {
        ::ptrace(PTRACE_SYSCALL, kind, nullptr, reinterpret_cast<void*>(static_cast<long>(signal)));
        ::waitpid(kind, &status, 0);
        if (WIFEXITED(status) || WIFSIGNALED(status)) return false;
        signal = 0;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            signal = WSTOPSIG(status);  // a signal of its own: handed on
            continue;
        }
        if (eintritt && ++aufrufe == ziel) {
            ::kill(kind, SIGKILL);
            ::waitpid(kind, &status, 0);
            return true;
        }
        eintritt = !eintritt;
    }
}

// Saving in place (the file has a second name) killed before each of its system calls in turn:
// through either name a reader finds the old text or the new one, never the new text followed by
// the tail of the longer old one. The new text may be followed by blank lines, which an INI
// reader skips.
TEST(Schreibfaelle, InPlaceSaveKilledAtEachSystemCallLeavesTheOldOrTheNewText) {
    test::Testordner ordner;
    const fs::path datei = ordner / "Tarvolin.ini";
    const fs::path zweitname = ordner / "Sicherung.ini";
    const std::string alt = "[Marke]\nSchaltpunkt=6000\n\n[Bezeichnung]\nName=" + std::string(600, 'a') +
                            "\n\n[Notiz]\nZeile=von Hand\n";
    const std::string neu = "[Marke]\nSchaltpunkt=7000\n\n[Bezeichnung]\nName=kurz\n\n[Notiz]\nZeile=von Hand\n";
    const auto speichern = [&] {
        TMemIniFile ini(datei);
        ini.WriteString("Marke", "Schaltpunkt", "7000");
        ini.WriteString("Bezeichnung", "Name", "kurz");
        return ini;
    };
    test::Anlegen(datei, alt);
    fs::create_hard_link(datei, zweitname);

    int alteGesehen = 0, neueGesehen = 0;
    bool durchgelaufen = false;
    for (int ziel = 1; ziel < 1000 && !durchgelaufen; ++ziel) {
        test::Anlegen(datei, alt);  // in place: both names keep sharing the file
        TMemIniFile ini = speichern();
        durchgelaufen = !BeiSystemaufrufBeenden([&] { ini.UpdateFile(); }, ziel);
        ASSERT_EQ(fs::hard_link_count(datei), 2u);
        const std::string inhalt = test::Inhalt(zweitname);
        ASSERT_EQ(test::Inhalt(datei), inhalt);
        if (inhalt == alt) {
            ++alteGesehen;
            EXPECT_FALSE(durchgelaufen) << "the save ran to its end and left the old text";
            continue;
        }
        ++neueGesehen;
        ASSERT_TRUE(inhalt.starts_with(neu)) << "killed at system call " << ziel << ":\n" << inhalt;
        EXPECT_EQ(inhalt.find_first_not_of('\n', neu.size()), std::string::npos)
            << "killed at system call " << ziel << ": more than blank lines after the new text";
        EXPECT_EQ(TMemIniFile(zweitname).ReadString("Notiz", "Zeile", ""), "von Hand");
    }
    EXPECT_TRUE(durchgelaufen);
    EXPECT_GT(alteGesehen, 0);
    EXPECT_GT(neueGesehen, 1);

    // Saved again, the blank lines are room for the longer text: the file grows no further than it must.
    {
        TMemIniFile ini(datei);
        ini.WriteString("Bezeichnung", "Name", std::string(300, 'b'));
        ini.UpdateFile();
    }
    EXPECT_EQ(fs::file_size(datei), alt.size());
    {
        TMemIniFile ini(datei);
        ini.WriteString("Bezeichnung", "Name", std::string(700, 'c'));
        ini.UpdateFile();
    }
    EXPECT_EQ(test::Inhalt(datei), "[Marke]\nSchaltpunkt=7000\n\n[Bezeichnung]\nName=" + std::string(700, 'c') +
                                       "\n\n[Notiz]\nZeile=von Hand\n");
}

// Temporary files beside the file that a killed writer left: the next save removes those of this
// naming whose writer is gone, and nothing else.
TEST(Schreibfaelle, NextSaveRemovesTemporaryFilesOfGoneWritersOnly) {
    test::Testordner ordner;
    const fs::path datei = ordner / "Tarvolin.ini";
    test::Anlegen(datei, kAlt);

    const pid_t tot = ::fork();
    if (tot == 0) std::_Exit(0);
    ::waitpid(tot, nullptr, 0);
    const pid_t lebend = ::fork();
    if (lebend == 0) {
        ::alarm(20);
        ::pause();
        std::_Exit(0);
    }
    const std::string t = std::to_string(tot), l = std::to_string(lebend), s = std::to_string(::getpid());

    struct Rest {
        std::string name;
        bool bleibt;
    };
    const std::vector<Rest> reste = {
        {".Tarvolin.ini.tmp" + t + "-0", false},
        {".Tarvolin.ini.tmp" + t + "-17", false},
        {".Tarvolin.ini.tmp" + s + "-3", false},  // an earlier process had this one's id
        {".Tarvolin.ini.tmp" + l + "-0", true},   // its writer runs
        {".Tarvolin.ini.tmp" + t + "-5", true},   // locked below: written by a process this one cannot see
        {".Tarvolin.ini.tmp" + t, true},
        {".Tarvolin.ini.tmp" + t + "-", true},
        {".Tarvolin.ini.tmp" + t + "-1x", true},
        {"Tarvolin.ini.tmp" + t + "-0", true},
        {".zirkola.ini.tmp" + t + "-0", true},
        {".Tarvolin.ini.tmpx-0", true},
    };
    for (const Rest& rest : reste) test::Anlegen(ordner / rest.name, "halb");
    fs::create_symlink(datei, ordner / (".Tarvolin.ini.tmp" + t + "-9"));
    const int gesperrt = ::open((ordner / (".Tarvolin.ini.tmp" + t + "-5")).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(gesperrt, LOCK_EX), 0);

    Speichern(datei);
    ::close(gesperrt);
    ::kill(lebend, SIGKILL);
    ::waitpid(lebend, nullptr, 0);

    for (const Rest& rest : reste) {
        EXPECT_EQ(fs::exists(ordner / rest.name), rest.bleibt) << rest.name;
    }
    EXPECT_TRUE(fs::is_symlink(ordner / (".Tarvolin.ini.tmp" + t + "-9"))) << "a link is not ours";
    EXPECT_EQ(test::Inhalt(datei), kNeu);
}

TEST(Schreibfaelle, FailedSaveRemovesNoTemporaryFiles) {
    test::Testordner ordner;
    const fs::path datei = ordner / "Tarvolin.ini";
    test::Anlegen(datei, kAlt);
    fs::permissions(datei, fs::perms::owner_read);
    const pid_t tot = ::fork();
    if (tot == 0) std::_Exit(0);
    ::waitpid(tot, nullptr, 0);
    const std::string rest = ".Tarvolin.ini.tmp" + std::to_string(tot) + "-0";
    test::Anlegen(ordner / rest, "halb");
    EXPECT_THROW(Speichern(datei), EIniFileError);
    EXPECT_TRUE(fs::exists(ordner / rest));
}

}  // namespace
}  // namespace tarvolin
