/*
 * Turns a finished fit into display text: the throttle factor becomes per cent, the speed
 * deviation goes from m/s to km/h, and t is passed to FormatFixed with each number.
 */
#include "core/strecke/anpassungstexte.h"

#include <algorithm>

#include "core/numeric/konvertierung.h"

namespace tarvolin {

std::vector<Ergebniszeile> Anpassungszeilen(const Anpassung& a, char t) {
    return {{Anpassungstitel[0], a.Bremsverzoegerung ? FormatFixed(*a.Bremsverzoegerung, 2, t) : std::string(NichtErreicht)},
            {Anpassungstitel[1], FormatFixed(a.Vortrieb * 100, 1, t)},
            {Anpassungstitel[2], FormatFixed(a.Abweichung * KmhJeMs, 1, t)}};
}

std::optional<std::string> GefahreneLage(const Anpassung& a, int kurvennummer, char t) {
    // Matched by the stored Nummer, not by position in Kurven.
    const auto k = std::find_if(a.Kurven.begin(), a.Kurven.end(),
                                [&](const Kurvenanpassung& x) { return x.Nummer == kurvennummer; });
    if (k == a.Kurven.end()) return std::nullopt;
    return FormatFixed(k->Schraeglage, 1, t);
}

}  // namespace tarvolin
