// One keystroke in the engine-speed field, as a user types it: key press and release, the
// computation, panels and chart it runs, the events processed and the pixels flushed. Beside it
// the floor: the same keystroke in a bare window whose one field has the size of Edit14.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fenster/fenster.h"
#include "app/tform1.h"
#include "platform/programmordner.h"
#include "platform/regional.h"
#include "ui_tform1.h"

namespace {

void Verarbeiten() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

// Backspace and "0" in turn: "4500" -> "450" -> "4500", each a text change of its own.
void Tippen(QLineEdit* feld, bool loeschen) {
    if (loeschen)
        QTest::keyClick(feld, Qt::Key_Backspace);
    else
        QTest::keyClick(feld, Qt::Key_0);
    Verarbeiten();
}

void Vorbereiten(QWidget* fenster, QLineEdit* feld) {
    fenster->show();
    QApplication::setActiveWindow(fenster);
    feld->setFocus();
    feld->setText(QStringLiteral("4500"));
    feld->end(false);
    for (int i = 0; i < 10; ++i) Verarbeiten();
}

void Messen(benchmark::State& state, QLineEdit* feld) {
    bool loeschen = true;
    for (auto _ : state) {
        Tippen(feld, loeschen);
        loeschen = !loeschen;
    }
    if (!loeschen) Tippen(feld, false);  // the field leaves as it came
    state.SetItemsProcessed(state.iterations());
}

// The program's ten windows in a program folder of their own, German regional settings.
struct Programm {
    QTemporaryDir ordner;
    std::unique_ptr<Fenster> fenster;
    Programm() {
        tarvolin::plattform::setzeProgrammordner(ordner.path().toStdString());
        tarvolin::Regionaleinstellungen regional;
        regional.dezimaltrenner = ',';
        tarvolin::plattform::setzeRegional(regional);
        fenster = std::make_unique<Fenster>();
        fenster->erzeugen();
        Vorbereiten(fenster->Form1.get(), fenster->Form1->ui->Edit14);
        fenster->Form1->ui->B_Berechnen->click();  // the chart is on screen before the first key
        Verarbeiten();
    }
};

struct LeeresFenster {
    QWidget fenster;
    QLineEdit* feld = new QLineEdit(&fenster);
    LeeresFenster() {
        fenster.resize(795, 600);
        feld->setGeometry(96, 496, 41, 20);
        Vorbereiten(&fenster, feld);
    }
};

std::unique_ptr<Programm> programm;
std::unique_ptr<LeeresFenster> leer;

void BM_Tastendruck_Drehzahl(benchmark::State& state) {
    if (!programm) programm = std::make_unique<Programm>();
    Messen(state, programm->fenster->Form1->ui->Edit14);
}

void BM_Tastendruck_LeeresFeld(benchmark::State& state) {
    if (!leer) leer = std::make_unique<LeeresFenster>();
    Messen(state, leer->feld);
}

// Resident memory in kB, from /proc/self/statm.
long RssKb() {
    std::ifstream statm("/proc/self/statm");
    long gesamt = 0, resident = 0;
    statm >> gesamt >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// 100 000 keystrokes in one run: the resident memory at the end against the start, once the
// first 1000 have filled every cache.
void Dauerlauf(benchmark::State& state, QLineEdit* feld) {
    bool loeschen = true;
    for (int i = 0; i < 1000; ++i, loeschen = !loeschen) Tippen(feld, loeschen);
    const long vorher = RssKb();
    for (auto _ : state) {
        Tippen(feld, loeschen);
        loeschen = !loeschen;
    }
    if (!loeschen) Tippen(feld, false);
    state.counters["rss_kb_vorher"] = static_cast<double>(vorher);
    state.counters["rss_kb_zuwachs"] = static_cast<double>(RssKb() - vorher);
}

void BM_Dauerlauf_Drehzahl(benchmark::State& state) {
    if (!programm) programm = std::make_unique<Programm>();
    Dauerlauf(state, programm->fenster->Form1->ui->Edit14);
}

void BM_Dauerlauf_LeeresFeld(benchmark::State& state) {
    if (!leer) leer = std::make_unique<LeeresFenster>();
    Dauerlauf(state, leer->feld);
}

// 9 runs of 1000 keystrokes each, the two benchmarks' runs interleaved; the medians count.
BENCHMARK(BM_Tastendruck_Drehzahl)->Iterations(1000)->Repetitions(9)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tastendruck_LeeresFeld)->Iterations(1000)->Repetitions(9)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Dauerlauf_Drehzahl)->Iterations(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Dauerlauf_LeeresFeld)->Iterations(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir laufzeit;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", laufzeit.path().toUtf8());
    QApplication anwendung(argc, argv);
    // On a busy machine the floor must see the same load: runs in turn unless told otherwise.
    std::vector<char*> argumente(argv, argv + argc);
    std::string wechseln = "--benchmark_enable_random_interleaving=true";
    if (std::none_of(argv, argv + argc, [](const char* a) {
            return std::string_view(a).starts_with("--benchmark_enable_random_interleaving");
        }))
        argumente.insert(argumente.begin() + 1, wechseln.data());
    argc = static_cast<int>(argumente.size());
    argv = argumente.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    programm.reset();
    leer.reset();
    return 0;
}
