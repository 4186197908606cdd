#pragma once
// Advice from the lap times: the quickest pair among today's neighbours (front +-1, rear +-3
// teeth, within the finder's default ranges 12-20 and 30-60), ridden under the same model on the
// same line, with what it gains and where its fastest straight then ends; or that today's pair is
// the quickest of them. And the corners where the model's cap lies well below what the rider
// recorded there: a sign of a noisy line, not of a slow bike.
#include <optional>
#include <string>
#include <vector>

#include "core/fahrleistung/fahrleistung.h"
#include "core/gear/aufbau.h"
#include "core/strecke/rundenzeit.h"

namespace tarvolin {

struct Nachbarwahl {
    int Ritzel = 0, Kettenrad = 0;   // the quickest neighbour (today's pair when none is quicker)
    double Gewinn = 0;               // s quicker than today's pair on this lap, 0 for today's
    std::string Text;                // "16/45 ist auf dieser Runde 0,12 s schneller; ..."
};

// Nothing when today's pair has no lap time.
std::optional<Nachbarwahl> SchnellsterNachbar(const Fahrleistungseingabe& basis, const Aufbau& aufbau,
                                              const Streckenlinie& linie, const Rundeneinstellungen& e, int ritzel,
                                              int kettenrad, char dezimaltrenner);

// "Kurve 7: aufgezeichnet 200 km/h, Modell 23 km/h: Linie verrauscht" for each corner whose slowest
// point the rider passed more than 10 km/h faster than the model's cap there; `aufgezeichnet`
// holds the recorded speed (m/s) at each metre of the line, empty for none.
std::vector<std::string> VerrauschteKurven(const Rundenergebnis& r, const std::vector<double>& aufgezeichnet);

}  // namespace tarvolin
