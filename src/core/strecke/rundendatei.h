#pragma once
// A lap as data loggers, phone apps and map programs export it: CSV/text with a header line, or
// GPX 1.1. Reading only; the window names the file in front of a message.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarvolin {

struct Rundenpunkt {
    // Position, time and speed in that order; the channels below are set by name.
    Rundenpunkt() = default;
    Rundenpunkt(double breite, double laenge, std::optional<double> zeit = {}, std::optional<double> tempo = {})
        : Breite(breite), Laenge(laenge), Zeit(zeit), Tempo(tempo) {}

    double Breite = 0;             // degrees north, WGS84
    double Laenge = 0;             // degrees east, WGS84
    std::optional<double> Zeit;    // s, as the file counts it
    std::optional<double> Tempo;   // m/s as recorded
    std::optional<double> Drehzahl;  // U/min as recorded
    std::optional<int> Gang;         // gear number as recorded

    bool operator==(const Rundenpunkt&) const = default;
};

// One lap: its points in riding order; the last point joins the first.
struct Runde {
    int Nummer = 0;                               // the file's lap number, 1.. without a lap column
    std::vector<Rundenpunkt> Punkte;
    std::optional<double> AufgezeichneteZeit;     // s, where the file has times
    bool Vollstaendig = true;                     // false for an out-lap or in-lap

    bool operator==(const Runde&) const = default;
};

struct GeleseneRunden {
    std::vector<Runde> Runden;           // at least one, each with enough points
    std::size_t Vorauswahl = 0;          // the fastest complete lap
    std::vector<std::string> Hinweise;   // lines passed over, summarised
};

inline constexpr int RundenpunkteMin = 10;
inline constexpr std::size_t RundendateiMax = 64u << 20;  // bytes; a larger file is refused unread
// Points of a whole file (an hour's session at 50 Hz); a file with more is refused, its lines read
// no further. Together with the bytes it bounds the reader's memory.
inline constexpr std::size_t RundenpunkteMax = 200000;
inline constexpr std::size_t RundenzeilenMax = 1000000;  // lines of a text file, blank or not

// CSV/text (comma, semicolon or tab; decimal point or comma; metadata lines above the header
// skipped; header names matched case-insensitively with their synonyms) or GPX (trkpt lat/lon,
// optional time), told apart by the content. UTF-8 with or without BOM, CRLF or LF.
//
// Columns: time (Time, Zeit, Time (s) in s, or hh:mm:ss, or ISO 8601; GPS Time in ms), latitude
// (Latitude, Lat, Breite), longitude (Longitude, Lon, Lng, Länge), optional speed (Speed (km/h),
// KPH, km/h; MPH; Speed (m/s)), optional lap (Lap, Runde), optional engine speed (RPM, U/min,
// Drehzahl, Engine Speed, Engine RPM) and gear (Gear, Gang); others ignored. An engine speed or
// gear that is empty or not a number (a gear: not 1..9) leaves that point without it. Points follow the lap
// column's changes; GPX: each trkseg one lap. A line that cannot be read, or a position 0/0 (no
// fix yet), is passed over and summarised in Hinweise; the file is refused, with a German message
// naming the first such line, when such lines outnumber the good ones. Laps with fewer than
// RundenpunkteMin points are dropped. In a file with three laps or more the first and last are
// out-lap and in-lap; any lap whose end lies more than 50 m (and 5 % of its length) from its
// start is incomplete too. The recorded lap time runs from its first point to the next lap's
// first point, for the file's last lap to its last point plus one mean step; a lap with a point
// without time has none. More than RundenpunkteMax points or RundenzeilenMax lines are refused with
// the bound named. Messages quote at most 40 characters of the file ("…" after a cut).
std::variant<GeleseneRunden, std::string> RundenLesen(std::string_view inhalt);

}  // namespace tarvolin
