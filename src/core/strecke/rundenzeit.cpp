/*
 * Simulates a lap point by point. An envelope of corner caps and braking curves is worked out
 * first; then a rider at full throttle is stepped along the line and pulled down to the envelope
 * wherever he reaches it. The envelope does not depend on the gearing, so the ranking of sprocket
 * pairs shares one among all pairs. A single lap also records speed, gear and engine speed for the
 * evaluation, while the ranking keeps just the time. An infinite time marks a lap that was not
 * completed.
 */
#include "core/strecke/rundenzeit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/strecke/rundenauswertung.h"

namespace tarvolin {

namespace {

constexpr double Unendlich = std::numeric_limits<double>::infinity();

// Where a lap starts and how fast the corners and the braking before them let the bike go: the
// same for every gearing on one line.
struct Huelle {
    std::vector<double> grenze;  // m/s at each point: the cap and the braking curve
    std::vector<double> kappe;   // m/s: the cap alone (infinite on a straight)
    std::size_t start = 0;       // the slowest point
    double dx = 1;               // m between points
};

// A value at every point: `basis`, and each listed stretch's value on its points.
std::vector<double> ProPunkt(std::size_t n, double dx, double basis, const std::vector<Abschnittswert>& liste) {
    std::vector<double> w(n, basis);
    // Nearest point to a position in metres, wrapped around the closed line. The second fmod
    // brings negative positions back into range: with 100 points 1 m apart, -3 becomes 97 and 100
    // becomes 0. A position that is not finite lands on point 0.
    const auto index = [&](double meter) {
        const double i = std::round(meter / dx);
        const auto nn = static_cast<double>(n);
        return std::isfinite(i) ? static_cast<std::size_t>(std::fmod(std::fmod(i, nn) + nn, nn)) : 0;
    };
    for (const Abschnittswert& a : liste) {
        const std::size_t von = index(a.Von), bis = index(a.Bis);
        // Counts both ends and runs over the start when Bis lies before Von: with 100 points, 98
        // to 1 is (1 + 100 - 98) % 100 + 1 = 4 points, namely 98, 99, 0 and 1. Where stretches
        // overlap, the later one in the list wins.
        for (std::size_t k = 0, laenge = (bis + n - von) % n + 1; k < laenge; ++k) w[(von + k) % n] = a.Wert;
    }
    return w;
}

Huelle HuelleBerechnen(const Streckenlinie& linie, const Rundeneinstellungen& e, const Fahrweise& fahrweise) {
    Huelle h;
    const std::size_t n = linie.Punkte.size();
    h.dx = linie.Laenge / static_cast<double>(n);
    const auto tanLage = [](double grad) { return std::tan(std::clamp(grad, 0.0, 89.0) * std::numbers::pi / 180); };
    const auto brems = [](double g) { return std::max(g, 1e-3) * Erdbeschleunigung; };
    std::vector<double> lage, verzoegerung;
    if (!fahrweise.Schraeglagen.empty()) lage = ProPunkt(n, h.dx, e.Schraeglage, fahrweise.Schraeglagen);
    if (!fahrweise.Bremsungen.empty()) verzoegerung = ProPunkt(n, h.dx, e.Bremsverzoegerung, fahrweise.Bremsungen);
    const double tanBasis = tanLage(e.Schraeglage), bremsBasis = brems(e.Bremsverzoegerung);
    h.kappe.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double k = linie.Kruemmung[i];
        const double t = lage.empty() ? tanBasis : tanLage(lage[i]);
        // Lean balances the sideways pull at v^2 k = g tan(lean): 48 degrees on a radius of 50 m
        // (k = 0.02) gives sqrt(9.81 * 1.11 / 0.02), about 23.3 m/s.
        h.kappe[i] = k > 0 ? std::sqrt(Erdbeschleunigung * t / k) : Unendlich;
    }
    h.start = static_cast<std::size_t>(std::min_element(h.kappe.begin(), h.kappe.end()) - h.kappe.begin());
    // Backwards from the lowest cap once round: no braking curve can pass below it.
    h.grenze.assign(n, Unendlich);
    h.grenze[h.start] = h.kappe[h.start];
    for (std::size_t k = 1; k < n; ++k) {
        const std::size_t i = (h.start + n - k) % n, j = (i + 1) % n;
        const double b = verzoegerung.empty() ? bremsBasis : brems(verzoegerung[i]);
        // One step of constant braking in v^2: 20 m/s at the next point and 1 g over 1 m allow
        // sqrt(400 + 19.62), about 20.5 m/s here, unless the point's own cap is lower.
        h.grenze[i] = std::min(h.kappe[i], std::sqrt(h.grenze[j] * h.grenze[j] + 2 * b * h.dx));
    }
    return h;
}

// Full throttle along the line metre by metre, capped by the envelope. Within a metre the state
// changes only at exact events: the shift speed, the end of a shift, the rev limit.
class Fahrer {
public:
    // Needs a model with at least one gear, else the index of the last gear underflows. Only a
    // reference is kept, so the model must outlive the rider.
    Fahrer(const Fahrmodell& m, double vortrieb) : m_(m), letzter_(m.Gangzahl() - 1), vortrieb_(vortrieb) {}

