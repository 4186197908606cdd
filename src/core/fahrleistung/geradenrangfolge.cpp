/*
 * Computes the straight for one input and repeats that for each sprocket pair of two ranges. The
 * loops overwrite only the pair and the drive derived from it in their working copies, so the
 * other values stay as given.
 */
#include "core/fahrleistung/geradenrangfolge.h"

#include <algorithm>

#include "core/fahrleistung/fahrt.h"

namespace tarvolin {

Fahrtergebnis GeradeFahren(const Fahrleistungseingabe& e) {
    const Fahrmodell m = ModellAus(e);
    // The entry speed comes in km/h: 90 becomes 25 m/s. With no target speeds and a single
    // distance, index 0 of the distance results is the straight.
    return Fahren(m, e.Gerade.Einfahrt / KmhJeMs, {{}, {e.Gerade.Laenge}});
}

std::vector<GeradenPlatz> GeradenRangfolge(const Fahrleistungseingabe& basis, const Aufbau& aufbau, int ritzelVon,
                                           int ritzelBis, int kettenradVon, int kettenradBis) {
    std::vector<GeradenPlatz> plaetze;
    Aufbau a = aufbau;
    Fahrleistungseingabe e = basis;
    for (int r = ritzelVon; r <= ritzelBis; ++r)
        for (int k = kettenradVon; k <= kettenradBis; ++k) {
            GeradenPlatz p{r, k, std::nullopt, std::nullopt};
            a.Ritzel = Ganzzahlfeld(std::to_string(r));
            a.Kettenrad = Ganzzahlfeld(std::to_string(k));
            const auto antrieb = AntriebAusAufbau(a);
            if (const auto* gut = std::get_if<Antrieb>(&antrieb)) {
                e.Getriebe = *gut;
                e.Ritzel = r;
                e.Kettenrad = k;
                // GeradeFahren requires an input without a defect. A refused pair keeps its empty
                // time and is still listed.
                if (!EingabeMangel(e)) {
                    const Fahrtergebnis f = GeradeFahren(e);
                    p.Zeit = f.StreckenZeiten[0];
                    if (f.StreckenTempi[0]) p.Tempo = *f.StreckenTempi[0] * KmhJeMs;
                }
            }
            plaetze.push_back(p);
        }
    std::stable_sort(plaetze.begin(), plaetze.end(), [](const GeradenPlatz& x, const GeradenPlatz& y) {
        if (x.Zeit && y.Zeit) return *x.Zeit < *y.Zeit;
        return x.Zeit.has_value() && !y.Zeit.has_value();
    });
    return plaetze;
}

}  // namespace tarvolin
