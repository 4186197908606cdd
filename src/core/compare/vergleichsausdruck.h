#pragma once
// The comparison's page: header, both titles and files, the table, its notes, the overlay chart
// and the footer, in printer dots from the top-left corner of the printable area.
#include <string>

#include "core/canvas/canvas.h"
#include "core/compare/vergleich.h"

namespace tarvolin {

// Left edges of the table's columns, in the order of Spaltentitel.
inline constexpr std::array<int, Spaltenzahl> DruckSpalten = {200, 330, 570, 810, 1010, 1170, 1330, 1500, 1670, 1840};
// The road speed at the typed engine speed, after them.
inline constexpr std::array<int, 2> DruckTempoSpalten = {2000, 2150};
// The notes under the table, this far apart.
inline constexpr int DruckNotizAbstand = 36;
inline constexpr int DruckTabelleOben = 650;  // headings; rows follow every 50 dots
inline constexpr int DruckDiagrammOben = 1300;

// On paper each row starts with a square in its gear colour; the chart is fitted to the set-ups,
// its lines drawn three strokes thick and B's dashes long enough to read.
void VergleichsSeiteZeichnen(Canvas& canvas, const VergleichsErgebnis& ergebnis, const std::string& datum,
                             const std::string& zeit);

}  // namespace tarvolin
