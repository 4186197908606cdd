#include "core/strecke/anpassung.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvolin {

namespace {

constexpr double FlachAbsolut = 0.2;     // m/s above v_min still counted as the corner's slowest stretch
constexpr double FlachAnteil = 0.005;    // ... or this share of v_min
constexpr double BremsenAb = 0.05;       // g: less is no braking
constexpr int ZonenpunkteMin = 5;        // points a braking slope is fitted over at least
constexpr double LageMin = 1, LageMax = 70;  // degrees the fitted model is given at most
constexpr double VortriebGenau = 1e-4;
constexpr double GlaettungAusDaten = 10;  // m the recorded speed is averaged over where the line's smoothing comes from the data

struct Probe {
    double weg = 0;    // m along the line
    double wert = 0;
};

// Samples over the closed line interpolated linearly onto its n points (cyclic).
std::vector<double> AufPunkte(std::vector<Probe> proben, double laenge, std::size_t n) {
    std::stable_sort(proben.begin(), proben.end(), [](const Probe& a, const Probe& b) { return a.weg < b.weg; });
    const Probe vorn = proben.front(), hinten = proben.back();
    proben.insert(proben.begin(), {hinten.weg - laenge, hinten.wert});
    proben.push_back({vorn.weg + laenge, vorn.wert});
    std::vector<double> aus(n);
    const double dx = laenge / static_cast<double>(n);
    std::size_t k = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i) * dx;
        while (k + 2 < proben.size() && proben[k + 1].weg <= x) ++k;
        const Probe& a = proben[k];
        const Probe& b = proben[k + 1];
        const double spanne = b.weg - a.weg;
        aus[i] = spanne > 0 ? a.wert + (b.wert - a.wert) * std::clamp((x - a.weg) / spanne, 0.0, 1.0) : b.wert;
    }
    return aus;
}

// The mean over the points within w either side, cyclic.
std::vector<double> Geglaettet(const std::vector<double>& v, std::size_t w) {
    const std::size_t n = v.size();
    w = std::min(w, (n - 1) / 2);
    if (w == 0) return v;
    std::vector<double> summe(n + 1, 0);
    for (std::size_t i = 0; i < n; ++i) summe[i + 1] = summe[i] + v[i];
    std::vector<double> aus(n);
    const double anzahl = static_cast<double>(2 * w + 1);
    for (std::size_t i = 0; i < n; ++i) {
        const long von = static_cast<long>(i) - static_cast<long>(w), bis = static_cast<long>(i + w);
        double s;
        if (von < 0) s = summe[static_cast<std::size_t>(bis + 1)] + summe[n] - summe[static_cast<std::size_t>(von + static_cast<long>(n))];
        else if (bis >= static_cast<long>(n)) s = summe[n] - summe[static_cast<std::size_t>(von)] + summe[static_cast<std::size_t>(bis + 1 - static_cast<long>(n))];
        else s = summe[static_cast<std::size_t>(bis + 1)] - summe[static_cast<std::size_t>(von)];
        aus[i] = s / anzahl;
    }
    return aus;
}

bool AlleZeiten(const Runde& r) {
    return std::all_of(r.Punkte.begin(), r.Punkte.end(), [](const Rundenpunkt& p) { return p.Zeit && std::isfinite(*p.Zeit); });
}

// The recorded time over the metre from each point of the line to the next: from the file's times
// between its first and last point where every point has one, else from the speed. The stretch
// from the last point round to the first is timed by the speed: a lap's end is often only
// extrapolated by the file's mean step.
std::vector<double> Schrittzeiten(const Runde& runde, const std::vector<double>& weg, const Streckenlinie& linie,
                                  const std::vector<double>& tempo) {
    const std::size_t n = linie.Punkte.size();
    const double dx = linie.Laenge / static_cast<double>(n);
    std::vector<double> tau(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double v = 0.5 * (tempo[i] + tempo[(i + 1) % n]);
        tau[i] = v > 0 ? dx / v : 0;
    }
    const auto& p = runde.Punkte;
    if (!AlleZeiten(runde) || weg.size() != p.size() || p.size() < 2) return tau;
    // The time at every metre up to the last point, interpolated between the points.
    std::size_t k = 0;
    const auto zeitBei = [&](double x) {
        while (k + 2 < p.size() && weg[k + 1] <= x) ++k;
        const double w0 = weg[k], w1 = weg[k + 1];
        const double z0 = *p[k].Zeit, z1 = *p[k + 1].Zeit;
        return w1 > w0 ? z0 + (z1 - z0) * std::clamp((x - w0) / (w1 - w0), 0.0, 1.0) : z1;
    };
    double vorher = zeitBei(0);
    for (std::size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i + 1) * dx;
        if (x > weg.back()) break;
        const double jetzt = zeitBei(x);
        if (jetzt > vorher) tau[i] = jetzt - vorher;
        vorher = jetzt;
    }
    return tau;
}

