#pragma once
// A circuit of our own for tests and benchmarks of the lap: eleven corners of 25 to 150 m radius
// joined by straights, about 4,4 km, ridden by a rider of fixed habits (corners at 1,1 g, 6 m/s^2
// out, 10 m/s^2 braking, 290 km/h at most), and the logs a GPS logger, a phone or a map program
// would make of it: any rate, white scatter, single points off, dropouts, drift, several laps in
// one session with or without a lap column.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

namespace tarvolin::test {

struct Bahnpunkt {
    double x = 0, y = 0;  // m east, north
    double s = 0;         // m along the line from its start
    double t = 0;         // s from the start
};

// The line every 0,5 m with the rider's time at each point; the last point is the start again.
inline std::vector<Bahnpunkt> EigeneRunde() {
    const double ecken[][2] = {{0, 0},    {1000, 0},  {1150, 150}, {1050, 400}, {700, 450},  {600, 700},
                               {800, 900}, {500, 1000}, {150, 800}, {-100, 600}, {-150, 250}};
    const double radien[] = {40, 120, 60, 30, 80, 50, 25, 90, 150, 60, 35};
    constexpr std::size_t n = 11;
    constexpr double Massstab = 1.1, Schritt = 0.5;
    std::vector<Bahnpunkt> p;
    const auto hin = [&](double x, double y) {
        if (!p.empty()) {
            const Bahnpunkt l = p.back();
            const double d = std::hypot(x - l.x, y - l.y);
            const int teile = std::max(1, static_cast<int>(std::ceil(d / Schritt)));
            for (int k = 1; k <= teile; ++k)
                p.push_back({l.x + (x - l.x) * k / teile, l.y + (y - l.y) * k / teile, 0, 0});
        } else {
            p.push_back({x, y, 0, 0});
        }
    };
    // from the middle of the edge from corner 0 to corner 1 round
    for (std::size_t i = 0; i <= n; ++i) {
        const std::size_t a = (i + n - 1) % n, b = i % n, c = (i + 1) % n;
        const double ax = ecken[a][0] * Massstab, ay = ecken[a][1] * Massstab, bx = ecken[b][0] * Massstab,
                     by = ecken[b][1] * Massstab, cx = ecken[c][0] * Massstab, cy = ecken[c][1] * Massstab;
        if (i == 0) {
            hin((bx + cx) / 2, (by + cy) / 2);
            continue;
        }
        const double ul = std::hypot(bx - ax, by - ay), wl = std::hypot(cx - bx, cy - by);
        const double ux = (bx - ax) / ul, uy = (by - ay) / ul, wx = (cx - bx) / wl, wy = (cy - by) / wl;
        const double winkel = std::atan2(ux * wy - uy * wx, ux * wx + uy * wy);
        const double r = radien[b], tang = r * std::tan(std::abs(winkel) / 2);
        const double sx = bx - ux * tang, sy = by - uy * tang;  // the arc's start
        hin(sx, sy);
        const double seite = winkel > 0 ? 1 : -1;
        const double mx = sx - uy * r * seite, my = sy + ux * r * seite;  // its centre
        const double w0 = std::atan2(sy - my, sx - mx);
        const int teile = std::max(2, static_cast<int>(std::ceil(r * std::abs(winkel) / Schritt)));
        for (int k = 1; k <= teile; ++k) {
            const double w = w0 + winkel * k / teile;
            p.push_back({mx + r * std::cos(w), my + r * std::sin(w), 0, 0});
        }
        if (i == n) hin(p.front().x, p.front().y);
    }
    for (std::size_t i = 1; i < p.size(); ++i) p[i].s = p[i - 1].s + std::hypot(p[i].x - p[i - 1].x, p[i].y - p[i - 1].y);
    // the rider: corner speed from the curvature of 10 m chords, then accelerating and braking
    const std::size_t m = p.size();
    std::vector<double> v(m, 80.5);
    for (std::size_t i = 20; i + 20 < m; ++i) {
        const Bahnpunkt &a = p[i - 20], &b = p[i], &c = p[i + 20];
        const double k = std::abs(std::atan2((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x),
                                             (b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y))) / 10;
        if (k > 1e-6) v[i] = std::min(v[i], std::sqrt(9.81 * 1.1 / k));
    }
    for (int runde = 0; runde < 2; ++runde) {
        for (std::size_t k = 1; k < 2 * m; ++k) {
            const std::size_t i = k % m, j = (k - 1) % m;
            v[i] = std::min(v[i], std::sqrt(v[j] * v[j] + 2 * 6 * Schritt));
        }
        for (std::size_t k = 2 * m - 1; k-- > 0;) {
            const std::size_t i = k % m, j = (k + 1) % m;
            v[i] = std::min(v[i], std::sqrt(v[j] * v[j] + 2 * 10 * Schritt));
        }
    }
    for (std::size_t i = 1; i < m; ++i) p[i].t = p[i - 1].t + 2 * (p[i].s - p[i - 1].s) / (v[i] + v[i - 1]);
    return p;
}

// A reproducible normal scatter (Box-Muller on a 64-bit linear congruential generator).
class Streuer {
public:
    explicit Streuer(std::uint64_t saat) : z_(saat * 6364136223846793005ULL + 1442695040888963407ULL) {}
    double Gleich() {
        z_ = z_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return (static_cast<double>(z_ >> 11) + 0.5) / 9007199254740992.0;
    }
    double Normal() {
        const double a = Gleich(), b = Gleich();
        return std::sqrt(-2 * std::log(a)) * std::cos(2 * std::numbers::pi * b);
    }

private:
    std::uint64_t z_;
};

struct Logpunkt {
    double t = 0, x = 0, y = 0;
};

// The rider at `hz` points a second for `runden` laps from the start, scattered by `streuung` m
// per coordinate, `drift` m east gained per lap.
inline std::vector<Logpunkt> Aufzeichnen(const std::vector<Bahnpunkt>& bahn, double hz, int runden, double streuung,
                                         double drift = 0, std::uint64_t saat = 1) {
    Streuer s(saat);
    const double T = bahn.back().t;
    std::vector<Logpunkt> log;
    std::size_t j = 0;
    for (long k = 0;; ++k) {
        const double t = static_cast<double>(k) / hz;
        if (t >= T * runden) break;
        const double tl = std::fmod(t, T);
        if (k == 0 || tl < std::fmod(static_cast<double>(k - 1) / hz, T)) j = 0;
        while (j + 2 < bahn.size() && bahn[j + 1].t < tl) ++j;
        const Bahnpunkt &a = bahn[j], &b = bahn[j + 1];
        const double f = std::clamp((tl - a.t) / (b.t - a.t), 0.0, 1.0);
        log.push_back({t, a.x + f * (b.x - a.x) + streuung * s.Normal() + drift * t / T,
                       a.y + f * (b.y - a.y) + streuung * s.Normal()});
    }
    return log;
}

// The log as a logger's CSV: "Time,Latitude,Longitude" and a lap column where `runden` holds
// one text per point (empty: none); positions about 48 N 11 E.
inline std::string AlsCsv(const std::vector<Logpunkt>& log, const std::vector<std::string>& runden = {},
                          bool mitZeit = true) {
    constexpr double Breite0 = 48.0, Laenge0 = 11.0;
    constexpr double a = 6378137.0, e2 = 0.00669437999014;
    const double phi = Breite0 * std::numbers::pi / 180, s = std::sin(phi);
    const double nn = a / std::sqrt(1 - e2 * s * s), mm = a * (1 - e2) / std::pow(1 - e2 * s * s, 1.5);
    std::string text = mitZeit ? "Time,Latitude,Longitude" : "Latitude,Longitude";
    if (!runden.empty()) text += ",Lap";
    text += "\n";
    char zeile[160];
    for (std::size_t i = 0; i < log.size(); ++i) {
        const double b = Breite0 + log[i].y / mm * 180 / std::numbers::pi;
        const double l = Laenge0 + log[i].x / (nn * std::cos(phi)) * 180 / std::numbers::pi;
        if (mitZeit) std::snprintf(zeile, sizeof zeile, "%.3f,%.9f,%.9f", log[i].t, b, l);
        else std::snprintf(zeile, sizeof zeile, "%.9f,%.9f", b, l);
        text += zeile;
        if (!runden.empty()) text += "," + runden[i];
        text += "\n";
    }
    return text;
}

}  // namespace tarvolin::test
