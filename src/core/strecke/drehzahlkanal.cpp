/*
 * Compares the ratio between engine and wheel seen in a recording with the one the drive set-up
 * predicts, and assigns gears to recorded points. Erwartet supplies the predicted ratio per gear,
 * Gesehen the seen ratio per point from the speeds of Tempi. DrehzahlAuswerten pools the seen
 * ratios by gear and judges their medians, while GaengeBei looks up the result of
 * AufgezeichneteGaenge by place on the line. No state is kept between calls, and the lists per
 * point share the indices of runde.Punkte.
 */
#include "core/strecke/drehzahlkanal.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/numeric/konvertierung.h"

namespace tarvolin {

namespace {

constexpr double TempoMin = 5;           // m/s: below it the clutch may slip
constexpr std::size_t PunkteMin = 5;
constexpr double AnteilMin = 0.01;
constexpr double GleichBis = 0.01;       // deviations within this of each other count as alike

// The set-up's ratio of each existing gear as its speeds imply it; 0 where the gear does not exist.
std::array<double, 6> Erwartet(const Antrieb& a) {
    std::array<double, 6> e{};
    for (std::size_t i = 0; i < 6; ++i) {
        // Dividing by what slip leaves raises the ratio: 5.0 in fourth gear at 3 % slip gives 5.0
        // / 0.97 = 5.155. Slip of 100 % or more gives 0, so the gear counts as absent.
        const double q = i >= 3 ? 1 - a.Schlupf / 100 : 1.0;
        e[i] = a.GesUebers[i] > 0 && q > 0 ? a.GesUebers[i] / q : 0;
    }
    return e;
}

// The speed at each point: recorded, else from the neighbours' distance over their time.
std::vector<std::optional<double>> Tempi(const Runde& runde) {
    const auto& p = runde.Punkte;
    std::vector<std::optional<double>> v(p.size());
    std::vector<Ebenenpunkt> ebene;
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (p[i].Tempo) {
            v[i] = *p[i].Tempo;
            continue;
        }
        // The first and last point lack a neighbour on one side and get no derived speed; the lap
        // is not closed here. Elsewhere 10 m and 12 m covered in 1 s together give 22 m/s.
        if (i == 0 || i + 1 == p.size() || !p[i - 1].Zeit || !p[i + 1].Zeit) continue;
        if (ebene.empty()) ebene = AufEbene(p);
        const double dt = *p[i + 1].Zeit - *p[i - 1].Zeit;
        const double dw = std::hypot(ebene[i].Ost - ebene[i - 1].Ost, ebene[i].Nord - ebene[i - 1].Nord) +
                          std::hypot(ebene[i + 1].Ost - ebene[i].Ost, ebene[i + 1].Nord - ebene[i].Nord);
        if (dt > 0 && std::isfinite(dw / dt)) v[i] = dw / dt;
    }
    return v;
}

// The logarithm compares ratios by factor, not difference: 6.2 between gears of 4 and 9 goes to
// the 9 (factor 1.45 against 1.55), though 4 is nearer by subtraction. A tie keeps the lower gear.
std::optional<int> NaechsterGang(double gesehen, const std::array<double, 6>& erwartet) {
    std::optional<int> bester;
    double abstand = 0;
    for (std::size_t i = 0; i < 6; ++i) {
        if (erwartet[i] <= 0) continue;
        const double d = std::abs(std::log(gesehen / erwartet[i]));
        if (!bester || d < abstand) {
            bester = static_cast<int>(i) + 1;
            abstand = d;
        }
    }
    return bester;
}

// The ratio seen at each point where engine speed and speed allow; nothing elsewhere.
std::vector<std::optional<double>> Gesehen(const Runde& runde, const Antrieb& antrieb) {
    const auto v = Tempi(runde);
    std::vector<std::optional<double>> r(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        const auto& n = runde.Punkte[i].Drehzahl;
        // Umfang is in mm and the engine speed per minute, hence 1000 and 60: 6000 U/min, 2000 mm
        // and 40 m/s give 6000 * 2 / 2400 = 5.0.
        if (n && *n > 0 && v[i] && *v[i] > TempoMin) r[i] = *n * antrieb.Umfang / 1000 / (60 * *v[i]);
    }
    return r;
}

// Needs at least one value; the caller's minimum of points per gear ensures that.
double Median(std::vector<double> w) {
    std::sort(w.begin(), w.end());
    const std::size_t m = w.size() / 2;
    return w.size() % 2 ? w[m] : 0.5 * (w[m - 1] + w[m]);
}

std::string Prozent(double anteil, char t) {
    return (anteil > 0 ? "+" : anteil < 0 ? "−" : "") + FormatFixed(std::abs(anteil) * 100, 1, t) + " %";
}

}  // namespace

