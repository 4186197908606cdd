#pragma once
// The sprocket finder: every front/rear pair of two tooth ranges, ranked by how close it comes to
// a target (a change of the secondary ratio in per cent, or a top speed in the last gear), with
// the chain each pair needs at today's axle distance.
#include <cstdint>
#include <optional>
#include <vector>

namespace tarvolin {

// Today's chain: its links, the length of one link in cm and the desired sag (as the chain tool
// takes them).
struct HeutigeKette {
    double glieder = 0;
    double gliedlaenge = 0;
    double durchhang = 0;
};

enum class Zielart {
    Aenderung,  // secondary ratio changed by `ziel` per cent (positive: shorter gearing)
    Vmax,       // top speed in the last gear of `ziel` km/h
};

struct SuchEingabe {
    int ritzel = 17, kettenrad = 38;  // today's pair
    std::int32_t umfang = 1953;       // tyre circumference in mm
    double primaer = 1.84;
    long double letzterGang = 1.0L;   // ratio of the top gear
    std::int32_t roterBereich = 12000;
    std::int32_t schlupf = 3;         // per cent; the top gear carries it as in the main window
    std::optional<HeutigeKette> kette;  // without it the chain columns stay empty
    Zielart zielart = Zielart::Aenderung;
    double ziel = 0;
    int ritzelVon = 12, ritzelBis = 20;
    int kettenradVon = 30, kettenradBis = 60;
    double grenzeMm = 20;  // an axle shift beyond this is marked
};

// The chain of one pair, measured against today's chain and axle distance.
struct KettenBedarf {
    // Even links the pair needs at today's axle distance, and how many that is more (+) or less (-)
    // than today's chain; nothing when the pair does not fit at today's distance at all.
    std::optional<double> glieder;
    std::optional<double> mehrGlieder;
    // Axle shift in mm with today's chain (+: the wheel goes back); nothing when it cannot close.
    std::optional<double> verschiebungMm;
    bool schliesstNicht = false;  // today's chain cannot close around the pair (or is not computable)
    bool zuWeit = false;          // the shift is beyond the limit
};

struct Treffer {
    int ritzel = 0, kettenrad = 0;
    double sekundaer = 0;       // kettenrad / ritzel
    double aenderung = 0;       // per cent against today's secondary ratio
    double vmaxGenau = 0;       // km/h in the top gear, unrounded
    std::int64_t vmax = 0;      // the same, rounded as the main window shows it
    double abstand = 0;         // distance to the target, in the target's unit
    std::optional<KettenBedarf> kette;
};

struct SuchErgebnis {
    std::vector<Treffer> treffer;  // the closest first, at most `Trefferzahl`
    int geprueft = 0;              // pairs looked at
    std::optional<double> achsabstandHeute;  // links, when today's chain is given
};

inline constexpr int Trefferzahl = 12;
// Tooth counts a range may hold; wider ranges are no sprockets anyone makes.
inline constexpr int ZaehneMin = 1, ZaehneMax = 200;

// Ranks every pair of the ranges. Pairs at the same distance keep the one with the smaller chain
// change first, then the smaller front sprocket. Throws Fehler with a German message when the
// input describes no drive (a range the wrong way round, no teeth, today's chain cannot close)
// and EMathError for a computation that fails as the main window's would.
SuchErgebnis RitzelSuchen(const SuchEingabe& eingabe);

}  // namespace tarvolin
