/*
 * Integrates a ride as a small state machine: pulling in a gear, shifting, rolling without thrust,
 * or held at a limit. Each integrating pass of the loop takes one step from the shared state z_,
 * cuts it where the phase ends, and hands it to abschliessen, which times the targets passed and
 * moves time and distance on. The loop ends when no target is open, when the speed no longer
 * changes, or at the time limit. A Lauf serves a single run, since fahren relies on the fresh time
 * and distance.
 */
#include "core/fahrleistung/fahrt.h"

#include <algorithm>
#include <cmath>

namespace tarvolin {

namespace {

constexpr double SchrittMitSchalten = 0.025;  // s, while shifts lie ahead
constexpr double SchrittLetzterGang = 0.1;    // s, in the last gear and without thrust
// Relative change of speed per step below which the speed counts as settled.
constexpr double Eingeschwungen = 1e-10;

enum class Phase { Zug, Schalten, Rollen, Begrenzer };

struct Zustand {
    double t = 0, x = 0, v = 0;
};

// One Runge-Kutta step with what its cubic Hermite interpolant needs.
struct Schritt {
    // a0 and a1 are the accelerations at the two ends and h is the step in seconds. The
    // accelerations are the slopes of V, the end speeds the slopes of X.
    Zustand anfang, ende;
    double a0 = 0, a1 = 0, h = 0;

    // th is the fraction of the step, 0 at its start and 1 at its end. The slopes are per second,
    // hence the factor h. At th = 0.5 the weights are 0.5, 0.125, 0.5 and -0.125.
    double V(double th) const {
        const double t2 = th * th, t3 = t2 * th;
        return (2 * t3 - 3 * t2 + 1) * anfang.v + (t3 - 2 * t2 + th) * h * a0 + (-2 * t3 + 3 * t2) * ende.v +
               (t3 - t2) * h * a1;
    }
    double X(double th) const {
        const double t2 = th * th, t3 = t2 * th;
        return (2 * t3 - 3 * t2 + 1) * anfang.x + (t3 - 2 * t2 + th) * h * anfang.v + (-2 * t3 + 3 * t2) * ende.x +
               (t3 - t2) * h * ende.v;
    }
};

// The acceleration depends on the speed alone. The intermediate speeds v2 to v4 are also the
// slopes of the distance, so x needs no evaluations of its own.
template <class F>
Schritt RungeKutta(const Zustand& z, double h, const F& a) {
    Schritt s;
    s.anfang = z;
    s.h = h;
    const double k1 = a(z.v);
    const double v2 = z.v + 0.5 * h * k1;
    const double k2 = a(v2);
    const double v3 = z.v + 0.5 * h * k2;
    const double k3 = a(v3);
    const double v4 = z.v + h * k3;
    const double k4 = a(v4);
    s.ende.t = z.t + h;
    s.ende.v = z.v + h / 6 * (k1 + 2 * k2 + 2 * k3 + k4);
    s.ende.x = z.x + h / 6 * (z.v + 2 * v2 + 2 * v3 + v4);
    s.a0 = k1;
    s.a1 = a(s.ende.v);
    return s;
}

// The fraction of the step in [0, bis] where wert(th) reaches ziel, given that it lies on the
// other side of ziel at 0 than at bis.
template <class W>
double Stelle(const W& wert, double ziel, double bis) {
    // Sixty halvings narrow the interval to bis / 2^60. Taking the direction from the value at 0
    // lets one search serve both a rising speed and a falling one, as when rolling down to a
    // limit.
    double lo = 0, hi = bis;
    const bool steigend = wert(0) < ziel;
    for (int i = 0; i < 60; ++i) {
        const double mitte = 0.5 * (lo + hi);
        if ((wert(mitte) < ziel) == steigend) lo = mitte;
        else hi = mitte;
    }
    return 0.5 * (lo + hi);
}

class Lauf {
public:
    // Model and targets are held by reference and must outlive the run. Speed targets begin closed
    // because only fahren can tell which are reachable.
    Lauf(const Fahrmodell& m, const Fahrtziele& ziele) : m_(m), ziele_(ziele) {
        e_.TempoZeiten.resize(ziele.Tempi.size());
        e_.StreckenZeiten.resize(ziele.Strecken.size());
        e_.StreckenTempi.resize(ziele.Strecken.size());
        tempoOffen_.assign(ziele.Tempi.size(), false);
        streckeOffen_.assign(ziele.Strecken.size(), true);
    }

