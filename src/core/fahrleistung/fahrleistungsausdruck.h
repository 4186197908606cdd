#pragma once
// The riding-performance page on the shared page frame: inputs, results, the chart "Zugkraft",
// the shift table and the gearing hint. Positions are printer dots.
#include <string>
#include <vector>

#include "core/canvas/canvas.h"
#include "core/fahrleistung/fahrleistung.h"

namespace tarvolin {

inline constexpr int DruckEingabenOben = 480;
inline constexpr int DruckZugkraftOben = 1120;
inline constexpr int DruckSchaltOben = 2250;
inline constexpr int DruckZeilenhoehe = 50;

// The input must pass EingabeMangel and the result belong to it.
void FahrleistungsSeiteZeichnen(Canvas& canvas, const Fahrleistungseingabe& eingabe, const Fahrleistungsergebnis& ergebnis,
                                const std::string& titel, const std::string& datum, const std::string& zeit,
                                char dezimaltrenner);

// A text broken at blanks into lines of at most `breite` characters (UTF-8 counted as characters).
std::vector<std::string> Umbrechen(const std::string& text, std::size_t breite);

}  // namespace tarvolin
