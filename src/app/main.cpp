// Start-up: the application object, the main window (the others follow on first use), the message loop.
#include <QApplication>
#include <QLibraryInfo>
#include <QSessionManager>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/befehlszeile.h"
#include "fenster/fenster.h"
#include "app/tform1.h"
#include "core/storage/dateizugriff.h"
#include "core/version.h"
#include "platform/fenstereinrichtung.h"
#include "platform/schutz.h"
#include "platform/signale.h"
#include "platform/systemname.h"

namespace {

bool anzeigeVorhanden() {
    const auto gesetzt = [](const char* name) {
        const char* wert = std::getenv(name);
        return wert && *wert;
    };
    return gesetzt("QT_QPA_PLATFORM") || gesetzt("DISPLAY") || gesetzt("WAYLAND_DISPLAY");
}

QStringList Argumente(int argc, char** argv) {
    QStringList argumente;
    // As the file system names files: a name that is no text of the locale still opens.
    for (int i = 1; i < argc; ++i) argumente << tarvolin::plattform::AusSystemname(QByteArray(argv[i]));
    return argumente;
}

// Help, version and usage errors are answered on the terminal, display or not.
std::optional<int> Beantwortet(const tarvolin::Befehlszeile& befehl) {
    using Art = tarvolin::Befehlszeile::Art;
    switch (befehl.art) {
        case Art::Hilfe:
            std::fputs(tarvolin::Hilfetext().toLocal8Bit().constData(), stdout);
            return 0;
        case Art::Version:
            std::fputs(tarvolin::Versionstext().toLocal8Bit().constData(), stdout);
            return 0;
        case Art::Fehler:
            std::fputs(tarvolin::Aufrufhinweis(befehl.meldung).toLocal8Bit().constData(), stderr);
            return 2;
        case Art::Starten:
            break;
    }
    return std::nullopt;
}

// A kill, a closed terminal and logging out of the desktop end the program as "Beenden" does.
// The signals are heard from before the main window exists: an error box of its start-up may
// stand open when one comes.
void SignaleVerbinden() {
    tarvolin::plattform::BeiSignalBeenden(qApp, [] {
        for (QWidget* fenster : QApplication::topLevelWidgets()) {
            if (auto* hauptfenster = qobject_cast<TForm1*>(fenster)) {
                hauptfenster->Sitzungsende();
                return;
            }
        }
        QApplication::quit();
    });
}

void AbmeldenVerbinden(QApplication& anwendung, TForm1& hauptfenster) {
    QObject::connect(&anwendung, &QGuiApplication::commitDataRequest, &hauptfenster,
                     [&hauptfenster](QSessionManager& sitzung) {
                         // Unsaved data set changes are asked about where the desktop lets us ask.
                         if (sitzung.allowsInteraction()) {
                             bool weiter = false;
                             tarvolin::plattform::Schutz([&] { weiter = hauptfenster.AenderungenKlaeren(); });
                             sitzung.release();
                             if (!weiter) {
                                 sitzung.cancel();
                                 return;
                             }
                         }
                         // Ending inside the request is not allowed: right after it.
                         QTimer::singleShot(0, &hauptfenster, [&hauptfenster] { hauptfenster.Sitzungsende(); });
                     });
}

}  // namespace

int main(int argc, char** argv) {
    // First of all: a file size limit makes writes fail (and saves report it) instead of ending us.
    tarvolin::dateizugriff::GroessengrenzeMeldenStattBeenden();
    // Before the toolkit: --help and --version need no display. The toolkit's own options
    // (-platform, -style ...) are only known to it, so other errors wait until it took them out.
    const tarvolin::Befehlszeile roh = tarvolin::BefehlszeileLesen(Argumente(argc, argv));
    if (roh.art == tarvolin::Befehlszeile::Art::Hilfe || roh.art == tarvolin::Befehlszeile::Art::Version)
        return *Beantwortet(roh);
    if (!anzeigeVorhanden()) {
        if (roh.art == tarvolin::Befehlszeile::Art::Fehler) return *Beantwortet(roh);
        std::fputs("Tarvolin braucht eine grafische Anzeige: DISPLAY ist nicht gesetzt "
                   "(ohne Anzeige: QT_QPA_PLATFORM=offscreen).\n", stderr);
        return 1;
    }
    QApplication anwendung(argc, argv);
    // The toolkit took its own options out of argc and argv.
    const tarvolin::Befehlszeile befehl = tarvolin::BefehlszeileLesen(Argumente(argc, argv));
    if (const auto ende = Beantwortet(befehl)) return *ende;
    QApplication::setApplicationName(QString::fromUtf8(tarvolin::Anwendungstitel));
    tarvolin::plattform::AnwendungEinrichten();
    // The program speaks German: so do Qt's own dialogs (file, print, overwrite question).
    QTranslator qtTexte;
    if (qtTexte.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexte);

    Fenster fenster;
    SignaleVerbinden();
    fenster.erzeugen();
    // A signal answered while the start-up's error box stood open: the program has ended.
    if (tarvolin::plattform::SignalBeantwortet()) return 0;
    AbmeldenVerbinden(anwendung, *fenster.Form1);
    tarvolin::HauptfensterStarten(*fenster.Form1, befehl.datei);
    return QApplication::exec();
}
