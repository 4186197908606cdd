// The sprocket finder over the default ranges (12-20 front, 30-60 rear: 279 pairs), with today's
// chain (axle distances for the closest pairs) and without it.
#include <benchmark/benchmark.h>

#include "core/finder/suche.h"

namespace {

using namespace tarvolin;

SuchEingabe Standard(bool mitKette) {
    SuchEingabe e;
    if (mitKette) e.kette = HeutigeKette{110, 1.56, 2};
    e.ziel = 3;
    return e;
}

void BM_RitzelSuchen(benchmark::State& state) {
    const SuchEingabe e = Standard(state.range(0) != 0);
    int geprueft = 0;
    for (auto _ : state) {
        SuchErgebnis ergebnis = RitzelSuchen(e);
        geprueft = ergebnis.geprueft;
        benchmark::DoNotOptimize(ergebnis);
    }
    state.counters["Paare"] = geprueft;
}
BENCHMARK(BM_RitzelSuchen)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// A short chain that cannot close around many of the closest pairs: each runs the iteration to its bound.
void BM_RitzelSuchenKurzeKette(benchmark::State& state) {
    SuchEingabe e = Standard(true);
    e.kette->glieder = 64;
    e.ziel = 40;
    for (auto _ : state) {
        SuchErgebnis ergebnis = RitzelSuchen(e);
        benchmark::DoNotOptimize(ergebnis);
    }
}
BENCHMARK(BM_RitzelSuchenKurzeKette)->Unit(benchmark::kMicrosecond);

// The rider's own sprockets ("15,16,17" and "43,45,47") with today's chain kept: each pair's
// axle position with that chain decides whether it is shown.
void BM_RitzelSuchenListenKetteBehalten(benchmark::State& state) {
    SuchEingabe e = Standard(true);
    e.ritzelListe = {15, 16, 17};
    e.kettenradListe = {43, 45, 47};
    e.ketteBehalten = true;
    for (auto _ : state) {
        SuchErgebnis ergebnis = RitzelSuchen(e);
        benchmark::DoNotOptimize(ergebnis);
    }
}
BENCHMARK(BM_RitzelSuchenListenKetteBehalten)->Unit(benchmark::kMicrosecond);

// Today's chain kept over the whole default ranges with a limit so tight that few pairs pass:
// the search walks far down the list, one axle distance per pair.
void BM_RitzelSuchenKetteBehaltenEngeGrenze(benchmark::State& state) {
    SuchEingabe e = Standard(true);
    e.ketteBehalten = true;
    e.grenzeMm = 2;
    for (auto _ : state) {
        SuchErgebnis ergebnis = RitzelSuchen(e);
        benchmark::DoNotOptimize(ergebnis);
    }
}
BENCHMARK(BM_RitzelSuchenKetteBehaltenEngeGrenze)->Unit(benchmark::kMicrosecond);

}  // namespace