std::size_t Index(double meter, double dx, std::size_t n) {
    const double i = std::round(meter / dx);
    const auto nn = static_cast<double>(n);
    return std::isfinite(i) ? static_cast<std::size_t>(std::fmod(std::fmod(i, nn) + nn, nn)) : 0;
}

double Median(std::vector<double> w) {
    std::sort(w.begin(), w.end());
    const std::size_t m = w.size() / 2;
    return w.size() % 2 ? w[m] : 0.5 * (w[m - 1] + w[m]);
}

struct Zone {
    std::size_t anfang = 0, ende = 0;  // point indices, ende inclusive (cyclic)
};

}  // namespace

std::optional<std::string> AnpassungMangel(const Runde& runde) {
    const auto& p = runde.Punkte;
    const bool tempi = std::any_of(p.begin(), p.end(), [](const Rundenpunkt& q) { return q.Tempo.has_value(); });
    const std::size_t zeiten =
        static_cast<std::size_t>(std::count_if(p.begin(), p.end(), [](const Rundenpunkt& q) { return q.Zeit.has_value(); }));
    if (!tempi && zeiten < 2)
        return std::string("Die Runde hat weder Zeiten noch Geschwindigkeiten (etwa eine in einem Kartenprogramm "
                           "gezeichnete Linie): an sie lässt sich das Modell nicht anpassen.");
    return std::nullopt;
}

std::vector<double> TempoAufLinie(const Runde& runde, const Streckenlinie& linie, double glaettung) {
    const auto& p = runde.Punkte;
    const std::size_t n = linie.Punkte.size();
    if (n < 3 || p.size() < 2) return {};
    const std::vector<double> weg = PunkteAufLinie(AufEbene(p), linie);
    if (weg.size() != p.size()) return {};
    std::vector<Probe> proben;
    for (std::size_t i = 0; i < p.size(); ++i)
        if (p[i].Tempo && std::isfinite(*p[i].Tempo) && std::isfinite(weg[i])) proben.push_back({weg[i], *p[i].Tempo});
    if (proben.size() < 2) {
        // Not round from the last point to the first: the lap's end is often only extrapolated.
        proben.clear();
        for (std::size_t i = 0; i + 1 < p.size(); ++i) {
            if (!p[i].Zeit || !p[i + 1].Zeit) continue;
            const double dt = *p[i + 1].Zeit - *p[i].Zeit, dw = weg[i + 1] - weg[i];
            if (dt > 0 && dw >= 0 && std::isfinite(dw / dt) && std::isfinite(weg[i])) proben.push_back({weg[i] + dw / 2, dw / dt});
        }
    }
    if (proben.size() < 2) return {};
    const double dx = linie.Laenge / static_cast<double>(n);
    const auto w = static_cast<std::size_t>(std::lround(std::max(0.0, glaettung) / dx));
    return Geglaettet(AufPunkte(std::move(proben), linie.Laenge, n), w);
}

