// The lap time on a rider's track: one 5 km lap for one gearing, the line it needs, and the
// finder's 279 default pairs ranked by lap time.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "core/fahrleistung/fahrleistung.h"
#include "core/strecke/rundenzeit.h"

namespace {

using namespace tarvolin;

// The riding performance benchmark's 600 cc four with the main window's built-in gearing.
Fahrleistungseingabe Sechshunderter() {
    Fahrleistungseingabe e;
    e.Kurve.Punkte = {{3000, 40}, {4000, 45}, {5000, 48}, {6000, 50},  {7000, 52},  {8000, 56},
                      {9000, 60}, {10000, 64}, {11000, 66}, {12000, 65}, {13000, 62}, {14000, 56}};
    e.Getriebe.Umfang = 1916;
    e.Getriebe.Schlupf = 3;
    e.Getriebe.GesUebers = {10.982, 7.938, 6.169, 5.059, 4.483, 4.113};
    e.Getriebe.RoterBereich = 14000;
    e.Ritzel = 17;
    e.Kettenrad = 38;
    return e;
}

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
    Aufbau a;
    a.Umfang = Ganzzahlfeld("1916");
    a.Schlupf = Ganzzahlfeld("3");
    a.Primaer = Kommazahlfeld("1,84", ',');
    const char* gaenge[] = {"2,67", "1,93", "1,50", "1,23", "1,09", "1,00"};
    for (std::size_t i = 0; i < 6; ++i) a.Gaenge[i] = Kommazahlfeld(gaenge[i], ',');
    a.RoterBereich = Ganzzahlfeld("14000");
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
