// The chain tool's calculation: parsing the eight fields, three axle-distance iterations, one
// chain length and the result text; and one axle distance alone, with the rounds it took.
#include <benchmark/benchmark.h>

#include "core/chain/geometrie.h"
#include "core/chain/rechnung.h"

namespace {

using namespace tarvolin;

void BM_KetteBerechnen(benchmark::State& state) {
    const KettenEingabe eingabe{"110", "110", "1,56", "16", "42", "15", "42", "2"};
    const Regionaleinstellungen regional;
    int runden = 0;
    for (auto _ : state) {
        KettenErgebnis ergebnis = KetteBerechnen(eingabe, regional);
        runden = ergebnis.runden;
        benchmark::DoNotOptimize(ergebnis);
    }
    state.counters["Runden"] = runden;
}
BENCHMARK(BM_KetteBerechnen);

// A chain of `glieder` links on 15 and 42 teeth with sag 2: real chains, and the shortest that
// still closes after many rounds.
void BM_Abstand(benchmark::State& state) {
    const double R1 = Teilkreisradius(15), R2 = Teilkreisradius(42);
    const double glieder = static_cast<double>(state.range(0));
    int runden = 0;
    for (auto _ : state) {
        const Achsabstand a = AbstandIteration(R1, R2, glieder, 2.0);
        runden = a.runden;
        benchmark::DoNotOptimize(a);
    }
    state.counters["Runden"] = runden;
}
BENCHMARK(BM_Abstand)->Arg(80)->Arg(110)->Arg(140)->Arg(43);

// A chain that cannot close: the iteration runs to its bound and gives up.
void BM_KetteZuKurz(benchmark::State& state) {
    const KettenEingabe eingabe{"110", "42", "1,56", "16", "42", "15", "42", "2"};
    const Regionaleinstellungen regional;
    for (auto _ : state) {
        KettenErgebnis ergebnis = KetteBerechnen(eingabe, regional);
        benchmark::DoNotOptimize(ergebnis);
    }
    state.counters["Runden"] = AbstandHoechstrunden;
}
BENCHMARK(BM_KetteZuKurz);

}  // namespace
