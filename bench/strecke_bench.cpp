// The lap time on a rider's track: one 5 km lap for one gearing, the line it needs, the finder's
// 279 default pairs ranked by lap time, the fit of the model to a recorded 5 km lap and one lap
// with the fitted values.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "core/fahrleistung/fahrleistung.h"
#include "core/strecke/anpassung.h"
#include "core/strecke/rundendatei.h"
#include "core/strecke/rundenlinie.h"
#include "core/strecke/rundenzeit.h"
#include "support/eigene_runde.h"
#include "support/sechshunderter.h"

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

// Cleaning and the smoothing chosen from the data for a lap logged at 25 Hz with 0,5 m scatter:
// the test circuit scaled to 5 km (budget 20 ms).
void BM_RundenlinieFuenfKilometer25Hz(benchmark::State& state) {
    std::vector<test::Bahnpunkt> bahn = test::EigeneRunde();
    const double mass = 5000 / bahn.back().s;
    for (auto& p : bahn) {
        p.x *= mass;
        p.y *= mass;
        p.t *= mass;
    }
    const auto gelesen = RundenLesen(test::AlsCsv(test::Aufzeichnen(bahn, 25, 1, 0.5)));
    const Runde runde = std::get<GeleseneRunden>(gelesen).Runden.at(0);
    for (auto _ : state) {
        BereinigteLinie l = LinieAusRunde(runde, std::nullopt);
        benchmark::DoNotOptimize(l);
    }
    state.counters["Punkte"] = static_cast<double>(runde.Punkte.size());
    state.counters["Laenge_m"] = LinieAusRunde(runde, std::nullopt).Linie.Laenge;
}
BENCHMARK(BM_RundenlinieFuenfKilometer25Hz)->Unit(benchmark::kMillisecond);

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

// The 5 km lap as a logger would record it (the 1000 points with time and speed): ridden by the
// model itself at 42 degrees, 0,8 g and 90 % of the thrust.
Runde FuenfKilometerAufgezeichnet(const Fahrmodell& m) {
    const auto eben = FuenfKilometer();
    const Streckenlinie l = LinieAusPunkten(eben, 10);
    Fahrweise w;
    w.Vortrieb = 0.9;
    const Rundenergebnis r = RundeFahren(m, l, {42, 0.8, 10}, 0, 0, w);
    std::vector<double> zeit(r.Schrittzeit.size() + 1, 0);
    for (std::size_t i = 0; i < r.Schrittzeit.size(); ++i) zeit[i + 1] = zeit[i] + r.Schrittzeit[i];
    const std::vector<double> weg = PunkteAufLinie(eben, l);
    Runde runde;
    for (std::size_t i = 0; i < eben.size(); ++i) {
        const auto k = std::min(static_cast<std::size_t>(weg[i]), r.Tempo.size() - 1);
        Rundenpunkt p;
        p.Breite = 48 + eben[i].Nord / 111200;
        p.Laenge = 11 + eben[i].Ost / (111200 * std::cos(48 * std::numbers::pi / 180));
        p.Zeit = zeit[k];
        p.Tempo = r.Tempo[k];
        runde.Punkte.push_back(p);
    }
    runde.AufgezeichneteZeit = r.Rundenzeit;
    return runde;
}

// The recorded 5 km lap, its line and the fit on the 600's gearing.
struct Angepasst {
    Fahrleistungseingabe eingabe = Sechshunderter();
    Fahrmodell modell = ModellAus(eingabe);
    Runde runde = FuenfKilometerAufgezeichnet(modell);
    Streckenlinie linie = LinieAusPunkten(AufEbene(runde.Punkte), 10);
    std::variant<Anpassung, std::string> anpassung = Anpassen(runde, linie, modell, {});
    Fahrweise Fahrer() const {
        return std::get_if<Anpassung>(&anpassung) ? std::get<Anpassung>(anpassung).Fahrer : Fahrweise{};
    }
};

// The fit on the line the window already holds.
void BM_AnpassungFuenfKilometer(benchmark::State& state) {
    const Angepasst f;
    for (auto _ : state) {
        auto a = Anpassen(f.runde, f.linie, f.modell, {});
        benchmark::DoNotOptimize(a);
    }
    if (const auto* gut = std::get_if<Anpassung>(&f.anpassung)) {
        state.counters["Kurven"] = static_cast<double>(gut->Kurven.size());
        state.counters["Vortrieb"] = gut->Vortrieb;
        state.counters["Bremsung_g"] = gut->Bremsverzoegerung.value_or(0);
        state.counters["Rundenzeit_s"] = gut->Ergebnis.Rundenzeit;
        state.counters["Aufgezeichnet_s"] = f.runde.AufgezeichneteZeit.value_or(0);
    }
}
BENCHMARK(BM_AnpassungFuenfKilometer)->Unit(benchmark::kMillisecond);

void BM_RundeFuenfKilometerAngepasst(benchmark::State& state) {
    const Angepasst f;
    const Fahrweise w = f.Fahrer();
    for (auto _ : state) {
        Rundenergebnis r = RundeFahren(f.modell, f.linie, {}, f.eingabe.Ritzel, f.eingabe.Kettenrad, w);
        benchmark::DoNotOptimize(r);
    }
    state.counters["Rundenzeit_s"] = RundeFahren(f.modell, f.linie, {}, f.eingabe.Ritzel, f.eingabe.Kettenrad, w).Rundenzeit;
}
BENCHMARK(BM_RundeFuenfKilometerAngepasst)->Unit(benchmark::kMillisecond);

// The finder's 279 default pairs on the fitted model.
void BM_RundenRangfolge279PaareAngepasst(benchmark::State& state) {
    const Angepasst f;
    const Fahrweise w = f.Fahrer();
    const Aufbau aufbau = test::SechshunderterAufbau();
    for (auto _ : state) {
        auto plaetze = RundenRangfolge(f.eingabe, aufbau, f.linie, {}, 12, 20, 30, 60, {}, w);
        benchmark::DoNotOptimize(plaetze);
    }
}
BENCHMARK(BM_RundenRangfolge279PaareAngepasst)->Unit(benchmark::kMillisecond);

}  // namespace
