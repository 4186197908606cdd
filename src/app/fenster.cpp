#include "app/fenster.h"

#include "app/tform1.h"
#include "chain/zirkola.h"
#include "chain/chainhelp.h"
#include "compare/vergleich.h"
#include "finder/ritzelsuche.h"
#include "race/pistora.h"
#include "race/racehelp.h"
#include "tools/metrzoll.h"
#include "tools/info.h"
#include "tools/pskw.h"
#include "tools/kmmph.h"
#include "tools/hilfe.h"
#include "platform/fenstereinrichtung.h"

#include <initializer_list>

Fenster::Fenster() = default;

Fenster::~Fenster() {
    // The main window goes last: its destruction saves the settings.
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
    Form1.reset();
}

void Fenster::erzeugen() {
    Form1 = std::make_unique<TForm1>(*this);
    Form2 = std::make_unique<TForm2>(*this);
    Form3 = std::make_unique<TForm3>(*this);
    Form4 = std::make_unique<TForm4>(*this);
    Form5 = std::make_unique<TForm5>(*this);
    Form6 = std::make_unique<TForm6>(*this);
    Form7 = std::make_unique<TForm7>(*this);
    Form8 = std::make_unique<TForm8>(*this);
    Form9 = std::make_unique<TForm9>(*this);
    Form10 = std::make_unique<TForm10>(*this);
    Vergleich = std::make_unique<TVergleich>(*this);
    Ritzelsuche = std::make_unique<TRitzelsuche>(*this);
    // Every window gets what the desktop gives all windows; the main window got it while it was
    // created, before it loaded its settings, and is left as it is.
    for (QWidget* fenster : std::initializer_list<QWidget*>{Form1.get(), Form2.get(), Form3.get(), Form4.get(),
                                                            Form5.get(), Form6.get(), Form7.get(), Form8.get(),
                                                            Form9.get(), Form10.get(),
                                                             Vergleich.get(), Ritzelsuche.get()})
        tarvolin::plattform::FensterEinrichten(*fenster);
}
