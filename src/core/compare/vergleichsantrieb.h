#pragma once
// The drive of one side of the comparison for its riding-performance rows: the side's tyre,
// sprockets, ratios and red zone with the main window's slip and the side's own circumference
// (typed with the side, else from its tyre), as the comparison table computes the side.
#include <string>
#include <variant>

#include "core/compare/vergleich.h"
#include "core/fahrleistung/fahrleistung.h"
#include "core/gear/aufbau.h"

namespace tarvolin {

// The drive, or why the side cannot be driven (German).
std::variant<Antrieb, std::string> AntriebAusSeite(const VergleichsSeite& seite, const Aufbau& haupt,
                                                   char dezimaltrenner);

}  // namespace tarvolin
