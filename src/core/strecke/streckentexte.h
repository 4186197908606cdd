#pragma once
// The lap's results as the window and the print-out show them: the four results with their
// captions, the table of corners and straights in riding order, the laps of a file to pick from.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/fahrleistung/fahrleistungstexte.h"
#include "core/strecke/rundendatei.h"
#include "core/strecke/rundenzeit.h"

namespace tarvolin {

inline constexpr std::array<const char*, 4> Rundentitel = {
    "Rundenzeit (s)", "Aufgezeichnete Rundenzeit (s)", "Streckenlänge (m)", "Höchstgeschwindigkeit auf der Runde (km/h)"};

// Lap time with two decimals, the recorded one ("–" without), length in whole metres, top speed in
// whole km/h; a time of 10 000 s or more in hours ("2,78 Stunden"), a length of 100 000 m or more
// in kilometres ("123,4 Kilometer"), so that no figure outgrows its panel or turns to E notation.
std::vector<Ergebniszeile> Rundenzeilen(const Rundenergebnis& r, std::optional<double> aufgezeichnet,
                                        char dezimaltrenner);

// The table: "Kurve 1" at its slowest point with speed, gear and engine speed there; "Gerade 1" at
// its braking point with the speed and engine speed before braking and the metres at the rev limit.
inline constexpr std::array<const char*, 6> Abschnittstitel = {"Abschnitt", "bei m", "km/h", "Gang", "U/min",
                                                               "Begrenzer"};
std::vector<std::array<std::string, 6>> Abschnittszeilen(const Rundenergebnis& r);

// One lap of a file as the list to pick from shows it: "Runde 3: 104,52 s", "(unvollständig)"
// after an out- or in-lap, "ohne Zeit" for a lap without times.
std::string Rundenauswahl(const Runde& runde, char dezimaltrenner);

}  // namespace tarvolin
