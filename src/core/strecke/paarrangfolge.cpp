/*
 * Ranks the sprocket pairs of a search by straight or lap time. Each pair is first put through the
 * finder's search alone, which decides whether it is admitted and supplies its columns, and is
 * then timed alone. Sorting comes last, once the pairs are collected.
 */
#include "core/strecke/paarrangfolge.h"

#include <algorithm>

#include "core/fahrleistung/geradenrangfolge.h"
#include "core/fehler.h"

namespace tarvolin {

std::vector<PaarZeit> PaareNachZeit(const SuchEingabe& suche, Paarordnung ordnung, const Fahrleistungseingabe& basis,
                                    const Aufbau& aufbau, const Streckenlinie* linie, const Rundeneinstellungen& e,
                                    const std::function<bool()>& abbrechen) {
    std::vector<PaarZeit> paare;
    if (ordnung == Paarordnung::Ziel || (ordnung == Paarordnung::Runde && !linie)) return paare;
    for (int ritzel : Zaehne(suche.ritzelListe, suche.ritzelVon, suche.ritzelBis))
        for (int kettenrad : Zaehne(suche.kettenradListe, suche.kettenradVon, suche.kettenradBis)) {
            // Asked before each pair's work; the pairs already timed are discarded, so a caller
            // never gets a partial ranking.
            if (abbrechen && abbrechen()) return {};
            // the pair's own columns: a search over this pair alone
            SuchEingabe einzeln = suche;
            einzeln.ritzelListe = {ritzel};
            einzeln.kettenradListe = {kettenrad};
            SuchErgebnis r;
            try {
                r = RitzelSuchen(einzeln);
            } catch (const Fehler&) {
                // A pair whose search throws Fehler is left out and the ranking goes on with the
                // next one.
                continue;
            }
            if (r.treffer.empty()) continue;  // not admitted (today's chain kept and not fitting)
            std::optional<double> zeit;
            if (ordnung == Paarordnung::Gerade)
                zeit = GeradenRangfolge(basis, aufbau, ritzel, ritzel, kettenrad, kettenrad).front().Zeit;
            else
                zeit = RundenRangfolge(basis, aufbau, *linie, e, ritzel, ritzel, kettenrad, kettenrad).front().Zeit;
            paare.push_back({r.treffer.front(), zeit});
        }
    // pairs come in rising front, then rear order: a stable sort keeps that for equal times
    std::stable_sort(paare.begin(), paare.end(), [](const PaarZeit& a, const PaarZeit& b) {
        // Pairs without a time go last and count as equal among themselves, which keeps the
        // ordering strict as the sort requires: 62.1, none, 61.8 becomes 61.8, 62.1, none.
        if (!b.Zeit) return a.Zeit.has_value();
        return a.Zeit && *a.Zeit < *b.Zeit;
    });
    return paare;
}

std::string Ordnungszeile(Paarordnung ordnung, std::size_t zeilen) {
    const std::string n = std::to_string(zeilen);
    switch (ordnung) {
        case Paarordnung::Gerade:
            return "Geordnet nach der Zeit auf der Geraden, die schnellste zuerst: alle " + n + " Paare des Suchbereichs.";
        case Paarordnung::Runde:
            return "Geordnet nach der Rundenzeit, die schnellste zuerst: alle " + n + " Paare des Suchbereichs.";
        // Leaves the switch for the sentence below, which does not use the row count.
        case Paarordnung::Ziel: break;
    }
    return "Geordnet nach dem Abstand zum Ziel, das nächste Paar zuerst.";
}

}  // namespace tarvolin
