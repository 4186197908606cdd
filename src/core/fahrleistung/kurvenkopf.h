#pragma once
// The header line of a dyno file: which column holds the engine speed, the torque and the power,
// and in which units. Used by the curve reader only.
#include <optional>
#include <string>
#include <vector>

namespace tarvolin::kurvenkopf {

enum class Art { Keine, Drehzahl, Moment, Leistung, Tempo };
enum class Einheit { Keine, Nm, LbFt, KgfM, Kw, Ps, Hp };

// Where the name says the column was measured: "Wheel Torque", "WHP", "Radleistung" at the rear
// wheel, "Crank", "bhp", "Kurbelwelle" at the crankshaft.
enum class Ort { Offen, Hinterrad, Kurbelwelle };

struct Spalte {
    Art art = Art::Keine;
    Einheit einheit = Einheit::Keine;  // as the name states it; Keine when it states none
    std::string unbekannt;             // a unit in brackets the reader does not know
    Ort ort = Ort::Offen;
};

Spalte SpalteAus(const std::string& name);

// The unit a field of a line of units below the header names ("Nm", "[PS]"), if any.
Einheit EinheitAus(const std::string& feld);

// Nm per unit of torque, kW per unit of power.
double NmJe(Einheit e);
double KwJe(Einheit e);

// "Nm", "lb-ft", "kgf·m", "kW", "PS", "hp".
const char* Name(Einheit e);

}  // namespace tarvolin::kurvenkopf
