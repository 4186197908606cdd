/*
 * Looks for a quicker sprocket pair close to the current one and words the result as a German
 * sentence. The neighbours are ranked by lap time in one call, today's pair is found again in that
 * ranking, and its time is set against the first entry. Only when another pair wins is the lap
 * ridden once more with it, to report its fastest straight. Separately, recorded speeds are
 * compared with the modelled corner speeds to name corners where the line looks noisy.
 */
#include "core/strecke/nachbarhinweis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tarvolin {

namespace {

constexpr int RitzelMin = 12, RitzelMax = 20, KettenradMin = 30, KettenradMax = 60;  // the finder's default ranges
constexpr double Gleich = 0.005;          // s: a gain that rounds to 0,00 is none
constexpr double VerrauschtAb = 10 / 3.6;  // m/s

std::string Sekunden(double s, char trenner) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", s);
    std::string t = text;
    std::replace(t.begin(), t.end(), '.', trenner);
    return t;
}

// 12 900: rounded to 100, thousands set apart by a space.
std::string Drehzahl(double n) {
    // Rounds to the nearest hundred before grouping: 12864 becomes 129 * 100 = 12900, then "12
    // 900". One space is inserted at most, which is enough below a million.
    std::string t = std::to_string(static_cast<long>(std::lround(n / 100) * 100));
    if (t.size() > 3) t.insert(t.size() - 3, " ");
    return t;
}

}  // namespace

std::optional<Nachbarwahl> SchnellsterNachbar(const Fahrleistungseingabe& basis, const Aufbau& aufbau,
                                              const Streckenlinie& linie, const Rundeneinstellungen& e, int ritzel,
                                              int kettenrad, char dezimaltrenner) {
    if (ritzel <= 0 || kettenrad <= 0) return std::nullopt;
    const int rVon = std::max(RitzelMin, ritzel - 1), rBis = std::min(RitzelMax, ritzel + 1);
    const int kVon = std::max(KettenradMin, kettenrad - 3), kBis = std::min(KettenradMax, kettenrad + 3);
    // The neighbour range is clamped to the finder's limits, then widened again so that today's
    // pair is always ranked. With 22 front teeth the clamp gives 21 to 20, and the widening turns
    // that into 21 to 22.
    std::vector<RundenPlatz> plaetze = RundenRangfolge(basis, aufbau, linie, e, std::min(rVon, ritzel),
                                                       std::max(rBis, ritzel), std::min(kVon, kettenrad),
                                                       std::max(kBis, kettenrad));
    const auto heute = std::find_if(plaetze.begin(), plaetze.end(), [&](const RundenPlatz& p) {
        return p.Ritzel == ritzel && p.Kettenrad == kettenrad;
    });
    // Both times are dereferenced below, so today's pair and the first entry must each have one.
    if (heute == plaetze.end() || !heute->Zeit || plaetze.empty() || !plaetze.front().Zeit) return std::nullopt;
    const RundenPlatz& beste = plaetze.front();
    Nachbarwahl w;
    const std::string paar = std::to_string(ritzel) + "/" + std::to_string(kettenrad);
    // A gain under half a hundredth would print as 0,00, so today's pair is kept even if another
    // is ranked first, and Gewinn stays 0.
    if (*heute->Zeit - *beste.Zeit < Gleich) {
        w.Ritzel = ritzel;
        w.Kettenrad = kettenrad;
        w.Text = paar + " ist auf dieser Runde die schnellste Übersetzung unter den Nachbarn (Ritzel ±1, Kettenrad ±3)";
        return w;
    }
    w.Ritzel = beste.Ritzel;
    w.Kettenrad = beste.Kettenrad;
    w.Gewinn = *heute->Zeit - *beste.Zeit;
    w.Text = std::to_string(w.Ritzel) + "/" + std::to_string(w.Kettenrad) + " ist auf dieser Runde " +
             Sekunden(w.Gewinn, dezimaltrenner) + " s schneller";
    // where its fastest straight then ends
    Aufbau a = aufbau;
    a.Ritzel = Ganzzahlfeld(std::to_string(w.Ritzel));
    a.Kettenrad = Ganzzahlfeld(std::to_string(w.Kettenrad));
    Fahrleistungseingabe eingabe = basis;
    const auto gebaut = AntriebAusAufbau(a);
    // If the changed setup yields no Antrieb, the advice is still returned, without the part about
    // the straight.
    if (const auto* antrieb = std::get_if<Antrieb>(&gebaut)) {
        eingabe.Getriebe = *antrieb;
        eingabe.Ritzel = w.Ritzel;
        eingabe.Kettenrad = w.Kettenrad;
        const Rundenergebnis r = RundeFahren(ModellAus(eingabe), linie, e, w.Ritzel, w.Kettenrad);
        const auto schnellste = std::max_element(r.Geraden.begin(), r.Geraden.end(),
                                                 [](const Geradenstelle& x, const Geradenstelle& y) { return x.Tempo < y.Tempo; });
        if (r.Moeglich && schnellste != r.Geraden.end())
            w.Text += "; Gerade " + std::to_string(schnellste->Nummer) + " endet dann bei " +
                      Drehzahl(schnellste->Drehzahl) + " U/min im " + std::to_string(schnellste->Gang) + ". Gang";
    }
    return w;
}

std::vector<std::string> VerrauschteKurven(const Rundenergebnis& r, const std::vector<double>& aufgezeichnet) {
    std::vector<std::string> aus;
    if (aufgezeichnet.empty() || r.Tempo.size() != aufgezeichnet.size() || r.Laenge <= 0) return aus;
    const double dx = r.Laenge / static_cast<double>(r.Tempo.size());
    for (const Kurvenstelle& k : r.Kurven) {
        // Nearest sample to the corner's slowest point, clamped at 0 before the unsigned cast and
        // at the last index: with dx = 1, a Scheitel of 412.4 reads sample 412.
        const auto i = std::min(aufgezeichnet.size() - 1, static_cast<std::size_t>(std::max(0.0, std::round(k.Scheitel / dx))));
        if (aufgezeichnet[i] - k.Tempo > VerrauschtAb)
            aus.push_back("Kurve " + std::to_string(k.Nummer) + ": aufgezeichnet " +
                          std::to_string(std::lround(aufgezeichnet[i] * 3.6)) + " km/h, Modell " +
                          std::to_string(std::lround(k.Tempo * 3.6)) + " km/h: Linie verrauscht");
    }
    return aus;
}

}  // namespace tarvolin
