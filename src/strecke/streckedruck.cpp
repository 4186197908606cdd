// The window "Strecke": its print-out and its help on the model.
#include <QFileInfo>

#include "core/strecke/streckenausdruck.h"
#include "core/strecke/streckentexte.h"
#include "fenster/fenster.h"
#include "fenster/hauptfenster.h"
#include "platform/desktop.h"
#include "platform/drucker.h"
#include "platform/regional.h"
#include "strecke/strecke.h"
#include "ui_strecke.h"

using namespace tarvolin;

void TStrecke::B_DruckenClick() {
    // The page shows the newest fields: their computation is waited for (a bounded lap, moments).
    Rechnen();
    // Takes in a lap file still being read as well, since Abwarten goes on until neither a reading
    // nor a ride is pending. After it ergebnis_ is set only if the newest ride succeeded, so a
    // wrong field also ends in the message below.
    Abwarten();
    if (!ergebnis_ || !linie_ || !runden_) {
        plattform::desktop().Meldung(
            QStringLiteral("Es gibt nichts zu drucken: erst eine Runde laden und im Fenster „Fahrleistung“ eine "
                           "Drehmomentkurve eingeben."));
        return;
    }
    const auto wahl = plattform::desktop().DruckDialog();
    // Cancelling the dialog leaves without printing.
    if (!wahl) return;
    const char t = plattform::Regional().dezimaltrenner;
    StreckenAusdruck a;
    const QDateTime jetzt = plattform::Jetzt();
    a.Datum = plattform::KurzesDatum(jetzt).toStdString();
    a.Zeit = plattform::LangeZeit(jetzt).toStdString();
    a.Titel = fenster_.Haupt ? fenster_.Haupt->AktuellerAufbau().Titel : std::string();
    a.Eingaben.push_back("Datei: " + QFileInfo(QString::fromStdString(wahl_.Datei)).fileName().toStdString());
    a.Eingaben.push_back(Rundenauswahl(runden_->Runden[gewaehlt_], t));
    // The fields' text is printed as typed. It fits the result because Rechnen has just read it
    // and a field error would have left no result. An empty smoothing is printed as automatic.
    a.Eingaben.push_back("Schräglage: " + ui->E_Schraeglage->text().toStdString() + " °, Bremsverzögerung: " +
                         ui->E_Bremsverzoegerung->text().toStdString() + " g, Glättung: " +
                         (wahl_.Einstellungen.Glaettung ? ui->E_Glaettung->text().toStdString() + " m"
                                                        : std::string("automatisch")));
    // With a result at hand this label holds the sprockets and red line Rechnen wrote;
    // RechnungFertig replaces them only when something is missing.
    a.Eingaben.push_back(ui->L_Aufbau->text().toStdString());
    a.Ergebnisse = Rundenzeilen(*ergebnis_, runden_->Runden[gewaehlt_].AufgezeichneteZeit, t);

    plattform::Drucker& drucker = plattform::Printer();
    try {
        drucker.BeginDoc(*wahl);
        StreckenSeiteZeichnen(drucker.Zeichenflaeche(), a, *ergebnis_, *linie_, aufgezeichnet_);
        drucker.EndDoc();
    } catch (...) {
        // Reached by an exception from starting, drawing or ending the document: the job is
        // dropped and the user told, and the exception goes no further.
        drucker.Abort();
        plattform::desktop().Meldung(QStringLiteral("Druckerinstallation kontrollieren."));
    }
}

// The topic in the help window, which scrolls; a message box of it would outgrow the screen.
void TStrecke::B_HilfeClick() { fenster_.Hilfe("Strecke"); }
