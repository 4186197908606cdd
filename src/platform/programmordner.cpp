#include "platform/programmordner.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cerrno>
#include <cstdlib>

namespace tarvolin::plattform {
namespace {

std::filesystem::path ersatzOrdner;
std::filesystem::path ersatzAnwendungsordner;

std::filesystem::path Anwendungsordner() {
    if (!ersatzAnwendungsordner.empty()) return ersatzAnwendungsordner;
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
}

// Installed is the program whose executable lies where the installation put it: its install
// prefix holds the mark that only the installation (the package, cmake --install) lays down, at a
// place fixed relative to the executable's folder. A build tree or a copy elsewhere has none.
bool Installiert(const std::filesystem::path& anwendung) {
#ifdef TARVOLIN_INSTALLATIONSMARKE
    std::error_code ec;
    return std::filesystem::is_regular_file(anwendung / TARVOLIN_INSTALLATIONSMARKE, ec);
#else
    (void)anwendung;
    return false;
#endif
}

bool Beschreibbar(const std::filesystem::path& pfad, int art) {
    return ::faccessat(AT_FDCWD, pfad.c_str(), art, AT_EACCESS) == 0;
}

bool BeschreibbareDatei(const std::filesystem::path& datei) {
    struct stat info {};
    return ::stat(datei.c_str(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & S_IWUSR) != 0 &&
           Beschreibbar(datei, W_OK);
}

std::filesystem::path ersatzKontoheim;

// The user whose files the program makes: their owner is the file-system user id, the effective
// one unless changed on its own (asking with an invalid id changes nothing).
uid_t Dateinutzer() { return static_cast<uid_t>(::setfsuid(static_cast<uid_t>(-1))); }

// The home folder the password database gives that user.
std::filesystem::path Kontoheim() {
    if (!ersatzKontoheim.empty()) return ersatzKontoheim;
    const passwd* eintrag = ::getpwuid(Dateinutzer());
    return eintrag != nullptr && eintrag->pw_dir != nullptr ? std::filesystem::path(eintrag->pw_dir)
                                                            : std::filesystem::path();
}

// Whether the folder, or where it is missing the nearest folder above it that exists, belongs to
// another user than the one whose files the program makes.
bool FremderOrdner(std::filesystem::path ordner) {
    for (;;) {
        struct stat info {};
        if (::stat(ordner.c_str(), &info) == 0) return info.st_uid != Dateinutzer();
        if (!ordner.has_relative_path()) return false;
        ordner = ordner.parent_path();
    }
}

// Root run with another user's environment on that user's portable copy (sudo -E): files root
// made beside it could not be replaced by the user afterwards.
bool FremdFuerRoot(const std::filesystem::path& ordner) { return Dateinutzer() == 0 && FremderOrdner(ordner); }

std::filesystem::path Nutzerkonfiguration() {
    // Only an absolute path counts; a relative one would depend on the current folder.
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path konfiguration;
    if (xdg != nullptr && std::filesystem::path(xdg).is_absolute()) {
        konfiguration = xdg;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        konfiguration = std::filesystem::path(home) / ".config";
    }
    // Root that kept another user's environment (sudo -E) would leave files there that the user
    // can no longer replace: root never writes a folder of another user, but its own home.
    if (konfiguration.empty() || (Dateinutzer() == 0 && FremderOrdner(konfiguration / "Tarvolin"))) {
        const std::filesystem::path eigenes = Kontoheim();
        if (eigenes.empty()) return {};
        konfiguration = eigenes / ".config";
    }
    return konfiguration;
}

// Creates the missing folders of the path, each readable only by its user.
void Anlegen(const std::filesystem::path& ordner) {
    std::filesystem::path teil;
    for (const auto& stueck : ordner) {
        teil /= stueck;
        if (::mkdir(teil.c_str(), 0700) != 0 && errno != EEXIST) return;
    }
}

}  // namespace

std::filesystem::path Programmordner() {
    if (!ersatzOrdner.empty()) return ersatzOrdner;
    const std::filesystem::path anwendung = Anwendungsordner();
    // Write permission alone does not decide: root may write /usr/bin.
    if (!Installiert(anwendung) && Beschreibbar(anwendung, W_OK | X_OK) && !FremdFuerRoot(anwendung)) return anwendung;
    const std::filesystem::path konfiguration = Nutzerkonfiguration();
    if (konfiguration.empty()) return anwendung;
    const std::filesystem::path ordner = konfiguration / "Tarvolin";
    Anlegen(ordner);
    return ordner;
}

std::filesystem::path Programmdatei(std::string_view name) {
    if (ersatzOrdner.empty() && !Installiert(Anwendungsordner()) && !FremdFuerRoot(Anwendungsordner())) {
        const std::filesystem::path nebenan = Anwendungsordner() / name;
        if (BeschreibbareDatei(nebenan)) return nebenan;
    }
    return Programmordner() / name;
}

void setzeProgrammordner(const std::filesystem::path& ordner) { ersatzOrdner = ordner; }

void setzeAnwendungsordner(const std::filesystem::path& ordner) { ersatzAnwendungsordner = ordner; }

std::filesystem::path Anleitungsdatei() {
    std::error_code ec;
#ifdef TARVOLIN_ANLEITUNG
    const std::filesystem::path installiert = (Anwendungsordner() / TARVOLIN_ANLEITUNG).lexically_normal();
    if (std::filesystem::is_regular_file(installiert, ec)) return installiert;
#endif
#ifdef TARVOLIN_ANLEITUNG_QUELLE
    const std::filesystem::path quelle = TARVOLIN_ANLEITUNG_QUELLE;
    if (std::filesystem::is_regular_file(quelle, ec)) return quelle;
#endif
    return {};
}

void setzeKontoheim(const std::filesystem::path& ordner) { ersatzKontoheim = ordner; }

}  // namespace tarvolin::plattform
