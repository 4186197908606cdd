#pragma once
// The sprocket finder: every front/rear pair of two tooth ranges, ranked by how close it comes to
// a target (a change of the secondary ratio in per cent, or a top speed in the last gear), with
// the chain each pair needs at today's axle distance, its top-speed change and its engine speed at
// a cruising speed.
#include <cstdint>
#include <functional>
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

// The real top speed of a pair in km/h (the riding model's, drag-limited); nothing where the
// model gives none.
using EchteVmaxFunktion = std::function<std::optional<double>(int ritzel, int kettenrad)>;

// How far the rear axle may move from today's place, in mm each way.
struct Achsraum {
    double vorneMm = 20;
    double hintenMm = 20;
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
    // The sprockets the rider has: when a list is not empty it takes the place of its range.
    std::vector<int> ritzelListe, kettenradListe;
    Achsraum achsraum;  // a shift beyond it is marked
    // Only pairs that today's chain fits within the allowed shift, each shown with today's chain.
    bool ketteBehalten = false;
    double reisetempo = 130;  // km/h; the engine speed in the last gear at this speed is shown
    // When set, the top speeds (column and Vmax target) are the real ones instead of the speed in
    // the last gear at the red zone.
    EchteVmaxFunktion echteVmax;
};

// The chain of one pair, measured against today's chain and axle distance.
struct KettenBedarf {
    // Links the pair needs at today's axle distance (unrounded); nothing when the sprockets differ
    // by more than that distance.
    std::optional<double> noetig;
    // The chain proposed for the pair: of the two even lengths around the needed one, the one that
    // puts the axle closest to today's place (today's chain itself with ketteBehalten), and how many
    // links that is more (+) or less (-) than today's chain.
    std::optional<double> glieder;
    std::optional<double> mehrGlieder;
    // Axle shift in mm with the proposed chain (+: the wheel goes back), and with today's chain.
    std::optional<double> verschiebungMm;
    std::optional<double> verschiebungHeuteMm;
    bool schliesstNicht = false;  // no proposed chain closes around the pair (or none is computable)
    bool zuWeit = false;          // the shift with the proposed chain is beyond its side's limit
};

struct Treffer {
    int ritzel = 0, kettenrad = 0;
    double sekundaer = 0;       // kettenrad / ritzel
    double aenderung = 0;       // per cent against today's secondary ratio
    double vmaxGenau = 0;       // km/h in the top gear, unrounded
    std::int64_t vmax = 0;      // the same, rounded as the main window shows it
    std::int64_t vmaxAenderung = 0;  // km/h, the shown top speed against today's shown one
    bool ohneVmax = false;           // the real top speed: the model gives this pair none
    bool ohneVmaxAenderung = false;  // ... or today's pair none
    std::int64_t drehzahlReise = 0;  // rpm in the last gear at the cruising speed, to 10 rpm
    double abstand = 0;         // distance to the target, in the target's unit
    std::optional<KettenBedarf> kette;
};

struct SuchErgebnis {
    std::vector<Treffer> treffer;  // the closest first, at most `Trefferzahl`
    int geprueft = 0;              // pairs looked at
    std::optional<double> achsabstandHeute;  // links, when today's chain is given
    std::int64_t vmaxHeute = 0;              // today's pair's top speed as shown
    // The values of the target's kind the pairs of the search range reach (per cent or km/h), and
    // whether the target lies outside them.
    double zielMin = 0, zielMax = 0;
    bool ausserhalb = false;
    int passendeKette = 0;  // with ketteBehalten: pairs that today's chain fits
};

inline constexpr int Trefferzahl = 12;
// Tooth counts a range may hold; wider ranges are no sprockets anyone makes.
inline constexpr int ZaehneMin = 1, ZaehneMax = 200;

// Ranks every pair of the ranges. Pairs at the same distance keep the one with the smaller chain
// change first, then the smaller front sprocket. Throws Fehler with a German message when the
// input describes no drive (a range the wrong way round, no teeth, today's chain cannot close,
// ketteBehalten without a chain, a negative cruising speed)
// and EMathError for a computation that fails as the main window's would.
SuchErgebnis RitzelSuchen(const SuchEingabe& eingabe);

// The teeth a search tries: the list sorted without repeats where one is given, else von..bis.
std::vector<int> Zaehne(const std::vector<int>& liste, int von, int bis);

// The chain the finder proposes for one new pair against today's drive (no shift limit): the even
// length that leaves the axle nearest today's place. Throws Fehler as RitzelSuchen does when
// today's chain describes no drive.
KettenBedarf KettenvorschlagFuer(const HeutigeKette& kette, int ritzelHeute, int kettenradHeute, int ritzel,
                                 int kettenrad);

}  // namespace tarvolin
