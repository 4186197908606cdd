// Lap files of any content. Reading always ends with either a short, well-formed German message
// or laps of at least the least number of points, every position within +-90 / +-180 degrees,
// times and speeds finite, the preselected lap among them and the notes few and short. Then, for
// the preselected lap, properties that catch wrong results:
// - written out by the target as a CSV of its own and read back, it has the same points;
// - a lap longer than the accepted length (by the target's own great-circle sum) is refused,
//   with its length named, and never resampled; one within it gets a line no longer than the
//   bound and no longer than the lap on the ground (the plane only shortens);
// - its points in reverse order make a line of the same length (up to 5 km);
// - a short lap (up to 5 km on the plane, so that a run stays quick) gives a lap time on a fixed
//   bike that is finite, or the lap is marked as impossible; the model fitted to it gives finite
//   values or a message, and the engine-speed channel finite ratios.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/fahrleistung/fahrleistung.h"
#include "core/strecke/anpassung.h"
#include "core/strecke/drehzahlkanal.h"
#include "core/strecke/rundendatei.h"
#include "core/strecke/rundengrenzen.h"
#include "core/strecke/rundenlinie.h"
#include "core/strecke/rundentext.h"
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

// The target's own writer: shortest round-trip numbers, empty fields where a value is missing.
std::string Zahl(double w) {
    char puffer[40];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, w);
    return std::string(puffer, fehler == std::errc() ? ende : puffer);
}

std::string AlsCsv(const std::vector<Rundenpunkt>& punkte) {
    std::string csv = "Time,Latitude,Longitude,Speed (m/s),RPM,Gear\n";
    for (const Rundenpunkt& p : punkte)
        csv += (p.Zeit ? Zahl(*p.Zeit) : "") + "," + Zahl(p.Breite) + "," + Zahl(p.Laenge) + "," +
               (p.Tempo ? Zahl(*p.Tempo) : "") + "," + (p.Drehzahl ? Zahl(*p.Drehzahl) : "") + "," +
               (p.Gang ? Zahl(*p.Gang) : "") + "\n";
    return csv;
}

// Great circles on the mean sphere, written apart from the program's.
double Umfang(const std::vector<Rundenpunkt>& p) {
    constexpr double R = 6371008.8, G = std::numbers::pi / 180;
    double l = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Rundenpunkt& a = p[i];
        const Rundenpunkt& b = p[(i + 1) % p.size()];
        const double x = std::cos(a.Breite * G) * std::cos(a.Laenge * G), y = std::cos(a.Breite * G) * std::sin(a.Laenge * G),
                     z = std::sin(a.Breite * G);
        const double u = std::cos(b.Breite * G) * std::cos(b.Laenge * G), v = std::cos(b.Breite * G) * std::sin(b.Laenge * G),
                     w = std::sin(b.Breite * G);
        // the angle between the two unit vectors, well-conditioned for near and far points
        const double kreuz = std::hypot(y * w - z * v, z * u - x * w, x * v - y * u);
        l += R * std::atan2(kreuz, x * u + y * v + z * w);
    }
    return l;
}

