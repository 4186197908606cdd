#pragma once
// The track line from a lap as a logger recorded it: the points cleaned first, then smoothed by
// what the data say about their scatter and spacing (or by the rider's fixed smoothing).
//
// Cleaning, in this order: points ordered by time, a second point at the same time (or, without
// times, at the same place) dropped; points more than 50 km from the lap's middle, and points
// reached and left at more than 120 m/s (430 km/h), refused; then, about a first smooth fit,
// points farther from it than six times the scatter (and 3 m) refused and the fit made again.
// With times the curve runs over time (the penalty is the acceleration squared), so a dropout is
// bridged by the smoothest motion; without times (a drawn line) over the distance along the
// points. Where the lap's end, carried on along its direction of travel, passes its start, the
// offset across that direction (drift), when under 100 m, is spread over the lap in proportion to
// time; the lap is then closed by smoothing it with its ends wrapped round. The curve sampled on
// its nodes gives the line (streckenlinie.h, no further smoothing).
#include <optional>
#include <string>
#include <vector>

#include "core/strecke/rundendatei.h"
#include "core/strecke/streckenlinie.h"

namespace tarvolin {

struct BereinigteLinie {
    Streckenlinie Linie;
    // s from the lap's start at each point of the line, from the smooth curve; empty without times.
    std::vector<double> Zeit;
    double Rundendauer = 0;               // s from the lap's start round to it again; 0 without times
    double Streuung = 0;                  // m per coordinate, the points about the curve; 0 for a fixed smoothing
    std::size_t Verworfen = 0;            // points refused as impossible
    std::vector<std::string> Hinweise;    // what the cleaning did, in German, for the window
};

// The lap's points as they are: no bound on its length here (RundenlinieBilden, rundengrenzen.h,
// refuses a lap too long before this is called). `glaettung`, where given, is the fixed smoothing of LinieAusPunkten on the cleaned points;
// otherwise the smoothing is chosen from the data.
BereinigteLinie LinieAusRunde(const Runde& runde, std::optional<double> glaettung);

// The recorded speed (m/s) at each point of the line from the cleaned times; empty without times.
std::vector<double> TempoAusZeit(const BereinigteLinie& linie);

}  // namespace tarvolin
