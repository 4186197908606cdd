#pragma once
// Lines kept inside a box, solid or dashed, for charts whose lines must not run over the page
// or the window around them.
#include "core/canvas/canvas.h"

namespace tarvolin {

// A box of pixels, edges included.
struct Rahmen {
    int links = 0, oben = 0, rechts = 0, unten = 0;
};

// Draws the part of the line from (x1, y1) to (x2, y2) that lies inside the box, in the current
// pen. With strich > 0 it is dashed: strich pixels drawn, luecke pixels left out, measured along
// the whole line from (x1, y1), so the clipped part keeps the dashes where they would have been.
// Each drawn piece leaves out its end point, as every line does.
void LinieImRahmen(Canvas& canvas, const Rahmen& rahmen, int x1, int y1, int x2, int y2, int strich = 0,
                   int luecke = 0);

}  // namespace tarvolin
