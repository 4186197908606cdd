// The chain tool's print-out: its captions and fields as they stand, on one page.
#include <QLabel>
#include <QLineEdit>

#include "chain/zirkola.h"
#include "core/print/kettenausdruck.h"
#include "platform/desktop.h"
#include "platform/drucker.h"
#include "platform/regional.h"
#include "ui_zirkola.h"

using namespace tarvolin;

namespace {

// Two overloads under one name let the copying below treat captions and input fields alike.
// toStdString gives UTF-8, so umlauts survive the step out of Qt's strings.
std::string text(const QLineEdit* feld) { return feld->text().toStdString(); }
std::string text(const QLabel* feld) { return feld->text().toStdString(); }

}  // namespace

// Nothing is computed here: the results are the texts B_BerechnenClick last put into the window.
void TForm6::B_DruckenClick() {
    const auto wahl = plattform::desktop().DruckDialog();
    // A cancelled dialog ends it here, before a field is read or a job begun.
    if (!wahl) return;

    const Ui::TForm6& u = *ui;
    // A plain copy of the window's texts; the drawing gets this and the canvas, no widgets.
    KettenAusdruck a;
    // Date and time are read from the clock one after the other.
    a.Datum = plattform::KurzesDatum(plattform::Jetzt()).toStdString();
    a.Zeit = plattform::LangeZeit(plattform::Jetzt()).toStdString();
    a.E_Mopped = text(u.E_Mopped);
    a.GroupBox2 = u.GroupBox2->title().toStdString();
    // The comma joins two complete assignments, so each caption stands beside the value it labels.
    a.Label3 = text(u.Label3), a.E_Solldurchhang = text(u.E_Solldurchhang);
    a.Label1 = text(u.Label1), a.E_Glieder_alt = text(u.E_Glieder_alt);
    a.Label2 = text(u.Label2), a.E_Gliedlaenge = text(u.E_Gliedlaenge);
    a.Label4 = text(u.Label4), a.E_Ritzel_alt = text(u.E_Ritzel_alt);
    a.Label5 = text(u.Label5), a.E_Kettenrad_alt = text(u.E_Kettenrad_alt);
    a.Label6 = text(u.Label6), a.P_Kettenlaenge_alt = text(u.P_Kettenlaenge_alt);
    a.Label10 = text(u.Label10), a.P_Achsabstand_alt = text(u.P_Achsabstand_alt);
    a.GroupBox3 = u.GroupBox3->title().toStdString();
    a.Label7 = text(u.Label7), a.E_Ritzel_neu = text(u.E_Ritzel_neu);
    a.Label8 = text(u.Label8), a.E_Kettenrad_neu = text(u.E_Kettenrad_neu);
    a.Label9 = text(u.Label9), a.E_Glieder_neu = text(u.E_Glieder_neu);
    a.Label11 = text(u.Label11), a.P_Kettenlaenge_ist = text(u.P_Kettenlaenge_ist);
    a.Label12 = text(u.Label12), a.P_Kettenlaenge_soll = text(u.P_Kettenlaenge_soll);
    a.Label13 = text(u.Label13), a.P_Achsabstand_neu = text(u.P_Achsabstand_neu);
    // One entry per memo line, so the line division is kept, unlike in SaveIni, which joins them.
    for (const QString& zeile : Ergebniszeilen()) a.Ergebnis.push_back(zeile.toStdString());

    plattform::Drucker& drucker = plattform::Printer();
    try {
        // Inside the try, so a job that cannot start ends in the same handler as a failure while
        // drawing or finishing.
        drucker.BeginDoc(*wahl);
        KettenSeiteZeichnen(drucker.Zeichenflaeche(), a);
        drucker.EndDoc();
    } catch (...) {
        // A job that began is dropped, so that the next print-out can start.
        drucker.Abort();
        // The exception goes no further; whatever failed, the user sees this one text, after the
        // job has been dropped.
        plattform::desktop().Meldung(QStringLiteral("Druckerinstallation kontrollieren."));
    }
}