std::optional<Drehzahlauswertung> DrehzahlAuswerten(const Runde& runde, const Antrieb& antrieb, char t) {
    if (!(antrieb.Umfang > 0)) return std::nullopt;
    const auto erwartet = Erwartet(antrieb);
    const auto gesehen = Gesehen(runde, antrieb);
    std::array<std::vector<double>, 6> jeGang;
    std::size_t alle = 0;
    for (std::size_t i = 0; i < gesehen.size(); ++i) {
        if (!gesehen[i]) continue;
        const auto& g = runde.Punkte[i].Gang;
        // A gear column naming a gear the set-up lacks drops the point instead of falling back to
        // the nearest ratio, which is used only where the column is empty.
        const std::optional<int> gang = g && *g <= 6 && erwartet[static_cast<std::size_t>(*g - 1)] > 0
                                            ? g
                                            : (g ? std::nullopt : NaechsterGang(*gesehen[i], erwartet));
        if (!gang) continue;
        jeGang[static_cast<std::size_t>(*gang - 1)].push_back(*gesehen[i]);
        ++alle;
    }
    if (alle == 0) return std::nullopt;
    Drehzahlauswertung a;
    // The share counts only points assigned to a gear: 1250 of them require 13, while up to 500
    // the fixed minimum of 5 decides.
    const std::size_t noetig = std::max(PunkteMin, static_cast<std::size_t>(std::ceil(AnteilMin * static_cast<double>(alle))));
    for (std::size_t i = 0; i < 6; ++i) {
        if (jeGang[i].size() < noetig) continue;
        GangImKanal g;
        g.Gang = static_cast<int>(i) + 1;
        g.Gesehen = Median(jeGang[i]);
        g.Erwartet = erwartet[i];
        g.Abweichung = g.Gesehen / g.Erwartet - 1;
        g.Punkte = jeGang[i].size();
        a.Gaenge.push_back(g);
    }
    if (a.Gaenge.empty()) return std::nullopt;
    const auto [klein, gross] = std::minmax_element(a.Gaenge.begin(), a.Gaenge.end(), [](const GangImKanal& x, const GangImKanal& y) {
        return x.Abweichung < y.Abweichung;
    });
    // With the smallest deviation above the limit, or the largest below its negative, all gears
    // lie on the same side. +2.0 % and +2.8 % count as alike; +1.2 % and +2.0 % do not.
    const bool gleich = a.Gaenge.size() >= 2 && gross->Abweichung - klein->Abweichung <= GleichBis &&
                        (klein->Abweichung > GangAbweichungMax || gross->Abweichung < -GangAbweichungMax);
    if (gleich) {
        double summe = 0;
        // The seen ratio grows with the assumed circumference, so the correction is the inverse:
        // gears all 2 % high at 2000 mm imply 2000 / 1.02, about 1961 mm. Returning here keeps the
        // same deviation from being reported again gear by gear.
        for (const GangImKanal& g : a.Gaenge) summe += g.Erwartet / g.Gesehen;
        a.Umfang = antrieb.Umfang * summe / static_cast<double>(a.Gaenge.size());
        a.Saetze.push_back("Reifenumfang laut Aufzeichnung " + std::to_string(std::lround(*a.Umfang)) + " mm statt " +
                           std::to_string(std::lround(antrieb.Umfang)) + " mm");
        return a;
    }
    for (const GangImKanal& g : a.Gaenge)
        if (std::abs(g.Abweichung) > GangAbweichungMax)
            a.Saetze.push_back("Übersetzung im " + std::to_string(g.Gang) + ". Gang laut Aufzeichnung " +
                               FormatFixed(g.Gesehen, 3, t) + " statt " + FormatFixed(g.Erwartet, 3, t) + " (" +
                               Prozent(g.Abweichung, t) + ")");
    return a;
}

std::vector<std::optional<int>> AufgezeichneteGaenge(const Runde& runde, const Antrieb& antrieb) {
    const auto erwartet = Erwartet(antrieb);
    const auto gesehen = Gesehen(runde, antrieb);
    std::vector<std::optional<int>> aus(runde.Punkte.size());
    for (std::size_t i = 0; i < aus.size(); ++i) {
        // The column's gear is taken as it stands, even one the set-up lacks, unlike in
        // DrehzahlAuswerten.
        if (runde.Punkte[i].Gang) aus[i] = runde.Punkte[i].Gang;
        else if (gesehen[i]) aus[i] = NaechsterGang(*gesehen[i], erwartet);
    }
    return aus;
}

std::vector<std::optional<int>> GaengeBei(const Runde& runde, const Streckenlinie& linie, const Antrieb& antrieb,
                                          const std::vector<double>& orte) {
    std::vector<std::optional<int>> aus(orte.size());
    const std::vector<double> weg = PunkteAufLinie(AufEbene(runde.Punkte), linie);
    if (weg.size() != runde.Punkte.size() || weg.empty()) return aus;
    const auto gaenge = AufgezeichneteGaenge(runde, antrieb);
    for (std::size_t k = 0; k < orte.size(); ++k) {
        double naechst = 0;
        for (std::size_t i = 0; i < weg.size(); ++i) {
            if (!gaenge[i]) continue;
            const double d = std::abs(weg[i] - orte[k]);
            // On a 3000 m line a point at 2990 m and a place at 5 m are 2985 m apart directly but
            // 15 m across the start. This needs both positions within one lap length.
            const double abstand = std::min(d, linie.Laenge - d);  // round the start as well
            if (!aus[k] || abstand < naechst) {
                aus[k] = gaenge[i];
                naechst = abstand;
            }
        }
    }
    return aus;
}

}  // namespace tarvolin
