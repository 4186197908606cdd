/*
 * Turns an engine curve into one curve of thrust over road speed per gear and answers questions
 * about thrust, resistance, shift points and top speed from them. The constructor does the work in
 * a fixed order: gear curves, then shift points, then top speed, then the speed limiter, each step
 * using the members filled before it. Inside, lengths are in m, speeds in m/s and forces in N.
 * Methods take an index g into the gears that exist, not the gear number, which gaenge_[g] gives.
 */
#include "core/fahrleistung/fahrmodell.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace tarvolin {

namespace {

constexpr bool MitSchlupf(int gang) { return gang >= 4; }  // as the main window: gears 4..6

// The interval [von, bis] of a segment where a + b v - (c0 + c2 v^2) >= 0, intersected with
// [links, rechts]; nothing when empty.
std::optional<std::pair<double, double>> NichtNegativ(double a, double b, double c0, double c2, double links,
                                                      double rechts) {
    double von = links, bis = rechts;
    // Without air drag the condition is linear, and the quadratic branch would divide by zero. A
    // rising line cuts off the lower end, a falling one the upper end, and a flat one keeps all or
    // nothing.
    if (c2 <= 0) {
        // linear: a - c0 + b v >= 0
        const double k = a - c0;
        if (b > 0) von = std::max(von, -k / b);
        else if (b < 0) bis = std::min(bis, -k / b);
        else if (k < 0) return std::nullopt;
    } else {
        // c2 v^2 - b v - (a - c0) <= 0 between the roots
        const double p = -b, q = -(a - c0);
        // Example: a = 100, b = 0, c0 = 19, c2 = 1 gives q = -81, a discriminant of 324 and roots
        // -9 and 9. From 0 upward the thrust covers the resistance up to 9 m/s, where 19 + 81 =
        // 100.
        const double diskriminante = p * p - 4 * c2 * q;
        if (diskriminante < 0) return std::nullopt;
        const double w = std::sqrt(diskriminante);
        // numerically stable pair of roots
        const double t = -0.5 * (p + (p >= 0 ? w : -w));
        double r1 = t / c2, r2 = (t != 0) ? q / t : r1;
        if (r1 > r2) std::swap(r1, r2);
        von = std::max(von, r1);
        bis = std::min(bis, r2);
    }
    // This also catches callers whose right end lies left of the left one, as when a traction
    // limit falls below the segment.
    if (von > bis) return std::nullopt;
    return std::pair{von, bis};
}

}  // namespace

