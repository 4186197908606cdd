#include "core/compare/linien.h"

#include <algorithm>
#include <cmath>

#include "core/numeric/konvertierung.h"

namespace tarvolin {

namespace {

// Liang-Barsky: narrows [t0, t1] of the line's parameter to the part inside the box.
bool Beschneiden(const Rahmen& r, double x1, double y1, double dx, double dy, double& t0, double& t1) {
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - r.links, r.rechts - x1, y1 - r.oben, r.unten - y1};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return false;  // parallel to this edge and outside it
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    return t0 <= t1;
}

int Gerundet(double wert) { return static_cast<int>(RoundEven(wert)); }

}  // namespace

void LinieImRahmen(Canvas& c, const Rahmen& r, int x1, int y1, int x2, int y2, int strich, int luecke) {
    const double dx = double(x2) - x1, dy = double(y2) - y1;
    double t0 = 0, t1 = 1;
    if (!Beschneiden(r, x1, y1, dx, dy, t0, t1)) return;

    const auto stueck = [&](double von, double bis) {
        const int ax = Gerundet(x1 + von * dx), ay = Gerundet(y1 + von * dy);
        const int bx = Gerundet(x1 + bis * dx), by = Gerundet(y1 + bis * dy);
        if (ax == bx && ay == by) return;  // nothing would be drawn
        c.MoveTo(ax, ay);
        c.LineTo(bx, by);
    };
    const double laenge = std::hypot(dx, dy);
    if (strich <= 0 || laenge == 0) {
        stueck(t0, t1);
        return;
    }
    const double periode = strich + std::max(luecke, 0);
    // The first dash that reaches into the box, then one dash per period until the box ends.
    for (double s = std::floor(t0 * laenge / periode) * periode; s < t1 * laenge; s += periode) {
        const double von = std::max(t0, s / laenge);
        const double bis = std::min(t1, (s + strich) / laenge);
        if (von < bis) stueck(von, bis);
    }
}

}  // namespace tarvolin
