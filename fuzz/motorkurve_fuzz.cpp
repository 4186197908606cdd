// Engine curve files of any content. Reading always ends with either a message that names a line
// or a usable curve (2 to 64 points, engine speeds rising above 0, torques finite and not
// negative); a usable curve written out and read again gives the same points; and the riding
// computation over it, on a fixed set-up, finishes with finite, non-negative results.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/fahrleistung/fahrleistung.h"
#include "core/fahrleistung/kurvendatei.h"
#include "pruefung.h"

using namespace tarvolin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    const auto gelesen = KurveLesen(text);
    if (const auto* fehler = std::get_if<std::string>(&gelesen)) {
        PRUEFEN(fehler->find("Zeile ") != std::string::npos);
        return 0;
    }
    const auto& p = std::get<GeleseneKurve>(gelesen).Punkte;
    PRUEFEN(p.size() >= 2 && p.size() <= 64);
    Motorkurve k;
    k.Punkte = p;
    PRUEFEN(!KurveMangel(k));

    for (const char trenner : {',', '.'}) {
        const auto wieder = KurveLesen(KurveSchreiben(p, trenner));
        PRUEFEN(std::holds_alternative<GeleseneKurve>(wieder));
        const auto& q = std::get<GeleseneKurve>(wieder).Punkte;
        PRUEFEN(q.size() == p.size());
        for (std::size_t i = 0; i < p.size(); ++i) {
            PRUEFEN(q[i].Drehzahl == p[i].Drehzahl);
            PRUEFEN(q[i].Moment == p[i].Moment);
        }
    }

    // A computation only for curves a rider could type: the window's own limits.
    if (p.back().Drehzahl > 30000 || p.front().Drehzahl < 100) return 0;
    for (const auto& punkt : p)
        if (punkt.Moment > 2000) return 0;
    Fahrleistungseingabe e;
    e.Kurve = k;
    e.Getriebe.Umfang = 1916;
    e.Getriebe.Schlupf = 3;
    e.Getriebe.GesUebers = {10.982, 7.938, 6.169, 5.059, 4.483, 4.113};
    if (EingabeMangel(e)) return 0;
    const Fahrleistungsergebnis r = FahrleistungBerechnen(e);
    PRUEFEN(std::isfinite(r.Hoechst.Tempo) && r.Hoechst.Tempo >= 0);
    for (const auto& t : {r.Zeit0bis100, r.Zeit0bis200, r.Zeit400m, r.GeradeZeit})
        PRUEFEN(!t || (std::isfinite(*t) && *t >= 0));
    return 0;
}
