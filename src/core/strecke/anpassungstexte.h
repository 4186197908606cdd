#pragma once
// What the fit found, as the lap window and its print-out show it beside the lap's results: the
// rider's braking (median over the corners braked for) and throttle, how far the fitted model's
// speed lies from the recording, and the lean ridden in each corner for the corner table.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/fahrleistung/fahrleistungstexte.h"
#include "core/strecke/anpassung.h"

namespace tarvolin {

inline constexpr std::array<const char*, 3> Anpassungstitel = {
    "Bremsverzögerung gefahren (g)", "Vortrieb gefahren (%)", "Abweichung zur Aufzeichnung (km/h)"};
inline constexpr const char* LageSpaltentitel = "Schräglage gefahren (°)";

// Braking with two decimals ("–" when the rider braked for no corner), throttle in per cent with
// one, the RMS difference in km/h with one.
std::vector<Ergebniszeile> Anpassungszeilen(const Anpassung& a, char dezimaltrenner);

// The lean ridden in the corner of that number, with one decimal; nothing for a corner the fit
// does not know.
std::optional<std::string> GefahreneLage(const Anpassung& a, int kurvennummer, char dezimaltrenner);

}  // namespace tarvolin
