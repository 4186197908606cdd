#pragma once
// The settings of the riding-performance window in "fahrleistung.ini": [Fahrzeug] Masse, CwA,
// Rollwiderstand, Wirkungsgrad, Luftdichte, Schaltzeit, Traktion, Startdrehzahl, Tempobegrenzer
// (the last two written once set; empty: none); [Strecke] Einfahrt, Laenge;
// [Motorkurve] Bezug (Kurbelwelle or Hinterrad) and Punkt1, Punkt2, ... each "U/min;Nm". Numbers
// are written with the decimal comma of stored files; reading takes a point as well.
#include <optional>
#include <string>

#include "core/fahrleistung/fahrleistung.h"
#include "core/fahrleistung/unbrauchbarewerte.h"
#include "core/storage/inifile.h"

namespace tarvolin {

struct Fahrleistungseinstellungen {
    Fahrzeug Fahrzeugdaten;
    Strecke Gerade;
    Motorkurve Kurve;

    bool operator==(const Fahrleistungseinstellungen&) const = default;
};

// A missing file or key gives the default; a value that is no number or lies outside its range
// gives the default as well, silently. The curve's points are read up to the first missing or
// empty key; a point that is not "number;number" is left out.
Fahrleistungseinstellungen EinstellungenLesen(const TMemIniFile& ini);

// A number as this file keeps it, with a decimal point or comma; nothing for a text that is no
// finite number.
std::optional<double> IniZahl(std::string text);

// The number keys of [Fahrzeug] and [Strecke], checked as the window checks its fields.
std::span<const Zahlenschluessel<Fahrleistungseinstellungen>> Fahrleistungszahlen();

// Writes every key into the image (UpdateFile is the caller's); points beyond the curve's end
// that the file still holds are emptied, so they are not read back. With `geladen` (what
// EinstellungenLesen gave when the window opened), a number key whose stored text is not usable
// keeps it while its value is still the one put in its place.
void EinstellungenSchreiben(TMemIniFile& ini, const Fahrleistungseinstellungen& e,
                            const Fahrleistungseinstellungen* geladen = nullptr);

}  // namespace tarvolin
