#pragma once
// The comparison's page: header, both titles and files, the table, its notes, the overlay chart
// and the footer, in printer dots from the top-left corner of the printable area.
#include <string>
#include <vector>

#include "core/canvas/canvas.h"
#include "core/compare/vergleich.h"
#include "core/fahrleistung/fahrleistungsvergleich.h"

namespace tarvolin {

// Left edges of the table's columns, in the order of Spaltentitel; "Änderung" wide enough for
// "+100,00 % kürzer".
inline constexpr std::array<int, Spaltenzahl> DruckSpalten = {200, 330, 570, 790, 1080, 1210, 1340, 1490, 1640, 1785};
// The road speed at the typed engine speed, after them.
inline constexpr std::array<int, 2> DruckTempoSpalten = {1930, 2065};
// The notes under the table, this far apart.
inline constexpr int DruckNotizAbstand = 36;
inline constexpr int DruckTabelleOben = 650;  // headings; rows follow every 50 dots
inline constexpr int DruckDiagrammOben = 1300;  // the chart's top edge unless the text above needs more room
inline constexpr int DruckDiagrammUnten = 2700;

// The riding-performance rows under the notes: headings as the window shows them, each column's
// left edge, a row this far below the one before.
// A B that is A's earlier state reads the difference as A against B, as the change column does.
std::array<std::string, 4> FahrleistungSpaltentitel(BHerkunft herkunft);
inline constexpr std::array<int, 4> DruckFahrleistungSpalten = {200, 900, 1150, 1400};
inline constexpr int DruckFahrleistungZeile = 40;

// On paper each row starts with a square in its gear colour; the chart is fitted to the set-ups,
// its lines drawn three strokes thick and B's dashes long enough to read. The riding-performance
// rows (none without a torque curve) follow the notes; the chart starts below them and keeps its
// bottom edge, so it gets lower when the text above it needs the room.
void VergleichsSeiteZeichnen(Canvas& canvas, const VergleichsErgebnis& ergebnis, const std::string& datum,
                             const std::string& zeit,
                             const std::vector<FahrleistungsVergleichszeile>& fahrleistung = {});

}  // namespace tarvolin