    Fahrtergebnis fahren(double start) {
        const Hoechsttempo& hoechst = m_.Hoechstgeschwindigkeit();
        // A target opened here keeps the loop going, so unreachable speeds stay closed. With a top
        // speed of 60 m/s set by power, a target of 59.9 is opened and one of 60 is not.
        for (std::size_t i = 0; i < ziele_.Tempi.size(); ++i) {
            const double ziel = ziele_.Tempi[i];
            if (ziel <= start) e_.TempoZeiten[i] = 0.0;
            // the top speed is approached, never passed: reached only where the limiter holds it
            else
                tempoOffen_[i] = ziel < hoechst.Tempo ||
                                 ((hoechst.DurchDrehzahl || hoechst.DurchTempobegrenzer) && ziel <= hoechst.Tempo);
        }
        for (std::size_t i = 0; i < ziele_.Strecken.size(); ++i)
            if (ziele_.Strecken[i] <= 0) {
                e_.StreckenZeiten[i] = 0.0;
                e_.StreckenTempi[i] = start;
                streckeOffen_[i] = false;
            }

        const std::size_t letzter = m_.Gangzahl() - 1;
        z_.v = start;
        std::size_t g = 0;
        Phase p = Phase::Zug;
        if (start > 0) {
            if (const auto bester = m_.BesterGang(start)) g = *bester;
            else {
                g = letzter;
                p = Phase::Rollen;
            }
        }
        // Infinity without a limiter, so the comparisons and minima below then have no effect. A
        // start above the limit overrides the gear chosen just before.
        const double vLimit = m_.Tempogrenze();
        if (start > vLimit) {
            g = letzter;
            p = Phase::Rollen;
        }
        double schaltRest = 0;
        // g is captured by reference: raising it in a shift changes the thrust of the next step
        // without rebuilding the function.
        const auto zug = [&](double v) { return (m_.Antriebskraft(g, v) - m_.Widerstand(v)) / m_.Masse(); };
        const auto ohneZug = [&](double v) { return -m_.Widerstand(v) / m_.Masse(); };

        while (offen() && z_.t < HoechsteFahrzeit) {
            switch (p) {
            case Phase::Begrenzer:
                gleichfoermig();
                return e_;
            case Phase::Zug: {
                if (z_.v >= vLimit && zug(vLimit) >= 0) {
                    z_.v = vLimit;
                    p = Phase::Begrenzer;
                    break;
                }
                // The gear goes up before the pause, so thrust returns in the new gear. Leaving
                // through the loop lets the next pass test that gear's own shift speed before any
                // step is taken.
                if (g < letzter && z_.v >= m_.Schalttempo(g)) {
                    ++g;
                    schaltRest = m_.Schaltzeit();
                    p = schaltRest > 0 ? Phase::Schalten : Phase::Zug;
                    break;
                }
                const double grenze = std::min(vLimit, g < letzter ? m_.Schalttempo(g) : m_.Grenztempo(g));
                if (g == letzter && z_.v >= grenze && zug(grenze) >= 0) {
                    z_.v = grenze;
                    p = Phase::Begrenzer;
                    break;
                }
                // At standstill without surplus thrust no step would change anything; open targets
                // keep their empty results.
                if (z_.v <= 0 && zug(0) <= 0) return e_;  // the thrust cannot move the bike
                const Schritt s = RungeKutta(z_, g < letzter ? SchrittMitSchalten : SchrittLetzterGang, zug);
                // Both the step's change and the acceleration at its start must be tiny, and the
                // speed above 0, because gleichfoermig divides by it.
                if (z_.v > 0 && std::fabs(s.ende.v - z_.v) <= Eingeschwungen * z_.v &&
                    std::fabs(zug(z_.v)) * s.h <= Eingeschwungen * z_.v) {
                    // thrust and resistance in balance: the speed stays as it is
                    gleichfoermig();
                    return e_;
                }
                if (s.anfang.v < grenze && s.ende.v >= grenze) {
                    abschliessen(s, Stelle([&](double th) { return s.V(th); }, grenze, 1.0));
                    // The interpolated speed can miss the limit by a rounding error. Setting it
                    // exactly makes the test at the top of the next pass succeed.
                    z_.v = grenze;
                } else {
                    abschliessen(s, 1.0);
                }
                break;
            }
            case Phase::Schalten: {
                // The last step is shortened to the time left: a shift of 0.10 s takes four steps
                // of 0.025 s. The 1e-12 below absorbs what rounding leaves over from the
                // subtractions.
                const double h = std::min(SchrittMitSchalten, schaltRest);
                abschliessen(RungeKutta(z_, h, ohneZug), 1.0);
                schaltRest -= h;
                if (schaltRest <= 1e-12) p = Phase::Zug;
                break;
            }
            case Phase::Rollen: {
                const double grenze = std::min(vLimit, m_.Grenztempo(letzter));
                const Schritt s = RungeKutta(z_, SchrittLetzterGang, ohneZug);
                if (s.ende.v <= grenze) {
                    abschliessen(s, Stelle([&](double th) { return s.V(th); }, grenze, 1.0));
                    z_.v = grenze;
                    p = Phase::Zug;
                    // At the speed limiter a lower gear may pull harder than the last one, so the
                    // gear is chosen anew. At the rev limit the last gear stays.
                    if (grenze == vLimit) g = m_.BesterGang(vLimit).value_or(letzter);
                } else {
                    abschliessen(s, 1.0);
                }
                break;
            }
            }
        }
        e_.Zeitgrenze = offen();
        return e_;
    }

private:
    // The distances left at the speed of the moment, which no longer changes.
    void gleichfoermig() {
        // With 6 s and 150 m covered at 50 m/s, a target of 400 m is timed at 6 + 250 / 50 = 11 s.
        for (std::size_t i = 0; i < ziele_.Strecken.size(); ++i)
            if (streckeOffen_[i]) {
                e_.StreckenZeiten[i] = z_.t + (ziele_.Strecken[i] - z_.x) / z_.v;
                e_.StreckenTempi[i] = z_.v;
                streckeOffen_[i] = false;
            }
    }

