// The gear chart print-out: the main window's fields as they stand, on one page.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "app/tform1.h"
#include "core/print/getriebeausdruck.h"
#include "platform/desktop.h"
#include "platform/drucker.h"
#include "platform/regional.h"
#include "ui_tform1.h"

using namespace tarvolin;

namespace {

std::string text(const QLineEdit* feld) { return feld->text().toStdString(); }
std::string text(const QLabel* feld) { return feld->text().toStdString(); }

// Takes what the main window shows at this moment as plain text, so a field that holds no valid
// number is handed on as it was typed. Only VDiagramm comes from the state record, and the date
// and time from the clock.
GetriebeAusdruck Ausdruck(const Ui::TForm1& ui, const TGetriebeZustand& zustand) {
    GetriebeAusdruck a;
    a.VDiagramm = zustand.VDiagramm;
    const QCheckBox* gaenge[] = {ui.CheckBox1, ui.CheckBox2, ui.CheckBox3,
                                 ui.CheckBox4, ui.CheckBox5, ui.CheckBox6};
    // GangSichtbar[0] takes CheckBox1 and GangSichtbar[5] takes CheckBox6, so the array above has
    // to keep this order and the length of six.
    for (int i = 0; i < 6; ++i) a.GangSichtbar[i] = gaenge[i]->isChecked();
    a.Marke = ui.CBMarke->isChecked();
    a.Schaltpunkt = text(ui.EditMarke);
    a.RotBereich = ui.CBRotBereich->isChecked();
    a.RoterBereich = text(ui.EditRotBereich);

    a.Name = text(ui.Edit15);
    a.Datei = text(ui.P_Datei);
    // The clock is read once for both values: a print-out made at midnight cannot pair the old
    // date with the new time.
    const QDateTime jetzt = plattform::Jetzt();
    a.Datum = plattform::KurzesDatum(jetzt).toStdString();
    a.Zeit = plattform::LangeZeit(jetzt).toStdString();

    a.Label1 = text(ui.Label1), a.Label2 = text(ui.Label2), a.Label3 = text(ui.Label3);
    a.Label4 = text(ui.Label4), a.Label7 = text(ui.Label7), a.Label8 = text(ui.Label8);
    a.Label11 = text(ui.Label11), a.Label12 = text(ui.Label12);

    a.Edit1 = text(ui.Edit1), a.Edit2 = text(ui.Edit2), a.Edit3 = text(ui.Edit3);
    a.Edit4 = text(ui.Edit4), a.Edit5 = text(ui.Edit5), a.Edit6 = text(ui.Edit6);
    a.Edit7 = text(ui.Edit7), a.Edit8 = text(ui.Edit8), a.Edit9 = text(ui.Edit9);
    a.Edit10 = text(ui.Edit10), a.Edit11 = text(ui.Edit11), a.Edit12 = text(ui.Edit12);
    a.E_Umfang = text(ui.E_Umfang), a.E_Schlupf = text(ui.E_Schlupf);
    a.Panel2 = text(ui.Panel2);
    a.Panel3 = text(ui.Panel3), a.Panel4 = text(ui.Panel4), a.Panel5 = text(ui.Panel5);
    a.Panel6 = text(ui.Panel6), a.Panel7 = text(ui.Panel7), a.Panel8 = text(ui.Panel8);
    a.P_Vmax1 = text(ui.P_Vmax1), a.P_Vmax2 = text(ui.P_Vmax2), a.P_Vmax3 = text(ui.P_Vmax3);
    a.P_Vmax4 = text(ui.P_Vmax4), a.P_Vmax5 = text(ui.P_Vmax5), a.P_Vmax6 = text(ui.P_Vmax6);
    return a;
}

}  // namespace

// A cancelled dialog skips the whole job.
void TForm1::Drucken2Click() {
    if (auto wahl = plattform::desktop().DruckDialog()) {
        plattform::Drucker& drucker = plattform::Printer();
        try {
            drucker.BeginDoc(*wahl);
            // The fields are gathered inside the try, so an exception from reading them or from
            // drawing also ends in Abort() instead of leaving the job open.
            GetriebeSeiteZeichnen(drucker.Zeichenflaeche(), Ausdruck(*ui, zustand_));
            drucker.EndDoc();
        } catch (...) {
            // Whatever went wrong, printer or page, the user hears about the printer only.
            drucker.Abort();
            plattform::desktop().Meldung(QStringLiteral("Überprüfen Sie die Druckerinstallation."));
        }
    }
    // Stands outside the if, and the catch does not rethrow: the values are computed again after a
    // print, a failed job and a cancelled dialog alike.
    Button_BerechnenClick();
}
