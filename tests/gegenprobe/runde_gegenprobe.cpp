// Reads a lap, a bike and gearings as tests/core/strecke/runde_unabhaengig.py writes them on
// standard input and prints each gearing's lap time: the program's side of the independent check.
#include <charconv>
#include <iostream>
#include <string>

#include "core/strecke/rundenzeit.h"
#include "gegenprobe_eingabe.h"

int main() {
    using namespace tarvolin;
    gegenprobe::Eingabe ein;
    if (!gegenprobe::EingabeLesen(ein)) return 2;
    const Streckenlinie linie = LinieAusPunkten(ein.Punkte, ein.Einstellungen.Glaettung.value_or(0));
    for (const auto& [name, antrieb] : ein.Antriebe) {
        const Rundenergebnis r = RundeFahren(Fahrmodell(ein.Kurve, ein.Fahrzeugdaten, antrieb), linie, ein.Einstellungen);
        char zahl[64];
        const auto [p, fehler] = std::to_chars(zahl, zahl + sizeof zahl, r.Rundenzeit);
        std::cout << name << ' ' << std::string(zahl, fehler == std::errc() ? p : zahl) << '\n';
    }
    return 0;
}
