// The main window's settings file.
#include <QApplication>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/tform1.h"
#include "app/hauptfensteranbindung.h"
#include "core/storage/inifile.h"
#include "platform/eingebaute_zahlen.h"
#include "platform/programmordner.h"
#include "platform/schutz.h"
#include "storage/zuletzt.h"
#include "ui_tform1.h"

using namespace tarvolin;

namespace {

// Read once and written once: one image of the file serves all twenty-four keys.
TMemIniFile Einstellungsdatei(IniZugriff zugriff = IniZugriff::Lesen) {
    return TMemIniFile(plattform::Programmdatei("Tarvolin.ini"), zugriff);
}

// One key of the file and the field it belongs to: a line edit or a check box.
struct Schluessel {
    const char* abschnitt;
    const char* name;
    const char* standard;  // a line edit's built-in text; a check box's "1" or "0"
    QLineEdit* Ui::TForm1::*feld;
    QCheckBox* Ui::TForm1::*box;
};

constexpr QLineEdit* Ui::TForm1::*KeinFeld = nullptr;
constexpr QCheckBox* Ui::TForm1::*KeineBox = nullptr;

// In the order of loading and saving.
const Schluessel kSchluessel[] = {
    {"Hinterrad", "Felge", "17", &Ui::TForm1::Edit1, KeineBox},
    {"Hinterrad", "Breite", "190", &Ui::TForm1::Edit2, KeineBox},
    {"Hinterrad", "Hoehe", "50", &Ui::TForm1::Edit3, KeineBox},
    {"Hinterrad", "CB_Edit", "0", KeinFeld, &Ui::TForm1::CB_Umfangedit},
    {"Hinterrad", "Umfang", "1953", &Ui::TForm1::E_Umfang, KeineBox},
    {"Uebersetzung", "Ritzel", "17", &Ui::TForm1::Edit4, KeineBox},
    {"Uebersetzung", "Kettenrad", "38", &Ui::TForm1::Edit5, KeineBox},
    {"Uebersetzung", "Primaer", "1,84", &Ui::TForm1::Edit6, KeineBox},
    {"Uebersetzung Gaenge", "Gang1", "2,67", &Ui::TForm1::Edit7, KeineBox},
    {"Uebersetzung Gaenge", "Gang2", "1,93", &Ui::TForm1::Edit8, KeineBox},
    {"Uebersetzung Gaenge", "Gang3", "1,50", &Ui::TForm1::Edit9, KeineBox},
    {"Uebersetzung Gaenge", "Gang4", "1,23", &Ui::TForm1::Edit10, KeineBox},
    {"Uebersetzung Gaenge", "Gang5", "1,09", &Ui::TForm1::Edit11, KeineBox},
    {"Uebersetzung Gaenge", "Gang6", "1,00", &Ui::TForm1::Edit12, KeineBox},
    {"Gang", "CB_Gang1", "1", KeinFeld, &Ui::TForm1::CheckBox1},
    {"Gang", "CB_Gang2", "1", KeinFeld, &Ui::TForm1::CheckBox2},
    {"Gang", "CB_Gang3", "1", KeinFeld, &Ui::TForm1::CheckBox3},
    {"Gang", "CB_Gang4", "1", KeinFeld, &Ui::TForm1::CheckBox4},
    {"Gang", "CB_Gang5", "1", KeinFeld, &Ui::TForm1::CheckBox5},
    {"Gang", "CB_Gang6", "1", KeinFeld, &Ui::TForm1::CheckBox6},
    {"Marke", "Schaltpunkt", "7000", &Ui::TForm1::EditMarke, KeineBox},
    {"Marke", "RoterBereich", "11000", &Ui::TForm1::EditRotBereich, KeineBox},
    {"Bezeichnung", "Name", "-Kein Kommentar gefunden-", &Ui::TForm1::Edit15, KeineBox},
};

// What a key would be written as now: the field's text, or "1" / "0" for a check box.
std::string Wert(const Ui::TForm1& ui, const Schluessel& s) {
    if (s.feld) return (ui.*s.feld)->text().toStdString();
    return (ui.*s.box)->isChecked() ? "1" : "0";
}

// The key's text in the file, or nothing when the key is missing.
std::optional<std::string> Gespeichert(const TMemIniFile& ini, const char* abschnitt, const char* name) {
    const std::string fehlt = "\x01";  // no value a file can hold: values are single lines of text
    std::string wert = ini.ReadString(abschnitt, name, fehlt);
    if (wert == fehlt) return std::nullopt;
    return wert;
}

}  // namespace

void TForm1::LoadIni() {
    HauptfensterAnbindung::Buendel buendel(*anbindung_);
    const TMemIniFile ini = Einstellungsdatei();
    Zuletzt->Laden(ini);
    // A computation fired by a change below may fail (a five-speed box, a ratio written with the
    // other decimal separator): its error is shown once every field holds its stored value.
    plattform::FehlerSammler sammler;
    std::vector<std::optional<std::string>> gespeichert;
    for (const Schluessel& s : kSchluessel) {
        gespeichert.push_back(Gespeichert(ini, s.abschnitt, s.name));
        if (s.feld) {
            // A missing key gives the built-in value, written as this system writes reals.
            const std::string text = gespeichert.back().value_or(plattform::EingebauteZahl(s.standard));
            (ui.get()->*s.feld)->setText(QString::fromStdString(text));
        } else {
            (ui.get()->*s.box)->setChecked(ini.ReadBool(s.abschnitt, s.name, *s.standard == '1'));
        }
    }
    einstellungsstand_.clear();
    for (std::size_t i = 0; i < std::size(kSchluessel); ++i)
        einstellungsstand_.push_back({std::move(gespeichert[i]), Wert(*ui, kSchluessel[i])});
    sammler.weiterreichen();
}

void TForm1::SaveIni() {
    // Another instance ending at the same moment merges its recent files after this one's write.
    TMemIniFile ini = Einstellungsdatei(IniZugriff::Aendern);
    // The keys go into the image in their order and reach the file in one write: a failure leaves
    // the earlier file whole instead of half the keys written.
    if (!Gespeichert(ini, "Program", "Inifile")) ini.WriteString("Program", "Inifile", "Tarvolin");
    for (std::size_t i = 0; i < std::size(kSchluessel); ++i) {
        const Schluessel& s = kSchluessel[i];
        const std::string jetzt = Wert(*ui, s);
        if (i < einstellungsstand_.size() && einstellungsstand_[i].gespeichert &&
            jetzt == einstellungsstand_[i].angezeigt) {
            // Not changed since loading: the stored text stays, byte for byte where it still stands.
            const std::string& alt = *einstellungsstand_[i].gespeichert;
            if (Gespeichert(ini, s.abschnitt, s.name) != alt) ini.WriteString(s.abschnitt, s.name, alt);
            continue;
        }
        ini.WriteString(s.abschnitt, s.name, jetzt);
    }
    Zuletzt->Speichern(ini);
    ini.UpdateFile();
}

void TForm1::Sitzungsende() {
    if (endeBeschlossen_) return;
    endeBeschlossen_ = true;
    // No box may stand in the way of an end the system asked for: a failure goes to the terminal.
    try {
        SaveIni();
    } catch (const std::exception& fehler) {
        std::fprintf(stderr, "tarvolin: %s\n", fehler.what());
    }
    einstellungenGesichert_ = true;
    // The windows close as on "Beenden"; an error box of the start-up, whose loop runs before the
    // program's own, ends as well.
    QApplication::quit();
    QCoreApplication::exit(0);
}
