#include "core/strecke/rundenlinie.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/strecke/glattziehen.h"

namespace tarvolin {

namespace {

constexpr double TempoMax = 120;          // m/s: no motorcycle gets from one point to the next faster
constexpr double WeitMax = 50'000;        // m from the lap's middle
constexpr double AusreisserFaktor = 6;    // times the scatter about the first fit
constexpr double AusreisserMin = 3;       // m
constexpr double SchliessMax = 100;       // m: a larger gap is an open lap, not drift
constexpr double Zeitschritt = 0.05;      // s between nodes at most
constexpr double Wegschritt = 2;          // m between nodes at most, without times
constexpr double LueckeAb = 1;            // s: a longer pause between points is named
constexpr double KnotenMax = 200'000;     // nodes of the smooth curve over the wrapped lap

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    const auto mitte = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
    std::nth_element(v.begin(), mitte, v.end());
    return *mitte;
}

double Abstand(const Ebenenpunkt& a, const Ebenenpunkt& b) { return std::hypot(b.Ost - a.Ost, b.Nord - a.Nord); }

struct Bereinigt {
    std::vector<double> u;          // s from the first point, or m along the points
    std::vector<Ebenenpunkt> p;
    bool mitZeit = false;
    double periode = 0;             // u of the lap's start come round again
    double schritt = 0;             // median step of u between points
    std::size_t verworfen = 0, doppelt = 0;
    double groessteLuecke = 0;      // s
};

// Refuses a point reached and left faster than TempoMax; an end point when its one step is too
// fast while its neighbour's other step is not.
std::size_t ZuSchnelleVerwerfen(std::vector<double>& u, std::vector<Ebenenpunkt>& p) {
    std::size_t weg = 0;
    for (int runde = 0; runde < 8 && p.size() >= 3; ++runde) {
        const std::size_t n = p.size();
        std::vector<double> tempo(n - 1);
        for (std::size_t i = 0; i + 1 < n; ++i) tempo[i] = Abstand(p[i], p[i + 1]) / (u[i + 1] - u[i]);
        std::vector<char> raus(n, 0);
        bool etwas = false;
        for (std::size_t i = 0; i < n; ++i) {
            const bool ein = i > 0 && tempo[i - 1] > TempoMax, aus = i + 1 < n && tempo[i] > TempoMax;
            if (i == 0) raus[i] = aus && n > 2 && tempo[1] <= TempoMax;
            else if (i + 1 == n) raus[i] = ein && tempo[n - 3] <= TempoMax;
            else raus[i] = ein && aus;
            etwas = etwas || raus[i];
        }
        if (!etwas) break;
        std::size_t k = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (raus[i]) {
                ++weg;
                continue;
            }
            u[k] = u[i];
            p[k++] = p[i];
        }
        u.resize(k);
        p.resize(k);
    }
    return weg;
}

Bereinigt Bereinigen(const Runde& runde) {
    Bereinigt b;
    const auto& pk = runde.Punkte;
    if (pk.empty()) return b;
    b.mitZeit = std::all_of(pk.begin(), pk.end(), [](const Rundenpunkt& q) { return q.Zeit && std::isfinite(*q.Zeit); });
    std::vector<std::size_t> folge(pk.size());
    std::iota(folge.begin(), folge.end(), std::size_t{0});
    if (b.mitZeit)
        std::stable_sort(folge.begin(), folge.end(), [&](std::size_t x, std::size_t y) { return *pk[x].Zeit < *pk[y].Zeit; });
    std::vector<double> breiten, laengen;
    for (const Rundenpunkt& q : pk) {
        breiten.push_back(q.Breite);
        laengen.push_back(q.Laenge);
    }
    const std::vector<Ebenenpunkt> ebene = AufEbene(pk, Rundenpunkt{Median(breiten), Median(laengen), {}, {}});
    for (std::size_t i : folge) {
        const Ebenenpunkt& q = ebene[i];
        if (!std::isfinite(q.Ost) || !std::isfinite(q.Nord) || std::hypot(q.Ost, q.Nord) > WeitMax) {
            ++b.verworfen;
            continue;
        }
        const double u = b.mitZeit ? *pk[i].Zeit : 0.0;
        if (!b.p.empty() && (b.mitZeit ? u <= b.u.back() : Abstand(b.p.back(), q) < 1e-6)) {
            ++b.doppelt;
            continue;
        }
        b.u.push_back(u);
        b.p.push_back(q);
    }
    if (b.p.size() < 3) return b;
    if (b.mitZeit) {
        b.verworfen += ZuSchnelleVerwerfen(b.u, b.p);
        const double t0 = b.u.front();
        for (double& u : b.u) u -= t0;
    } else {
        // a spike far off the line through its neighbours (a point at latitude 0 in a drawn line)
        std::vector<double> schritte;
        for (std::size_t i = 1; i < b.p.size(); ++i) schritte.push_back(Abstand(b.p[i - 1], b.p[i]));
        const double grenze = std::max(500.0, 20 * Median(schritte));
        std::vector<Ebenenpunkt> q;
        for (std::size_t i = 0; i < b.p.size(); ++i) {
            const std::size_t n = b.p.size();
            const Ebenenpunkt& a = b.p[(i + n - 1) % n];
            const Ebenenpunkt& c = b.p[(i + 1) % n];
            if (Abstand(a, b.p[i]) + Abstand(b.p[i], c) - Abstand(a, c) > grenze) {
                ++b.verworfen;
                continue;
            }
            q.push_back(b.p[i]);
        }
        b.p = std::move(q);
        b.u.assign(b.p.size(), 0);
        for (std::size_t i = 1; i < b.p.size(); ++i) b.u[i] = b.u[i - 1] + Abstand(b.p[i - 1], b.p[i]);
    }
    if (b.p.size() < 3) return b;
    std::vector<double> schritte;
    for (std::size_t i = 1; i < b.u.size(); ++i) {
        schritte.push_back(b.u[i] - b.u[i - 1]);
        if (b.mitZeit) b.groessteLuecke = std::max(b.groessteLuecke, b.u[i] - b.u[i - 1]);
    }
    b.schritt = Median(schritte);
    const double spanne = b.u.back();
    if (b.mitZeit) {
        const auto& aufgezeichnet = runde.AufgezeichneteZeit;
        b.periode = aufgezeichnet && *aufgezeichnet > spanne && *aufgezeichnet < spanne + 10 * b.schritt + LueckeAb
                        ? *aufgezeichnet
                        : spanne + b.schritt;
    } else {
        b.periode = spanne + Abstand(b.p.back(), b.p.front());
    }
    return b;
}

