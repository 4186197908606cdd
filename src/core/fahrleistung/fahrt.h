#pragma once
// A run on the road under the riding model: from a start speed, full throttle, shifting up at the
// best shift points with the shift time without thrust, until every target speed and distance is
// reached or can no longer be reached.
//
// Method: m dv/dt = min(F, m a_max g) - F_R(v), dx/dt = v, integrated with the classical
// fourth-order Runge-Kutta method in fixed steps (25 ms while shifts lie ahead, 100 ms in the last
// gear). Within a step the right-hand side is continuous (the thrust of the engaged gear,
// continued past the curve's ends with its end values); everything that switches the force (the
// shift speed, the end of a shift, the rev limit of the last gear) ends the step at the exact
// moment, found on the step's cubic Hermite interpolant. Target speeds and distances are timed on
// the same interpolant.
#include <optional>
#include <vector>

#include "core/fahrleistung/fahrmodell.h"

namespace tarvolin {

struct Fahrtziele {
    std::vector<double> Tempi;     // m/s, reached from below
    std::vector<double> Strecken;  // m
};

struct Fahrtergebnis {
    std::vector<std::optional<double>> TempoZeiten;    // s, nothing when not reached
    std::vector<std::optional<double>> StreckenZeiten;  // s
    std::vector<std::optional<double>> StreckenTempi;   // m/s at each distance
    // The run stopped at HoechsteFahrzeit with targets open (they show nothing).
    bool Zeitgrenze = false;
};

// A run ends here whatever is left (s). Once the speed no longer changes, the distances left are
// timed at that speed directly, so only a bike that keeps changing speed for ten hours meets it.
inline constexpr double HoechsteFahrzeit = 36000;

// From standstill (start 0) in first gear with the clutch slipping, or from a rolling start in
// the gear with the most thrust at that speed; above every gear's rev limit the bike rolls
// without thrust until the last gear takes up. A bike at the last gear's rev limit with thrust
// to spare stays there (the limiter); so does a bike at the speed limiter. A rolling start above the
// speed limiter rolls without thrust down to it.
Fahrtergebnis Fahren(const Fahrmodell& modell, double startTempo, const Fahrtziele& ziele);

}  // namespace tarvolin
