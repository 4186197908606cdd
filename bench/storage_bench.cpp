// Speed of the data set file and of the main settings file: one save and one load each.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/storage/datensatz.h"
#include "core/storage/inifile.h"

namespace {

using namespace tarvolin;

class Arbeitsordner {
public:
    Arbeitsordner() {
        std::string muster = (std::filesystem::temp_directory_path() / "tarvolin-bench-XXXXXX").string();
        pfad = ::mkdtemp(muster.data());
    }
    ~Arbeitsordner() {
        std::error_code ec;
        std::filesystem::remove_all(pfad, ec);
    }
    std::filesystem::path pfad;
};

TDatensatz Beispiel() {
    TDatensatz d;
    d.Name = "Übersetzungsdiagramm Suzuki TL 1000 S '97 original";
    d.Ritzel = 17;
    d.Kettenrad = 38;
    d.Felge = 17;
    d.Breite = 190;
    d.Hoehe = 50;
    d.Primaer = 1.84;
    d.Gang = {2.67, 1.93, 1.50, 1.23, 1.09, 1.00};
    d.Schaltpunkt = 6000;
    d.RoterBereich = 12000;
    return d;
}

void DatensatzKodierenUndDekodieren(benchmark::State& state) {
    const TDatensatz d = Beispiel();
    for (auto _ : state) {
        const auto bytes = DatensatzKodieren(d);
        benchmark::DoNotOptimize(DatensatzDekodieren(bytes));
    }
}
BENCHMARK(DatensatzKodierenUndDekodieren);

void DatensatzSpeichernUndOeffnen(benchmark::State& state) {
    Arbeitsordner ordner;
    const auto datei = ordner.pfad / "werte.tvn";
    const TDatensatz d = Beispiel();
    for (auto _ : state) {
        DatensatzSchreiben(datei, d);
        benchmark::DoNotOptimize(DatensatzLesen(datei));
    }
}
BENCHMARK(DatensatzSpeichernUndOeffnen);

struct Eintrag {
    const char* abschnitt;
    const char* schluessel;
    const char* wert;
};

// The main settings file's keys in the order they are saved.
const Eintrag kEinstellungen[] = {
    {"Program", "Inifile", "Tarvolin"},
    {"Hinterrad", "Felge", "17"},
    {"Hinterrad", "Breite", "190"},
    {"Hinterrad", "Hoehe", "50"},
    {"Hinterrad", "CB_Edit", "0"},
    {"Hinterrad", "Umfang", "1953"},
    {"Uebersetzung", "Ritzel", "17"},
    {"Uebersetzung", "Kettenrad", "38"},
    {"Uebersetzung", "Primaer", "1,84"},
    {"Uebersetzung Gaenge", "Gang1", "2,67"},
    {"Uebersetzung Gaenge", "Gang2", "1,93"},
    {"Uebersetzung Gaenge", "Gang3", "1,50"},
    {"Uebersetzung Gaenge", "Gang4", "1,23"},
    {"Uebersetzung Gaenge", "Gang5", "1,09"},
    {"Uebersetzung Gaenge", "Gang6", "1,00"},
    {"Gang", "CB_Gang1", "1"},
    {"Gang", "CB_Gang2", "1"},
    {"Gang", "CB_Gang3", "1"},
    {"Gang", "CB_Gang4", "1"},
    {"Gang", "CB_Gang5", "1"},
    {"Gang", "CB_Gang6", "1"},
    {"Marke", "Schaltpunkt", "7000"},
    {"Marke", "RoterBereich", "11000"},
    {"Bezeichnung", "Name", "Übersetzungsdiagramm Suzuki TL 1000 S '97 original"},
};

// A first save into a fresh file, then the load that reads every key back.
void EinstellungenSpeichernUndLaden(benchmark::State& state) {
    Arbeitsordner ordner;
    const auto datei = ordner.pfad / "Tarvolin.ini";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(datei);
        state.ResumeTiming();
        TIniFile ini(datei);
        for (const Eintrag& e : kEinstellungen) {
            ini.WriteString(e.abschnitt, e.schluessel, e.wert);
        }
        for (const Eintrag& e : kEinstellungen) {
            benchmark::DoNotOptimize(ini.ReadString(e.abschnitt, e.schluessel, ""));
        }
    }
}
BENCHMARK(EinstellungenSpeichernUndLaden)->Unit(benchmark::kMillisecond);

}  // namespace
