// Speed of the data set file and of the main settings file: saving and loading as the main window
// does, on a file of its own twenty-four keys and on one with 10 MB of hand-added notes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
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

// "Tarvolin.ini" as a save leaves it, followed by `notizen` bytes of hand-added note lines.
std::filesystem::path Einstellungsdatei(const Arbeitsordner& ordner, std::size_t notizen) {
    const auto datei = ordner.pfad / "Tarvolin.ini";
    {
        TIniFile ini(datei);
        for (const Eintrag& e : kEinstellungen) ini.WriteString(e.abschnitt, e.schluessel, e.wert);
    }
    std::ofstream aus(datei, std::ios::binary | std::ios::app);
    aus << "\r\n[Notizen]\r\n";
    const std::string zeile = "; Reifendruck vorne 2,3 bar, hinten 2,5 bar, Kette gespannt, Hockenheim 2026\r\n";
    for (std::size_t n = 0; n < notizen; n += zeile.size()) aus << zeile;
    return datei;
}

constexpr std::int64_t kZehnMegabyte = 10 * 1024 * 1024;

// SaveIni as it was, and as TIniFile still works: every key its own read and write of the file.
void SaveIniSchluesselweise(benchmark::State& state) {
    Arbeitsordner ordner;
    const auto datei = Einstellungsdatei(ordner, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        TIniFile ini(datei);
        for (const Eintrag& e : kEinstellungen) ini.WriteString(e.abschnitt, e.schluessel, e.wert);
    }
}
BENCHMARK(SaveIniSchluesselweise)->Arg(0)->Arg(kZehnMegabyte)->Unit(benchmark::kMillisecond);

// LoadIni as it was, and as TIniFile still works: every key its own read of the file.
void LoadIniSchluesselweise(benchmark::State& state) {
    Arbeitsordner ordner;
    const auto datei = Einstellungsdatei(ordner, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const TIniFile ini(datei);
        for (const Eintrag& e : kEinstellungen) benchmark::DoNotOptimize(ini.ReadString(e.abschnitt, e.schluessel, ""));
    }
}
BENCHMARK(LoadIniSchluesselweise)->Arg(0)->Arg(kZehnMegabyte)->Unit(benchmark::kMillisecond);

// SaveIni now: one image, one write of the file.
void SaveIniEinAbbild(benchmark::State& state) {
    Arbeitsordner ordner;
    const auto datei = Einstellungsdatei(ordner, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        TMemIniFile ini(datei);
        for (const Eintrag& e : kEinstellungen) ini.WriteString(e.abschnitt, e.schluessel, e.wert);
        ini.UpdateFile();
    }
}
BENCHMARK(SaveIniEinAbbild)->Arg(0)->Arg(kZehnMegabyte)->Unit(benchmark::kMillisecond);

// LoadIni now: one read of the file.
void LoadIniEinAbbild(benchmark::State& state) {
    Arbeitsordner ordner;
    const auto datei = Einstellungsdatei(ordner, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const TMemIniFile ini(datei);
        for (const Eintrag& e : kEinstellungen) benchmark::DoNotOptimize(ini.ReadString(e.abschnitt, e.schluessel, ""));
    }
}
BENCHMARK(LoadIniEinAbbild)->Arg(0)->Arg(kZehnMegabyte)->Unit(benchmark::kMillisecond);

}  // namespace
