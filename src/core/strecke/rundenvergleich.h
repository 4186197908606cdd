#pragma once
// The lap time of two set-ups side by side, for the comparison window's riding-performance table.
#include <optional>

#include "core/fahrleistung/fahrleistungsvergleich.h"
#include "core/strecke/rundenzeit.h"

namespace tarvolin {

// The lap time of one drive under `basis` (curve, vehicle, road); nothing when it cannot be computed.
std::optional<double> Rundenzeit(const Fahrleistungseingabe& basis, const Antrieb& antrieb, const Streckenlinie& linie,
                                 const Rundeneinstellungen& e);

// "Rundenzeit (s)": A, B and B - A with two decimals, the difference of the values as shown; "–"
// where a side has no time.
FahrleistungsVergleichszeile RundenzeitVergleichen(const Fahrleistungseingabe& basis, const Antrieb& a,
                                                   const std::optional<Antrieb>& b, const Streckenlinie& linie,
                                                   const Rundeneinstellungen& e, char dezimaltrenner);

}  // namespace tarvolin
