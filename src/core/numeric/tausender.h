#pragma once
// Whole numbers as German messages write them: a point between groups of three ("2.147.483.648").
#include <cstdint>
#include <string>

namespace tarvolin {

std::string Tausenderpunkte(std::uintmax_t zahl);

}  // namespace tarvolin
