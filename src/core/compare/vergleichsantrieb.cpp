#include "core/compare/vergleichsantrieb.h"

#include "core/gear/berechnung.h"
#include "core/numeric/gleitkomma.h"

namespace tarvolin {

std::variant<Antrieb, std::string> AntriebAusSeite(const VergleichsSeite& s, const Aufbau& haupt, char t) {
    Aufbau a = haupt;
    a.Felge = Kommazahlfeld(s.Felge, t);
    a.Breite = Kommazahlfeld(s.Breite, t);
    a.Hoehe = Kommazahlfeld(s.Hoehe, t);
    a.Ritzel = Ganzzahlfeld(s.Ritzel);
    a.Kettenrad = Ganzzahlfeld(s.Kettenrad);
    a.Primaer = Kommazahlfeld(s.Primaer, t);
    for (std::size_t i = 0; i < 6; ++i) a.Gaenge[i] = Kommazahlfeld(s.Gaenge[i], t);
    a.Schaltpunkt = Ganzzahlfeld(s.Schaltpunkt);
    a.RoterBereich = Ganzzahlfeld(s.RoterBereich);
    // The side's own circumference or tyre, as the comparison table works it out; never the main
    // window's typed circumference for a side that does not carry it.
    a.UmfangGetippt = !s.Umfang.empty();
    if (a.UmfangGetippt) {
        a.Umfang = Ganzzahlfeld(s.Umfang);
    } else {
        // The side's own tyre, as the comparison table works its circumference out.
        if (!a.Felge.Wert || !a.Breite.Wert || !a.Hoehe.Wert) return std::string("Es fehlt eine gültige Reifengröße.");
        const double hoeheAnteil = AlsDouble(Ext(*a.Hoehe.Wert) / Ext(100.0L));
        const std::int32_t umfang = Reifenumfang(*a.Felge.Wert, *a.Breite.Wert, hoeheAnteil);
        a.Umfang = Feldwert{std::to_string(umfang), static_cast<double>(umfang)};
    }
    return AntriebAusAufbau(a);
}

}  // namespace tarvolin
