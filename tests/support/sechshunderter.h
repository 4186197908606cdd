#pragma once
// The 600 cc four that tests and benchmarks of the riding model share, with the main window's
// built-in gearing (17/38, 1,84, 2,67 ... 1,00, 1916 mm, 3 % slip, red zone 14000).
#include <cstddef>

#include "core/fahrleistung/fahrleistung.h"
#include "core/gear/aufbau.h"

namespace tarvolin::test {

inline Fahrleistungseingabe Sechshunderter() {
    Fahrleistungseingabe e;
    e.Kurve.Punkte = {{3000, 40}, {4000, 45}, {5000, 48}, {6000, 50},  {7000, 52},  {8000, 56},
                      {9000, 60}, {10000, 64}, {11000, 66}, {12000, 65}, {13000, 62}, {14000, 56}};
    e.Getriebe.Umfang = 1916;
    e.Getriebe.Schlupf = 3;
    e.Getriebe.GesUebers = {10.982, 7.938, 6.169, 5.059, 4.483, 4.113};
    e.Getriebe.RoterBereich = 14000;
    e.Ritzel = 17;
    e.Kettenrad = 38;
    return e;
}

// The same gearing as the main window's fields hold it.
inline Aufbau SechshunderterAufbau() {
    Aufbau a;
    a.Umfang = Ganzzahlfeld("1916");
    a.Schlupf = Ganzzahlfeld("3");
    a.Primaer = Kommazahlfeld("1,84", ',');
    const char* gaenge[] = {"2,67", "1,93", "1,50", "1,23", "1,09", "1,00"};
    for (std::size_t i = 0; i < 6; ++i) a.Gaenge[i] = Kommazahlfeld(gaenge[i], ',');
    a.RoterBereich = Ganzzahlfeld("14000");
    return a;
}

}  // namespace tarvolin::test
