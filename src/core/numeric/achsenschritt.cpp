/*
 * Finds a round axis step by trying the factors on rising powers of ten until few enough parts
 * remain.
 */
#include "core/numeric/achsenschritt.h"

#include <cmath>

namespace tarvolin {

double RunderSchritt(double hoechstwert, int hoechstens, std::initializer_list<double> faktoren) {
    if (!(hoechstwert > 0) || !std::isfinite(hoechstwert) || hoechstens < 1) return 1;
    // 350 in at most 8 parts starts at 10: 10 and 20 give too many parts, 50 gives 7.
    double zehner = std::pow(10.0, std::floor(std::log10(hoechstwert / hoechstens)));
    for (;;) {
        for (const double faktor : faktoren)
            if (hoechstwert / (faktor * zehner) <= hoechstens) return faktor * zehner;
        zehner *= 10;
    }
}

}  // namespace tarvolin