std::variant<Anpassung, std::string> Anpassen(const Runde& runde, const Streckenlinie& linie, const Fahrmodell& modell,
                                              const Rundeneinstellungen& e) {
    if (auto mangel = AnpassungMangel(runde)) return *mangel;
    const std::size_t n = linie.Punkte.size();
    if (n < 3 || linie.Kruemmung.size() != n || modell.Gangzahl() == 0) return std::string("Die Linie ist zu kurz.");
    Anpassung a;
    a.AufgezeichneteZeit = runde.AufgezeichneteZeit;
    a.Tempo = TempoAufLinie(runde, linie, e.Glaettung.value_or(GlaettungAusDaten));
    if (a.Tempo.empty())
        return std::string("Aus den Zeiten der Runde ergibt sich keine Geschwindigkeit: sie lässt sich nicht anpassen.");
    const std::vector<double>& v = a.Tempo;
    const Rundenergebnis basis = RundeFahren(modell, linie, e);
    if (!basis.Moeglich || basis.Kurven.empty())
        return std::string("Das Modell kommt mit diesen Einstellungen nicht um die Runde: nichts anzupassen.");
    const double dx = linie.Laenge / static_cast<double>(n);
    const auto vor = [n](std::size_t i) { return (i + n - 1) % n; };
    const auto abstand = [n](std::size_t von, std::size_t bis) { return (bis + n - von) % n; };
    const std::size_t rand = static_cast<std::size_t>(std::lround(KurvenRand / dx));
    const std::size_t glatt = static_cast<std::size_t>(std::lround(std::max(0.0, e.Glaettung.value_or(GlaettungAusDaten)) / dx));
    const std::size_t kn = basis.Kurven.size();

    // Each corner's widened run and its slowest recorded point.
    std::vector<std::size_t> von(kn), bis(kn), scheitel(kn);
    std::vector<char> frei(n, 1);  // points where the throttle is fitted
    for (std::size_t k = 0; k < kn; ++k) {
        const Kurvenstelle& kurve = basis.Kurven[k];
        von[k] = Index(kurve.Von, dx, n);
        bis[k] = Index(kurve.Bis, dx, n);
        const std::size_t laenge = std::min(n, abstand(von[k], bis[k]) + 1 + 2 * rand);
        const std::size_t anfang = (von[k] + n - std::min(rand, n - 1)) % n;
        std::size_t s = anfang;
        for (std::size_t j = 0; j < laenge; ++j) {
            const std::size_t i = (anfang + j) % n;
            frei[i] = 0;
            if (v[i] < v[s]) s = i;
        }
        scheitel[k] = s;
        Kurvenanpassung ka;
        ka.Nummer = kurve.Nummer;
        ka.Scheitel = static_cast<double>(s) * dx;
        ka.Tempo = v[s];
        ka.Kruemmung = linie.Kruemmung[s];
        ka.Schraeglage = std::atan(v[s] * v[s] * ka.Kruemmung / Erdbeschleunigung) * 180 / std::numbers::pi;
        a.Kurven.push_back(ka);
    }

    // Braking into each corner, back from its slowest point no further than the one before.
    std::vector<double> verzoegerungen;
    for (std::size_t k = 0; k < kn; ++k) {
        Kurvenanpassung& ka = a.Kurven[k];
        const std::size_t vorher = scheitel[(k + kn - 1) % kn];
        const std::size_t weit = kn == 1 ? n - 1 : abstand(vorher, scheitel[k]);
        const double flach = std::max(FlachAbsolut, FlachAnteil * ka.Tempo);
        std::size_t i = scheitel[k], schritte = 0;
        while (schritte < weit && v[vor(i)] <= ka.Tempo + flach) i = vor(i), ++schritte;
        const std::size_t ende = i;
        // No further than the fastest point since the corner before: on a plateau (the limiter) the
        // smoothed noise would lead on.
        double hoechst = 0;
        for (std::size_t j = 0, w = vorher; j <= weit; ++j, w = (w + 1) % n) hoechst = std::max(hoechst, v[w]);
        const double oben = hoechst - std::max(FlachAbsolut, FlachAnteil * hoechst);
        while (schritte < weit && v[vor(i)] > v[i] && v[i] < oben) i = vor(i), ++schritte;
        const Zone zone{i, ende};
        for (std::size_t j = 0, l = abstand(zone.anfang, zone.ende) + 1; j < l; ++j) frei[(zone.anfang + j) % n] = 0;
        const std::size_t laenge = abstand(zone.anfang, zone.ende) + 1;
        // The smoothing rounds both ends over up to twice its width; a short zone keeps more.
        std::size_t rund = 2 * glatt;
        while (rund > 0 && laenge < 2 * rund + ZonenpunkteMin) rund /= 2;
        if (laenge < 2 * rund + ZonenpunkteMin) continue;
        const std::size_t m = laenge - 2 * rund, start = (zone.anfang + rund) % n;
        double sx = 0, sy = 0, sxx = 0, sxy = 0;
        for (std::size_t j = 0; j < m; ++j) {
            const double x = static_cast<double>(j) * dx, y = v[(start + j) % n] * v[(start + j) % n];
            sx += x, sy += y, sxx += x * x, sxy += x * y;
        }
        const double md = static_cast<double>(m);
        const double steigung = (md * sxy - sx * sy) / (md * sxx - sx * sx);
        const double verz = -steigung / (2 * Erdbeschleunigung);
        ka.BremsVon = static_cast<double>(start) * dx;
        ka.BremsBis = static_cast<double>((start + m - 1) % n) * dx;
        if (!(verz >= BremsenAb)) continue;
        ka.Bremsverzoegerung = verz;
        verzoegerungen.push_back(verz);
    }
    if (!verzoegerungen.empty()) a.Bremsverzoegerung = Median(verzoegerungen);

    // The fitted values over the line: each lean from halfway to the corner before to halfway to
    // the next, each braking from the slowest point before to its own.
    for (std::size_t k = 0; k < kn; ++k) {
        const std::size_t vorher = (k + kn - 1) % kn, naechste = (k + 1) % kn;
        const std::size_t anfang = (bis[vorher] + abstand(bis[vorher], von[k]) / 2 + 1) % n;
        const std::size_t schluss = (bis[k] + abstand(bis[k], von[naechste]) / 2) % n;
        const double lage = std::clamp(a.Kurven[k].Schraeglage, LageMin, LageMax);
        a.Fahrer.Schraeglagen.push_back({static_cast<double>(anfang) * dx, static_cast<double>(schluss) * dx, lage});
        const double brems = a.Kurven[k].Bremsverzoegerung.value_or(a.Bremsverzoegerung.value_or(e.Bremsverzoegerung));
        a.Fahrer.Bremsungen.push_back(
            {static_cast<double>((scheitel[vorher] + 1) % n) * dx, static_cast<double>(scheitel[k]) * dx, brems});
    }

    // The throttle: the model's time where the rider accelerates against the recorded time there.
    const std::vector<double> tau = Schrittzeiten(runde, PunkteAufLinie(AufEbene(runde.Punkte), linie), linie, v);
    double soll = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (frei[i]) soll += tau[i];
    if (soll > 0) {
        double lo = VortriebMin, hi = VortriebMax;
        while (hi - lo > VortriebGenau) {
            a.Fahrer.Vortrieb = 0.5 * (lo + hi);
            const Rundenergebnis r = RundeFahren(modell, linie, e, 0, 0, a.Fahrer);
            double zeit = 0;
            if (r.Moeglich)
                for (std::size_t i = 0; i < n; ++i)
                    if (frei[i]) zeit += r.Schrittzeit[i];
            if (!r.Moeglich || zeit > soll) lo = a.Fahrer.Vortrieb;
            else hi = a.Fahrer.Vortrieb;
        }
        a.Fahrer.Vortrieb = 0.5 * (lo + hi);
        a.VortriebAmRand = a.Fahrer.Vortrieb - VortriebMin < 2 * VortriebGenau || VortriebMax - a.Fahrer.Vortrieb < 2 * VortriebGenau;
    }
    a.Vortrieb = a.Fahrer.Vortrieb;

    a.Ergebnis = RundeFahren(modell, linie, e, 0, 0, a.Fahrer);
    if (!a.Ergebnis.Moeglich) return std::string("Mit den angepassten Werten kommt das Modell nicht um die Runde.");
    {
        double summe = 0;
        for (std::size_t i = 0; i < n; ++i) summe += (a.Ergebnis.Tempo[i] - v[i]) * (a.Ergebnis.Tempo[i] - v[i]);
        a.Abweichung = std::sqrt(summe / static_cast<double>(n));
    }
    return a;
}

}  // namespace tarvolin
