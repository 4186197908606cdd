#include "core/finder/suche.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/chain/geometrie.h"
#include "core/numeric/gleitkomma.h"
#include "core/numeric/konvertierung.h"

namespace tarvolin {

namespace {

// rpm x mm per revolution x 60 x 1e-6 = km/h.
constexpr long double Minuten = 60.0L;
constexpr long double MmJeKm = 1e-6L;

void BereichPruefen(int von, int bis, const char* name) {
    if (von < ZaehneMin || bis > ZaehneMax || von > bis)
        throw Fehler(std::string("Der Bereich ") + name + " muss von " + std::to_string(ZaehneMin) + " bis " +
                     std::to_string(ZaehneMax) + " Zähnen reichen, „von“ nicht größer als „bis“.");
}

void Pruefen(const SuchEingabe& e) {
    if (e.ritzel < ZaehneMin || e.kettenrad < ZaehneMin)
        throw Fehler("Ritzel und Kettenrad brauchen mindestens einen Zahn.");
    BereichPruefen(e.ritzelVon, e.ritzelBis, "Ritzel");
    BereichPruefen(e.kettenradVon, e.kettenradBis, "Kettenrad");
    if (e.grenzeMm < 0) throw Fehler("Die Grenze der Achsverschiebung kann nicht negativ sein.");
    if (e.kette && (e.kette->glieder <= 0 || e.kette->gliedlaenge <= 0))
        throw Fehler("Kettenlänge und Gliedlänge müssen größer als 0 sein.");
}

// The top gear's overall ratio as the main window shows it (3 decimals) and computes on with.
long double GesamtLetzterGang(const SuchEingabe& e, double sekundaer) {
    const Ext gesamt = Ext(e.letzterGang) * (Ext(e.primaer) * Ext(sekundaer));
    return StrToFloat(FormatFixed(gesamt.wert(), 3, ','), ',');
}

// Today's drive, the part of every pair's chain that does not depend on the pair.
struct Kettenbasis {
    HeutigeKette kette;
    double achsabstand;  // links
};

KettenBedarf KetteFuer(const Kettenbasis& basis, int ritzel, int kettenrad, double grenzeMm) {
    const HeutigeKette& k = basis.kette;
    const double R1 = Teilkreisradius(ritzel), R2 = Teilkreisradius(kettenrad);
    KettenBedarf bedarf;
    // The even chain at today's distance, truncated as the chain tool does.
    try {
        const double laenge = Laenge(R1, R2, basis.achsabstand, k.durchhang);
        const double gerade = AlsDouble(Ext(std::trunc((Ext(laenge) / Ext(2.0L)).wert())) * Ext(2.0L));
        bedarf.glieder = gerade;
        bedarf.mehrGlieder = AlsDouble(Ext(gerade) - Ext(k.glieder));
    } catch (const EMathError&) {
        // The sprockets differ by more than today's axle distance: no chain fits there.
    }
    // Today's chain on the pair.
    try {
        const double abstand = Abstand(R1, R2, k.glieder, k.durchhang);
        bedarf.verschiebungMm =
            AlsDouble((Ext(abstand) - Ext(basis.achsabstand)) * Ext(k.gliedlaenge) * Ext(10.0L));
        bedarf.zuWeit = std::fabs(*bedarf.verschiebungMm) > grenzeMm;
    } catch (const KetteSchliesstNicht&) {
        bedarf.schliesstNicht = true;
    } catch (const EMathError&) {
        // Equal sprockets: the open-belt iteration has no answer for them.
        bedarf.schliesstNicht = true;
    }
    if (!bedarf.glieder) bedarf.schliesstNicht = true;
    return bedarf;
}

// Links the chain changes by; a pair whose chain is unknown goes behind those with one.
double Kettenaenderung(const Treffer& t) {
    if (!t.kette || !t.kette->mehrGlieder) return t.kette ? 1e300 : 0.0;
    return std::fabs(*t.kette->mehrGlieder);
}

}  // namespace

SuchErgebnis RitzelSuchen(const SuchEingabe& e) {
    Pruefen(e);
    SuchErgebnis ergebnis;

    std::optional<Kettenbasis> basis;
    if (e.kette) {
        try {
            basis = Kettenbasis{*e.kette, Abstand(Teilkreisradius(e.ritzel), Teilkreisradius(e.kettenrad),
                                                  e.kette->glieder, e.kette->durchhang)};
        } catch (const KetteSchliesstNicht&) {
            throw Fehler("Die heutige Kette schließt nicht um Ritzel und Kettenrad: Kettenlänge prüfen.");
        } catch (const EMathError&) {
            throw Fehler("Für gleich große Ritzel und Kettenräder lässt sich kein Achsabstand berechnen.");
        }
        ergebnis.achsabstandHeute = basis->achsabstand;
    }

    const double sekundaerHeute = AlsDouble(Ext(e.kettenrad) / Ext(e.ritzel));
    const double q = AlsDouble(Ext(1.0L) - Ext(e.schlupf) / Ext(100.0L));

    std::vector<Treffer> alle;
    alle.reserve(static_cast<std::size_t>((e.ritzelBis - e.ritzelVon + 1) * (e.kettenradBis - e.kettenradVon + 1)));
    for (int ritzel = e.ritzelVon; ritzel <= e.ritzelBis; ++ritzel) {
        for (int kettenrad = e.kettenradVon; kettenrad <= e.kettenradBis; ++kettenrad) {
            Treffer t;
            t.ritzel = ritzel;
            t.kettenrad = kettenrad;
            t.sekundaer = AlsDouble(Ext(kettenrad) / Ext(ritzel));
            t.aenderung = AlsDouble((Ext(t.sekundaer) / Ext(sekundaerHeute) - Ext(1.0L)) * Ext(100.0L));
            const long double g = GesamtLetzterGang(e, t.sekundaer);
            const Ext v = Ext(e.roterBereich) / Ext(g) * Ext(e.umfang) * Ext(Minuten) * Ext(MmJeKm) * Ext(q);
            t.vmaxGenau = AlsDouble(v);
            t.vmax = RoundEven(v.wert());
            t.abstand = std::fabs(e.zielart == Zielart::Aenderung ? t.aenderung - e.ziel : t.vmaxGenau - e.ziel);
            alle.push_back(t);
        }
    }
    ergebnis.geprueft = static_cast<int>(alle.size());

    // The chain only for the pairs that can make the list: those within the twelfth distance.
    const auto naeher = [](const Treffer& a, const Treffer& b) { return a.abstand < b.abstand; };
    std::vector<Treffer> kandidaten;
    if (alle.size() > static_cast<std::size_t>(Trefferzahl)) {
        std::nth_element(alle.begin(), alle.begin() + (Trefferzahl - 1), alle.end(), naeher);
        const double grenze = alle[Trefferzahl - 1].abstand;
        for (const Treffer& t : alle)
            if (t.abstand <= grenze) kandidaten.push_back(t);
    } else {
        kandidaten = alle;
    }
    if (basis)
        for (Treffer& t : kandidaten) t.kette = KetteFuer(*basis, t.ritzel, t.kettenrad, e.grenzeMm);

    std::sort(kandidaten.begin(), kandidaten.end(), [](const Treffer& a, const Treffer& b) {
        if (a.abstand != b.abstand) return a.abstand < b.abstand;
        const double ka = Kettenaenderung(a), kb = Kettenaenderung(b);
        if (ka != kb) return ka < kb;
        if (a.ritzel != b.ritzel) return a.ritzel < b.ritzel;
        return a.kettenrad < b.kettenrad;
    });
    if (kandidaten.size() > static_cast<std::size_t>(Trefferzahl)) kandidaten.resize(Trefferzahl);
    ergebnis.treffer = std::move(kandidaten);
    return ergebnis;
}

}  // namespace tarvolin
