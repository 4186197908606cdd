#pragma once
// The riding performance of two set-ups side by side, for the comparison window: top speed,
// 0-100, 0-200, 400 m and the straight's time for A and B with the difference B - A.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/fahrleistung/fahrleistung.h"

namespace tarvolin {

struct FahrleistungsVergleichszeile {
    std::string Titel, A, B, Differenz;  // "–" where a side has no value
};

// `basis` gives curve, vehicle and road (its drive is not used). A side whose drive cannot be
// computed shows "–" throughout.
std::vector<FahrleistungsVergleichszeile> FahrleistungVergleichen(const Fahrleistungseingabe& basis, const Antrieb& a,
                                                                  const std::optional<Antrieb>& b, char dezimaltrenner);

// The differences read A - B instead: for a B that is A's earlier state, the new set-up against it.
void DifferenzAGegenB(std::vector<FahrleistungsVergleichszeile>& zeilen);

}  // namespace tarvolin