std::vector<double> Abweichungen(const GlattesStueck& g, const std::vector<double>& u, const std::vector<Ebenenpunkt>& p) {
    std::vector<double> r(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) r[i] = Abstand(p[i], g.Bei(u[i]));
    return r;
}

std::string Meter(double m) { return std::to_string(std::lround(m)); }

}  // namespace

BereinigteLinie LinieAusRunde(const Runde& runde, std::optional<double> glaettung) {
    BereinigteLinie aus;
    Bereinigt b = Bereinigen(runde);
    const auto hinweiseSetzen = [&] {
        if (b.doppelt > 0)
            aus.Hinweise.push_back(std::to_string(b.doppelt) + (b.doppelt == 1 ? " doppelter Punkt" : " doppelte Punkte") +
                                   " übergangen.");
        if (b.verworfen > 0)
            aus.Hinweise.push_back(std::to_string(b.verworfen) +
                                   (b.verworfen == 1 ? " unmöglicher Punkt verworfen" : " unmögliche Punkte verworfen") +
                                   " (zu weit von der Linie oder schneller als 430 km/h erreicht).");
        if (b.groessteLuecke > LueckeAb)
            aus.Hinweise.push_back("Lücken in der Aufzeichnung bis " + std::to_string(std::lround(b.groessteLuecke)) +
                                   " s überbrückt.");
        aus.Verworfen = b.verworfen;
    };
    if (b.p.size() < 3) {
        hinweiseSetzen();
        return aus;
    }
    if (glaettung) {
        aus.Linie = LinieAusPunkten(b.p, *glaettung);
        hinweiseSetzen();
        return aus;
    }
    double h = b.mitZeit ? std::min(Zeitschritt, b.schritt) : std::min(Wegschritt, std::max(0.5, b.schritt / 2));
    h = std::max(h, b.periode * 1.5 / KnotenMax);  // a lap of hours or a huge gap: coarser nodes, bounded memory

    // A first fit over the open lap; points far off it refused and the fit made again.
    std::optional<GlattesStueck> fit;
    for (int runde_ = 0; runde_ < 4; ++runde_) {
        fit = GlattZiehen(b.u, b.p, h, std::nullopt, false);
        if (!fit) break;
        const std::vector<double> r = Abweichungen(*fit, b.u, b.p);
        const double grenze = std::max(AusreisserMin, AusreisserFaktor * Median(r) / 1.1774);  // Rayleigh median
        std::size_t k = 0;
        for (std::size_t i = 0; i < b.p.size(); ++i) {
            if (r[i] > grenze) continue;
            b.u[k] = b.u[i];
            b.p[k++] = b.p[i];
        }
        if (k == b.p.size()) break;
        b.verworfen += b.p.size() - k;
        b.u.resize(k);
        b.p.resize(k);
        fit.reset();
    }
    if (!fit && b.p.size() >= 3) fit = GlattZiehen(b.u, b.p, h, std::nullopt, false);  // still refusing after the last round
    hinweiseSetzen();
    if (!fit || b.p.size() < 3) {
        aus.Linie = LinieAusPunkten(b.p, 0);
        return aus;
    }

    // The lap's end carried on along its direction should meet its start: what is left across the
    // direction is drift. Along it, drift and the time of the last step cannot be told apart (a
    // file's last lap has no next point): the period is where the end's speed reaches the start.
    double T = b.periode;
    if (b.mitZeit) {
        const double ende = b.u.back(), zurueck = std::min(0.5, ende / 4);
        const Ebenenpunkt e1 = fit->Bei(ende), e0 = fit->Bei(ende - zurueck), s = fit->Bei(0);
        const double vo = (e1.Ost - e0.Ost) / zurueck, vn = (e1.Nord - e0.Nord) / zurueck, v = std::hypot(vo, vn);
        const double go = s.Ost - e1.Ost, gn = s.Nord - e1.Nord;
        if (v > 1) {
            const double entlang = (go * vo + gn * vn) / v;
            if (entlang > 0 && entlang / v < 10 * b.schritt + LueckeAb) T = ende + entlang / v;
            const double fo = -(go - entlang * vo / v), fn = -(gn - entlang * vn / v);
            const double fehler = std::hypot(fo, fn);
            if (fehler < SchliessMax) {
                for (std::size_t i = 0; i < b.p.size(); ++i) {
                    b.p[i].Ost -= fo * b.u[i] / T;
                    b.p[i].Nord -= fn * b.u[i] / T;
                }
                if (fehler >= 2) aus.Hinweise.push_back("Schließfehler von " + Meter(fehler) + " m über die Runde verteilt.");
            }
        }
    }

    // The closed lap: its ends wrapped round, smoothed with the weight found.
    const double rand = std::min(T / 3, b.mitZeit ? 20.0 : 400.0);
    std::vector<double> uu;
    std::vector<Ebenenpunkt> pp;
    for (std::size_t i = 0; i < b.p.size(); ++i)
        if (b.u[i] >= T - rand) {
            uu.push_back(b.u[i] - T);
            pp.push_back(b.p[i]);
        }
    uu.insert(uu.end(), b.u.begin(), b.u.end());
    pp.insert(pp.end(), b.p.begin(), b.p.end());
    for (std::size_t i = 0; i < b.p.size() && b.u[i] < rand; ++i) {
        uu.push_back(b.u[i] + T);
        pp.push_back(b.p[i]);
    }
    const std::optional<GlattesStueck> rund = GlattZiehen(uu, pp, h);
    if (!rund) {
        aus.Linie = LinieAusPunkten(b.p, 0);
        return aus;
    }
    const auto knoten = static_cast<std::size_t>(std::ceil(T / h));
    const double dh = T / static_cast<double>(knoten);
    std::vector<Ebenenpunkt> dicht(knoten);
    for (std::size_t j = 0; j < knoten; ++j) dicht[j] = rund->Bei(static_cast<double>(j) * dh);
    aus.Linie = LinieAusPunkten(dicht, 0);
    aus.Streuung = fit->Streuung();
    if (!b.mitZeit || aus.Linie.Punkte.empty()) return aus;

    // Time at each metre of the line from the nodes' times, along the nodes' own length.
    std::vector<double> weg(knoten + 1, 0);
    for (std::size_t j = 0; j < knoten; ++j) weg[j + 1] = weg[j] + Abstand(dicht[j], dicht[(j + 1) % knoten]);
    const std::size_t n = aus.Linie.Punkte.size();
    const double mass = weg.back() / aus.Linie.Laenge;
    aus.Zeit.resize(n);
    std::size_t j = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double s = static_cast<double>(i) * aus.Linie.Laenge / static_cast<double>(n) * mass;
        while (j + 1 < knoten && weg[j + 1] < s) ++j;
        const double stueck = weg[j + 1] - weg[j];
        const double f = stueck > 0 ? std::clamp((s - weg[j]) / stueck, 0.0, 1.0) : 0.0;
        aus.Zeit[i] = (static_cast<double>(j) + f) * dh;
    }
    aus.Rundendauer = T;
    return aus;
}

std::vector<double> TempoAusZeit(const BereinigteLinie& l) {
    const std::size_t n = l.Zeit.size();
    if (n < 11 || n != l.Linie.Punkte.size() || !(l.Rundendauer > 0)) return {};
    constexpr std::size_t Halb = 5;
    const double dx = l.Linie.Laenge / static_cast<double>(n);
    std::vector<double> v(n);
    for (std::size_t i = 0; i < n; ++i) {
        double dt = l.Zeit[(i + Halb) % n] - l.Zeit[(i + n - Halb) % n];
        if (dt <= 0) dt += l.Rundendauer;
        v[i] = dt > 0 ? 2 * Halb * dx / dt : 0.0;
    }
    return v;
}

}  // namespace tarvolin
