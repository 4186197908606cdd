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
    double Breite = 0;             // degrees north, WGS84
    double Laenge = 0;             // degrees east, WGS84
    std::optional<double> Zeit;    // s, as the file counts it
    std::optional<double> Tempo;   // m/s as recorded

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

// CSV/text (comma, semicolon or tab; decimal point or comma; metadata lines above the header
// skipped; header names matched case-insensitively with their synonyms) or GPX (trkpt lat/lon,
// optional time), told apart by the content. A German message naming the line where the file
// cannot be read.
std::variant<GeleseneRunden, std::string> RundenLesen(std::string_view inhalt);

}  // namespace tarvolin
