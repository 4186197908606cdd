// The riding-performance window's print-out and its help on the model.
#include "core/fahrleistung/fahrleistungsausdruck.h"
#include "core/fahrleistung/fahrleistungstexte.h"
#include "fenster/fenster.h"
#include "fenster/hauptfenster.h"
#include "fahrleistung/fahrleistung.h"
#include "platform/desktop.h"
#include "platform/drucker.h"
#include "platform/regional.h"
#include "ui_fahrleistung.h"

using namespace tarvolin;

// Prints only when both input and result are present; recomputing first keeps the page in step
// with the fields as they stand now.
void TFahrleistung::B_DruckenClick() {
    Rechnen();
    if (!eingabe_ || !ergebnis_) {
        plattform::desktop().Meldung(
            QStringLiteral("Es gibt nichts zu drucken: die Eingaben ergeben noch keine Fahrleistung."));
        return;
    }
    // An empty choice means the dialog was cancelled, and nothing has been started on the printer
    // yet.
    const auto wahl = plattform::desktop().DruckDialog();
    if (!wahl) return;
    // Without a main window the page gets an empty title.
    const std::string titel = fenster_.Haupt ? fenster_.Haupt->AktuellerAufbau().Titel : std::string();
    plattform::Drucker& drucker = plattform::Printer();
    try {
        drucker.BeginDoc(*wahl);
        // Taken once, so that date and time on the page belong to the same moment.
        const QDateTime jetzt = plattform::Jetzt();
        FahrleistungsSeiteZeichnen(drucker.Zeichenflaeche(), *eingabe_, *ergebnis_, titel,
                                   plattform::KurzesDatum(jetzt).toStdString(),
                                   plattform::LangeZeit(jetzt).toStdString(), plattform::Regional().dezimaltrenner);
        drucker.EndDoc();
    } catch (...) {
        // Any exception from BeginDoc to EndDoc ends here: the job is dropped and the user told,
        // so nothing escapes into the click handler.
        drucker.Abort();
        plattform::desktop().Meldung(QStringLiteral("Druckerinstallation kontrollieren."));
    }
}

// The topic in the help window, which scrolls; a message box of it would outgrow the screen.
void TFahrleistung::B_HilfeClick() { fenster_.Hilfe("Fahrleistung"); }