    bool offen() const {
        return std::find(tempoOffen_.begin(), tempoOffen_.end(), true) != tempoOffen_.end() ||
               std::find(streckeOffen_.begin(), streckeOffen_.end(), true) != streckeOffen_.end();
    }

    // Times the targets passed up to the fraction bis of the step and moves there.
    void abschliessen(const Schritt& s, double bis) {
        const auto v = [&](double th) { return s.V(th); };
        const auto x = [&](double th) { return s.X(th); };
        const double vEnde = bis >= 1.0 ? s.ende.v : s.V(bis);
        const double xEnde = bis >= 1.0 ? s.ende.x : s.X(bis);
        for (std::size_t i = 0; i < ziele_.Tempi.size(); ++i) {
            const double ziel = ziele_.Tempi[i];
            // The start of the step is excluded and its end included, so a target exactly on the
            // border of two steps is timed by the first of them.
            if (!tempoOffen_[i] || !(s.anfang.v < ziel && vEnde >= ziel)) continue;
            e_.TempoZeiten[i] = s.anfang.t + Stelle(v, ziel, bis) * s.h;
            tempoOffen_[i] = false;
        }
        for (std::size_t i = 0; i < ziele_.Strecken.size(); ++i) {
            const double ziel = ziele_.Strecken[i];
            if (!streckeOffen_[i] || !(s.anfang.x < ziel && xEnde >= ziel)) continue;
            const double th = Stelle(x, ziel, bis);
            e_.StreckenZeiten[i] = s.anfang.t + th * s.h;
            e_.StreckenTempi[i] = s.V(th);
            streckeOffen_[i] = false;
        }
        // When the step was cut, the part after bis is dropped and the next step starts from the
        // cut.
        z_ = {s.anfang.t + bis * s.h, xEnde, vEnde};
    }

    const Fahrmodell& m_;
    const Fahrtziele& ziele_;
    Fahrtergebnis e_;
    std::vector<bool> tempoOffen_, streckeOffen_;
    Zustand z_;
};

}  // namespace

Fahrtergebnis Fahren(const Fahrmodell& modell, double startTempo, const Fahrtziele& ziele) {
    return Lauf(modell, ziele).fahren(startTempo);
}

}  // namespace tarvolin
