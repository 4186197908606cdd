/*
 * Copies the decimal digits and puts a point wherever a multiple of three digits remains.
 */
#include "core/numeric/tausender.h"

namespace tarvolin {

std::string Tausenderpunkte(std::uintmax_t zahl) {
    const std::string ziffern = std::to_string(zahl);
    std::string s;
    for (std::size_t i = 0; i < ziffern.size(); ++i) {
        // Without i > 0, 123456 would start with a point.
        if (i > 0 && (ziffern.size() - i) % 3 == 0) s += '.';
        s += ziffern[i];
    }
    return s;
}

}  // namespace tarvolin
