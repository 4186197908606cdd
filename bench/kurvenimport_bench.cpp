// Reading dyno files, the one step of an import the window cannot split: each case is a file the
// window may be handed, up to the largest it reads (KurvendateiHoechstens); the time per file is
// the window's longest step for it (the table and the computation after it take microseconds).
#include <benchmark/benchmark.h>

#include <string>

#include "core/fahrleistung/kurvendatei.h"

namespace {

using namespace tarvolin;

std::string Datei(int fall) {
    std::string s = "U/min;Nm\n4000;40\n8000;50\n";
    switch (fall) {
    case 0:  // one bad field of 1 MiB
        s += "5000;" + std::string(1 << 20, 'x') + "\n";
        break;
    case 1:  // 300 000 bad lines
        for (int i = 0; i < 300000; ++i) s += "1;x\n";
        break;
    case 2:  // a logger file just under the limit, 1000 to 13000 U/min
    {
        s = "RPM\tPower (hp)\tTorque (lb-ft)\n";
        std::string zeile;
        for (long i = 0; s.size() + 40 < KurvendateiHoechstens; ++i) {
            const double n = 1000 + static_cast<double>(i % 600000) * 0.02;
            zeile = std::to_string(n) + "\t" + std::to_string(n / 200) + "\t" + std::to_string(n / 200 * 5252 / n) + "\n";
            s += zeile;
        }
        break;
    }
    case 3:  // a full run with its roll-down, decimal comma, thousands dots
    {
        const auto punkte = [](int n) {
            std::string t = std::to_string(n % 1000);
            return std::to_string(n / 1000) + "." + std::string(3 - t.size(), '0') + t;
        };
        s = "Drehzahl [U/min];Drehmoment [Nm]\n";
        for (int n = 1000; n <= 13000; n += 2) s += punkte(n) + ";55,5\n";
        for (int n = 13000; n >= 1000; n -= 2) s += punkte(n) + ";-10,0\n";
        break;
    }
    }
    return s;
}

void BM_KurvenimportLaengsterSchritt(benchmark::State& state) {
    const std::string datei = Datei(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto gelesen = KurveLesen(datei);
        benchmark::DoNotOptimize(gelesen);
    }
    state.counters["MiB"] = static_cast<double>(datei.size()) / (1 << 20);
    const auto gelesen = KurveLesen(datei);
    state.counters["Punkte"] =
        std::holds_alternative<GeleseneKurve>(gelesen) ? static_cast<double>(std::get<GeleseneKurve>(gelesen).Punkte.size()) : -1;
}
// 0: 1 MiB field, 1: 300 000 bad lines, 2: 8 MiB logger file, 3: run with roll-down
BENCHMARK(BM_KurvenimportLaengsterSchritt)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
