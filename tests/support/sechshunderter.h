#pragma once
// The 600 cc four that tests and benchmarks of the riding model share, with the main window's
// built-in gearing (17/38, 1,84, 2,67 ... 1,00, 1916 mm, 3 % slip, red zone 14000).
#include "core/fahrleistung/fahrleistung.h"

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

}  // namespace tarvolin::test
