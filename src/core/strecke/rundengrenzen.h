#pragma once
// What the program computes a lap for, and how far a computed lap may stray from its recording
// before it is shown as doubtful.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/strecke/rundendatei.h"
#include "core/strecke/rundenzeit.h"
#include "core/strecke/streckendiagramm.h"

namespace tarvolin {

// StreckenlaengeMax (streckenlinie.h) bounds the line's points (one a metre) and with them the
// memory of every computation on it (a few tens of MB).
// A lap or recording further from its model than this share is shown with a warning.
inline constexpr double AbweichungMax = 0.2;

// The closed lap's length over the ground: great circles between the points on a sphere of the
// Earth's mean radius (within 0,5 % of the ellipsoid), m.
double Bodenlaenge(const std::vector<Rundenpunkt>& punkte);

// "Die Runde ist 9.323 km lang; berechnet werden Runden bis 100 km …" for a lap longer than
// StreckenlaengeMax (before any metre of it is resampled); nothing for a lap within it.
std::optional<std::string> LaengeMangel(const std::vector<Rundenpunkt>& punkte);

// The length the recording itself gives: its speeds over its times (trapezoids, the last point back
// to the first over one mean step); nothing unless every point has both.
std::optional<double> AufgezeichneteLaenge(const Runde& runde);

// A lap's line as the window and the other windows use it: refused with LaengeMangel's message
// when the lap is too long, so that none of its metres is resampled; otherwise the points cleaned
// and smoothed (rundenlinie.h), by `glaettung` where given, else as the data ask. The line is
// never changed once made (shared with the threads that compute on it).
struct Rundenlinie {
    std::shared_ptr<const Streckenlinie> Linie;  // null when refused or too short
    std::vector<Tempopunkt> Aufgezeichnet;       // the recorded speed over the line's metres
    std::vector<double> Zeittempo;               // m/s at each metre of the line from the cleaned times; empty without
    double Streuung = 0;                         // m, the points' scatter about the smooth line; 0 for a fixed smoothing
    std::vector<std::string> Hinweise;           // what the cleaning did, in German
    std::optional<std::string> Mangel;           // why there is no line
};
Rundenlinie RundenlinieBilden(const Runde& runde, std::optional<double> glaettung);

// A warning naming the likely cause where the line's length is more than AbweichungMax from the
// recorded length, or the model's lap time from the recorded time; nothing otherwise.
std::optional<std::string> Abweichungswarnung(const Runde& runde, const Rundenergebnis& r, char dezimaltrenner);

// Whole numbers with a point between thousands: "9.323".
std::string Tausender(double wert);

}  // namespace tarvolin
