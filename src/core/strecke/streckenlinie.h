#pragma once
// The track line: a lap's positions on a plane in metres, resampled every metre, smoothed, and
// the curvature at every point.
#include <vector>

#include "core/strecke/rundendatei.h"

namespace tarvolin {

inline constexpr double StreckenlaengeMax = 100000;  // m: the longest lap computed (the longest road-racing lap is about 61 km)

struct Ebenenpunkt {
    double Ost = 0;    // m
    double Nord = 0;   // m
};

// Positions to metres on the plane tangent at the first point: each point on the WGS84 ellipsoid
// (prime-vertical radius N = a / sqrt(1 - e^2 sin^2 phi) at that point, height 0) projected onto
// the east and north axes there, as GeographicLib's LocalCartesian does. Near the first point this
// is x = dlambda N cos phi0, y = dphi M with the meridian radius M = a (1 - e^2) / (1 - e^2 sin^2
// phi0)^1.5 there; a few km away those simple products are off by decimetres, the projection not.
std::vector<Ebenenpunkt> AufEbene(const std::vector<Rundenpunkt>& punkte);
// The same on the plane tangent at `ursprung`.
std::vector<Ebenenpunkt> AufEbene(const std::vector<Rundenpunkt>& punkte, const Rundenpunkt& ursprung);

struct Streckenlinie {
    std::vector<Ebenenpunkt> Punkte;   // every metre along the closed line (the last joins the first)
    std::vector<double> Kruemmung;     // 1/m at each point, never negative
    double Laenge = 0;                 // m, the closed line's length after smoothing
};

// Resampled every 1 m by linear interpolation (round(length) points evenly spaced), each point
// replaced by the mean of the points within `glaettung` metres either side, then laid out again
// every metre of the smoothed line's own length; curvature from the change of direction between
// the chords 10 m before and 10 m after a point, divided by 10 m. Smoothing shrinks a circle of
// radius R to about R sin(s/R) / (s/R) for s = `glaettung`. Too short a line gives no points, and
// so does one longer than StreckenlaengeMax (rundengrenzen.h), which is never resampled.
Streckenlinie LinieAusPunkten(const std::vector<Ebenenpunkt>& punkte, double glaettung);

// Where each of the points lies on the line made from them (m from its start): the distance along
// the points' own closed polyline, scaled to the line's length (for the recorded speed over the
// line's metres). Empty when the line has no points.
std::vector<double> PunkteAufLinie(const std::vector<Ebenenpunkt>& punkte, const Streckenlinie& linie);

}  // namespace tarvolin
