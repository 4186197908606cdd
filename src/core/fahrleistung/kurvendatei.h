#pragma once
// The engine curve as a text file (CSV), as dyno programs export it: reading and writing.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/fahrleistung/motorkurve.h"

namespace tarvolin {

struct GeleseneKurve {
    std::vector<Kurvenpunkt> Punkte;  // sorted by engine speed, at most KurvenpunkteMax
    std::vector<std::string> Hinweise;  // lines left out, points merged or thinned
};

// Reads a curve. Separator: tab, ';' or ',' (the one found in the most lines; on a tie in this order);
// decimal comma or point (with ',' as separator only the point); fields may stand in "quotes".
// A header line names the columns: engine speed (rpm, U/min, 1/min, Drehzahl), torque (Nm,
// Drehmoment, torque, Moment; lb-ft converted) or, without a torque column, power (kW, PS, hp,
// bhp, whp, Leistung, power; converted to torque); lines above it (titles) and a line of units
// below it are passed over, other columns ignored. Without a header the first column is the
// engine speed and the second the torque in Nm. Points are sorted, equal engine speeds averaged,
// and more than 64 points thinned to 64 evenly spaced ones. A file that yields fewer than two
// valid points gives a German message naming the line.
std::variant<GeleseneKurve, std::string> KurveLesen(std::string_view inhalt);

// "U/min;Nm" and one line per point, each number in the shortest form that reads back as the same
// value, with the given decimal separator.
std::string KurveSchreiben(const std::vector<Kurvenpunkt>& punkte, char dezimaltrenner);

inline constexpr double NmJeLbFt = 1.3558179483314004;
inline constexpr double KwJePs = 0.73549875;
inline constexpr double KwJeHp = 0.745699872;

}  // namespace tarvolin
