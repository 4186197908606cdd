// The lap time on a rider's track: one 5 km lap for one gearing, the line it needs, and the
// finder's 279 default pairs ranked by lap time.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "core/fahrleistung/fahrleistung.h"
#include "support/sechshunderter.h"
#include "core/strecke/rundenzeit.h"

namespace {

using namespace tarvolin;

using test::Sechshunderter;

// A made-up track of about 5 km: a long straight, hairpins and quick bends, 1000 logged points.
std::vector<Ebenenpunkt> FuenfKilometer() {
    std::vector<Ebenenpunkt> p;
    for (int i = 0; i < 1000; ++i) {
        const double t = 2 * std::numbers::pi * i / 1000;
        p.push_back({950 * std::cos(t) + 170 * std::cos(3 * t) + 60 * std::sin(5 * t),
                     360 * std::sin(t) + 130 * std::sin(2 * t) + 25 * std::cos(7 * t)});
    }
    return p;
}

void BM_StreckenlinieFuenfKilometer(benchmark::State& state) {
    const auto punkte = FuenfKilometer();
    for (auto _ : state) {
        Streckenlinie l = LinieAusPunkten(punkte, 10);
        benchmark::DoNotOptimize(l);
    }
    state.counters["Laenge_m"] = LinieAusPunkten(punkte, 10).Laenge;
}
BENCHMARK(BM_StreckenlinieFuenfKilometer)->Unit(benchmark::kMillisecond);

void BM_RundeFuenfKilometerEinAufbau(benchmark::State& state) {
    const Fahrleistungseingabe e = Sechshunderter();
    const Fahrmodell m = ModellAus(e);
    const Streckenlinie l = LinieAusPunkten(FuenfKilometer(), 10);
    for (auto _ : state) {
        Rundenergebnis r = RundeFahren(m, l, {}, e.Ritzel, e.Kettenrad);
        benchmark::DoNotOptimize(r);
    }
    const Rundenergebnis r = RundeFahren(m, l, {}, e.Ritzel, e.Kettenrad);
    state.counters["Laenge_m"] = r.Laenge;
    state.counters["Rundenzeit_s"] = r.Rundenzeit;
    state.counters["Kurven"] = static_cast<double>(r.Kurven.size());
}
BENCHMARK(BM_RundeFuenfKilometerEinAufbau)->Unit(benchmark::kMillisecond);

// The finder's default ranges (front 12..20, rear 30..60) on the same 5 km line.
void BM_RundenRangfolge279Paare(benchmark::State& state) {
    const Fahrleistungseingabe e = Sechshunderter();
    const Aufbau a = test::SechshunderterAufbau();
    const Streckenlinie l = LinieAusPunkten(FuenfKilometer(), 10);
    for (auto _ : state) {
        auto plaetze = RundenRangfolge(e, a, l, {}, 12, 20, 30, 60);
        benchmark::DoNotOptimize(plaetze);
    }
    const auto plaetze = RundenRangfolge(e, a, l, {}, 12, 20, 30, 60);
    state.counters["Paare"] = static_cast<double>(plaetze.size());
    state.counters["bestes_Ritzel"] = plaetze.front().Ritzel;
    state.counters["bestes_Kettenrad"] = plaetze.front().Kettenrad;
    state.counters["Zeit_s"] = plaetze.front().Zeit.value_or(-1);
}
BENCHMARK(BM_RundenRangfolge279Paare)->Unit(benchmark::kMillisecond);

}  // namespace
