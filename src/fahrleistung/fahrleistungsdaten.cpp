/*
 * Gives other windows the riding set-up from the open window or its settings file, and turns it
 * into a computation input.
 */
#include "fahrleistung/fahrleistungsdaten.h"

#include "fenster/fenster.h"
#include "core/storage/inifile.h"
#include "fahrleistung/fahrleistung.h"
#include "platform/programmordner.h"

using namespace tarvolin;

std::optional<Fahrleistungseinstellungen> Fahrleistungsdaten(Fenster& fenster) {
    // Testing Fahrleistung as a truth value makes no window, so asking for the data never opens
    // one.
    std::optional<Fahrleistungseinstellungen> daten =
        fenster.Fahrleistung ? fenster.Fahrleistung->Einstellungen()
                             : EinstellungenLesen(TMemIniFile(plattform::Programmdatei("fahrleistung.ini")));
    if (daten && KurveMangel(daten->Kurve)) return std::nullopt;
    return daten;
}

Fahrleistungseingabe Fahrleistungsbasis(const Fahrleistungseinstellungen& daten) {
    Fahrleistungseingabe e;
    e.Kurve = daten.Kurve;
    e.Fahrzeugdaten = daten.Fahrzeugdaten;
    e.Gerade = daten.Gerade;
    return e;
}
