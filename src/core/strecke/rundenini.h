#pragma once
// The lap chosen in the window "Strecke" and its fields, kept in "fahrleistung.ini" section
// [Runde]: Datei, Runde (the lap's number in the file), Schraeglage, Bremsverzoegerung, Glaettung.
// Numbers are written with the decimal comma of stored files; reading takes a point as well. An
// empty Glaettung leaves the smoothing to the data.
#include <optional>
#include <string>

#include "core/fahrleistung/fahrleistung.h"
#include "core/fahrleistung/unbrauchbarewerte.h"
#include "core/storage/inifile.h"
#include "core/strecke/rundenzeit.h"

namespace tarvolin {

struct Rundenwahl {
    std::string Datei;  // full name of the lap's file as the file system holds it; empty for none
    int Runde = 0;      // the file's lap number; 0 for the file's preselection
    Rundeneinstellungen Einstellungen;

    bool operator==(const Rundenwahl&) const = default;
};

enum class Rundenfeld { Schraeglage, Bremsverzoegerung, Glaettung };
Wertebereich Bereich(Rundenfeld feld);
// "erlaubt sind <min> bis <max>" when the value lies outside its range, nothing when it fits.
std::optional<std::string> WertMangel(Rundenfeld feld, double wert, char dezimaltrenner);

// A missing key, or a value that is no number or lies outside its range, gives the default.
Rundenwahl RundenwahlLesen(const TMemIniFile& ini);
// The number keys of the section, checked as the window checks its fields.
std::span<const Zahlenschluessel<Rundenwahl>> Rundenzahlen();
// Writes the section's keys into the image; UpdateFile is the caller's. With `geladen` (what
// RundenwahlLesen gave when the window opened), a number whose stored text is not usable keeps
// it while its value is still the one put in its place.
void RundenwahlSchreiben(TMemIniFile& ini, const Rundenwahl& wahl, const Rundenwahl* geladen = nullptr);

}  // namespace tarvolin