    struct Zustand {
        double v = 0;
        std::size_t g = 0;
        double schaltRest = 0;
        bool begrenzer = false;
    };

    std::size_t Gang(double v) const { return m_.BesterGang(v).value_or(letzter_); }

    // Advances the distance dx from z; the time taken, or nothing when the bike stops.
    std::optional<double> Schritt(Zustand& z, double dx) const {
        double rest = dx, t = 0;
        z.begrenzer = false;
        // Each pass uses up the remaining distance or handles one event and leaves the rest to the
        // next pass. The limit of 16 passes guarantees an end, and a rest below 1e-12 m counts as
        // done.
        for (int runde = 0; rest > 1e-12 && runde < 16; ++runde) {
            if (z.schaltRest > 0) {
                // shifting: no thrust, the resistance alone for the rest of the shift time
                const double a = -m_.Widerstand(z.v) / m_.Masse();
                const double weg = z.v * z.schaltRest + 0.5 * a * z.schaltRest * z.schaltRest;
                // The shift outlasts this stretch: the unused shift time stays in the state for
                // the next call. At 30 m/s a shift of 0.1 s covers about 3 m, so it spans several
                // steps of 1 m.
                if (weg >= rest) {
                    const double u = z.v * z.v + 2 * a * rest;
                    if (u <= 0) return std::nullopt;
                    const double v1 = std::sqrt(u);
                    const double dt = 2 * rest / (z.v + v1);
                    z.schaltRest = std::max(0.0, z.schaltRest - dt);
                    t += dt;
                    z.v = v1;
                    rest = 0;
                } else {
                    if (weg <= 0) return std::nullopt;
                    t += z.schaltRest;
                    z.v += a * z.schaltRest;
                    rest -= weg;
                    z.schaltRest = 0;
                }
                continue;
            }
            if (z.g < letzter_ && z.v >= m_.Schalttempo(z.g)) {
                ++z.g;
                z.schaltRest = m_.Schaltzeit();
                continue;
            }
            const auto beschl = [&](double v) { return (m_.Antriebskraft(z.g, v, vortrieb_) - m_.Widerstand(v)) / m_.Masse(); };
            if (z.g == letzter_) {
                const double grenz = m_.Grenztempo(z.g);
                if (z.v > grenz) {
                    // above the rev limit without thrust (a rolling start on a fast line)
                    const double a = -m_.Widerstand(z.v) / m_.Masse();
                    const double u = std::max(z.v * z.v + 2 * a * rest, grenz * grenz);
                    const double v1 = std::sqrt(u);
                    const double d = std::min(rest, (v1 * v1 - z.v * z.v) / (2 * a));
                    t += 2 * d / (z.v + v1);
                    z.v = v1;
                    rest -= d;
                    continue;
                }
                // The tolerance accepts a speed that rounding left a hair under the limit. If the
                // thrust there does not cover the resistance, the step falls through to the
                // integration and the bike slows.
                if (z.v >= grenz * (1 - 1e-12) && beschl(grenz) >= 0) {
                    z.v = grenz;  // the limiter holds it
                    z.begrenzer = true;
                    t += rest / grenz;
                    rest = 0;
                    continue;
                }
            }
            const double ziel = z.g < letzter_ ? m_.Schalttempo(z.g) : m_.Grenztempo(z.g);
            // second-order Runge-Kutta on v^2 over the distance: d(v^2)/dx = 2 a(v)
            const double u0 = z.v * z.v;
            const double k1 = 2 * beschl(z.v);
            const double um = std::max(0.0, u0 + 0.5 * rest * k1);
            const double k2 = 2 * beschl(std::sqrt(um));
            const double u1 = u0 + rest * k2;
            if (u1 <= 0) return std::nullopt;
            // The stretch would pass the target speed, so it is cut where v^2 reaches it: from 898
            // to 900 (30 m/s) at a slope of 4 per metre takes 0.5 m. The next pass rides the rest,
            // in the shift pause of the next gear or at the rev limit.
            if (u1 >= ziel * ziel && k2 > 0) {
                const double d = std::clamp((ziel * ziel - u0) / k2, 0.0, rest);
                t += d > 0 ? 2 * d / (z.v + ziel) : 0;
                z.v = ziel;
                rest -= d;
                if (z.g < letzter_) {
                    ++z.g;
                    z.schaltRest = m_.Schaltzeit();
                }
                continue;
            }
            const double v1 = std::sqrt(u1);
            t += 2 * rest / (z.v + v1);
            z.v = v1;
            rest = 0;
        }
        return t;
    }

private:
    const Fahrmodell& m_;
    std::size_t letzter_;
    double vortrieb_;
};

struct Fahrtverlauf {
    double zeit = Unendlich;  // s, the second lap
    std::vector<double> tempo, drehzahl, schrittzeit;
    std::vector<int> gang;
    std::vector<char> begrenzer;
};

Fahrtverlauf Fahren(const Fahrmodell& m, const Huelle& h, double vortrieb, bool mitVerlauf) {
    Fahrtverlauf f;
    const std::size_t n = h.grenze.size();
    const Fahrer fahrer(m, vortrieb);
    Fahrer::Zustand z;
    z.v = h.grenze[h.start];
    // Without a corner there is no cap to start from, so the lap begins at the model's top speed,
    // or at 1 m/s if that is not positive.
    if (!std::isfinite(z.v)) z.v = m.Hoechstgeschwindigkeit().Tempo > 0 ? m.Hoechstgeschwindigkeit().Tempo : 1.0;
    z.g = fahrer.Gang(z.v);
    if (mitVerlauf) {
        f.tempo.resize(n);
        f.drehzahl.resize(n);
        f.gang.resize(n);
        f.begrenzer.resize(n);
        f.schrittzeit.resize(n);
    }
    // The second lap repeats the first exactly when the first ends on the envelope at the start,
    // as it began: then one lap is ridden.
    double zeit = 0;
    bool begrenzerVorher = false, amStartAufGrenze = false;
    for (std::size_t k = 0; k < 2 * n; ++k) {
        if (k == n) {
            if (amStartAufGrenze) break;
            // The first lap only settled the starting speed and gear; its time is dropped and its
            // entries are overwritten point by point.
            zeit = 0;
        }
        const std::size_t i = (h.start + k) % n, j = (i + 1) % n;
        if (mitVerlauf) {
            f.tempo[i] = z.v;
            f.gang[i] = m.Gaenge()[z.g];
            f.drehzahl[i] = m.Drehzahl(z.g, z.v);
            f.begrenzer[i] = begrenzerVorher;
        }
        const double v0 = z.v;
        const auto dt = fahrer.Schritt(z, h.dx);
        if (!dt) return f;
        double schritt = *dt;
        // Reset on every step, so at the end of the first lap it tells about the last step alone.
        amStartAufGrenze = false;
        if (z.v >= h.grenze[j]) {
            // on the cap or the braking curve: the best gear for that speed, nothing to shift
            z.v = h.grenze[j];
            z.g = fahrer.Gang(z.v);
            z.schaltRest = 0;
            z.begrenzer = false;
            // Schritt's time belongs to the uncapped speed, so it is worked out again from the
            // lowered one: 25 to 24.8 m/s over 1 m takes 2 / 49.8, about 0.0402 s.
            schritt = 2 * h.dx / (v0 + z.v);
            amStartAufGrenze = j == h.start;
        }
        begrenzerVorher = z.begrenzer;
        zeit += schritt;
        if (mitVerlauf) f.schrittzeit[i] = schritt;
    }
    f.zeit = zeit;
    return f;
}

bool Fahrbar(const Streckenlinie& linie) {
    return linie.Punkte.size() >= 3 && linie.Kruemmung.size() == linie.Punkte.size() && linie.Laenge > 0;
}

}  // namespace

