// Start-up: the application object, the main window (the others follow on first use), the message loop.
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

#include "app/fenster.h"
#include "app/tform1.h"
#include "core/storage/dateizugriff.h"
#include "core/version.h"
#include "platform/fenstereinrichtung.h"
#include "platform/fenstergroesse.h"

namespace {

bool anzeigeVorhanden() {
    const auto gesetzt = [](const char* name) {
        const char* wert = std::getenv(name);
        return wert && *wert;
    };
    return gesetzt("QT_QPA_PLATFORM") || gesetzt("DISPLAY") || gesetzt("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
    // First of all: a file size limit makes writes fail (and saves report it) instead of ending us.
    tarvolin::dateizugriff::GroessengrenzeMeldenStattBeenden();
    if (!anzeigeVorhanden()) {
        std::fputs("Tarvolin braucht eine grafische Anzeige: DISPLAY ist nicht gesetzt "
                   "(ohne Anzeige: QT_QPA_PLATFORM=offscreen).\n", stderr);
        return 1;
    }
    QApplication anwendung(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(tarvolin::Anwendungstitel));
    tarvolin::plattform::AnwendungEinrichten();
    // The program speaks German: so do Qt's own dialogs (file, print, overwrite question).
    QTranslator qtTexte;
    if (qtTexte.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexte);

    Fenster fenster;
    fenster.erzeugen();
    TForm1& hauptfenster = *fenster.Form1;
    tarvolin::plattform::Zentrieren(hauptfenster);
    hauptfenster.show();
    return QApplication::exec();
}
