#pragma once
// The engine curve as a text file (CSV), as dyno programs export it: reading and writing.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/fahrleistung/motorkurve.h"

namespace tarvolin {

inline constexpr std::size_t KurvendateiHoechstens = std::size_t{8} << 20;  // bytes

// "Die Datei ist zu groß: <n> Bytes; gelesen werden höchstens 8.388.608 Bytes (8 MiB)."
std::string ZuGrossMeldung(std::uintmax_t bytes);

struct GeleseneKurve {
    std::vector<Kurvenpunkt> Punkte;  // sorted by engine speed, at most KurvenpunkteMax
    std::vector<std::string> Hinweise;  // lines left out, points merged or thinned, where it was measured
    // Where the header says it was measured ("Wheel Torque", "WHP", "Radleistung"; "Crank", "bhp");
    // nothing when it does not say.
    std::optional<Messort> Bezug;
    // What was taken: "Gelesen: Drehzahl (U/min), Drehmoment (lb-ft), Leistung (hp), am Hinterrad,
    // Dezimalpunkt".
    std::string Gelesen;
};

// Reads a curve. Encoding: UTF-8 (with or without its mark), UTF-16 with its mark, else
// Windows-1252; lines end in CR LF, LF or CR. Separator: tab, ';', ',' or blanks (space-aligned
// columns), the one under which most of the opening lines hold two numbers. Decimal comma or point
// as the numbers show it, the other one a thousands separator ("12.500;57,0"); fields may stand in
// "quotes", and a number in quotes with a comma holds a decimal comma whatever the separator
// ("6000,\"48,038\""). A header line names the columns: engine speed (rpm, U/min, 1/min, Giri/min, Drehzahl),
// torque (Nm, lb-ft/ft-lbs, kgf·m; Drehmoment, torque, TQ, Coppia) and power (kW, PS/CV, hp;
// Leistung, power, Potenza); it is the last such line above the first numeric lines, so lines
// above it (titles, metadata with numbers) and a line of units below it are passed over, other
// columns ignored. Wheel or crank words in the names set Bezug, with a note. A single value
// column without a unit is refused (nothing checks it). A header that names no engine speed, or a unit the reader does not know,
// is refused with a message naming it. Where torque and power both stand, P = M n checks their
// units: a torque without a unit takes the one its numbers fit (with a note), stated units that do
// not fit within 3 % are refused, naming the units the numbers fit. Without a header the first
// column is the engine speed and the second the torque in Nm. A run that falls again after its
// highest engine speed (a roll-down) keeps its rising part, with a note. Points are sorted, equal
// engine speeds averaged, more than 64 thinned to 64 evenly spaced ones; skipped lines give one
// note (how many, and the first). A file that yields fewer than two valid points gives a German
// message naming the line. An engine speed above 30000 U/min, a torque above 2000 Nm or a power
// above 1000 kW is refused, naming the line and the values. Quoted texts are cut to 40 characters. More than
// KurvendateiHoechstens bytes are refused with their size.
std::variant<GeleseneKurve, std::string> KurveLesen(std::string_view inhalt);

// "U/min;Nm" and one line per point, each number in the shortest form that reads back as the same
// value, with the given decimal separator.
std::string KurveSchreiben(const std::vector<Kurvenpunkt>& punkte, char dezimaltrenner);

inline constexpr double NmJeLbFt = 1.3558179483314004;
inline constexpr double NmJeKgfM = 9.80665;
inline constexpr double KwJePs = 0.73549875;
inline constexpr double KwJeHp = 0.745699872;

}  // namespace tarvolin
