#include "core/strecke/glattziehen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace tarvolin {

namespace {

// Each point as the two nodes around it and its share of the upper one.
struct Zuordnung {
    std::size_t k = 0;
    double f = 0;
};

// The symmetric band system B'B + c D'D (Bandbreite bands either side), factorised as L D L'
// with L unit lower of the same band.
constexpr std::size_t Bandbreite = 3;

struct Band {
    std::size_t m = 0;
    std::vector<double> d;
    std::vector<std::array<double, Bandbreite>> l;  // l[j][o - 1] = L(j + o, j)

    // a[j][o] = A(j + o, j), o = 0..Bandbreite
    bool Zerlegen(const std::vector<std::array<double, Bandbreite + 1>>& a) {
        m = a.size();
        d.assign(m, 0);
        l.assign(m, {});
        for (std::size_t j = 0; j < m; ++j) {
            double dj = a[j][0];
            for (std::size_t k = j >= Bandbreite ? j - Bandbreite : 0; k < j; ++k) dj -= l[k][j - k - 1] * l[k][j - k - 1] * d[k];
            if (!(dj > 0) || !std::isfinite(dj)) return false;
            d[j] = dj;
            for (std::size_t o = 1; o <= Bandbreite && j + o < m; ++o) {
                const std::size_t i = j + o;
                double x = a[j][o];
                for (std::size_t k = i >= Bandbreite ? i - Bandbreite : 0; k < j; ++k) x -= l[k][i - k - 1] * l[k][j - k - 1] * d[k];
                l[j][o - 1] = x / dj;
            }
        }
        return true;
    }

    void Loesen(std::vector<double>& r) const {
        for (std::size_t i = 0; i < m; ++i)
            for (std::size_t k = i >= Bandbreite ? i - Bandbreite : 0; k < i; ++k) r[i] -= l[k][i - k - 1] * r[k];
        for (std::size_t j = 0; j < m; ++j) r[j] /= d[j];
        for (std::size_t j = m; j-- > 0;)
            for (std::size_t o = 1; o <= Bandbreite && j + o < m; ++o) r[j] -= l[j][o - 1] * r[j + o];
    }

    // The inverse within the band, backwards from the last node: s[j][o] = S(j, j + o).
    std::vector<std::array<double, Bandbreite + 1>> Inverse() const {
        std::vector<std::array<double, Bandbreite + 1>> s(m);
        const auto S = [&](std::size_t i, std::size_t k) { return i <= k ? s[i][k - i] : s[k][i - k]; };
        for (std::size_t j = m; j-- > 0;) {
            for (std::size_t o = Bandbreite; o >= 1; --o) {
                if (j + o >= m) {
                    s[j][o] = 0;
                    continue;
                }
                double x = 0;
                for (std::size_t q = 1; q <= Bandbreite && j + q < m; ++q) x -= l[j][q - 1] * S(j + q, j + o);
                s[j][o] = x;
            }
            double x = 1 / d[j];
            for (std::size_t q = 1; q <= Bandbreite && j + q < m; ++q) x -= l[j][q - 1] * s[j][q];
            s[j][0] = x;
        }
        return s;
    }
};

struct Anpassung {
    std::vector<Ebenenpunkt> z;
    std::vector<double> rq, hebel;  // per point: squared distance to the curve, leverage (when asked)
    double rss = 0, spur = 0, gcv = std::numeric_limits<double>::infinity();
};

class System {
public:
    System(const std::vector<double>& u, const std::vector<Ebenenpunkt>& p, double anfang, double schritt,
           std::size_t knoten)
        : p_(p), m_(knoten), h_(schritt) {
        zu_.reserve(u.size());
        b0_.assign(m_, 0);
        b1_.assign(m_, 0);
        ro_.assign(m_, 0);
        rn_.assign(m_, 0);
        for (std::size_t i = 0; i < u.size(); ++i) {
            const double x = (u[i] - anfang) / schritt;
            const auto k = static_cast<std::size_t>(std::clamp(std::floor(x), 0.0, static_cast<double>(m_ - 2)));
            const double f = std::clamp(x - static_cast<double>(k), 0.0, 1.0);
            zu_.push_back({k, f});
            b0_[k] += (1 - f) * (1 - f);
            b0_[k + 1] += f * f;
            b1_[k] += f * (1 - f);
            ro_[k] += (1 - f) * p[i].Ost;
            ro_[k + 1] += f * p[i].Ost;
            rn_[k] += (1 - f) * p[i].Nord;
            rn_[k + 1] += f * p[i].Nord;
        }
    }

