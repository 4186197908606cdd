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

}  // namespace
