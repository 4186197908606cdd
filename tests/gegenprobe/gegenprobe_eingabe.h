#pragma once
// The bike, settings, gearings and lap the independent scripts under tests/core/strecke/ write on
// standard input for the program's side of their checks, one keyword a line:
// "kurve N hinterrad|kurbelwelle" and N pairs, "fahrzeug" with seven numbers, "einstellungen" with
// three, "antrieb NAME" with circumference, slip, red zone and six overall ratios, "punkte N" and N
// plane points, "datei PATH [ohnetempo]".
#include <charconv>
#include <iostream>
#include <istream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/strecke/rundenzeit.h"

namespace tarvolin::gegenprobe {

struct Eingabe {
    Motorkurve Kurve;
    Fahrzeug Fahrzeugdaten;
    Rundeneinstellungen Einstellungen;
    std::vector<std::pair<std::string, Antrieb>> Antriebe;
    std::vector<Ebenenpunkt> Punkte;
    std::string Datei;
    bool OhneTempo = false;
};

inline double Zahl(const std::string& s) {
    double w = 0;
    const auto [p, fehler] = std::from_chars(s.data(), s.data() + s.size(), w);
    if (fehler != std::errc() || p != s.data() + s.size()) throw std::runtime_error("keine Zahl: " + s);
    return w;
}

// Throws std::runtime_error on a word it does not know or a number it cannot read.
inline Eingabe Lesen(std::istream& ein) {
    Eingabe e;
    std::string wort;
    while (ein >> wort) {
        std::string a, b, c, d, f, g, h;
        if (wort == "kurve") {
            ein >> a >> b;
            const auto n = static_cast<std::size_t>(Zahl(a));
            e.Kurve.Bezug = b == "hinterrad" ? Messort::Hinterrad : Messort::Kurbelwelle;
            for (std::size_t i = 0; i < n; ++i) {
                ein >> a >> b;
                e.Kurve.Punkte.push_back({Zahl(a), Zahl(b)});
            }
        } else if (wort == "fahrzeug") {
            ein >> a >> b >> c >> d >> f >> g >> h;
            e.Fahrzeugdaten = {Zahl(a), Zahl(b), Zahl(c), Zahl(d), Zahl(f), Zahl(g), Zahl(h), std::nullopt, std::nullopt};
        } else if (wort == "einstellungen") {
            ein >> a >> b >> c;
            e.Einstellungen = {Zahl(a), Zahl(b), Zahl(c)};
        } else if (wort == "antrieb") {
            std::string name;
            ein >> name >> a >> b >> c;
            Antrieb an;
            an.Umfang = Zahl(a);
            an.Schlupf = Zahl(b);
            an.RoterBereich = Zahl(c);
            for (double& u : an.GesUebers) {
                ein >> a;
                u = Zahl(a);
            }
            e.Antriebe.emplace_back(name, an);
        } else if (wort == "punkte") {
            ein >> a;
            const auto n = static_cast<std::size_t>(Zahl(a));
            for (std::size_t i = 0; i < n; ++i) {
                ein >> a >> b;
                e.Punkte.push_back({Zahl(a), Zahl(b)});
            }
        } else if (wort == "datei") {
            ein >> e.Datei;
            std::getline(ein, a);
            e.OhneTempo = a.find("ohnetempo") != std::string::npos;
        } else {
            throw std::runtime_error("unbekannt: " + wort);
        }
    }
    return e;
}

// Reads standard input into `e`; false, with the reason on standard error, when it cannot.
inline bool EingabeLesen(Eingabe& e) {
    try {
        e = Lesen(std::cin);
        return true;
    } catch (const std::exception& fehler) {
        std::cerr << fehler.what() << '\n';
        return false;
    }
}

}  // namespace tarvolin::gegenprobe
