// Replacing a file as a whole: through a temporary file renamed over it, or in place where a rename
// cannot do it; and clearing away the temporary files of writers that were killed.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <optional>
#include <string>

#include "core/storage/dateizugriff.h"
#include "core/storage/deskriptor.h"

namespace tarvolin::dateizugriff {
namespace {

using intern::AllesSchreiben;
using intern::Deskriptor;
using intern::GroesseErlaubt;
using intern::Synchronisieren;

// Flushes the folder, so that a rename in it is on the disk too. A folder that cannot be flushed is
// as safe as its file system makes it; the file itself is already replaced, so nothing is reported.
void OrdnerSynchronisieren(const std::filesystem::path& ordner) {
    Deskriptor d(::open(ordner.empty() ? "." : ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (d.fd() >= 0) ::fsync(d.fd());
}

// ".<name>.tmp<pid>-<count>": the writer's process id tells whether the file may still be in use.
// A long name is cut so that the temporary name stays within the folder's limit (255 bytes on the
// usual file systems) with room for the longest process id and count.
std::string TemporaerPraefix(const std::filesystem::path& datei) {
    constexpr std::size_t kZahlen = 10 + 1 + 10;  // "<pid>-<count>", each at most ten digits
    const std::filesystem::path ordner = datei.has_parent_path() ? datei.parent_path() : ".";
    const long grenze = ::pathconf(ordner.c_str(), _PC_NAME_MAX);
    const std::size_t namenslaenge = grenze > 0 ? static_cast<std::size_t>(grenze) : 255;
    const std::string name = datei.filename().string();
    const std::size_t platz = namenslaenge > 5 + kZahlen ? namenslaenge - 5 - kZahlen : 1;
    return "." + name.substr(0, platz) + ".tmp";
}

// The writer's process id if `name` is a temporary file of `praefix` in this naming, else nothing.
std::optional<pid_t> SchreiberVon(std::string_view name, std::string_view praefix) {
    if (!name.starts_with(praefix)) return std::nullopt;
    name.remove_prefix(praefix.size());
    pid_t pid = 0;
    const auto [nachPid, fehler] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (fehler != std::errc{} || nachPid == name.data() || pid <= 0) return std::nullopt;
    std::string_view rest(nachPid, static_cast<std::size_t>(name.data() + name.size() - nachPid));
    if (rest.size() < 2 || rest.front() != '-') return std::nullopt;
    rest.remove_prefix(1);
    for (const char c : rest) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    return pid;
}

// This process's own id counts as gone: a name of ours still lying there came from a clean-up that
// failed or from an earlier process with the same id; the lock protects one that is being written.
bool LaeuftNoch(pid_t pid) {
    if (pid == ::getpid()) return false;
    return ::kill(pid, 0) == 0 || errno == EPERM;  // EPERM: it runs, under another user
}

// Removes the temporary files of `datei` whose writer is gone: its process no longer runs, and
// nobody holds the lock that every writer keeps on its temporary file while it writes (the lock
// also covers a writer in another process-id namespace or on another machine).
void VerwaisteTemporaereEntfernen(const std::filesystem::path& datei) {
    const std::filesystem::path ordner = datei.has_parent_path() ? datei.parent_path() : ".";
    const int ordnerFd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (ordnerFd < 0) return;
    DIR* liste = ::fdopendir(ordnerFd);
    if (liste == nullptr) {
        ::close(ordnerFd);
        return;
    }
    const std::string praefix = TemporaerPraefix(datei);
    while (const dirent* eintrag = ::readdir(liste)) {
        const auto pid = SchreiberVon(eintrag->d_name, praefix);
        if (!pid || LaeuftNoch(*pid)) continue;
        Deskriptor alt(::openat(ordnerFd, eintrag->d_name,
                                O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat info {};
        if (alt.fd() < 0 || ::fstat(alt.fd(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        if (::flock(alt.fd(), LOCK_EX | LOCK_NB) != 0) continue;
        // Still the same file under that name: then it goes.
        struct stat jetzt {};
        if (::fstatat(ordnerFd, eintrag->d_name, &jetzt, AT_SYMLINK_NOFOLLOW) == 0 &&
            jetzt.st_dev == info.st_dev && jetzt.st_ino == info.st_ino) {
            ::unlinkat(ordnerFd, eintrag->d_name, 0);
        }
    }
    ::closedir(liste);
}

// The text without the blank lines that end it: its last line keeps its own line end.
std::string_view OhneLeerzeilenAmEnde(std::string_view text) {
    const std::size_t letztes = text.find_last_not_of("\r\n");
    if (letztes == std::string_view::npos) return {};
    std::size_t ende = letztes + 1;
    if (text.substr(ende).starts_with("\r\n")) {
        ende += 2;
    } else if (ende < text.size()) {
        ende += 1;
    }
    return text.substr(0, ende);
}

// Overwrites the existing file's bytes, in one write where the system takes it whole. A shorter
// text is cut to length, or filled up with line ends so that the file never holds the new text
// followed by the old one's tail. Space is reserved first, so a full disk or a size limit is found
// before the first byte changes.
int ImOrtSchreiben(const std::filesystem::path& ziel, std::string_view bytes, ImOrt imOrt) {
    Deskriptor d(::open(ziel.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (d.fd() < 0) return errno;
    struct stat info {};
    if (::fstat(d.fd(), &info) != 0) return errno;
    if (!S_ISREG(info.st_mode)) return EACCES;
    std::string gefuellt;
    if (imOrt == ImOrt::MitLeerzeilenFuellen) {
        gefuellt = OhneLeerzeilenAmEnde(bytes);
        if (static_cast<off_t>(gefuellt.size()) < info.st_size) gefuellt.resize(static_cast<std::size_t>(info.st_size), '\n');
        bytes = gefuellt;
    }
    const auto laenge = static_cast<off_t>(bytes.size());
    // The size limit stops every write beyond it, even over bytes the file already has.
    if (const int fehler = GroesseErlaubt(bytes.size())) return fehler;
    if (laenge > info.st_size) {
        if (::fallocate(d.fd(), FALLOC_FL_KEEP_SIZE, 0, laenge) != 0 && errno != EOPNOTSUPP && errno != ENOSYS) {
            return errno;
        }
    }
    if (const int fehler = AllesSchreiben(d.fd(), bytes)) return fehler;
    if (laenge < info.st_size && ::ftruncate(d.fd(), laenge) != 0) return errno;
    if (const int fehler = Synchronisieren(d.fd())) return fehler;
    return d.Schliessen();
}

enum class Weg { Fertig, ImOrt };

struct Versuch {
    Weg weg = Weg::Fertig;
    int fehler = 0;
};

// Writes a locked temporary file beside `ziel` and renames it over `ziel`. Asks for the way in
// place when the folder refuses the temporary file or the old file's owner cannot be kept. A group
// that cannot be kept does not stop the rename: the new file has the user's own group then.
Versuch UeberTemporaereDatei(const std::filesystem::path& ziel, std::string_view bytes,
                             const struct stat* alt) {
    // Past the size limit nothing is begun, so no temporary file is left either.
    if (const int fehler = GroesseErlaubt(bytes.size())) return {Weg::Fertig, fehler};
    static std::atomic<unsigned> zaehler{0};
    const std::string praefix = TemporaerPraefix(ziel) + std::to_string(::getpid()) + "-";
    std::filesystem::path temporaer;
    int fd = -1;
    // A name taken by a killed writer whose process id came back: the next number.
    for (int versuch = 0; versuch < 100 && fd < 0; ++versuch) {
        temporaer = ziel.parent_path() / (praefix + std::to_string(zaehler.fetch_add(1)));
        fd = ::open(temporaer.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        const int fehler = errno;
        const bool ordnerVerweigert = fehler == EACCES || fehler == EPERM;
        return {alt != nullptr && ordnerVerweigert ? Weg::ImOrt : Weg::Fertig, fehler};
    }
    Deskriptor d(fd);
    // Tells a cleaning writer that this file is in use; a file system without locks just has none.
    ::flock(d.fd(), LOCK_EX | LOCK_NB);
    const auto verwerfen = [&](Versuch v) {
        d.Schliessen();
        ::unlink(temporaer.c_str());
        return v;
    };

    if (alt != nullptr) {
        struct stat neu {};
        if (::fstat(d.fd(), &neu) != 0) return verwerfen({Weg::Fertig, errno});
        if (neu.st_uid != alt->st_uid && ::fchown(d.fd(), alt->st_uid, alt->st_gid) != 0) {
            return verwerfen({Weg::ImOrt, 0});
        }
        if (neu.st_gid != alt->st_gid) {
            // Where the user is no member of the old group, the file keeps the user's own group.
            [[maybe_unused]] const int gruppe = ::fchown(d.fd(), static_cast<uid_t>(-1), alt->st_gid);
        }
        // The permission bits only: setuid, setgid and sticky bits are not carried to a new file.
        if (::fchmod(d.fd(), alt->st_mode & 0777) != 0) return verwerfen({Weg::Fertig, errno});
    }
    if (const int fehler = AllesSchreiben(d.fd(), bytes)) return verwerfen({Weg::Fertig, fehler});
    if (const int fehler = Synchronisieren(d.fd())) return verwerfen({Weg::Fertig, fehler});
    if (const int fehler = d.Schliessen()) {
        ::unlink(temporaer.c_str());
        return {Weg::Fertig, fehler};
    }
    if (::rename(temporaer.c_str(), ziel.c_str()) != 0) {
        const int fehler = errno;
        ::unlink(temporaer.c_str());
        return {Weg::Fertig, fehler};
    }
    OrdnerSynchronisieren(ziel.parent_path());
    return {};
}

}  // namespace

int Ersetzen(const std::filesystem::path& datei, std::string_view bytes, ImOrt imOrt) {
    std::filesystem::path ziel = datei;
    std::error_code ec;
    // A link stays a link: its target is the file that is replaced.
    if (std::filesystem::is_symlink(ziel, ec)) {
        ziel = std::filesystem::weakly_canonical(ziel, ec);
        if (ec) return ec.value();
    }

    struct stat alt {};
    const bool vorhanden = ::stat(ziel.c_str(), &alt) == 0;
    if (!vorhanden && errno != ENOENT) return errno;
    if (vorhanden) {
        if (S_ISDIR(alt.st_mode)) return EISDIR;
        if (!S_ISREG(alt.st_mode)) return EACCES;
        if ((alt.st_mode & S_IWUSR) == 0) return EACCES;
        // A file the user may not write is not replaced behind its back because the folder allows it.
        if (::faccessat(AT_FDCWD, ziel.c_str(), W_OK, AT_EACCESS) != 0) return errno;
    }

    // Two ways: the rename keeps the old file whole whatever happens to the writer, so it is the
    // rule; writing in place is for the files a rename cannot serve (a folder that refuses new
    // files, further hard links that would keep the old content, an owner the user cannot give).
    Versuch versuch{Weg::ImOrt, 0};
    if (!vorhanden || alt.st_nlink <= 1) versuch = UeberTemporaereDatei(ziel, bytes, vorhanden ? &alt : nullptr);
    if (versuch.weg == Weg::ImOrt) versuch.fehler = ImOrtSchreiben(ziel, bytes, imOrt);
    if (versuch.fehler == 0) VerwaisteTemporaereEntfernen(ziel);
    return versuch.fehler;
}

}  // namespace tarvolin::dateizugriff