    Anpassung Mit(double lambda, bool spur, bool jePunkt = false) const {
        Anpassung a;
        // D'D of the third differences (-1, 3, -3, 1) over nodes j..j+3, scaled to the integral of |z'''|^2
        const double c = lambda / std::pow(h_, 5);
        constexpr double zeile[4] = {-1, 3, -3, 1};
        std::vector<std::array<double, Bandbreite + 1>> m(m_);
        for (std::size_t j = 0; j < m_; ++j) {
            m[j][0] = b0_[j] + 1e-13;  // a trace of ridge, far below any point's weight
            m[j][1] = b1_[j];
        }
        for (std::size_t j = 0; j + 3 < m_; ++j)
            for (std::size_t p = 0; p < 4; ++p)
                for (std::size_t q = p; q < 4; ++q) m[j + p][q - p] += c * zeile[p] * zeile[q];
        Band band;
        if (!band.Zerlegen(m)) return a;
        std::vector<double> o(ro_), n(rn_);
        band.Loesen(o);
        band.Loesen(n);
        a.z.resize(m_);
        for (std::size_t j = 0; j < m_; ++j) a.z[j] = {o[j], n[j]};
        for (std::size_t i = 0; i < zu_.size(); ++i) {
            const auto [k, f] = zu_[i];
            const double zo = (1 - f) * o[k] + f * o[k + 1], zn = (1 - f) * n[k] + f * n[k + 1];
            const double q = (p_[i].Ost - zo) * (p_[i].Ost - zo) + (p_[i].Nord - zn) * (p_[i].Nord - zn);
            a.rss += q;
            if (jePunkt) a.rq.push_back(q);
        }
        if (spur) {
            const auto inv = band.Inverse();
            for (const auto& [k, f] : zu_) {
                const double h = (1 - f) * (1 - f) * inv[k][0] + 2 * f * (1 - f) * inv[k][1] + f * f * inv[k + 1][0];
                a.spur += h;
                if (jePunkt) a.hebel.push_back(h);
            }
            const double nn = static_cast<double>(zu_.size());
            const double frei = nn - a.spur;
            a.gcv = frei > 1e-9 ? nn * a.rss / (frei * frei) : std::numeric_limits<double>::infinity();
        }
        return a;
    }

private:
    const std::vector<Ebenenpunkt>& p_;
    std::size_t m_;
    double h_;
    std::vector<Zuordnung> zu_;
    std::vector<double> b0_, b1_, ro_, rn_;
};

constexpr double OhneStreuung = 0.05;  // m: points this close to the curve count as clean

// The weight chosen along the curve: a tight corner wants less smoothing than a straight. Fits at
// kernel widths from a third to 1,8 times the global one; for each point the width with the
// least Mallows' Cp over the points within a window either side (the scatter from the global fit),
// that choice averaged over the same window, and each node blended from the two fits around it.
void Oertlich(const System& s, const std::vector<double>& u, Anpassung& global, double lambda, double dichte,
              double schritt) {
    const std::size_t n = u.size();
    const double frei = static_cast<double>(n) - global.spur;
    if (frei <= 1) return;
    const double sigma2 = global.rss / (2 * frei);  // per coordinate
    if (sigma2 < OhneStreuung * OhneStreuung) return;  // clean points: nothing to weigh against
    const double logb = std::log10(lambda / dichte) / 6;
    constexpr int Stufen = 9;
    constexpr double Von = -0.5, Weite = 0.125;
    std::vector<Anpassung> fits;
    for (int k = 0; k < Stufen; ++k) {
        fits.push_back(s.Mit(dichte * std::pow(10.0, 6 * (logb + Von + Weite * k)), true, true));
        if (fits.back().z.empty() || fits.back().hebel.size() != n) return;
    }
    const double fenster = 3 * std::pow(10.0, logb);
    // points within the window either side of each point
    std::vector<std::size_t> links(n), rechts(n);
    for (std::size_t i = 0, a = 0, b = 0; i < n; ++i) {
        while (u[a] < u[i] - fenster) ++a;
        while (b + 1 < n && u[b + 1] <= u[i] + fenster) ++b;
        links[i] = a;
        rechts[i] = b;
    }
    std::vector<double> wahl(n, 0), bester(n, std::numeric_limits<double>::infinity());
    std::vector<double> summe(n + 1);
    for (int k = 0; k < Stufen; ++k) {
        const Anpassung& f = fits[static_cast<std::size_t>(k)];
        for (std::size_t i = 0; i < n; ++i) summe[i + 1] = summe[i] + f.rq[i] + 4 * sigma2 * f.hebel[i];
        for (std::size_t i = 0; i < n; ++i) {
            const double cp = summe[rechts[i] + 1] - summe[links[i]];
            if (cp < bester[i]) {
                bester[i] = cp;
                wahl[i] = k;
            }
        }
    }
    for (std::size_t i = 0; i < n; ++i) summe[i + 1] = summe[i] + wahl[i];
    std::vector<double> glatt(n);
    for (std::size_t i = 0; i < n; ++i)
        glatt[i] = (summe[rechts[i] + 1] - summe[links[i]]) / static_cast<double>(rechts[i] + 1 - links[i]);
    // each node takes the choice of the points around it, linear in u between them
    const std::size_t m = global.z.size();
    const double anfang = u.front();
    std::size_t i = 0;
    for (std::size_t j = 0; j < m; ++j) {
        const double x = anfang + static_cast<double>(j) * schritt;
        while (i + 1 < n && u[i + 1] < x) ++i;
        double k = glatt[i];
        if (i + 1 < n && u[i + 1] > u[i]) k += (glatt[i + 1] - glatt[i]) * std::clamp((x - u[i]) / (u[i + 1] - u[i]), 0.0, 1.0);
        const auto k0 = static_cast<std::size_t>(std::clamp(std::floor(k), 0.0, static_cast<double>(Stufen - 1)));
        const std::size_t k1 = std::min<std::size_t>(k0 + 1, static_cast<std::size_t>(Stufen - 1));
        const double w = std::clamp(k - static_cast<double>(k0), 0.0, 1.0);
        const Ebenenpunkt& a = fits[k0].z[j];
        const Ebenenpunkt& b = fits[k1].z[j];
        global.z[j] = {(1 - w) * a.Ost + w * b.Ost, (1 - w) * a.Nord + w * b.Nord};
    }
}

}  // namespace

