// Lap files of any content. Reading always ends with either a short, well-formed German message
// or laps of at least the least number of points, every position within +-90 / +-180 degrees,
// times and speeds finite, the preselected lap among them and the notes few and short; a lap of
// a track's size then gives a line and a lap time on a fixed bike that are finite (or the lap is
// marked as impossible).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/fahrleistung/fahrleistung.h"
#include "core/strecke/rundendatei.h"
#include "core/strecke/rundenlinie.h"
#include "core/strecke/rundenzeit.h"
#include "pruefung.h"

using namespace tarvolin;

namespace {

constexpr std::size_t MeldungMax = 400;  // bytes: fixed text and an excerpt of 40 characters

const Fahrmodell& Modell() {
    static const Fahrmodell m = [] {
        Motorkurve k{{{3000, 40}, {8000, 56}, {11000, 66}, {14000, 56}}, Messort::Kurbelwelle};
        Antrieb a;
        a.Umfang = 1916;
        a.Schlupf = 3;
        a.GesUebers = {10.982, 7.938, 6.169, 5.059, 4.483, 4.113};
        a.RoterBereich = 14000;
        return Fahrmodell(k, Fahrzeug{}, a);
    }();
    return m;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    const auto gelesen = RundenLesen(text);
    if (const auto* fehler = std::get_if<std::string>(&gelesen)) {
        PRUEFEN(!fehler->empty() && fehler->size() <= MeldungMax);
        PRUEFEN(fuzz::GueltigesUtf8(*fehler));
        return 0;
    }
    const GeleseneRunden& g = std::get<GeleseneRunden>(gelesen);
    PRUEFEN(!g.Runden.empty());
    PRUEFEN(g.Vorauswahl < g.Runden.size());
    PRUEFEN(g.Hinweise.size() <= 8);  // five lines named, the rest, no fix, short laps
    for (const std::string& h : g.Hinweise) PRUEFEN(h.size() <= MeldungMax && fuzz::GueltigesUtf8(h));
    for (const Runde& r : g.Runden) {
        PRUEFEN(r.Punkte.size() >= static_cast<std::size_t>(RundenpunkteMin));
        PRUEFEN(!r.AufgezeichneteZeit || (std::isfinite(*r.AufgezeichneteZeit) && *r.AufgezeichneteZeit > 0));
        for (const Rundenpunkt& p : r.Punkte) {
            PRUEFEN(std::abs(p.Breite) <= 90 && std::abs(p.Laenge) <= 180);
            PRUEFEN(!p.Zeit || std::isfinite(*p.Zeit));
            PRUEFEN(!p.Tempo || (std::isfinite(*p.Tempo) && *p.Tempo >= 0));
        }
    }

    // A lap of a track's size: under 20 km round on its plane.
    const std::vector<Ebenenpunkt> ebene = AufEbene(g.Runden[g.Vorauswahl].Punkte);
    double umfang = 0;
    for (std::size_t i = 0; i < ebene.size(); ++i) {
        const Ebenenpunkt& a = ebene[i];
        const Ebenenpunkt& b = ebene[(i + 1) % ebene.size()];
        PRUEFEN(std::isfinite(a.Ost) && std::isfinite(a.Nord));
        umfang += std::hypot(b.Ost - a.Ost, b.Nord - a.Nord);
    }
    if (umfang > 20000) return 0;
    // the cleaned line with the smoothing chosen from the data: finite, its times ascending
    const Rundenlinie rl = LinieAusRunde(g.Runden[g.Vorauswahl], std::nullopt);
    PRUEFEN(rl.Linie.Punkte.size() == rl.Linie.Kruemmung.size());
    for (const double k : rl.Linie.Kruemmung) PRUEFEN(std::isfinite(k) && k >= 0);
    PRUEFEN(rl.Zeit.empty() || rl.Zeit.size() == rl.Linie.Punkte.size());
    for (std::size_t i = 1; i < rl.Zeit.size(); ++i) PRUEFEN(rl.Zeit[i] >= rl.Zeit[i - 1]);
    const Streckenlinie l = LinieAusPunkten(ebene, 10);
    PRUEFEN(l.Punkte.size() == l.Kruemmung.size());
    for (const double k : l.Kruemmung) PRUEFEN(std::isfinite(k) && k >= 0);
    if (l.Punkte.empty()) return 0;
    const Rundenergebnis r = RundeFahren(Modell(), l, {}, 17, 38);
    PRUEFEN(!r.Moeglich || (std::isfinite(r.Rundenzeit) && r.Rundenzeit > 0));
    if (r.Moeglich) {
        PRUEFEN(r.Tempo.size() == l.Punkte.size());
        for (const double v : r.Tempo) PRUEFEN(std::isfinite(v) && v >= 0);
        PRUEFEN(!r.Kurven.empty() || !r.Geraden.empty());
    }
    return 0;
}
