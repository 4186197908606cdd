/*
 * Turns a lap's latitudes and longitudes into a closed, smoothed line with a point about every
 * metre and a curvature at each. Data runs one way: AufEbene gives plane metres, LinieAusPunkten
 * cleans, resamples and smooths them, and PunkteAufLinie then places the same plane points on the
 * finished line. The line is a ring throughout, so indices wrap and the last point joins the
 * first. Nothing is kept between calls. Input that makes no usable line gives an empty one, for
 * which PunkteAufLinie returns nothing.
 */
#include "core/strecke/streckenlinie.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvolin {

namespace {

constexpr double HalbachseWgs84 = 6378137.0;               // m
constexpr double AbplattungWgs84 = 1 / 298.257223563;
constexpr double Exzentrizitaet2 = AbplattungWgs84 * (2 - AbplattungWgs84);
constexpr double Grad = std::numbers::pi / 180;
constexpr int Sehnenpunkte = 10;  // chords of 10 m either side for the curvature

struct Erdfest {
    double x, y, z;
};

// Takes degrees and gives earth-centred metres at height 0; latitude 0, longitude 0 becomes
// (6378137, 0, 0).
Erdfest AufEllipsoid(double breite, double laenge) {
    const double phi = breite * Grad, lambda = laenge * Grad;
    const double s = std::sin(phi);
    const double n = HalbachseWgs84 / std::sqrt(1 - Exzentrizitaet2 * s * s);  // prime-vertical radius
    return {n * std::cos(phi) * std::cos(lambda), n * std::cos(phi) * std::sin(lambda), n * (1 - Exzentrizitaet2) * s};
}

double Abstand(const Ebenenpunkt& a, const Ebenenpunkt& b) { return std::hypot(b.Ost - a.Ost, b.Nord - a.Nord); }

// The closed polyline laid out again in n points evenly spaced along its length.
std::vector<Ebenenpunkt> GleichVerteilt(const std::vector<Ebenenpunkt>& p, double laenge, std::size_t n) {
    std::vector<Ebenenpunkt> aus;
    aus.reserve(n);
    const double schritt = laenge / static_cast<double>(n);
    // k only moves forward because s grows with i, so one pass over the segments serves all n
    // points.
    std::size_t k = 0;         // segment p[k] -> p[k+1] (closing segment last)
    double segAnfang = 0;      // distance at p[k]
    double segLaenge = Abstand(p[0], p[1 % p.size()]);
    for (std::size_t i = 0; i < n; ++i) {
        const double s = static_cast<double>(i) * schritt;
        // The second condition holds k on the closing segment when rounding puts s just past the
        // end.
        while (segAnfang + segLaenge < s && k + 1 < p.size()) {
            segAnfang += segLaenge;
            ++k;
            segLaenge = Abstand(p[k], p[(k + 1) % p.size()]);
        }
        const Ebenenpunkt& a = p[k];
        const Ebenenpunkt& b = p[(k + 1) % p.size()];
        // A segment without length would divide by zero, so its start point is taken.
        const double q = segLaenge > 0 ? std::clamp((s - segAnfang) / segLaenge, 0.0, 1.0) : 0.0;
        aus.push_back({a.Ost + q * (b.Ost - a.Ost), a.Nord + q * (b.Nord - a.Nord)});
    }
    return aus;
}

// The closing segment counts too: two points 50 m apart have a circumference of 100 m.
double Umfang(const std::vector<Ebenenpunkt>& p) {
    double l = 0;
    for (std::size_t i = 0; i < p.size(); ++i) l += Abstand(p[i], p[(i + 1) % p.size()]);
    return l;
}

}  // namespace

std::vector<Ebenenpunkt> AufEbene(const std::vector<Rundenpunkt>& punkte) {
    if (punkte.empty()) return {};
    return AufEbene(punkte, punkte.front());
}

std::vector<Ebenenpunkt> AufEbene(const std::vector<Rundenpunkt>& punkte, const Rundenpunkt& ursprung) {
    std::vector<Ebenenpunkt> aus;
    if (punkte.empty()) return aus;
    aus.reserve(punkte.size());
    const double phi0 = ursprung.Breite * Grad, lambda0 = ursprung.Laenge * Grad;
    const double sp = std::sin(phi0), cp = std::cos(phi0), sl = std::sin(lambda0), cl = std::cos(lambda0);
    const Erdfest o = AufEllipsoid(ursprung.Breite, ursprung.Laenge);
    for (const Rundenpunkt& p : punkte) {
        const Erdfest e = AufEllipsoid(p.Breite, p.Laenge);
        const double dx = e.x - o.x, dy = e.y - o.y, dz = e.z - o.z;
        // The difference vector is projected onto the east axis (-sl, cl, 0) and the north axis
        // (-sp cl, -sp sl, cp); the part along the vertical is dropped.
        aus.push_back({-sl * dx + cl * dy, -sp * cl * dx - sp * sl * dy + cp * dz});
    }
    return aus;
}

