#pragma once
// Sprocket pairs ranked by the fastest time on the straight: the riding computation of one set-up
// repeated for every front/rear pair of two tooth ranges, everything else as the main window has it.
#include <optional>
#include <vector>

#include "core/fahrleistung/fahrleistung.h"
#include "core/fahrleistung/fahrt.h"
#include "core/gear/aufbau.h"

namespace tarvolin {

struct GeradenPlatz {
    int Ritzel = 0, Kettenrad = 0;
    std::optional<double> Zeit;   // s on the straight; nothing when the pair cannot be computed
    std::optional<double> Tempo;  // km/h at its end
};

// The time on the straight alone (no standstill runs); the input must pass EingabeMangel.
Fahrtergebnis GeradeFahren(const Fahrleistungseingabe& eingabe);

// Every pair of the ranges, the fastest first; equal times keep the smaller front, then the
// smaller rear sprocket first; pairs without a time come last. `basis` gives curve, vehicle and
// road; the drive of each pair is the main window's set-up with that pair.
std::vector<GeradenPlatz> GeradenRangfolge(const Fahrleistungseingabe& basis, const Aufbau& aufbau, int ritzelVon,
                                           int ritzelBis, int kettenradVon, int kettenradBis);

}  // namespace tarvolin
