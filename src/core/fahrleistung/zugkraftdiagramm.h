#pragma once
// The chart "Zugkraft": wheel thrust over road speed for every existing gear in the gear colours,
// the driving resistance, the envelope of the best gear, the best shift points marked; axes in
// km/h and N with round steps. Everything stays inside the box and its margin.
#include "core/canvas/canvas.h"
#include "core/fahrleistung/fahrmodell.h"
#include "core/numeric/achsenschritt.h"

namespace tarvolin {

struct Zugkraftlage {
    int links = 0, oben = 0, rechts = 0, unten = 0;  // the plot box, edges included
    Farbe gitter = farben::Weiss;
    int zeile = 14;          // height of a text line
    int zeichen = 6;         // width of a digit
    int marke = 3;           // half size of a shift point's mark
    int abtastung = 2;       // pixels between samples of the curved lines
    int strich = 6, luecke = 4;  // the envelope's dashes
};

// The box inside a paint area of the given size, with room for scales, title and legend.
Zugkraftlage ZugkraftBildschirm(int breite, int hoehe);
// The print-out's chart: printer dots from x 300 to 1900, from y oben, 1000 dots high.
Zugkraftlage ZugkraftPapier(int oben);

void ZugkraftdiagrammZeichnen(Canvas& canvas, const Zugkraftlage& lage, const Fahrmodell& modell);

}  // namespace tarvolin
