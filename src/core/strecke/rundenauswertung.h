#pragma once
// What a ridden lap shows a rider: its corners and straights, and the hint in words.
#include <vector>

#include "core/fahrleistung/fahrmodell.h"
#include "core/strecke/rundenzeit.h"

namespace tarvolin {

// Fills the corners, straights and the hint of r from the second lap's course over the line's
// points: speed caps (infinite on a straight), the points held by the limiter, the spacing, speed,
// gear number and engine speed. The sprocket pair (0 when unknown) words the hint in teeth.
void Auswerten(Rundenergebnis& r, const Fahrmodell& modell, const std::vector<double>& kappe,
               const std::vector<char>& begrenzer, double dx, const std::vector<double>& tempo,
               const std::vector<int>& gang, const std::vector<double>& drehzahl, int ritzel, int kettenrad);

// "ein", "zwei", ... "zwölf", then the digits: how many teeth.
std::string Zahnwort(int zahl);

}  // namespace tarvolin
