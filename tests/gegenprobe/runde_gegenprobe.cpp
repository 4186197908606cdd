// Reads a lap, a bike and gearings as tests/core/strecke/runde_unabhaengig.py writes them on
// standard input and prints each gearing's lap time: the program's side of the independent check.
#include <charconv>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/strecke/rundenzeit.h"

namespace {

double Zahl(const std::string& s) {
    double w = 0;
    const auto [p, fehler] = std::from_chars(s.data(), s.data() + s.size(), w);
    if (fehler != std::errc() || p != s.data() + s.size()) throw std::runtime_error("keine Zahl: " + s);
    return w;
}

}  // namespace

int main() {
    using namespace tarvolin;
    Motorkurve kurve;
    Fahrzeug fahrzeug;
    Rundeneinstellungen einstellungen;
    std::vector<std::pair<std::string, Antrieb>> antriebe;
    std::vector<Ebenenpunkt> punkte;
    std::string wort;
    try {
        while (std::cin >> wort) {
            std::string a, b, c, d, e, f, g;
            if (wort == "kurve") {
                std::size_t n = 0;
                std::cin >> a >> b;
                n = static_cast<std::size_t>(Zahl(a));
                kurve.Bezug = b == "hinterrad" ? Messort::Hinterrad : Messort::Kurbelwelle;
                for (std::size_t i = 0; i < n; ++i) {
                    std::cin >> a >> b;
                    kurve.Punkte.push_back({Zahl(a), Zahl(b)});
                }
            } else if (wort == "fahrzeug") {
                std::cin >> a >> b >> c >> d >> e >> f >> g;
                fahrzeug = {Zahl(a), Zahl(b), Zahl(c), Zahl(d), Zahl(e), Zahl(f), Zahl(g), std::nullopt, std::nullopt};
            } else if (wort == "einstellungen") {
                std::cin >> a >> b >> c;
                einstellungen = {Zahl(a), Zahl(b), Zahl(c)};
            } else if (wort == "antrieb") {
                std::string name;
                std::cin >> name >> a >> b >> c;
                Antrieb an;
                an.Umfang = Zahl(a);
                an.Schlupf = Zahl(b);
                an.RoterBereich = Zahl(c);
                for (double& u : an.GesUebers) {
                    std::cin >> a;
                    u = Zahl(a);
                }
                antriebe.emplace_back(name, an);
            } else if (wort == "punkte") {
                std::cin >> a;
                const auto n = static_cast<std::size_t>(Zahl(a));
                for (std::size_t i = 0; i < n; ++i) {
                    std::cin >> a >> b;
                    punkte.push_back({Zahl(a), Zahl(b)});
                }
            } else {
                throw std::runtime_error("unbekannt: " + wort);
            }
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 2;
    }
    const Streckenlinie linie = LinieAusPunkten(punkte, einstellungen.Glaettung.value_or(0));
    for (const auto& [name, antrieb] : antriebe) {
        const Rundenergebnis r = RundeFahren(Fahrmodell(kurve, fahrzeug, antrieb), linie, einstellungen);
        char zahl[64];
        const auto [p, fehler] = std::to_chars(zahl, zahl + sizeof zahl, r.Rundenzeit);
        std::cout << name << ' ' << std::string(zahl, fehler == std::errc() ? p : zahl) << '\n';
    }
    return 0;
}
