#pragma once
// The track line: a lap's positions on a plane in metres, resampled every metre, smoothed, and
// the curvature at every point.
#include <vector>

#include "core/strecke/rundendatei.h"

namespace tarvolin {

struct Ebenenpunkt {
    double Ost = 0;    // m
    double Nord = 0;   // m
};

// Positions to metres on the plane tangent at the first point, with the WGS84 meridian and
// prime-vertical radii there.
std::vector<Ebenenpunkt> AufEbene(const std::vector<Rundenpunkt>& punkte);

struct Streckenlinie {
    std::vector<Ebenenpunkt> Punkte;   // every metre along the closed line (the last joins the first)
    std::vector<double> Kruemmung;     // 1/m at each point, never negative
    double Laenge = 0;                 // m, the closed line's length after smoothing
};

// Resampled every 1 m by linear interpolation, each point replaced by the mean of the points
// within `glaettung` metres either side; curvature from the change of direction between the
// chords 10 m before and 10 m after a point, divided by 10 m.
Streckenlinie LinieAusPunkten(const std::vector<Ebenenpunkt>& punkte, double glaettung);

}  // namespace tarvolin