Streckenlinie LinieAusPunkten(const std::vector<Ebenenpunkt>& punkte, double glaettung) {
    Streckenlinie linie;
    std::vector<Ebenenpunkt> p;
    for (const Ebenenpunkt& q : punkte) {
        if (!std::isfinite(q.Ost) || !std::isfinite(q.Nord)) continue;
        // Compared with the last point kept, not the last one read, so a run of repeated positions
        // leaves a single point and no segment of zero length.
        if (p.empty() || Abstand(p.back(), q) > 1e-9) p.push_back(q);
    }
    while (p.size() > 1 && Abstand(p.back(), p.front()) <= 1e-9) p.pop_back();
    if (p.size() < 2) return linie;
    const double roh = Umfang(p);
    // Longer than any lap the program computes: never resampled (its metres would be gigabytes).
    if (!std::isfinite(roh) || roh > StreckenlaengeMax) return linie;
    const auto n = static_cast<std::size_t>(std::llround(roh));
    if (n < 3) return linie;
    std::vector<Ebenenpunkt> m = GleichVerteilt(p, roh, n);

    // The mean of the points within `glaettung` metres either side, from cyclic prefix sums.
    const double abstand = roh / static_cast<double>(n);
    // The half window in steps: with 1000.4 m of line and a smoothing of 5 m, n is 1000, a step
    // 1.0004 m and w 5, so each mean covers 11 points. A negative smoothing counts as none.
    auto w = static_cast<std::size_t>(std::lround(std::max(0.0, glaettung) / abstand));
    // Keeps the window of 2w + 1 points within n, so that no point enters a mean twice: 10 points
    // allow w = 4 at most.
    w = std::min(w, (n - 1) / 2);
    if (w > 0) {
        // Entry i holds the sum of the first i points, hence one entry more than there are points.
        std::vector<double> so(n + 1, 0), sn(n + 1, 0);
        for (std::size_t i = 0; i < n; ++i) {
            so[i + 1] = so[i] + m[i].Ost;
            sn[i + 1] = sn[i] + m[i].Nord;
        }
        // With n = 10, von = -2 and bis = 2 the range shifts to 8..12 and is summed as s[10] -
        // s[8] plus s[3], that is points 8, 9, 0, 1 and 2. The cost stays the same however wide
        // the window is.
        const auto summe = [&](const std::vector<double>& s, long von, long bis) {  // von..bis inclusive, cyclic
            const long nn = static_cast<long>(n);
            double r = 0;
            while (von < 0) {
                von += nn;
                bis += nn;
            }
            if (bis < nn) return s[static_cast<std::size_t>(bis + 1)] - s[static_cast<std::size_t>(von)];
            r = s[n] - s[static_cast<std::size_t>(von)];
            return r + s[static_cast<std::size_t>(bis - nn + 1)];
        };
        std::vector<Ebenenpunkt> g(n);
        const double anzahl = static_cast<double>(2 * w + 1);
        for (std::size_t i = 0; i < n; ++i) {
            const long von = static_cast<long>(i) - static_cast<long>(w), bis = static_cast<long>(i + w);
            g[i] = {summe(so, von, bis) / anzahl, summe(sn, von, bis) / anzahl};
        }
        m = std::move(g);
    }

    // The smoothed line is shorter in its corners: laid out again every metre of its own length.
    const double geglaettet = Umfang(m);
    const auto n2 = static_cast<std::size_t>(std::llround(geglaettet));
    // Smoothing can shrink a small loop below three points although the raw line had enough.
    if (n2 < 3) return linie;
    linie.Punkte = GleichVerteilt(m, geglaettet, n2);
    linie.Laenge = geglaettet;
    const double d = geglaettet / static_cast<double>(n2);
    // On short lines the chords get shorter so that they do not overlap round the ring: 15 points
    // give h = 7. At least three points give h of 1 or more, so the division below is never by
    // zero.
    const std::size_t h = std::min<std::size_t>(Sehnenpunkte, (n2 - 1) / 2);
    linie.Kruemmung.resize(n2);
    for (std::size_t i = 0; i < n2; ++i) {
        // n2 is added before h is taken off because the index is unsigned and would wrap below
        // zero.
        const Ebenenpunkt& a = linie.Punkte[(i + n2 - h) % n2];
        const Ebenenpunkt& b = linie.Punkte[i];
        const Ebenenpunkt& c = linie.Punkte[(i + h) % n2];
        const double ux = b.Ost - a.Ost, uy = b.Nord - a.Nord, vx = c.Ost - b.Ost, vy = c.Nord - b.Nord;
        // Cross and dot product give the turn between the chords from 0 to pi, its side dropped.
        // On a circle of 50 m radius the chords turn by 0.2 rad over 10 m, which gives 0.02 per
        // metre.
        const double winkel = std::abs(std::atan2(ux * vy - uy * vx, ux * vx + uy * vy));
        linie.Kruemmung[i] = winkel / (static_cast<double>(h) * d);
    }
    return linie;
}

std::vector<double> PunkteAufLinie(const std::vector<Ebenenpunkt>& punkte, const Streckenlinie& linie) {
    std::vector<double> aus;
    if (linie.Punkte.empty() || punkte.empty()) return aus;
    aus.reserve(punkte.size());
    double s = 0;
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        if (i > 0 && std::isfinite(punkte[i].Ost) && std::isfinite(punkte[i].Nord)) s += Abstand(punkte[i - 1], punkte[i]);
        aus.push_back(s);
    }
    // The way back to the first point belongs to the lap. With 1010 m round the raw points and a
    // line of 1000 m, a point at 505 m lands at 500 m.
    const double rund = s + Abstand(punkte.back(), punkte.front());
    const double mass = rund > 0 && std::isfinite(rund) ? linie.Laenge / rund : 0;
    for (double& a : aus) a *= mass;
    return aus;
}

}  // namespace tarvolin
