// The riding performance of one set-up: thrust lines, shift points, top speed and every time
// (0-100, 0-200, 400 m, the straight), as the window runs it on each keystroke.
#include <benchmark/benchmark.h>

#include "core/fahrleistung/fahrleistung.h"
#include "support/sechshunderter.h"
#include "core/fahrleistung/geradenrangfolge.h"

namespace {

using namespace tarvolin;

using test::Sechshunderter;

void BM_FahrleistungEinAufbau(benchmark::State& state) {
    const Fahrleistungseingabe e = Sechshunderter();
    for (auto _ : state) {
        Fahrleistungsergebnis r = FahrleistungBerechnen(e);
        benchmark::DoNotOptimize(r);
    }
    const Fahrleistungsergebnis r = FahrleistungBerechnen(e);
    state.counters["Vmax_kmh"] = r.Hoechst.Tempo * KmhJeMs;
    state.counters["t0_100_s"] = r.Zeit0bis100.value_or(-1);
    state.counters["t400m_s"] = r.Zeit400m.value_or(-1);
    state.counters["Gerade_s"] = r.GeradeZeit.value_or(-1);
}
BENCHMARK(BM_FahrleistungEinAufbau)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The finder's ranking "schnellste Zeit auf der Geraden" over its 279 default pairs (front 12..20,
// rear 30..60) with the same engine and the main window's built-in set-up.
void BM_GeradenRangfolge279Paare(benchmark::State& state) {
    const Fahrleistungseingabe e = Sechshunderter();
    const Aufbau a = test::SechshunderterAufbau();
    for (auto _ : state) {
        auto plaetze = GeradenRangfolge(e, a, 12, 20, 30, 60);
        benchmark::DoNotOptimize(plaetze);
    }
    const auto plaetze = GeradenRangfolge(e, a, 12, 20, 30, 60);
    state.counters["Paare"] = static_cast<double>(plaetze.size());
    state.counters["bestes_Ritzel"] = plaetze.front().Ritzel;
    state.counters["bestes_Kettenrad"] = plaetze.front().Kettenrad;
    state.counters["Zeit_s"] = plaetze.front().Zeit.value_or(-1);
}
BENCHMARK(BM_GeradenRangfolge279Paare)->Unit(benchmark::kMillisecond);

}  // namespace
