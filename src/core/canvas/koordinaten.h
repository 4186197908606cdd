#pragma once
// The one place where model values (speeds, engine speeds, lengths) become device coordinates,
// for every chart and page the program draws.
//
// Rule for a drawing: pass each model value through Koordinate or KoordinateGerundet FIRST, then
// do the drawing's own arithmetic on the result (an origin, a scale factor, a half width):
//
//     canvas.LineTo(Rechts, Nulllinie - Koordinate(v));                  // screen: y = 350 - km/h
//     canvas.LineTo(1900, Unten - 4 * Koordinate(v));                    // paper: 4 dots per km/h
//     const int x = Links + KoordinateGerundet(StrToInt(text) / 10.0L);   // 10 rpm per dot
//
// The clamp lies far outside any surface (a page at 1200 dpi is about 14,000 dots across), so a
// realistic picture is drawn exactly as without it and an absurd value draws a line that leaves
// the surface. It is also small enough that such arithmetic after it, an origin plus up to 1000
// times the value, stays inside int (10^9 < 2^31), and that a painting surface is never handed a
// coordinate near the ends of int, where its own arithmetic would overflow.
#include <concepts>
#include <utility>

namespace tarvolin {

inline constexpr int Koordinatengrenze = 1'000'000;

// A whole model value clamped into [-Koordinatengrenze, Koordinatengrenze]. Whole types only: a
// real value goes through KoordinateGerundet, which says how it is rounded.
template <std::integral T>
constexpr int Koordinate(T wert) {
    if (std::cmp_less(wert, -Koordinatengrenze)) return -Koordinatengrenze;
    if (std::cmp_greater(wert, Koordinatengrenze)) return Koordinatengrenze;
    return static_cast<int>(wert);
}

// A real model value already in device units (rpm / 28, mm x scale, ...) clamped the same way,
// then rounded to the nearest integer, halves to the even neighbour. NaN counts as 0.
int KoordinateGerundet(long double wert);

}  // namespace tarvolin
