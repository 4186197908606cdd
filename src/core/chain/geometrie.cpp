#include "core/chain/geometrie.h"

#include <cmath>

#include "core/numeric/gleitkomma.h"

namespace tarvolin {

namespace {

constexpr double HalbPi = 1.5707963267948966;
constexpr long double Genauigkeit = 1e-7L;  // links

// Square root of a negative number is an invalid operation, as the FPU reports it.
Ext Wurzel(Ext x) {
    if (x.wert() < 0.0L) throw EInvalidOp();
    return Ext(std::sqrt(x.wert()));
}

Ext Quadrat(Ext x) { return x * x; }

}  // namespace

double Teilkreisradius(int zaehne) { return AlsDouble(Ext(zaehne) / Ext(ZweiPi)); }

double DeltaL(double a, double s) {
    return AlsDouble(Ext(2.0L) * Wurzel(Quadrat(a) / Ext(4.0L) + Quadrat(s) / Ext(4.0L)) - Ext(a));
}

double ASIN(double x) {
    const Ext q = Quadrat(x);
    if (q.wert() == 1.0L) return x > 0 ? HalbPi : -HalbPi;
    return AlsDouble(Ext(std::atan((Ext(x) / Wurzel(Ext(1.0L) - q)).wert())));
}

Achsabstand AbstandIteration(double R1, double R2, double L, double s) {
    const double D = AlsDouble(Ext(R2) - Ext(R1));
    double d = D;
    for (int runde = 1; runde <= AbstandHoechstrunden; ++runde) {
        const double alpha = ASIN(AlsDouble(Ext(D) / Ext(d)));
        const double T = AlsDouble(Ext(L) - Ext(DeltaL(d, s)) - (Ext(R1) + Ext(R2)) * Ext(Pi) -
                                   Ext(2.0L) * Ext(D) * Ext(alpha));
        const double neu = AlsDouble(Wurzel(Quadrat(Ext(T) / Ext(2.0L)) + Quadrat(D)));
        if (std::fabs((Ext(d) - Ext(neu)).wert()) < Genauigkeit) {
            // T is what is left for the two straight runs: below zero the chain does not reach
            // around the sprockets, and the distance it settled on is no distance at all.
            if (T < 0) throw KetteSchliesstNicht();
            return {neu, runde};
        }
        d = neu;
    }
    throw KetteSchliesstNicht();
}

double Abstand(double R1, double R2, double L, double s) { return AbstandIteration(R1, R2, L, s).wert; }

double Laenge(double R1, double R2, double A, double s) {
    const double D = AlsDouble(Ext(R2) - Ext(R1));
    const double alpha = ASIN(AlsDouble(Ext(D) / Ext(A)));
    const double t = AlsDouble(Wurzel(Quadrat(A) - Quadrat(D)));
    return AlsDouble(Ext(DeltaL(t, s)) + Ext(2.0L) * Ext(t) + (Ext(R1) + Ext(R2)) * Ext(Pi) +
                     Ext(2.0L) * Ext(alpha) * Ext(D));
}

double LaengeAmAbstand(double R1, double R2, double A, double s) {
    const double D = AlsDouble(Ext(R2) - Ext(R1));
    const double alpha = ASIN(AlsDouble(Ext(D) / Ext(A)));
    const double t = AlsDouble(Wurzel(Quadrat(A) - Quadrat(D)));
    return AlsDouble(Ext(DeltaL(A, s)) + Ext(2.0L) * Ext(t) + (Ext(R1) + Ext(R2)) * Ext(Pi) +
                     Ext(2.0L) * Ext(alpha) * Ext(D));
}

}  // namespace tarvolin
