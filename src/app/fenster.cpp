/*
 * Owns the program's windows and opens them by kind. erzeugen() makes the main window at once and
 * gives the other slots a factory each, so a tool window is built when it is first needed.
 * Oeffnen() and Hilfe() reach the windows through these slots, and the destructor takes them down
 * with the main window last. erzeugen() has to run before a window is opened.
 */
#include "fenster/fenster.h"

#include "app/tform1.h"
#include "chain/zirkola.h"
#include "chain/chainhelp.h"
#include "compare/vergleich.h"
#include "fahrleistung/fahrleistung.h"
#include "finder/ritzelsuche.h"
#include "race/pistora.h"
#include "strecke/strecke.h"
#include "race/racehelp.h"
#include "tools/metrzoll.h"
#include "tools/info.h"
#include "tools/pskw.h"
#include "tools/kmmph.h"
#include "tools/hilfe.h"
#include "platform/desktop.h"
#include "platform/fenstereinrichtung.h"

namespace {

// Every window gets what the desktop gives all windows as soon as it exists.
template <class T>
void Vorbereiten(BeiBedarf<T>& platz, Fenster& fenster) {
    // The factory keeps a reference to the Fenster, which must therefore outlive it. The desktop's
    // settings follow make_unique because they are applied to the finished window.
    platz.setzeHersteller([&fenster] {
        auto neu = std::make_unique<T>(fenster);
        tarvolin::plattform::FensterEinrichten(*neu);
        return neu;
    });
}

}  // namespace

Fenster::Fenster() = default;

Fenster::~Fenster() {
    // The main window goes last: its destruction saves the settings.
    Strecke.reset();
    Fahrleistung.reset();
    Vergleich.reset();
    Ritzelsuche.reset();
    Form10.reset();
    Form9.reset();
    Form8.reset();
    Form7.reset();
    Form6.reset();
    Form5.reset();
    Form4.reset();
    Form3.reset();
    Form2.reset();
    // Haupt points to the binding that Form1 owns, so it is cleared before Form1 goes and does not
    // dangle.
    Haupt = nullptr;
    Form1.reset();
}

void Fenster::erzeugen() {
    // The main window got the desktop's settings while it was made, before it loaded its own.
    Form1 = std::make_unique<TForm1>(*this);
    // The binding can be fetched only once the TForm1 constructor is through, so whatever that
    // constructor runs, LoadIni() included, comes before Haupt is set and the factories are in
    // place.
    Haupt = &Form1->Anbindung();
    Vorbereiten(Form2, *this);
    Vorbereiten(Form3, *this);
    Vorbereiten(Form4, *this);
    Vorbereiten(Form5, *this);
    Vorbereiten(Form6, *this);
    Vorbereiten(Form7, *this);
    Vorbereiten(Form8, *this);
    Vorbereiten(Form9, *this);
    Vorbereiten(Form10, *this);
    Vorbereiten(Vergleich, *this);
    Vorbereiten(Ritzelsuche, *this);
    Vorbereiten(Fahrleistung, *this);
    Vorbereiten(Strecke, *this);
}

void Fenster::Oeffnen(Art art) {
    auto modal = [](QDialog& fenster) { tarvolin::plattform::desktop().ModalZeigen(fenster); };
    switch (art) {
        case Art::Info:
            Form2->GelesenZeigen();
            modal(*Form2);
            break;
        case Art::PsKw: modal(*Form3); break;
        case Art::KmhMph: modal(*Form4); break;
        case Art::Hilfe:
            Form5->ThemaWaehlen(0);
            modal(*Form5);
            break;
        case Art::Kette: modal(*Form6); break;
        case Art::Rennblatt: modal(*Form7); break;
        case Art::MetrischZoll: modal(*Form10); break;
        case Art::Vergleich: Vergleich->Zeigen(); break;
        case Art::Ritzelsuche: Ritzelsuche->Zeigen(); break;
        case Art::Fahrleistung: {
            TFahrleistung& f = *Fahrleistung;
            // show() changes nothing for a window already open, so raise() and activateWindow()
            // bring it to the front.
            f.show();
            f.raise();
            f.activateWindow();
            break;
        }
        case Art::Strecke: Strecke->Zeigen(); break;
    }
}

// The result of get() is dropped: the call is there to have the window built without showing it.
void Fenster::KetteBereitstellen() { Form6.get(); }

void Fenster::Hilfe(const char* thema) {
    Form5->ThemaZeigen(QString::fromUtf8(thema));
    tarvolin::plattform::desktop().ModalZeigen(*Form5);
}
