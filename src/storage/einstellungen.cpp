// The main window's settings file.
#include "app/tform1.h"
#include "app/hauptfensteranbindung.h"
#include "core/storage/inifile.h"
#include "platform/eingebaute_zahlen.h"
#include "platform/programmordner.h"
#include "platform/schutz.h"
#include "ui_tform1.h"

using namespace tarvolin;

namespace {

// Read once and written once: one image of the file serves all twenty-four keys.
TMemIniFile Einstellungsdatei() { return TMemIniFile(plattform::Programmdatei("Tarvolin.ini")); }

void Setzen(QLineEdit* feld, const std::string& text) { feld->setText(QString::fromStdString(text)); }
std::string Text(const QLineEdit* feld) { return feld->text().toStdString(); }

}  // namespace

void TForm1::LoadIni() {
    HauptfensterAnbindung::Buendel buendel(*anbindung_);
    const TMemIniFile ini = Einstellungsdatei();
    // A computation fired by a change below that fails ends the loading at that key; the keys
    // after it keep the window's own values.
    plattform::FehlerSammler sammler;
    const auto lesen = [&](QLineEdit* feld, const char* section, const char* key, const char* standard) {
        // A missing key gives the built-in value, written as this system writes reals.
        Setzen(feld, ini.ReadString(section, key, plattform::EingebauteZahl(standard)));
        sammler.weiterreichen();
    };
    const auto lesenBox = [&](QCheckBox* box, const char* section, const char* key, bool standard) {
        box->setChecked(ini.ReadBool(section, key, standard));
        sammler.weiterreichen();
    };

    lesen(ui->Edit1, "Hinterrad", "Felge", "17");
    lesen(ui->Edit2, "Hinterrad", "Breite", "190");
    lesen(ui->Edit3, "Hinterrad", "Hoehe", "50");
    lesenBox(ui->CB_Umfangedit, "Hinterrad", "CB_Edit", false);
    lesen(ui->E_Umfang, "Hinterrad", "Umfang", "1953");
    lesen(ui->Edit4, "Uebersetzung", "Ritzel", "17");
    lesen(ui->Edit5, "Uebersetzung", "Kettenrad", "38");
    lesen(ui->Edit6, "Uebersetzung", "Primaer", "1,84");
    lesen(ui->Edit7, "Uebersetzung Gaenge", "Gang1", "2,67");
    lesen(ui->Edit8, "Uebersetzung Gaenge", "Gang2", "1,93");
    lesen(ui->Edit9, "Uebersetzung Gaenge", "Gang3", "1,50");
    lesen(ui->Edit10, "Uebersetzung Gaenge", "Gang4", "1,23");
    lesen(ui->Edit11, "Uebersetzung Gaenge", "Gang5", "1,09");
    lesen(ui->Edit12, "Uebersetzung Gaenge", "Gang6", "1,00");
    lesenBox(ui->CheckBox1, "Gang", "CB_Gang1", true);
    lesenBox(ui->CheckBox2, "Gang", "CB_Gang2", true);
    lesenBox(ui->CheckBox3, "Gang", "CB_Gang3", true);
    lesenBox(ui->CheckBox4, "Gang", "CB_Gang4", true);
    lesenBox(ui->CheckBox5, "Gang", "CB_Gang5", true);
    lesenBox(ui->CheckBox6, "Gang", "CB_Gang6", true);
    lesen(ui->EditMarke, "Marke", "Schaltpunkt", "7000");
    lesen(ui->EditRotBereich, "Marke", "RoterBereich", "11000");
    lesen(ui->Edit15, "Bezeichnung", "Name", "-Kein Kommentar gefunden-");
}

void TForm1::SaveIni() {
    TMemIniFile ini = Einstellungsdatei();
    // The keys go into the image in their order and reach the file in one write: a failure leaves
    // the earlier file whole instead of half the keys written.
    ini.WriteString("Program", "Inifile", "Tarvolin");
    ini.WriteString("Hinterrad", "Felge", Text(ui->Edit1));
    ini.WriteString("Hinterrad", "Breite", Text(ui->Edit2));
    ini.WriteString("Hinterrad", "Hoehe", Text(ui->Edit3));
    ini.WriteBool("Hinterrad", "CB_Edit", ui->CB_Umfangedit->isChecked());
    ini.WriteString("Hinterrad", "Umfang", Text(ui->E_Umfang));
    ini.WriteString("Uebersetzung", "Ritzel", Text(ui->Edit4));
    ini.WriteString("Uebersetzung", "Kettenrad", Text(ui->Edit5));
    ini.WriteString("Uebersetzung", "Primaer", Text(ui->Edit6));
    const QLineEdit* gaenge[] = {ui->Edit7, ui->Edit8, ui->Edit9, ui->Edit10, ui->Edit11, ui->Edit12};
    for (int i = 0; i < 6; ++i)
        ini.WriteString("Uebersetzung Gaenge", "Gang" + std::to_string(i + 1), Text(gaenge[i]));
    const QCheckBox* boxen[] = {ui->CheckBox1, ui->CheckBox2, ui->CheckBox3,
                                ui->CheckBox4, ui->CheckBox5, ui->CheckBox6};
    for (int i = 0; i < 6; ++i) ini.WriteBool("Gang", "CB_Gang" + std::to_string(i + 1), boxen[i]->isChecked());
    ini.WriteString("Marke", "Schaltpunkt", Text(ui->EditMarke));
    ini.WriteString("Marke", "RoterBereich", Text(ui->EditRotBereich));
    ini.WriteString("Bezeichnung", "Name", Text(ui->Edit15));
    ini.UpdateFile();
}
