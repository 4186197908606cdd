#pragma once
// The grid of a chart over two scales: a line at each step of either scale across the plot area,
// drawn one pixel past the right and lower edge because a line leaves out its end point.
#include "core/canvas/canvas.h"

namespace tarvolin {

struct Gitterflaeche {
    int links, oben, rechts, unten;
};

// `x` and `y` turn a scale value into its pixel; each scale runs from 0 to its top in its steps.
template <class ZuX, class ZuY>
void GitterZeichnen(Canvas& c, Farbe farbe, const Gitterflaeche& f, double xHoch, double xSchritt, ZuX x,
                    double yHoch, double ySchritt, ZuY y) {
    c.StiftFarbe(farbe);
    for (double w = 0; w <= xHoch + 1e-9; w += xSchritt) {
        c.MoveTo(x(w), f.oben);
        c.LineTo(x(w), f.unten + 1);
    }
    for (double w = 0; w <= yHoch + 1e-9; w += ySchritt) {
        c.MoveTo(f.links, y(w));
        c.LineTo(f.rechts + 1, y(w));
    }
}

}  // namespace tarvolin
