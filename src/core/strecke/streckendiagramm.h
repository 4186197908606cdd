#pragma once
// The lap drawn: the chart over the distance (speed of the model, recorded speed where the file
// has it, engine speed in the colour of the gear, gear changes marked) and the small track map
// with the corners numbered. Everything stays inside its box and margin.
#include <vector>

#include "core/canvas/canvas.h"
#include "core/strecke/rundendatei.h"
#include "core/strecke/rundenzeit.h"
#include "core/strecke/streckenlinie.h"

namespace tarvolin {

struct Streckenlage {
    int links = 0, oben = 0, rechts = 0, unten = 0;  // the plot box, edges included
    Farbe gitter = farben::Weiss;
    int zeile = 14;   // height of a text line
    int zeichen = 6;  // width of a digit
    int marke = 3;    // half size of a mark
};

// The chart's box inside a paint area of the given size, with room for scales and legend.
Streckenlage StreckendiagrammBildschirm(int breite, int hoehe);
// The print-out's chart: printer dots from x 300 to 1700, from y oben, `hoehe` dots high.
Streckenlage StreckendiagrammPapier(int oben, int hoehe);
// The map fills the box, keeping its proportions, a margin for the numbers left around it.
Streckenlage StreckenkarteBildschirm(int breite, int hoehe);
Streckenlage StreckenkartePapier(int links, int oben, int groesse);

struct Tempopunkt {
    double Weg = 0;    // m along the line
    double Tempo = 0;  // m/s as recorded
};

// The recorded speeds placed along the line, each point where PunkteAufLinie puts it; nothing when
// the lap has no speeds.
std::vector<Tempopunkt> AufgezeichnetesTempo(const Runde& runde, const Streckenlinie& linie);

void StreckendiagrammZeichnen(Canvas& canvas, const Streckenlage& lage, const Rundenergebnis& ergebnis,
                              const std::vector<Tempopunkt>& aufgezeichnet);

// The line with its start marked and each corner's number beside its slowest point.
void StreckenkarteZeichnen(Canvas& canvas, const Streckenlage& lage, const Streckenlinie& linie,
                           const Rundenergebnis& ergebnis);

}  // namespace tarvolin
