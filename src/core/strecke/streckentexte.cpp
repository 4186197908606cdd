/*
 * Puts a computed lap into the German texts for its result panels, its table of corners and
 * straights and the list of recorded laps. Each function works from its arguments alone; speeds
 * arrive in m/s and leave as whole km/h.
 */
#include "core/strecke/streckentexte.h"

#include <algorithm>
#include <cmath>

#include "core/fahrleistung/fahrmodell.h"
#include "core/numeric/konvertierung.h"

namespace tarvolin {

namespace {

std::string Ganz(double w) { return IntToStr(std::llround(w)); }

// Beyond the digits a panel holds, the larger unit in words (never "2,3857E5").
std::string Sekunden(double s, char t) {
    if (s < 9999.95) return FormatFixed(static_cast<long double>(s), 2, t);  // five digits at most
    // From 36 000 000 s, which is 10 000 hours, the decimals go as well.
    return FormatFixed(static_cast<long double>(s / 3600), s < 36000000 ? 2 : 0, t) + " Stunden";
}

std::string Meter(double m, char t) {
    // The limit sits where rounding would give a sixth digit: 99 999.4 m still shows as 99999, 99
    // 999.5 m as 100,0 Kilometer.
    if (m < 99999.5) return Ganz(m);
    return FormatFixed(static_cast<long double>(m / 1000), m < 1e8 ? 1 : 0, t) + " Kilometer";
}

}  // namespace

std::vector<Ergebniszeile> Rundenzeilen(const Rundenergebnis& r, std::optional<double> aufgezeichnet, char t) {
    return {{Rundentitel[0], Sekunden(r.Rundenzeit, t)},
            {Rundentitel[1], aufgezeichnet ? Sekunden(*aufgezeichnet, t) : std::string(NichtErreicht)},
            {Rundentitel[2], Meter(r.Laenge, t)},
            {Rundentitel[3], Ganz(r.Hoechsttempo * KmhJeMs)}};
}

std::vector<std::array<std::string, 6>> Abschnittszeilen(const Rundenergebnis& r) {
    // The place stays unrounded beside the finished cells, so sorting does not depend on the text.
    struct Zeile {
        double ort;
        std::array<std::string, 6> zellen;
    };
    std::vector<Zeile> zeilen;
    for (const Kurvenstelle& k : r.Kurven)
        zeilen.push_back({k.Scheitel,
                          {"Kurve " + std::to_string(k.Nummer), Ganz(k.Scheitel), Ganz(k.Tempo * KmhJeMs),
                           std::to_string(k.Gang), DrehzahlText(k.Drehzahl), ""}});
    // Less than half a metre at the limiter would round to 0 m, so that cell stays empty.
    for (const Geradenstelle& g : r.Geraden)
        zeilen.push_back({g.Bis,
                          {"Gerade " + std::to_string(g.Nummer), Ganz(g.Bis), Ganz(g.Tempo * KmhJeMs),
                           std::to_string(g.Gang), DrehzahlText(g.Drehzahl),
                           g.ImBegrenzer >= 0.5 ? "im Begrenzer " + Ganz(g.ImBegrenzer) + " m" : ""}});
    // Corners were added first, and the stable sort keeps a corner ahead of a straight that has
    // the same place.
    std::stable_sort(zeilen.begin(), zeilen.end(), [](const Zeile& a, const Zeile& b) { return a.ort < b.ort; });
    std::vector<std::array<std::string, 6>> ergebnis;
    for (Zeile& z : zeilen) ergebnis.push_back(std::move(z.zellen));
    return ergebnis;
}

std::string Rundenauswahl(const Runde& runde, char t) {
    std::string text = "Runde " + std::to_string(runde.Nummer) + ": ";
    text += runde.AufgezeichneteZeit ? FormatFixed(static_cast<long double>(*runde.AufgezeichneteZeit), 2, t) + " s"
                                     : std::string("ohne Zeit");
    if (!runde.Vollstaendig) text += " (unvollständig)";
    return text;
}

}  // namespace tarvolin
