// Reads a bike, gearings and the path of a logged lap as tests/core/strecke/anpassung_unabhaengig.py
// writes them on standard input, fits the lap model to the lap on the first gearing and prints what
// the fit found, the fitted model's lap time on every gearing and what the engine-speed channel
// says: the program's side of the independent check.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "core/strecke/anpassung.h"
#include "core/strecke/drehzahlkanal.h"
#include "gegenprobe_eingabe.h"

int main() {
    using namespace tarvolin;
    std::cout.precision(10);
    gegenprobe::Eingabe ein;
    if (!gegenprobe::EingabeLesen(ein)) return 2;
    std::ifstream datei(ein.Datei, std::ios::binary);
    const std::string inhalt{std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
    auto gelesen = RundenLesen(inhalt);
    if (const auto* fehler = std::get_if<std::string>(&gelesen)) {
        std::cerr << ein.Datei << ": " << *fehler << '\n';
        return 2;
    }
    auto& runden = std::get<GeleseneRunden>(gelesen);
    Runde runde = runden.Runden[runden.Vorauswahl];
    if (ein.OhneTempo)
        for (Rundenpunkt& p : runde.Punkte) p.Tempo.reset();
    if (ein.Antriebe.empty()) return 2;
    const Streckenlinie linie = LinieAusPunkten(AufEbene(runde.Punkte), ein.Einstellungen.Glaettung.value_or(0));
    const Fahrmodell gefahren(ein.Kurve, ein.Fahrzeugdaten, ein.Antriebe.front().second);
    const auto anpassung = Anpassen(runde, linie, gefahren, ein.Einstellungen);
    if (const auto* fehler = std::get_if<std::string>(&anpassung)) {
        std::cerr << *fehler << '\n';
        return 3;
    }
    const Anpassung& a = std::get<Anpassung>(anpassung);
    for (const Kurvenanpassung& k : a.Kurven)
        std::cout << "lage " << k.Nummer << ' ' << k.Schraeglage << ' ' << k.Scheitel << ' '
                  << k.Bremsverzoegerung.value_or(0) << ' ' << k.BremsVon << ' ' << k.BremsBis << '\n';
    std::cout << "bremsung " << a.Bremsverzoegerung.value_or(0) << '\n';
    std::cout << "vortrieb " << a.Vortrieb << '\n';
    std::cout << "rundenzeit " << a.Ergebnis.Rundenzeit << '\n';
    std::cout << "aufgezeichnet " << a.AufgezeichneteZeit.value_or(0) << '\n';
    std::cout << "abweichung " << a.Abweichung << '\n';
    for (const auto& [name, antrieb] : ein.Antriebe) {
        const Rundenergebnis r = RundeFahren(Fahrmodell(ein.Kurve, ein.Fahrzeugdaten, antrieb), linie,
                                             ein.Einstellungen, 0, 0, a.Fahrer);
        std::cout << "zeit " << name << ' ' << r.Rundenzeit << '\n';
    }
    if (const auto kanal = DrehzahlAuswerten(runde, ein.Antriebe.front().second, ',')) {
        std::cout << "drehzahl";
        for (const std::string& satz : kanal->Saetze) std::cout << ' ' << satz << '.';
        std::cout << '\n';
    }
    return 0;
}