Ebenenpunkt GlattesStueck::Bei(double u) const {
    if (Knoten.empty()) return {};
    const double x = (u - Anfang) / Schritt;
    if (!(x > 0)) return Knoten.front();
    const auto k = static_cast<std::size_t>(std::floor(x));
    if (k + 1 >= Knoten.size()) return Knoten.back();
    const double f = x - static_cast<double>(k);
    return {(1 - f) * Knoten[k].Ost + f * Knoten[k + 1].Ost, (1 - f) * Knoten[k].Nord + f * Knoten[k + 1].Nord};
}

double GlattesStueck::Streuung() const {
    const double frei = static_cast<double>(Beobachtungen) - Spur;
    return frei > 0 ? std::sqrt(Restquadrate / (2 * frei)) : 0.0;
}

std::optional<GlattesStueck> GlattZiehen(const std::vector<double>& u, const std::vector<Ebenenpunkt>& p, double schritt,
                                         std::optional<double> lambda, bool oertlich) {
    if (u.size() != p.size() || u.size() < 3 || !(schritt > 0)) return std::nullopt;
    const double spanne = u.back() - u.front();
    if (!(spanne > schritt) || !std::isfinite(spanne)) return std::nullopt;
    const auto m = static_cast<std::size_t>(std::ceil(spanne / schritt)) + 1;
    if (m < 5 || m > 1'000'000) return std::nullopt;
    const System s(u, p, u.front(), schritt, m);

    // lambda = dichte * b^6 for a kernel of about b either side; b from a tenth of the mean step
    // between points to a quarter of the whole span, coarse on a log scale, then a golden section.
    const double dichte = static_cast<double>(u.size()) / spanne;
    const auto ausBreite = [&](double logb) { return dichte * std::pow(10.0, 6 * logb); };
    Anpassung beste;
    double besteLambda = 0;
    if (lambda) {
        besteLambda = *lambda;
        beste = s.Mit(*lambda, true);
    } else {
        const double lo = std::log10(0.1 / dichte), hi = std::log10(spanne / 4);
        constexpr int Stufen = 24;
        double bestesLogb = lo;
        for (int i = 0; i <= Stufen; ++i) {
            const double logb = lo + (hi - lo) * i / Stufen;
            Anpassung a = s.Mit(ausBreite(logb), true);
            if (a.gcv < beste.gcv) {
                beste = std::move(a);
                bestesLogb = logb;
            }
        }
        // golden section on log b within one coarse step either side, one new score per step
        const double stufe = (hi - lo) / Stufen;
        const double g = (std::sqrt(5.0) - 1) / 2;
        double a = bestesLogb - stufe, b = bestesLogb + stufe;
        double c = b - g * (b - a), d = a + g * (b - a);
        Anpassung ac = s.Mit(ausBreite(c), true), ad = s.Mit(ausBreite(d), true);
        for (int i = 0; i < 10; ++i) {
            if (ac.gcv < ad.gcv) {
                b = d;
                d = c;
                ad = std::move(ac);
                c = b - g * (b - a);
                ac = s.Mit(ausBreite(c), true);
            } else {
                a = c;
                c = d;
                ac = std::move(ad);
                d = a + g * (b - a);
                ad = s.Mit(ausBreite(d), true);
            }
        }
        besteLambda = ausBreite(bestesLogb);
        if (ac.gcv < beste.gcv && ac.gcv <= ad.gcv) {
            beste = std::move(ac);
            besteLambda = ausBreite(c);
        } else if (ad.gcv < beste.gcv) {
            beste = std::move(ad);
            besteLambda = ausBreite(d);
        }
    }
    if (beste.z.empty()) return std::nullopt;
    if (!lambda && oertlich) Oertlich(s, u, beste, besteLambda, dichte, schritt);
    GlattesStueck g;
    g.Anfang = u.front();
    g.Schritt = schritt;
    g.Knoten = std::move(beste.z);
    g.Lambda = besteLambda;
    g.Spur = beste.spur;
    g.Restquadrate = beste.rss;
    g.Beobachtungen = u.size();
    return g;
}

}  // namespace tarvolin
