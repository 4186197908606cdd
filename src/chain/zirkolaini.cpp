// The chain tool's settings file "zirkola.ini" beside the program.
#include "chain/zirkola.h"
#include "core/storage/inifile.h"
#include "platform/eingebaute_zahlen.h"
#include "platform/programmordner.h"
#include "ui_zirkola.h"

using namespace tarvolin;

namespace {

TMemIniFile Einstellungsdatei(IniZugriff zugriff = IniZugriff::Lesen) {
    return TMemIniFile(plattform::Programmdatei("zirkola.ini"), zugriff);
}

std::string Text(const QLineEdit* feld) { return feld->text().toStdString(); }

}  // namespace

void TForm6::LoadIni() {
    const TMemIniFile ini = Einstellungsdatei();
    const auto lesen = [&](QLineEdit* feld, const char* section, const char* key, const std::string& standard) {
        feld->setText(QString::fromStdString(ini.ReadString(section, key, standard)));
    };
    lesen(ui->E_Solldurchhang, "Antrieb alt", "Solldurchhang", "2");
    // Fires E_Glieder_altChange: the new drive's chain follows, and is read after it.
    lesen(ui->E_Glieder_alt, "Antrieb alt", "aktuelle Kettenlaenge", "0");
    lesen(ui->E_Gliedlaenge, "Antrieb alt", "Gliedlaenge", plattform::EingebauteZahl("1,56"));
    lesen(ui->E_Ritzel_alt, "Antrieb alt", "Ritzel alt", "0");
    lesen(ui->E_Kettenrad_alt, "Antrieb alt", "Kettenrad alt", "0");
    lesen(ui->E_Ritzel_neu, "Antrieb neu", "Ritzel neu", "0");
    lesen(ui->E_Kettenrad_neu, "Antrieb neu", "Kettenrad neu", "0");
    lesen(ui->E_Glieder_neu, "Antrieb neu", "Kettenlaenge neu", Text(ui->E_Glieder_alt));
    lesen(ui->E_Mopped, "Motorrad", "Typ", "Modell eingeben");
}

void TForm6::SaveIni() {
    if (!ui->CB_ini->isChecked()) return;
    TMemIniFile ini = Einstellungsdatei(IniZugriff::Aendern);
    // The entries go into the file's image in order and reach the disk in one write; a failing
    // write leaves the earlier file whole.
    ini.WriteString("Program", "Inifile", "Zirkola");
    ini.WriteString("Antrieb alt", "Solldurchhang", Text(ui->E_Solldurchhang));
    ini.WriteString("Antrieb alt", "aktuelle Kettenlaenge", Text(ui->E_Glieder_alt));
    ini.WriteString("Antrieb alt", "Gliedlaenge", Text(ui->E_Gliedlaenge));
    ini.WriteString("Antrieb alt", "Ritzel alt", Text(ui->E_Ritzel_alt));
    ini.WriteString("Antrieb alt", "Kettenrad alt", Text(ui->E_Kettenrad_alt));
    ini.WriteString("Antrieb neu", "Ritzel neu", Text(ui->E_Ritzel_neu));
    ini.WriteString("Antrieb neu", "Kettenrad neu", Text(ui->E_Kettenrad_neu));
    ini.WriteString("Antrieb neu", "Kettenlaenge neu", Text(ui->E_Glieder_neu));
    ini.WriteString("Motorrad", "Typ", Text(ui->E_Mopped));
    // The memo's lines joined as they stand: the sentences' own blanks separate them.
    ini.WriteString("Ergebnis", "", Ergebniszeilen().join(QString()).toStdString());
    ini.UpdateFile();
}