// Needs a curve with at least one point and engine speeds in rising order, since the first and
// last points give the range. The wheel circumference comes in mm.
Fahrmodell::Fahrmodell(const Motorkurve& kurve, const Fahrzeug& fahrzeug, const Antrieb& antrieb) {
    const double eta = kurve.Bezug == Messort::Hinterrad ? 1.0 : fahrzeug.Wirkungsgrad / 100.0;
    const double umfang = antrieb.Umfang / 1000.0;  // m
    const double radius = umfang / (2 * std::numbers::pi);
    nMin_ = kurve.Punkte.front().Drehzahl;
    nMax_ = kurve.Punkte.back().Drehzahl;
    if (antrieb.RoterBereich && *antrieb.RoterBereich < nMax_) nMax_ = *antrieb.RoterBereich;
    masse_ = fahrzeug.Masse;
    rollkraft_ = fahrzeug.Masse * Erdbeschleunigung * fahrzeug.Rollwiderstand;
    luftbeiwert_ = 0.5 * fahrzeug.Luftdichte * fahrzeug.CwA;
    // Infinity stands for no limit: taking the minimum with it leaves the engine's thrust
    // unchanged.
    traktion_ = fahrzeug.Traktion ? fahrzeug.Masse * Erdbeschleunigung * *fahrzeug.Traktion
                                  : std::numeric_limits<double>::infinity();
    schaltzeit_ = fahrzeug.Schaltzeit;
    tempoGrenze_ = fahrzeug.Tempobegrenzer ? *fahrzeug.Tempobegrenzer / KmhJeMs : std::numeric_limits<double>::infinity();
    // Launching, the clutch slips at this engine speed: the first gear's line starts there.
    const double nStart = fahrzeug.Startdrehzahl && *fahrzeug.Startdrehzahl > nMin_ && *fahrzeug.Startdrehzahl < nMax_
                              ? *fahrzeug.Startdrehzahl
                              : nMin_;

    for (int i = 0; i < 6; ++i) {
        const double ges = antrieb.GesUebers[static_cast<std::size_t>(i)];
        // A ratio of 0 means the gear does not exist. With gears 1, 2 and 4 only, index 2 is gear
        // 4.
        if (ges == 0) continue;
        const int gang = i + 1;
        const double q = MitSchlupf(gang) ? 1.0 - antrieb.Schlupf / 100.0 : 1.0;
        // Road speed per engine speed. With 2 m circumference, a ratio of 5 and no slip it is 2 /
        // 300, so 6000 U/min give 40 m/s. Slip lowers the speed but not the thrust.
        const double faktor = umfang * q / (ges * 60.0);
        const double kraftJeNm = ges * eta / radius;
        Gangkurve k;
        // An empty list means the first existing gear is being built; only that one starts at the
        // launch speed, with the torque read from the curve there.
        if (gaenge_.empty() && nStart > nMin_) {
            k.v.push_back(faktor * nStart);
            k.f.push_back(kurve.Moment(nStart).value_or(0) * kraftJeNm);
        }
        for (const Kurvenpunkt& p : kurve.Punkte) {
            // Points up to the launch speed are left out, so its own point stays the first and is
            // not doubled; two equal speeds would make the interpolation divide by zero.
            if (gaenge_.empty() && p.Drehzahl <= nStart && nStart > nMin_) continue;
            // Stops before the limit, whose point is then added exactly once below. With points at
            // 8000, 10000 and 12000 and a red line at 11000, the curve ends at 8000, 10000, 11000.
            if (p.Drehzahl >= nMax_) break;
            k.v.push_back(faktor * p.Drehzahl);
            k.f.push_back(p.Moment * kraftJeNm);
        }
        k.v.push_back(faktor * nMax_);
        k.f.push_back(kurve.Moment(nMax_).value_or(0) * kraftJeNm);
        gaenge_.push_back(gang);
        faktor_.push_back(faktor);
        kurven_.push_back(std::move(k));
    }
    for (std::size_t g = 0; g + 1 < gaenge_.size(); ++g) schaltpunkte_.push_back(schaltpunktBerechnen(g));
    hoechst_ = hoechstBerechnen();
    if (hoechst_.Gang > 0 && hoechst_.Tempo > tempoGrenze_) {
        // the gear the run is in at the limiter: the first one it does not leave below it
        std::size_t g = 0;
        while (g + 1 < gaenge_.size() && schaltpunkte_[g].Tempo <= tempoGrenze_) ++g;
        hoechst_.Tempo = tempoGrenze_;
        hoechst_.Gang = gaenge_[g];
        hoechst_.Drehzahl = Drehzahl(g, tempoGrenze_);
        hoechst_.DurchDrehzahl = false;
        hoechst_.DurchTraktion = false;
        hoechst_.DurchTempobegrenzer = true;
    }
}

// Linear between the points; outside the curve it holds the end values, so the thrust has no jump
// at either end.
double Fahrmodell::stetig(const Gangkurve& k, double tempo) const {
    if (tempo <= k.v.front()) return k.f.front();
    if (tempo >= k.v.back()) return k.f.back();
    // Finds the first point above `tempo`. The two returns above ensure that it exists and has a
    // point before it.
    const auto it = std::upper_bound(k.v.begin(), k.v.end(), tempo);
    const std::size_t j = static_cast<std::size_t>(it - k.v.begin());
    const double v0 = k.v[j - 1], v1 = k.v[j];
    return k.f[j - 1] + (k.f[j] - k.f[j - 1]) * (tempo - v0) / (v1 - v0);
}

double Fahrmodell::ZugkraftStetig(std::size_t g, double tempo) const { return stetig(kurven_[g], tempo); }

double Fahrmodell::Zugkraft(std::size_t g, double tempo) const {
    const Gangkurve& k = kurven_[g];
    if (tempo > k.v.back()) return 0;
    // Below its curve only the gear at index 0 pulls, through the slipping clutch; the others give
    // nothing.
    if (tempo < k.v.front()) return g == 0 ? k.f.front() : 0;
    return stetig(k, tempo);
}

// `faktor` scales the engine's thrust before the traction limit is applied, so it does not lower
// that limit.
double Fahrmodell::Antriebskraft(std::size_t g, double tempo, double faktor) const {
    return std::min(faktor * stetig(kurven_[g], tempo), traktion_);
}

double Fahrmodell::Widerstand(double tempo) const { return rollkraft_ + luftbeiwert_ * tempo * tempo; }

std::optional<std::size_t> Fahrmodell::BesterGang(double tempo) const {
    std::optional<std::size_t> bester;
    // Starts below zero so that a gear with no thrust can still be chosen. The strict comparison
    // below keeps the lower gear when two are equal.
    double kraft = -1;
    for (std::size_t g = 0; g < kurven_.size(); ++g) {
        const Gangkurve& k = kurven_[g];
        if (tempo < k.v.front() || tempo > k.v.back()) continue;
        const double f = stetig(k, tempo);
        if (f > kraft) {
            kraft = f;
            bester = g;
        }
    }
    // Below all curves the first gear's clutch slips. Above the last curve, or in a gap between
    // curves, the result stays empty.
    if (!bester && !kurven_.empty() && tempo < kurven_.front().v.front()) bester = 0;
    return bester;
}

