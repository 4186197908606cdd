#include "core/canvas/koordinaten.h"

#include <cmath>

#include "core/numeric/konvertierung.h"

namespace tarvolin {

int KoordinateGerundet(long double wert) {
    if (std::isnan(wert)) return 0;
    constexpr long double grenze = Koordinatengrenze;
    // Clamped first, so the rounding can neither overflow nor throw.
    return static_cast<int>(RoundEven(std::fmax(-grenze, std::fmin(grenze, wert))));
}

}  // namespace tarvolin
