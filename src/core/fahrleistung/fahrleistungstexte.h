#pragma once
// The results as the window and the print-out show them: captions with their texts, speeds in
// whole km/h, times with two decimals, "–" for what is not reached; the shift table's rows.
#include <array>
#include <string>
#include <vector>

#include "core/fahrleistung/fahrleistung.h"

namespace tarvolin {

struct Ergebniszeile {
    std::string Titel, Wert;
};

inline constexpr const char* NichtErreicht = "–";

// "Höchstgeschwindigkeit (km/h)", "im Gang", "bei U/min", "0–100 km/h (s)", "0–200 km/h (s)",
// "400 m aus dem Stand (s)", "Gerade: Zeit (s)", "Gerade: Endgeschwindigkeit (km/h)".
inline constexpr std::array<const char*, 8> Ergebnistitel = {
    "Höchstgeschwindigkeit (km/h)", "im Gang", "bei U/min", "0–100 km/h (s)", "0–200 km/h (s)",
    "400 m aus dem Stand (s)", "Gerade: Zeit (s)", "Gerade: Endgeschwindigkeit (km/h)"};

std::vector<Ergebniszeile> Ergebniszeilen(const Fahrleistungsergebnis& r, char dezimaltrenner);

// "begrenzt durch Drehzahl" or "begrenzt durch Leistung"; empty without a top speed.
std::string Begrenzung(const Fahrleistungsergebnis& r);

// The shift table: columns and one row per shift.
inline constexpr std::array<const char*, 5> Schalttitel = {"Gang", "bei U/min", "km/h", "U/min danach", "Grund"};
std::vector<std::array<std::string, 5>> Schaltzeilen(const Fahrleistungsergebnis& r);

// The help on the model: what is computed and how.
const char* Modellbeschreibung();

// Seconds rounded to 0,01 s, written with two decimals at any size ("1116,05").
std::string Sekundentext(double sekunden, char dezimaltrenner);

// Engine speed rounded to 10 U/min.
std::string DrehzahlText(double drehzahl);

}  // namespace tarvolin
