#include "platform/programmordner.h"

#include <fcntl.h>
#include <pwd.h>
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

std::filesystem::path Nutzerkonfiguration() {
    // Only an absolute path counts; a relative one would depend on the current folder.
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && std::filesystem::path(xdg).is_absolute()) return xdg;
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
        const passwd* eintrag = ::getpwuid(::getuid());
        home = eintrag != nullptr ? eintrag->pw_dir : nullptr;
    }
    if (home == nullptr || *home == '\0') return {};
    return std::filesystem::path(home) / ".config";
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
    if (!Installiert(anwendung) && Beschreibbar(anwendung, W_OK | X_OK)) return anwendung;
    const std::filesystem::path konfiguration = Nutzerkonfiguration();
    if (konfiguration.empty()) return anwendung;
    const std::filesystem::path ordner = konfiguration / "Tarvolin";
    Anlegen(ordner);
    return ordner;
}

std::filesystem::path Programmdatei(std::string_view name) {
    if (ersatzOrdner.empty() && !Installiert(Anwendungsordner())) {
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

}  // namespace tarvolin::plattform
