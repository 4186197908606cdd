// The race sheet's print-out: every field as it stands, on one page.
#include "core/print/pistoraausdruck.h"
#include "platform/desktop.h"
#include "platform/drucker.h"
#include "platform/regional.h"
#include "race/pistora.h"

using namespace tarvolin;

void TForm7::B_DruckenClick() {
    const auto wahl = plattform::desktop().DruckDialog();
    if (!wahl) return;
    plattform::Drucker& drucker = plattform::Printer();
    try {
        drucker.BeginDoc(*wahl);
        const QDateTime jetzt = plattform::Jetzt();
        PistoraSeiteZeichnen(drucker.Zeichenflaeche(), Blatt(), plattform::KurzesDatum(jetzt).toStdString(),
                             plattform::LangeZeit(jetzt).toStdString());
        drucker.EndDoc();
    } catch (...) {
        // A job begun stays no obstacle to the next print-out of any window.
        drucker.Abort();
        plattform::desktop().Meldung(QStringLiteral("Druckerinstallation kontrollieren."));
    }
}