Schaltpunkt Fahrmodell::schaltpunktBerechnen(std::size_t g) const {
    const Gangkurve& a = kurven_[g];
    const Gangkurve& b = kurven_[g + 1];
    Schaltpunkt s;
    s.VonGang = gaenge_[g];
    s.NachGang = gaenge_[g + 1];
    const double hoch = a.v.back();
    // The first gear's clutch gives it thrust below its curve; any other gear starts at its curve.
    const double tief = g == 0 ? b.v.front() : std::max(a.v.front(), b.v.front());
    // The rev limit of the lower gear is the default; it stands when the next gear's curve starts
    // only above it or its thrust does not catch up.
    double tempo = hoch;
    s.Grund = Schaltgrund::Drehzahlgrenze;
    if (tief <= hoch) {
        // Collects the break points of both curves within the common range. A speed found in both
        // appears twice, which does no harm: the difference is then the same negative value again,
        // and nothing is divided.
        std::vector<double> stellen{tief};
        for (const auto* k : {&a, &b})
            for (double v : k->v)
                if (v > tief && v < hoch) stellen.push_back(v);
        stellen.push_back(hoch);
        std::sort(stellen.begin(), stellen.end());
        const auto differenz = [&](double v) { return stetig(b, v) - stetig(a, v); };
        double vorher = differenz(stellen.front());
        // The next gear is at least as strong from the start of the common range, so the shift
        // comes at once.
        if (vorher >= 0) {
            tempo = stellen.front();
            s.Grund = Schaltgrund::Zugkraft;
        } else {
            for (std::size_t i = 1; i < stellen.size(); ++i) {
                const double jetzt = differenz(stellen[i]);
                if (jetzt >= 0) {
                    // both thrusts are linear between neighbouring points: so is their difference
                    tempo = stellen[i - 1] + (stellen[i] - stellen[i - 1]) * (-vorher) / (jetzt - vorher);
                    s.Grund = Schaltgrund::Zugkraft;
                    break;
                }
                vorher = jetzt;
            }
        }
    }
    s.Tempo = tempo;
    s.Drehzahl = Drehzahl(g, tempo);
    s.DrehzahlNach = Drehzahl(g + 1, tempo);
    return s;
}

Hoechsttempo Fahrmodell::hoechstBerechnen() const {
    Hoechsttempo h;
    // Above this speed the traction limit no longer covers the resistance.
    const double tGrenze = std::isinf(traktion_) ? std::numeric_limits<double>::infinity()
                                                 : (traktion_ >= rollkraft_
                                                        ? (luftbeiwert_ > 0 ? std::sqrt((traktion_ - rollkraft_) / luftbeiwert_)
                                                                            : std::numeric_limits<double>::infinity())
                                                        : -1.0);
    // Goes from the highest gear down and replaces the result only by a truly higher speed, so
    // equal speeds leave the higher gear.
    for (std::size_t g = kurven_.size(); g-- > 0;) {
        const Gangkurve& k = kurven_[g];
        std::optional<double> oben;
        // Searches the segments from the fast end down and stops at the first where the thrust
        // covers the resistance; the upper end of that range is the gear's top speed. If traction
        // does not even cover the rolling resistance, tGrenze is -1, every range is empty and no
        // gear is entered.
        for (std::size_t j = k.v.size() - 1; j-- > 0 && !oben;) {
            const double v0 = k.v[j], v1 = k.v[j + 1];
            const double b = (k.f[j + 1] - k.f[j]) / (v1 - v0);
            const double a = k.f[j] - b * v0;
            if (auto bereich = NichtNegativ(a, b, rollkraft_, luftbeiwert_, v0, std::min(v1, tGrenze)))
                oben = bereich->second;
        }
        // first gear below its curve: the slipping clutch's constant thrust
        if (!oben && g == 0)
            if (auto bereich = NichtNegativ(k.f.front(), 0, rollkraft_, luftbeiwert_, 0, std::min(k.v.front(), tGrenze)))
                oben = bereich->second;
        if (oben && *oben > h.Tempo) {
            h.Tempo = *oben;
            h.Gang = gaenge_[g];
            h.Drehzahl = Drehzahl(g, *oben);
            // The comparison can be exact: when the thrust still suffices at the end of the curve,
            // NichtNegativ hands back that end unchanged. The rev limit takes precedence over
            // traction if both fall together.
            h.DurchDrehzahl = *oben >= k.v.back();
            h.DurchTraktion = !h.DurchDrehzahl && *oben >= tGrenze;
        }
    }
    return h;
}

}  // namespace tarvolin