double Ebenenumfang(const std::vector<Ebenenpunkt>& e) {
    double l = 0;
    for (std::size_t i = 0; i < e.size(); ++i) {
        const Ebenenpunkt& a = e[i];
        const Ebenenpunkt& b = e[(i + 1) % e.size()];
        l += std::hypot(b.Ost - a.Ost, b.Nord - a.Nord);
    }
    return l;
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
            PRUEFEN(!p.Drehzahl || (std::isfinite(*p.Drehzahl) && *p.Drehzahl >= 0));
            PRUEFEN(!p.Gang || (*p.Gang >= 1 && *p.Gang <= 9));
        }
    }

    const Runde& runde = g.Runden[g.Vorauswahl];

    // Read back from the target's own file: the same points.
    const auto wieder = RundenLesen(AlsCsv(runde.Punkte));
    PRUEFEN(std::holds_alternative<GeleseneRunden>(wieder));
    const GeleseneRunden& w = std::get<GeleseneRunden>(wieder);
    PRUEFEN(w.Runden.size() == 1 && w.Runden[0].Punkte == runde.Punkte);

    // The accepted length: refused, never resampled, beyond it (a margin for the two models of the
    // Earth's radius); within it a line no longer than the lap on the ground.
    const double boden = Umfang(runde.Punkte);
    const std::vector<Ebenenpunkt> ebene = AufEbene(runde.Punkte);
    for (const Ebenenpunkt& e : ebene) PRUEFEN(std::isfinite(e.Ost) && std::isfinite(e.Nord));
    const double eben = Ebenenumfang(ebene);
    PRUEFEN(eben <= boden * 1.01 + 1e-6);  // the ellipsoid's radii exceed the sphere's by up to 0,5 %
    if (boden > StreckenlaengeMax * 1.001) {
        const Rundenlinie r = RundenlinieBilden(runde, 10);
        PRUEFEN(!r.Linie && r.Mangel && r.Mangel->find(" km lang") != std::string::npos);
        if (eben > StreckenlaengeMax) PRUEFEN(LinieAusPunkten(ebene, 10).Punkte.empty());
        return 0;
    }
    if (boden > StreckenlaengeMax * 0.999) return 0;  // at the bound either answer is right
    // Lines are made for laps up to 5 km only, so that a run stays quick; the bound's own line is a
    // unit test's.
    if (eben > 5000) return 0;
    // the cleaned line with the smoothing chosen from the data: finite, its times ascending
    const BereinigteLinie rl = LinieAusRunde(runde, std::nullopt);
    PRUEFEN(rl.Linie.Punkte.size() == rl.Linie.Kruemmung.size());
    for (const double k : rl.Linie.Kruemmung) PRUEFEN(std::isfinite(k) && k >= 0);
    PRUEFEN(rl.Zeit.empty() || rl.Zeit.size() == rl.Linie.Punkte.size());
    for (std::size_t i = 1; i < rl.Zeit.size(); ++i) PRUEFEN(rl.Zeit[i] >= rl.Zeit[i - 1]);
    const Rundenlinie r = RundenlinieBilden(runde, 10);
    if (!r.Linie) {
        PRUEFEN(r.Mangel && r.Mangel->find("zu kurz") != std::string::npos);
        return 0;
    }
    const Streckenlinie& l = *r.Linie;
    PRUEFEN(l.Laenge <= StreckenlaengeMax);
    PRUEFEN(l.Punkte.size() == l.Kruemmung.size() && l.Punkte.size() <= StreckenlaengeMax + 1);
    for (const double k : l.Kruemmung) PRUEFEN(std::isfinite(k) && k >= 0);

    // The points as they stand (the cleaned line may order and drop them): a line no longer than
    // the lap on its plane, and the same length ridden the other way round (the first point stays first).
    const Streckenlinie roh = LinieAusPunkten(ebene, 10);
    PRUEFEN(roh.Laenge <= eben + 1);
    std::vector<Ebenenpunkt> rueckwaerts(ebene.rbegin(), ebene.rend());
    std::rotate(rueckwaerts.begin(), rueckwaerts.end() - 1, rueckwaerts.end());
    const Streckenlinie lr = LinieAusPunkten(rueckwaerts, 10);
    PRUEFEN(std::fabs(lr.Laenge - roh.Laenge) <= 1e-6 * roh.Laenge + 1e-6);

    const Rundenergebnis e = RundeFahren(Modell(), l, {}, 17, 38);
    PRUEFEN(!e.Moeglich || (std::isfinite(e.Rundenzeit) && e.Rundenzeit > 0));
    if (e.Moeglich) {
        PRUEFEN(e.Tempo.size() == l.Punkte.size());
        for (const double v : e.Tempo) PRUEFEN(std::isfinite(v) && v >= 0);
        PRUEFEN(!e.Kurven.empty() || !e.Geraden.empty());
    }
    const auto a = Anpassen(runde, l, Modell(), {});
    if (const auto* fehler = std::get_if<std::string>(&a)) {
        PRUEFEN(!fehler->empty() && fuzz::GueltigesUtf8(*fehler));
    } else {
        const Anpassung& an = std::get<Anpassung>(a);
        PRUEFEN(an.Vortrieb >= VortriebMin && an.Vortrieb <= VortriebMax);
        PRUEFEN(std::isfinite(an.Abweichung) && std::isfinite(an.Ergebnis.Rundenzeit));
        for (const Kurvenanpassung& k : an.Kurven)
            PRUEFEN(std::isfinite(k.Schraeglage) && (!k.Bremsverzoegerung || std::isfinite(*k.Bremsverzoegerung)));
    }
    Antrieb antrieb;
    antrieb.Umfang = 1916;
    antrieb.GesUebers = {10.982, 7.938, 6.169, 5.059, 4.483, 4.113};
    if (const auto kanal = DrehzahlAuswerten(runde, antrieb, ','))
        for (const GangImKanal& k : kanal->Gaenge) PRUEFEN(std::isfinite(k.Gesehen) && k.Punkte > 0);
    return 0;
}
