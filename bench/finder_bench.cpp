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
    e.achsraum = {2, 2};
    for (auto _ : state) {
        SuchErgebnis ergebnis = RitzelSuchen(e);
        benchmark::DoNotOptimize(ergebnis);
    }
}
BENCHMARK(BM_RitzelSuchenKetteBehaltenEngeGrenze)->Unit(benchmark::kMicrosecond);

}  // namespace

#include "core/fahrleistung/paarvmax.h"
#include "support/sechshunderter.h"

namespace {

// The Vmax target with a torque curve: the real top speed of all 279 pairs (one riding model each,
// plus today's pair), the 600 cc four with the main window's built-in set-up. This runs on every
// keystroke in the finder while a curve is set.
void BM_RitzelSuchenEchteVmax(benchmark::State& state) {
    const Aufbau a = test::SechshunderterAufbau();
    SuchEingabe e = Standard(true);
    e.zielart = Zielart::Vmax;
    e.ziel = 250;
    e.echteVmax = EchteVmaxRechner(test::Sechshunderter(), a);
    for (auto _ : state) {
        SuchErgebnis ergebnis = RitzelSuchen(e);
        benchmark::DoNotOptimize(ergebnis);
    }
    const SuchErgebnis r = RitzelSuchen(e);
    state.counters["Paare"] = r.geprueft;
    state.counters["Vmax_heute"] = static_cast<double>(r.vmaxHeute);
}
BENCHMARK(BM_RitzelSuchenEchteVmax)->Unit(benchmark::kMillisecond);

}  // namespace