Rundenergebnis RundeFahren(const Fahrmodell& modell, const Streckenlinie& linie, const Rundeneinstellungen& e,
                           int ritzel, int kettenrad, const Fahrweise& fahrweise) {
    Rundenergebnis r;
    r.Laenge = linie.Laenge;
    if (!Fahrbar(linie) || modell.Gangzahl() == 0) {
        r.Moeglich = false;
        r.Rundenzeit = Unendlich;
        return r;
    }
    const Huelle h = HuelleBerechnen(linie, e, fahrweise);
    Fahrtverlauf f = Fahren(modell, h, fahrweise.Vortrieb, true);
    if (!std::isfinite(f.zeit)) {
        r.Moeglich = false;
        r.Rundenzeit = Unendlich;
        return r;
    }
    r.Rundenzeit = f.zeit;
    r.Hoechsttempo = *std::max_element(f.tempo.begin(), f.tempo.end());
    // Must come before the moves below, which take away the lists it reads.
    Auswerten(r, modell, h.kappe, f.begrenzer, h.dx, f.tempo, f.gang, f.drehzahl, ritzel, kettenrad);
    r.Tempo = std::move(f.tempo);
    r.Drehzahl = std::move(f.drehzahl);
    r.Gang = std::move(f.gang);
    r.Schrittzeit = std::move(f.schrittzeit);
    return r;
}

