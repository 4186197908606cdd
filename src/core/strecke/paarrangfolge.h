#pragma once
// The sprocket finder's ranking of every pair in its search range by a time: on the straight of
// the riding-performance window, or the lap of the window "Strecke". Each pair keeps the columns
// the finder shows for a hit.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/fahrleistung/fahrleistung.h"
#include "core/finder/suche.h"
#include "core/gear/aufbau.h"
#include "core/strecke/rundenzeit.h"

namespace tarvolin {

enum class Paarordnung { Ziel, Gerade, Runde };

struct PaarZeit {
    Treffer Paar;
    std::optional<double> Zeit;  // s; nothing when the pair cannot be computed
};

// Every pair of the search's ranges (its lists where given) that the search admits, with its time:
// the fastest first, equal times the smaller front, then the smaller rear sprocket first, pairs
// without a time last. `linie` is needed for Paarordnung::Runde. `abbrechen` is asked between
// pairs; when it says yes the result is empty.
std::vector<PaarZeit> PaareNachZeit(const SuchEingabe& suche, Paarordnung ordnung, const Fahrleistungseingabe& basis,
                                    const Aufbau& aufbau, const Streckenlinie* linie, const Rundeneinstellungen& e,
                                    const std::function<bool()>& abbrechen = {});

// The line saying how the finder's rows are ordered.
std::string Ordnungszeile(Paarordnung ordnung, std::size_t zeilen);

}  // namespace tarvolin
