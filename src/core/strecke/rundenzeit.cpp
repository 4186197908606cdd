#include "core/strecke/rundenzeit.h"

namespace tarvolin {

Rundenergebnis RundeFahren(const Fahrmodell&, const Streckenlinie& linie, const Rundeneinstellungen&, int, int) {
    Rundenergebnis r;
    r.Laenge = linie.Laenge;
    return r;
}

std::vector<RundenPlatz> RundenRangfolge(const Fahrleistungseingabe&, const Aufbau&, const Streckenlinie&,
                                         const Rundeneinstellungen&, int ritzelVon, int ritzelBis, int kettenradVon,
                                         int kettenradBis) {
    std::vector<RundenPlatz> p;
    for (int r = ritzelVon; r <= ritzelBis; ++r)
        for (int k = kettenradVon; k <= kettenradBis; ++k) p.push_back({r, k, std::nullopt});
    return p;
}

}  // namespace tarvolin
