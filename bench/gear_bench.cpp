// One full gear computation with the built-in inputs: parsing every field, the arithmetic and
// formatting every shown result.
#include <benchmark/benchmark.h>

#include <string>

#include "core/gear/berechnung.h"

namespace {

// A display that shows nothing: each override only hands its text's data pointer to DoNotOptimize,
// so the compiler cannot discard the formatting as unused.
class Verwerfen : public tarvolin::TErgebnisAnzeige {
public:
    void Umfang(const std::string& t) override { benchmark::DoNotOptimize(t.data()); }
    void Sekundaer(const std::string& t) override { benchmark::DoNotOptimize(t.data()); }
    void GesUebers(int, const std::string& t) override { benchmark::DoNotOptimize(t.data()); }
    void Geschwindigkeit(const std::string& t) override { benchmark::DoNotOptimize(t.data()); }
    void Vmax(int, const std::string& t) override { benchmark::DoNotOptimize(t.data()); }
};

void BM_GetriebeBerechnen(benchmark::State& state) {
    const tarvolin::TEingabe eingabe;
    const tarvolin::Regionaleinstellungen regional;
    // Like the inputs and the display, built once before the loop: its construction is not timed,
    // and each iteration passes the same object.
    tarvolin::TGetriebeZustand zustand;
    Verwerfen anzeige;
    for (auto _ : state) {
        tarvolin::TErgebnis ergebnis = tarvolin::Berechnen(eingabe, zustand, regional, anzeige);
        // Nothing else reads the result, so without this the work behind it could be optimised
        // away.
        benchmark::DoNotOptimize(ergebnis);
    }
}
BENCHMARK(BM_GetriebeBerechnen);

}  // namespace
