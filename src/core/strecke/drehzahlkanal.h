#pragma once
// What a logged engine speed says about the set-up: the overall ratio seen at each point, grouped
// into gears, beside the main window's.
//
// At a point with engine speed n (U/min) and speed v (m/s; the speed column, else the distance to
// the neighbouring points over their time), above 5 m/s where the clutch no longer slips, the
// ratio seen is n x circumference / (60 v). A gear's ratio as the main window's speeds imply it is
// its overall ratio divided by (1 - slip) in gears 4 to 6. Each point belongs to the gear of the
// gear column, else to the gear whose ratio lies nearest (on a logarithmic scale); a gear with
// fewer than 5 points, or 1 % of them, is not counted as found. A found gear's ratio is the median
// of its points. When at least two gears are found and all differ from the set-up by more than
// 1,5 % alike (the same sign, within one point of each other), the tyre's circumference differs:
// the recording implies the circumference times the mean of set-up over seen. Otherwise every gear
// that differs by more than 1,5 % is named.
#include <optional>
#include <string>
#include <vector>

#include "core/fahrleistung/fahrmodell.h"
#include "core/strecke/rundendatei.h"
#include "core/strecke/streckenlinie.h"

namespace tarvolin {

inline constexpr double GangAbweichungMax = 0.015;  // share a gear may differ before it is named

struct GangImKanal {
    int Gang = 0;              // gear number 1..6
    double Gesehen = 0;        // overall ratio the recording shows (median)
    double Erwartet = 0;       // the set-up's, slip counted as above
    double Abweichung = 0;     // Gesehen / Erwartet - 1
    std::size_t Punkte = 0;
};

struct Drehzahlauswertung {
    std::vector<GangImKanal> Gaenge;   // found gears, rising gear number
    std::optional<double> Umfang;      // mm the recording implies, when all gears differ alike
    std::vector<std::string> Saetze;   // what the window says, one sentence each; empty when all fit
};

// Nothing when the lap has no engine speed with a speed above 5 m/s, or no gear of the set-up is
// found.
std::optional<Drehzahlauswertung> DrehzahlAuswerten(const Runde& runde, const Antrieb& antrieb, char dezimaltrenner);

// The gear recorded at each point of the lap (the gear column, else the nearest gear of the
// engine speed as above); nothing at a point where neither says.
std::vector<std::optional<int>> AufgezeichneteGaenge(const Runde& runde, const Antrieb& antrieb);

// The gear recorded at the point nearest each place along the line (m; the points placed on the
// line by PunkteAufLinie), as above: the rider's gear in a corner beside the model's.
std::vector<std::optional<int>> GaengeBei(const Runde& runde, const Streckenlinie& linie, const Antrieb& antrieb,
                                          const std::vector<double>& orte);

}  // namespace tarvolin
