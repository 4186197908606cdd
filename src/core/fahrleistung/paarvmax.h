#pragma once
// The real top speed of one sprocket pair for the sprocket finder: the riding model's top speed
// (thrust against rolling and air resistance, capped by the rev limit and a speed limiter) with
// the main window's set-up and that pair, as the riding-performance window shows it.
#include <optional>

#include "core/fahrleistung/fahrleistung.h"
#include "core/finder/suche.h"
#include "core/gear/aufbau.h"

namespace tarvolin {

// km/h; nothing when the set-up with that pair describes no drive or the thrust never beats the
// resistance. `basis` gives curve, vehicle and road.
std::optional<double> EchteVmax(const Fahrleistungseingabe& basis, const Aufbau& aufbau, int ritzel, int kettenrad);

// The main window's set-up with the finder's drive fields in place of its own: circumference,
// primary ratio, the last gear's ratio, red zone and slip as the search read them.
Aufbau MitFinderAntrieb(Aufbau aufbau, const SuchEingabe& eingabe);

// The same as the function the sprocket finder takes; it holds its own copies.
EchteVmaxFunktion EchteVmaxRechner(const Fahrleistungseingabe& basis, const Aufbau& aufbau);

}  // namespace tarvolin