std::vector<RundenPlatz> RundenRangfolge(const Fahrleistungseingabe& basis, const Aufbau& aufbau,
                                         const Streckenlinie& linie, const Rundeneinstellungen& e, int ritzelVon,
                                         int ritzelBis, int kettenradVon, int kettenradBis,
                                         const std::function<bool()>& weiter, const Fahrweise& fahrweise) {
    std::vector<RundenPlatz> plaetze;
    const bool fahrbar = Fahrbar(linie);
    Huelle h;
    if (fahrbar) h = HuelleBerechnen(linie, e, fahrweise);
    Aufbau a = aufbau;
    Fahrleistungseingabe eingabe = basis;
    for (int r = ritzelVon; r <= ritzelBis; ++r)
        for (int k = kettenradVon; k <= kettenradBis; ++k) {
            if (weiter && !weiter()) return {};
            // A pair that cannot be built, fails the input check or does not get round keeps its
            // empty time and still enters the list.
            RundenPlatz p{r, k, std::nullopt};
            a.Ritzel = Ganzzahlfeld(std::to_string(r));
            a.Kettenrad = Ganzzahlfeld(std::to_string(k));
            const auto antrieb = AntriebAusAufbau(a);
            if (const auto* gut = std::get_if<Antrieb>(&antrieb); gut && fahrbar) {
                eingabe.Getriebe = *gut;
                eingabe.Ritzel = r;
                eingabe.Kettenrad = k;
                if (!EingabeMangel(eingabe)) {
                    const Fahrtverlauf f = Fahren(ModellAus(eingabe), h, fahrweise.Vortrieb, false);
                    if (std::isfinite(f.zeit)) p.Zeit = f.zeit;
                }
            }
            plaetze.push_back(p);
        }
    // The loops deliver the pairs in rising order, which the stable sort keeps for equal times.
    // Pairs without a time count as equal to each other and go behind: 61.2, none, 60.9 becomes
    // 60.9, 61.2, none.
    std::stable_sort(plaetze.begin(), plaetze.end(), [](const RundenPlatz& x, const RundenPlatz& y) {
        if (x.Zeit && y.Zeit) return *x.Zeit < *y.Zeit;
        return x.Zeit.has_value() && !y.Zeit.has_value();
    });
    return plaetze;
}

}  // namespace tarvolin
