#pragma once
// Whether a data set read from a file can be shown: a file that is no data set (random bytes, a
// damaged or foreign file) must not reach the main window's fields, nor from there the settings.
#include <string>

#include "core/storage/datensatz.h"

namespace tarvolin {

// Highest engine speed a shift mark or red zone may have, in rpm, and the largest tyre
// circumference, in mm, that a data set may give.
inline constexpr std::int32_t kHoechsteDrehzahl = 50000;
inline constexpr double kHoechsterUmfang = 10000.0;

// What is wrong with the data set, in German, or empty when it can be used: teeth, wheel and
// ratios in plausible ranges and finite, gears 2 to 6 may be 0 (a gearbox with fewer gears),
// shift mark and red zone from 0 to kHoechsteDrehzahl, a title without control characters.
// "Ritzel ist 0", "Primärübersetzung ist keine Zahl", ...
std::string DatensatzMangel(const TDatensatz& datensatz);

// The same for a file as read, its size first: 192 bytes (or more, of which the first 192 count)
// or the 184 bytes of an older data set without shift mark and red zone; a title length above 100.
std::string DateiMangel(const GelesenerDatensatz& gelesen);

}  // namespace tarvolin
