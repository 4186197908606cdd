#include "core/storage/dateizugriff.h"

#include <atomic>
#include <optional>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvolin::dateizugriff {
namespace {

// Closes on every way out; Schliessen() reports the close itself where its result matters.
class Deskriptor {
public:
    explicit Deskriptor(int fd) : fd_(fd) {}
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;
    ~Deskriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int fd() const { return fd_; }
    int Schliessen() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int fd_;
};

int AllesSchreiben(int fd, std::string_view bytes) {
    std::size_t geschrieben = 0;
    while (geschrieben < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + geschrieben, bytes.size() - geschrieben);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (n == 0) {
            return ENOSPC;
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    return 0;
}

int Synchronisieren(int fd) {
    // Some file systems cannot flush (EINVAL); the data is then as safe as they make it.
    if (::fsync(fd) != 0 && errno != EINVAL) {
        return errno;
    }
    return 0;
}

std::filesystem::path Temporaername(const std::filesystem::path& datei) {
    static std::atomic<unsigned> zaehler{0};
    std::string name = "." + datei.filename().string() + ".tmp" + std::to_string(::getpid()) + "-" +
                       std::to_string(zaehler.fetch_add(1));
    return datei.parent_path() / name;
}

}  // namespace

Leseergebnis Lesen(const std::filesystem::path& datei, std::size_t hoechstens) {
    Leseergebnis ergebnis;
    Deskriptor d(::open(datei.c_str(), O_RDONLY | O_CLOEXEC));
    if (d.fd() < 0) {
        ergebnis.oeffnungsfehler = errno;
        return ergebnis;
    }
    struct stat info {};
    if (::fstat(d.fd(), &info) == 0 && S_ISDIR(info.st_mode)) {
        ergebnis.oeffnungsfehler = EISDIR;
        return ergebnis;
    }
    char puffer[65536];
    while (ergebnis.bytes.size() < hoechstens) {
        const std::size_t rest = hoechstens - ergebnis.bytes.size();
        const ssize_t n = ::read(d.fd(), puffer, rest < sizeof puffer ? rest : sizeof puffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            ergebnis.lesefehler = true;
            break;
        }
        if (n == 0) {
            break;
        }
        ergebnis.bytes.append(puffer, static_cast<std::size_t>(n));
    }
    return ergebnis;
}

int Schreiben(const std::filesystem::path& datei, std::string_view bytes) {
    Deskriptor d(::open(datei.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (d.fd() < 0) {
        return errno;
    }
    if (const int fehler = AllesSchreiben(d.fd(), bytes)) {
        return fehler;
    }
    return d.Schliessen();
}

int Ersetzen(const std::filesystem::path& datei, std::string_view bytes) {
    std::filesystem::path ziel = datei;
    std::error_code ec;
    // A link stays a link: its target is the file that is replaced.
    if (std::filesystem::is_symlink(ziel, ec)) {
        ziel = std::filesystem::weakly_canonical(ziel, ec);
        if (ec) {
            return ec.value();
        }
    }

    std::optional<mode_t> rechte;
    struct stat alt {};
    if (::stat(ziel.c_str(), &alt) == 0) {
        if (S_ISDIR(alt.st_mode)) {
            return EISDIR;
        }
        if ((alt.st_mode & S_IWUSR) == 0) {
            return EACCES;
        }
        rechte = alt.st_mode & 07777;
    } else if (errno != ENOENT) {
        return errno;
    }

    const std::filesystem::path temporaer = Temporaername(ziel);
    Deskriptor d(::open(temporaer.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (d.fd() < 0) {
        return errno;
    }
    int fehler = AllesSchreiben(d.fd(), bytes);
    if (fehler == 0 && rechte && ::fchmod(d.fd(), *rechte) != 0) {
        fehler = errno;
    }
    if (fehler == 0) {
        fehler = Synchronisieren(d.fd());
    }
    const int schliessfehler = d.Schliessen();
    if (fehler == 0) {
        fehler = schliessfehler;
    }
    if (fehler == 0 && ::rename(temporaer.c_str(), ziel.c_str()) != 0) {
        fehler = errno;
    }
    if (fehler != 0) {
        ::unlink(temporaer.c_str());
        return fehler;
    }

    return 0;
}

std::string Fehlertext(int fehlernummer) {
    switch (fehlernummer) {
        case ENOENT:
        case ENOTDIR:
            return "Datei nicht gefunden";
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY:
        case EBUSY:
            return "Dateizugriff verweigert";
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return "Festplatte voll";
        case ENAMETOOLONG:
        case EINVAL:
        case EILSEQ:
        case ELOOP:
            return "Ungültiger Dateiname";
        case EMFILE:
        case ENFILE:
            return "Zu viele geöffnete Dateien";
        default:
            return "E/A-Fehler " + std::to_string(fehlernummer);
    }
}

}  // namespace tarvolin::dateizugriff
