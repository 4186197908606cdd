#pragma once
// The lap's page on the shared page frame: the lap and the fields, the results, the hint, the
// chart over the distance, the track map and the table of corners and straights. Positions are
// printer dots.
#include <optional>
#include <string>
#include <vector>

#include "core/canvas/canvas.h"
#include "core/fahrleistung/fahrleistungstexte.h"
#include "core/strecke/rundenzeit.h"
#include "core/strecke/streckendiagramm.h"

namespace tarvolin {

struct StreckenAusdruck {
    std::string Datum, Zeit;
    std::string Titel;                    // the main window's data set title
    std::vector<std::string> Eingaben;    // lap, fields and gearing, one line each
    std::vector<Ergebniszeile> Ergebnisse;
};

inline constexpr int StreckeDruckEingabenOben = 480;
inline constexpr int StreckeDruckZeilenhoehe = 50;
inline constexpr int StreckeDruckDiagrammOben = 1150;
inline constexpr int StreckeDruckDiagrammHoehe = 850;
inline constexpr int StreckeDruckUntenOben = 2030;
// Left edges of the table's columns.
inline constexpr int StreckeDruckSpalten[6] = {1000, 1230, 1400, 1560, 1680, 1880};

void StreckenSeiteZeichnen(Canvas& canvas, const StreckenAusdruck& a, const Rundenergebnis& ergebnis,
                           const Streckenlinie& linie, const std::vector<Tempopunkt>& aufgezeichnet);

}  // namespace tarvolin
