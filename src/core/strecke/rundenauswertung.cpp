#include "core/strecke/rundenauswertung.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tarvolin {

namespace {

constexpr double Zusammenlegen = 20;      // m: corners closer than this are one corner
constexpr double BegrenzerHinweis = 10;   // m at the rev limit on one straight before it is worth a hint

struct Lauf {
    std::size_t von = 0, bis = 0;  // point indices, bis inclusive; bis < von when over the start
};

std::size_t Laenge(const Lauf& l, std::size_t n) { return (l.bis + n - l.von) % n + 1; }

std::string Drehzahltext(double drehzahl) { return std::to_string(static_cast<long>(std::lround(drehzahl / 100) * 100)); }

}  // namespace

std::string Zahnwort(int zahl) {
    static const char* const worte[] = {"null", "ein",  "zwei", "drei", "vier", "fünf", "sechs",
                                        "sieben", "acht", "neun", "zehn", "elf", "zwölf"};
    if (zahl >= 0 && zahl <= 12) return worte[zahl];
    return std::to_string(zahl);
}

void Auswerten(Rundenergebnis& r, const Fahrmodell& modell, const std::vector<double>& kappe,
               const std::vector<char>& begrenzer, double dx, const std::vector<double>& tempo,
               const std::vector<int>& gang, const std::vector<double>& drehzahl, int ritzel, int /*kettenrad*/) {
    const std::size_t n = tempo.size();
    const auto amDeckel = [&](std::size_t i) { return std::isfinite(kappe[i]) && tempo[i] >= kappe[i] * (1 - 1e-9); };
    const auto meter = [&](std::size_t i) { return static_cast<double>(i) * dx; };

    // Runs of points held by their cap, found from a point that is not; close runs merged.
    std::vector<Lauf> laeufe;
    std::size_t frei = n;
    for (std::size_t i = 0; i < n; ++i)
        if (!amDeckel(i)) {
            frei = i;
            break;
        }
    if (frei == n) {
        laeufe.push_back({0, n - 1});
    } else {
        const auto luecke = static_cast<std::size_t>(std::ceil(Zusammenlegen / dx));
        for (std::size_t k = 1; k <= n; ++k) {
            const std::size_t i = (frei + k) % n;
            if (!amDeckel(i)) continue;
            const std::size_t vorher = (i + n - 1) % n;
            if (!laeufe.empty() && laeufe.back().bis == vorher) laeufe.back().bis = i;
            else if (!laeufe.empty() && (i + n - laeufe.back().bis) % n <= luecke) laeufe.back().bis = i;
            else laeufe.push_back({i, i});
        }
        if (laeufe.size() > 1 && (laeufe.front().von + n - laeufe.back().bis) % n <= luecke) {
            laeufe.front().von = laeufe.back().von;
            laeufe.pop_back();
        }
    }

    for (const Lauf& l : laeufe) {
        Kurvenstelle k;
        std::size_t scheitel = l.von;
        for (std::size_t s = 0, len = Laenge(l, n); s < len; ++s) {
            const std::size_t i = (l.von + s) % n;
            if (tempo[i] < tempo[scheitel]) scheitel = i;
        }
        k.Von = meter(l.von);
        k.Bis = meter(l.bis);
        k.Scheitel = meter(scheitel);
        k.Tempo = tempo[scheitel];
        k.Gang = gang[scheitel];
        k.Drehzahl = drehzahl[scheitel];
        r.Kurven.push_back(k);
    }
    std::stable_sort(r.Kurven.begin(), r.Kurven.end(),
                     [](const Kurvenstelle& a, const Kurvenstelle& b) { return a.Scheitel < b.Scheitel; });
    // the runs in the same order as the corners
    std::vector<Lauf> geordnet;
    for (const Kurvenstelle& k : r.Kurven)
        for (const Lauf& l : laeufe)
            if (meter(l.von) == k.Von) {
                geordnet.push_back(l);
                break;
            }
    for (std::size_t c = 0; c < r.Kurven.size(); ++c) r.Kurven[c].Nummer = static_cast<int>(c + 1);

    // Straights: from the end of each corner to the fastest point before the next one.
    const std::size_t anzahl = geordnet.size();
    for (std::size_t c = 0; c < std::max<std::size_t>(anzahl, 1); ++c) {
        std::size_t anfang = 0, len = n;
        if (anzahl > 0) {
            anfang = (geordnet[c].bis + 1) % n;
            const std::size_t naechste = geordnet[(c + 1) % anzahl].von;
            len = (naechste + n - anfang) % n;
            if (len == 0) continue;
        }
        std::size_t spitze = anfang;
        double imBegrenzer = 0;
        for (std::size_t s = 0; s < len; ++s) {
            const std::size_t i = (anfang + s) % n;
            if (tempo[i] >= tempo[spitze]) spitze = i;  // the last of equals: the braking point after the limiter
            if (begrenzer[i]) imBegrenzer += dx;
        }
        Geradenstelle g;
        g.Nummer = static_cast<int>(r.Geraden.size() + 1);
        g.Von = meter(anfang);
        g.Bis = meter(spitze);
        g.Tempo = tempo[spitze];
        g.Drehzahl = drehzahl[spitze];
        g.Gang = gang[spitze];
        g.ImBegrenzer = imBegrenzer;
        r.Geraden.push_back(g);
    }

    // The hint: the limiter first, else a lap that never gets near the last gear's rev limit; then
    // the slowest corner taken in first gear.
    std::vector<std::string> teile;
    const Geradenstelle* laengster = nullptr;
    const Geradenstelle* schnellste = nullptr;
    for (const Geradenstelle& g : r.Geraden) {
        if (!laengster || g.ImBegrenzer > laengster->ImBegrenzer) laengster = &g;
        if (!schnellste || g.Tempo > schnellste->Tempo) schnellste = &g;
    }
    // Facts only: which way to change the gearing is for the lap times to say (nachbarhinweis.h).
    if (laengster && laengster->ImBegrenzer >= BegrenzerHinweis) {
        teile.push_back("Begrenzer auf Gerade " + std::to_string(laengster->Nummer) + " für " +
                        std::to_string(std::lround(laengster->ImBegrenzer)) + " m");
    } else if (schnellste) {
        // short of the last gear's rev limit by more than one front tooth's share of the ratio
        const double anteil = ritzel > 0 ? 1.0 / ritzel : 0.06;
        if (schnellste->Tempo < modell.Grenztempo(modell.Gangzahl() - 1) * (1 - anteil))
            teile.push_back("Gerade " + std::to_string(schnellste->Nummer) + " endet im " +
                            std::to_string(schnellste->Gang) + ". Gang bei " + Drehzahltext(schnellste->Drehzahl) +
                            " U/min");
    }
    const Kurvenstelle* langsamste = nullptr;
    for (const Kurvenstelle& k : r.Kurven)
        if (k.Gang == modell.Gaenge().front() && (!langsamste || k.Drehzahl < langsamste->Drehzahl)) langsamste = &k;
    if (langsamste)
        teile.push_back("Kurve " + std::to_string(langsamste->Nummer) + " im " + std::to_string(langsamste->Gang) +
                        ". Gang bei " + Drehzahltext(langsamste->Drehzahl) + " U/min");
    if (!teile.empty()) {
        std::string t = teile.front();
        for (std::size_t i = 1; i < teile.size(); ++i) t += "; " + teile[i];
        r.Hinweis = t;
    }
}

}  // namespace tarvolin
