#pragma once
// The chart "Motorkurve": torque (Nm, left scale) and power (kW and PS, right scales) over engine
// speed, straight between the curve's points for the torque, sampled for the power (M n, a
// parabola between them), so a rider sees at once whether an imported curve came in right.
// Everything stays inside the paint area.
#include <vector>

#include "core/canvas/canvas.h"
#include "core/fahrleistung/motorkurve.h"
#include "core/fahrleistung/zugkraftdiagramm.h"

namespace tarvolin {

// The plot box inside a paint area of the given size, with room for three scales and the legend.
Zugkraftlage MotorkurveBildschirm(int breite, int hoehe);

// Nothing is drawn for fewer than two points.
void MotorkurveZeichnen(Canvas& canvas, const Zugkraftlage& lage, const std::vector<Kurvenpunkt>& punkte);

}  // namespace tarvolin
