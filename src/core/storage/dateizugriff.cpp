/*
 * Reads and writes files through system calls and hands failures back as errno numbers or flags,
 * which the text functions turn into German messages. Lesen and GanzLesen share LesenBis and
 * differ in what happens past the limit; ImportLesen builds on GanzLesen. Schreiben opens first,
 * judges the opened descriptor, and only then cuts and fills the file.
 */
#include "core/storage/dateizugriff.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <pwd.h>
#include <sys/fsuid.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "core/numeric/tausender.h"
#include "core/storage/deskriptor.h"

namespace tarvolin::dateizugriff {

using intern::Deskriptor;

namespace intern {

// Returns 0 or an errno value. write may take fewer bytes than offered, so the loop goes on behind
// them: with 4 of 10 written, the next call offers 6.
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

// 0 means the length is allowed, EFBIG that it is not; a length equal to the limit still passes.
// Where the limit cannot be asked, the write itself has to report it.
int GroesseErlaubt(std::size_t laenge) {
    rlimit grenze {};
    if (::getrlimit(RLIMIT_FSIZE, &grenze) != 0 || grenze.rlim_cur == RLIM_INFINITY) return 0;
    return static_cast<rlim_t>(laenge) > grenze.rlim_cur ? EFBIG : 0;
}

int Synchronisieren(int fd) {
    // EINVAL comes from a descriptor that cannot be flushed, such as a pipe, and counts as
    // success.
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

// With `ganz` the limit refuses the file; without it the limit only ends the reading. The size
// from fstat is a first guess for the buffer, not proof of where the file ends.
Leseergebnis LesenBis(const std::filesystem::path& datei, std::size_t hoechstens, bool ganz) {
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
    // Asked again on the open descriptor, because the name may lead to another file than at the
    // stat above.
    if (::fstat(d.fd(), &info) != 0) {
        ergebnis.oeffnungsfehler = errno;
        return ergebnis;
    }
    if ((ergebnis.oeffnungsfehler = KeineGewoehnlicheDatei(info)) != 0) return ergebnis;
    ergebnis.groesse = static_cast<std::uintmax_t>(std::max<off_t>(info.st_size, 0));
    if (ganz && ergebnis.groesse > hoechstens) {
        ergebnis.zuGross = true;
        return ergebnis;
    }

    ergebnis.bytes.resize(std::min(hoechstens, static_cast<std::size_t>(std::max<off_t>(info.st_size, 0))));
    std::size_t gelesen = 0;
    for (;;) {
        // A full buffer does not prove the end. With 10 bytes in the file and a limit of 192, the
        // first read fills 10, the buffer grows by 182, and the next read returns 0.
        if (gelesen == ergebnis.bytes.size()) {
            // The file may have grown since fstat: read on in steps until its end or the limit.
            if (gelesen >= hoechstens) {
                if (ganz) {
                    // one byte more tells a file that grew past the limit
                    char mehr = 0;
                    ssize_t n;
                    while ((n = ::read(d.fd(), &mehr, 1)) < 0 && errno == EINTR) {
                    }
                    if (n > 0) {
                        ergebnis.zuGross = true;
                        // The size from fstat may lie at or below the limit here, so the message
                        // gets at least the bytes seen.
                        ergebnis.groesse = std::max<std::uintmax_t>(ergebnis.groesse, gelesen + 1);
                        ergebnis.bytes.clear();
                        return ergebnis;
                    }
                }
                break;
            }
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

}  // namespace

Leseergebnis Lesen(const std::filesystem::path& datei, std::size_t hoechstens) { return LesenBis(datei, hoechstens, false); }

Leseergebnis GanzLesen(const std::filesystem::path& datei, std::size_t hoechstens) {
    return LesenBis(datei, hoechstens, true);
}

// The shift rounds the MiB figure down, so it is exact only for whole MiB: 8388608 >> 20 gives 8.
std::string ZuGrossText(std::uintmax_t bytes, std::size_t hoechstens) {
    return "Die Datei ist zu groß: " + Tausenderpunkte(bytes) + " Bytes; gelesen werden höchstens " +
           Tausenderpunkte(hoechstens) + " Bytes (" + std::to_string(hoechstens >> 20) + " MiB).";
}

// `fehler` stays unset exactly when the read succeeded, so it must be tested first: an empty file
// is a success with empty bytes.
Import ImportLesen(const std::filesystem::path& datei, std::size_t hoechstens, const std::string& name) {
    Leseergebnis gelesen = GanzLesen(datei, hoechstens);
    Import ergebnis;
    if (gelesen.oeffnungsfehler || gelesen.lesefehler)
        ergebnis.fehler = name + " kann nicht gelesen werden: " + Fehlertext(gelesen.oeffnungsfehler);
    else if (gelesen.zuGross)
        ergebnis.fehler = name + ": " + ZuGrossText(gelesen.groesse, hoechstens);
    else
        ergebnis.bytes = std::move(gelesen.bytes);
    return ergebnis;
}

int Schreiben(const std::filesystem::path& datei, std::string_view bytes) {
    // A link the caller named is followed; any other name is opened as it stands, so a link put in
    // its place since the caller looked is not.
    struct stat vorher {};
    const bool verweis = ::lstat(datei.c_str(), &vorher) == 0 && S_ISLNK(vorher.st_mode);
    // No O_TRUNC here: the old content must survive until the kind of file and the size limit have
    // been checked.
    Deskriptor d(::open(datei.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (verweis ? 0 : O_NOFOLLOW),
                        0666));
    // O_NOFOLLOW reports a link as ELOOP, which Fehlertext would call an invalid name; EACCES
    // makes it a refused access.
    if (d.fd() < 0) return errno == ELOOP ? EACCES : errno;
    // Judged on what was opened: a device holds no file's data and is never written.
    struct stat info {};
    if (::fstat(d.fd(), &info) != 0) return errno;
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return EACCES;
    if (S_ISDIR(info.st_mode)) return EISDIR;
    if (S_ISREG(info.st_mode)) {
        // The size limit counts for files only; found before the old content is cut away.
        if (const int fehler = intern::GroesseErlaubt(bytes.size())) return fehler;
        // Without the cut, a text shorter than the old one would leave the old tail behind it.
        if (::ftruncate(d.fd(), 0) != 0) return errno;
    }
    if (const int fehler = intern::AllesSchreiben(d.fd(), bytes)) return fehler;
    // Closed explicitly because close can report a failed write, which must reach the caller.
    return d.Schliessen();
}

void GroessengrenzeMeldenStattBeenden() {
    // An ignored signal stays ignored through fork and exec, so programs started later inherit
    // this.
    struct sigaction ignorieren {};
    ignorieren.sa_handler = SIG_IGN;
    ::sigemptyset(&ignorieren.sa_mask);
    ::sigaction(SIGXFSZ, &ignorieren, nullptr);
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

namespace {

// For an unknown user getpwuid_r can return 0 with a null result, so both are tested; the message
// then shows the number. The returned string copies the name out of `puffer`.
std::string Nutzername(uid_t nutzer) {
    passwd eintrag {};
    passwd* gefunden = nullptr;
    std::string puffer(16384, '\0');
    if (::getpwuid_r(nutzer, &eintrag, puffer.data(), puffer.size(), &gefunden) == 0 && gefunden && gefunden->pw_name)
        return gefunden->pw_name;
    return "Benutzer-ID " + std::to_string(nutzer);
}

}  // namespace

// setfsuid returns the previous id whether or not it succeeds, and -1 is no valid id, so the call
// asks without changing anything. The folder is looked at only when stat on the file fails.
std::string Besitzerhinweis(const std::filesystem::path& datei) {
    // The user whose rights count for files: the file-system user id.
    const uid_t ich = static_cast<uid_t>(::setfsuid(static_cast<uid_t>(-1)));
    struct stat info {};
    if (::stat(datei.c_str(), &info) == 0)
        return info.st_uid == ich ? std::string() : ": die Datei gehört „" + Nutzername(info.st_uid) + "“";
    const std::filesystem::path ordner = datei.parent_path().empty() ? "." : datei.parent_path();
    if (::stat(ordner.c_str(), &info) == 0 && info.st_uid != ich)
        return ": der Ordner gehört „" + Nutzername(info.st_uid) + "“";
    return {};
}

// When saving, ENOENT points to the folder, since a missing file would be created; whether the
// folder exists picks the message. The error_code overload returns false instead of throwing.
std::string Speicherfehlertext(int fehlernummer, const std::filesystem::path& datei) {
    switch (fehlernummer) {
        case ENOENT:
        case ENOTDIR: {
            std::error_code ec;
            const std::filesystem::path ordner = datei.parent_path().empty() ? "." : datei.parent_path();
            return std::filesystem::is_directory(ordner, ec) ? "Ordner nimmt keine neuen Dateien an"
                                                              : "Ordner nicht gefunden";
        }
        case EIO:
        case ENODEV:
            return "Datenträger nicht erreichbar";
        default:
            return Fehlertext(fehlernummer);
    }
}

}  // namespace tarvolin::dateizugriff
