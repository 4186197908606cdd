#pragma once
// Chain geometry of an open chain drive, in units of one chain link: a sprocket of Z teeth is a
// circle of Z links around, so its pitch radius is Z / 2π links. Every routine rounds its result
// to double; a floating-point fault throws (EZeroDivide, EInvalidOp, EOverflow), never NaN or INF.
#include "core/fehler.h"

namespace tarvolin {

// 2π as the constant the radii are computed with.
inline constexpr long double ZweiPi = 6.283185307179586477L;

// Real drives settle within 13 rounds; a chain that cannot close keeps going forever.
inline constexpr int AbstandHoechstrunden = 500;

// The chain is too short for its sprockets and sag: the axle-distance iteration did not settle,
// or settled where nothing is left for the straight runs.
class KetteSchliesstNicht : public Fehler {
public:
    KetteSchliesstNicht() : Fehler("Die Kette ist zu kurz.") {}
};

// Pitch radius in links of a sprocket with `zaehne` teeth.
double Teilkreisradius(int zaehne);

// Extra length in links that a span of `a` links needs to sag by `s`: 2·√(a²/4 + s²/4) − a.
// The sag is the number typed in the sag field, taken as it stands.
double DeltaL(double a, double s);

// Arcsine in radians: arctan(x / √(1 − x²)), ±π/2 for x² exactly 1, EInvalidOp beyond ±1.
double ASIN(double x);

struct Achsabstand {
    double wert = 0;  // links
    int runden = 0;   // rounds the iteration took
};

// Axle distance in links for sprockets of pitch radii R1 (front) and R2 (rear), a chain of L
// links and the sag s: fixed-point iteration on the open-belt length, started at d = R2 − R1,
// until two estimates differ by less than 1e-7 links. Throws KetteSchliesstNicht after
// AbstandHoechstrunden rounds, and when the straight runs come out shorter than nothing.
Achsabstand AbstandIteration(double R1, double R2, double L, double s);
double Abstand(double R1, double R2, double L, double s);

// Chain length in links for the pitch radii R1, R2 at axle distance A with the sag s; the sag
// hangs on the straight run t = √(A² − (R2 − R1)²).
double Laenge(double R1, double R2, double A, double s);

// The length the axle-distance iteration solves for: the same as Laenge, but with the sag on the
// axle distance A, as the iteration hangs it. Abstand(R1, R2, LaengeAmAbstand(R1, R2, A, s), s)
// gives A back up to the iteration's accuracy.
double LaengeAmAbstand(double R1, double R2, double A, double s);

}  // namespace tarvolin
