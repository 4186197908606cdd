// The window "Strecke" keeps its lap and fields in "fahrleistung.ini", section [Runde].
#include "core/storage/inifile.h"
#include "core/strecke/rundenini.h"
#include "platform/zahltext.h"
#include "platform/programmordner.h"
#include "strecke/strecke.h"
#include "ui_strecke.h"

using namespace tarvolin;
using namespace tarvolin::plattform;

namespace {

TMemIniFile Einstellungsdatei(IniZugriff zugriff = IniZugriff::Lesen) {
    return TMemIniFile(plattform::Programmdatei("fahrleistung.ini"), zugriff);
}

}  // namespace

void TStrecke::LoadIni() {
    // Bad values in the file have already fallen back to the defaults: no box at start.
    const TMemIniFile ini = Einstellungsdatei();
    wahl_ = RundenwahlLesen(ini);
    // The window names them and keeps their text in the file until their field is changed.
    geladen_ = wahl_;
    unbrauchbar_ = UnbrauchbareEintraege(ini, Rundenzahlen());
    fuellen_ = true;
    ui->E_Schraeglage->setText(ZahlText(wahl_.Einstellungen.Schraeglage, 6));
    ui->E_Bremsverzoegerung->setText(ZahlText(wahl_.Einstellungen.Bremsverzoegerung, 6));
    ui->E_Glaettung->setText(wahl_.Einstellungen.Glaettung ? ZahlText(*wahl_.Einstellungen.Glaettung, 6) : QString());
    fuellen_ = false;
    if (!wahl_.Datei.empty()) {
        const QString datei = QString::fromStdString(wahl_.Datei);
        // A lap file gone since the last session is named in the window, without a box.
        DateiLaden(datei, wahl_.Runde, false);
    }
}

void TStrecke::SaveIni() {
    TMemIniFile ini = Einstellungsdatei(IniZugriff::Aendern);
    RundenwahlSchreiben(ini, wahl_, &geladen_);
    ini.UpdateFile();
}
