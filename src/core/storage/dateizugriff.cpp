#include "core/storage/dateizugriff.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "core/storage/deskriptor.h"

namespace tarvolin::dateizugriff {

using intern::Deskriptor;

namespace intern {

int AllesSchreiben(int fd, std::string_view bytes) {
    std::size_t geschrieben = 0;
    while (geschrieben < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + geschrieben, bytes.size() - geschrieben);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return ENOSPC;
        geschrieben += static_cast<std::size_t>(n);
    }
    return 0;
}

int Synchronisieren(int fd) {
    if (::fsync(fd) != 0 && errno != EINVAL) return errno;
    return 0;
}

}  // namespace intern

namespace {

// Only a regular file holds data to read; asking first keeps a device from being opened at all.
int KeineGewoehnlicheDatei(const struct stat& info) {
    if (S_ISDIR(info.st_mode)) return EISDIR;
    return S_ISREG(info.st_mode) ? 0 : EACCES;
}

}  // namespace

Leseergebnis Lesen(const std::filesystem::path& datei, std::size_t hoechstens) {
    Leseergebnis ergebnis;
    struct stat info {};
    if (::stat(datei.c_str(), &info) != 0) {
        ergebnis.oeffnungsfehler = errno;
        return ergebnis;
    }
    if ((ergebnis.oeffnungsfehler = KeineGewoehnlicheDatei(info)) != 0) return ergebnis;

    // Without waiting: should a pipe have taken the file's place since, the open must not block.
    Deskriptor d(::open(datei.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (d.fd() < 0) {
        ergebnis.oeffnungsfehler = errno;
        return ergebnis;
    }
    if (::fstat(d.fd(), &info) != 0) {
        ergebnis.oeffnungsfehler = errno;
        return ergebnis;
    }
    if ((ergebnis.oeffnungsfehler = KeineGewoehnlicheDatei(info)) != 0) return ergebnis;

    ergebnis.bytes.resize(std::min(hoechstens, static_cast<std::size_t>(std::max<off_t>(info.st_size, 0))));
    std::size_t gelesen = 0;
    for (;;) {
        if (gelesen == ergebnis.bytes.size()) {
            // The file may have grown since fstat: read on in steps until its end or the limit.
            if (gelesen >= hoechstens) break;
            ergebnis.bytes.resize(gelesen + std::min<std::size_t>(hoechstens - gelesen, 65536));
        }
        const ssize_t n = ::read(d.fd(), ergebnis.bytes.data() + gelesen, ergebnis.bytes.size() - gelesen);
        if (n < 0) {
            if (errno == EINTR) continue;
            ergebnis.lesefehler = true;
            break;
        }
        if (n == 0) break;
        gelesen += static_cast<std::size_t>(n);
    }
    ergebnis.bytes.resize(gelesen);
    return ergebnis;
}

int Schreiben(const std::filesystem::path& datei, std::string_view bytes) {
    Deskriptor d(::open(datei.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666));
    if (d.fd() < 0) return errno;
    if (const int fehler = intern::AllesSchreiben(d.fd(), bytes)) return fehler;
    return d.Schliessen();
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
        case ENXIO:   // a pipe without reader, a device without its hardware
        case EAGAIN:  // a pipe or device that would have made the program wait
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
