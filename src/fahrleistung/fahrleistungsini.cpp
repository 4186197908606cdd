// The riding-performance window's settings file "fahrleistung.ini" in the program's folder.
#include "core/fahrleistung/fahrleistungsdatei.h"
#include "core/storage/inifile.h"
#include "fahrleistung/fahrleistung.h"
#include "platform/zahltext.h"
#include "platform/programmordner.h"
#include "ui_fahrleistung.h"

using namespace tarvolin;
using namespace tarvolin::plattform;

namespace {

TMemIniFile Einstellungsdatei(IniZugriff zugriff = IniZugriff::Lesen) {
    return TMemIniFile(plattform::Programmdatei("fahrleistung.ini"), zugriff);
}

}  // namespace

void TFahrleistung::LoadIni() {
    // Bad values in the file have already fallen back to the defaults: no box at start.
    const TMemIniFile ini = Einstellungsdatei();
    gespeichert_ = EinstellungenLesen(ini);
    // The window names them and keeps their text in the file until their field is changed.
    geladen_ = gespeichert_;
    unbrauchbar_ = UnbrauchbareEintraege(ini, Fahrleistungszahlen());
    const Fahrzeug& f = gespeichert_.Fahrzeugdaten;
    const auto setzen = [](QLineEdit* feld, double wert) {
        const QSignalBlocker still(feld);
        feld->setText(ZahlText(wert, 6));
    };
    setzen(ui->E_Masse, f.Masse);
    setzen(ui->E_CwA, f.CwA);
    setzen(ui->E_Rollwiderstand, f.Rollwiderstand);
    setzen(ui->E_Wirkungsgrad, f.Wirkungsgrad);
    setzen(ui->E_Luftdichte, f.Luftdichte);
    setzen(ui->E_Schaltzeit, f.Schaltzeit);
    {
        const QSignalBlocker still(ui->E_Traktion);
        ui->E_Traktion->setText(f.Traktion ? ZahlText(*f.Traktion, 6) : QString());
    }
    for (const auto& [feld, wert] : {std::pair{ui->E_Startdrehzahl, f.Startdrehzahl}, std::pair{ui->E_Tempobegrenzer, f.Tempobegrenzer}}) {
        const QSignalBlocker still(feld);
        feld->setText(wert ? ZahlText(*wert, 6) : QString());
    }
    setzen(ui->E_Einfahrt, gespeichert_.Gerade.Einfahrt);
    setzen(ui->E_Laenge, gespeichert_.Gerade.Laenge);
    {
        const QSignalBlocker a(ui->RB_Kurbelwelle), b(ui->RB_Hinterrad);
        (gespeichert_.Kurve.Bezug == Messort::Hinterrad ? ui->RB_Hinterrad : ui->RB_Kurbelwelle)->setChecked(true);
    }
    WirkungsgradFreigeben();
    KurveZeigen(gespeichert_.Kurve.Punkte);
    kurveGueltig_ = !KurveMangel(gespeichert_.Kurve);
}

void TFahrleistung::SaveIni() {
    // The values as last usable: a field that is bad now keeps its last usable value.
    TMemIniFile ini = Einstellungsdatei(IniZugriff::Aendern);
    EinstellungenSchreiben(ini, gespeichert_, &geladen_);
    ini.UpdateFile();
}
