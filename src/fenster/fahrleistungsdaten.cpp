/*
 * Hands out the shared riding set-up, from this session's reading or the settings file, and builds
 * a computation input from it.
 */
#include "fenster/fahrleistungsdaten.h"

#include "core/storage/inifile.h"
#include "platform/programmordner.h"

using namespace tarvolin;

std::optional<Fahrleistungseinstellungen> Fahrleistungsdaten::Wert() const {
    // Once set, an empty value stays empty: the file is not consulted again.
    std::optional<Fahrleistungseinstellungen> daten =
        gesetzt_ ? wert_ : EinstellungenLesen(TMemIniFile(plattform::Programmdatei("fahrleistung.ini")));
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
