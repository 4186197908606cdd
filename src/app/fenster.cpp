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
    Haupt = nullptr;
    Form1.reset();
}

void Fenster::erzeugen() {
    // The main window got the desktop's settings while it was made, before it loaded its own.
    Form1 = std::make_unique<TForm1>(*this);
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

void Fenster::Hilfe(const char* thema) {
    Form5->ThemaZeigen(QString::fromUtf8(thema));
    tarvolin::plattform::desktop().ModalZeigen(*Form5);
}
