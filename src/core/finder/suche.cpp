#include "core/finder/suche.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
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
    if (e.ritzelListe.empty()) BereichPruefen(e.ritzelVon, e.ritzelBis, "Ritzel");
    if (e.kettenradListe.empty()) BereichPruefen(e.kettenradVon, e.kettenradBis, "Kettenrad");
    for (const auto* liste : {&e.ritzelListe, &e.kettenradListe})
        for (int z : *liste)
            if (z < ZaehneMin || z > ZaehneMax)
                throw Fehler("Eine Zähnezahl der Liste muss von " + std::to_string(ZaehneMin) + " bis " +
                             std::to_string(ZaehneMax) + " reichen.");
    if (e.achsraum.vorneMm < 0 || e.achsraum.hintenMm < 0)
        throw Fehler("Die Grenzen der Achsverschiebung können nicht negativ sein.");
    if (e.kette && (e.kette->glieder <= 0 || e.kette->gliedlaenge <= 0))
        throw Fehler("Kettenlänge und Gliedlänge müssen größer als 0 sein.");
    if (e.ketteBehalten && !e.kette)
        throw Fehler("Für „heutige Kette behalten“ bitte die heutige Kettenlänge eingeben.");
    if (e.reisetempo < 0) throw Fehler("Das Reisetempo kann nicht negativ sein.");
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

// Axle shift in mm when a chain of `glieder` links runs on the pair; nothing when it cannot close.
std::optional<double> Verschiebung(const Kettenbasis& basis, double R1, double R2, double glieder) {
    try {
        const double abstand = Abstand(R1, R2, glieder, basis.kette.durchhang);
        return AlsDouble((Ext(abstand) - Ext(basis.achsabstand)) * Ext(basis.kette.gliedlaenge) * Ext(10.0L));
    } catch (const KetteSchliesstNicht&) {
    } catch (const EMathError&) {
        // Equal sprockets: the open-belt iteration has no answer for them.
    }
    return std::nullopt;
}

KettenBedarf KetteFuer(const Kettenbasis& basis, int ritzel, int kettenrad, const Achsraum& raum, bool behalten) {
    const HeutigeKette& k = basis.kette;
    const double R1 = Teilkreisradius(ritzel), R2 = Teilkreisradius(kettenrad);
    KettenBedarf bedarf;
    bedarf.verschiebungHeuteMm = Verschiebung(basis, R1, R2, k.glieder);
    try {
        bedarf.noetig = Laenge(R1, R2, basis.achsabstand, k.durchhang);
    } catch (const EMathError&) {
        // The sprockets differ by more than today's axle distance: no chain fits there.
    }

    if (behalten) {
        bedarf.glieder = k.glieder;
        bedarf.verschiebungMm = bedarf.verschiebungHeuteMm;
    } else if (bedarf.noetig) {
        // The two even lengths around the needed one; the one that leaves the axle nearer today's
        // place wins, whichever way it is rounded.
        const double unten = AlsDouble(Ext(std::floor((Ext(*bedarf.noetig) / Ext(2.0L)).wert())) * Ext(2.0L));
        for (const double glieder : {unten, unten + 2}) {
            if (glieder <= 0) continue;
            const std::optional<double> mm =
                glieder == k.glieder ? bedarf.verschiebungHeuteMm : Verschiebung(basis, R1, R2, glieder);
            if (mm && (!bedarf.verschiebungMm || std::fabs(*mm) < std::fabs(*bedarf.verschiebungMm))) {
                bedarf.glieder = glieder;
                bedarf.verschiebungMm = mm;
            }
        }
    }
    if (!bedarf.glieder || !bedarf.verschiebungMm) {
        bedarf.glieder.reset();
        bedarf.verschiebungMm.reset();
        bedarf.schliesstNicht = true;
        return bedarf;
    }
    bedarf.mehrGlieder = AlsDouble(Ext(*bedarf.glieder) - Ext(k.glieder));
    // + is backward.
    bedarf.zuWeit = *bedarf.verschiebungMm > raum.hintenMm || -*bedarf.verschiebungMm > raum.vorneMm;
    return bedarf;
}

Kettenbasis BasisFuer(const HeutigeKette& kette, int ritzel, int kettenrad) {
    try {
        return Kettenbasis{kette, Abstand(Teilkreisradius(ritzel), Teilkreisradius(kettenrad), kette.glieder,
                                          kette.durchhang)};
    } catch (const KetteSchliesstNicht&) {
        throw Fehler("Die heutige Kette schließt nicht um Ritzel und Kettenrad: Kettenlänge prüfen.");
    } catch (const EMathError&) {
        throw Fehler("Für gleich große Ritzel und Kettenräder lässt sich kein Achsabstand berechnen.");
    }
}

// Links the chain changes by; a pair whose chain is unknown goes behind those with one.
double Kettenaenderung(const Treffer& t) {
    if (!t.kette || !t.kette->mehrGlieder) return t.kette ? 1e300 : 0.0;
    return std::fabs(*t.kette->mehrGlieder);
}

}  // namespace

std::vector<int> Zaehne(const std::vector<int>& liste, int von, int bis) {
    if (!liste.empty()) {
        std::vector<int> z = liste;
        std::sort(z.begin(), z.end());
        z.erase(std::unique(z.begin(), z.end()), z.end());
        return z;
    }
    std::vector<int> z;
    for (int n = von; n <= bis; ++n) z.push_back(n);
    return z;
}

SuchErgebnis RitzelSuchen(const SuchEingabe& e) {
    Pruefen(e);
    SuchErgebnis ergebnis;

    std::optional<Kettenbasis> basis;
    if (e.kette) {
        basis = BasisFuer(*e.kette, e.ritzel, e.kettenrad);
        ergebnis.achsabstandHeute = basis->achsabstand;
    }

    const double sekundaerHeute = AlsDouble(Ext(e.kettenrad) / Ext(e.ritzel));
    const double q = AlsDouble(Ext(1.0L) - Ext(e.schlupf) / Ext(100.0L));
    const Ext mmJeMinute = Ext(e.umfang) * Ext(Minuten) * Ext(MmJeKm);  // km/h per rpm at the wheel
    const auto vmax = [&](double sekundaer) {
        return Ext(e.roterBereich) / Ext(GesamtLetzterGang(e, sekundaer)) * mmJeMinute * Ext(q);
    };
    // The top speed of a pair as the search uses it: the real one where asked for.
    const auto tempo = [&](int ritzel, int kettenrad, double sekundaer) -> std::optional<double> {
        if (e.echteVmax) return e.echteVmax(ritzel, kettenrad);
        return AlsDouble(vmax(sekundaer));
    };
    const std::optional<double> tempoHeute = tempo(e.ritzel, e.kettenrad, sekundaerHeute);
    if (tempoHeute) ergebnis.vmaxHeute = RoundEven(*tempoHeute);
    const auto vmaxSetzen = [&](Treffer& t) {
        const std::optional<double> v = tempo(t.ritzel, t.kettenrad, t.sekundaer);
        t.ohneVmax = !v;
        t.ohneVmaxAenderung = !v || !tempoHeute;
        if (v) {
            t.vmaxGenau = *v;
            t.vmax = RoundEven(*v);
            if (tempoHeute) t.vmaxAenderung = t.vmax - ergebnis.vmaxHeute;
        }
    };
    // The real top speed costs a riding model per pair: for a change target only the shown pairs get one.
    const bool vmaxSpaeter = e.echteVmax && e.zielart == Zielart::Aenderung;

    const std::vector<int> ritzelZaehne = Zaehne(e.ritzelListe, e.ritzelVon, e.ritzelBis);
    const std::vector<int> kettenradZaehne = Zaehne(e.kettenradListe, e.kettenradVon, e.kettenradBis);
    std::vector<Treffer> alle;
    alle.reserve(ritzelZaehne.size() * kettenradZaehne.size());
    for (const int ritzel : ritzelZaehne) {
        for (const int kettenrad : kettenradZaehne) {
            Treffer t;
            t.ritzel = ritzel;
            t.kettenrad = kettenrad;
            t.sekundaer = AlsDouble(Ext(kettenrad) / Ext(ritzel));
            t.aenderung = AlsDouble((Ext(t.sekundaer) / Ext(sekundaerHeute) - Ext(1.0L)) * Ext(100.0L));
            if (!vmaxSpaeter) vmaxSetzen(t);
            t.abstand = e.zielart == Zielart::Aenderung ? std::fabs(t.aenderung - e.ziel)
                        : !t.ohneVmax                   ? std::fabs(t.vmaxGenau - e.ziel)
                                                        : std::numeric_limits<double>::infinity();
            alle.push_back(t);
        }
    }
    ergebnis.geprueft = static_cast<int>(alle.size());
    // Pairs without a top speed have no place in the Vmax target's span.
    const auto mitWert = [&e](const Treffer& t) { return e.zielart == Zielart::Aenderung || !t.ohneVmax; };
    std::vector<Treffer> gemessen;
    std::copy_if(alle.begin(), alle.end(), std::back_inserter(gemessen), mitWert);
    if (!gemessen.empty()) {
        const auto wert = [&e](const Treffer& t) { return e.zielart == Zielart::Aenderung ? t.aenderung : t.vmaxGenau; };
        const auto [kleinster, groesster] = std::minmax_element(
            gemessen.begin(), gemessen.end(), [&](const Treffer& a, const Treffer& b) { return wert(a) < wert(b); });
        ergebnis.zielMin = wert(*kleinster);
        ergebnis.zielMax = wert(*groesster);
        ergebnis.ausserhalb = e.ziel < ergebnis.zielMin || e.ziel > ergebnis.zielMax;
    }

    const auto naeher = [](const Treffer& a, const Treffer& b) { return a.abstand < b.abstand; };
    std::vector<Treffer> kandidaten;
    if (e.ketteBehalten) {
        // Closest first until twelve pairs that today's chain fits are found (and any that tie
        // with the twelfth).
        std::sort(alle.begin(), alle.end(), naeher);
        // The chain grows by at most two links per link of axle distance: a pair that needs more
        // than twice the allowed shift (with room to spare) away from today's length cannot take
        // today's chain, and its axle distance need not be iterated.
        const double spielraum =
            3 * std::max(e.achsraum.vorneMm, e.achsraum.hintenMm) / (10 * e.kette->gliedlaenge) + 0.01;
        for (Treffer& t : alle) {
            if (kandidaten.size() >= static_cast<std::size_t>(Trefferzahl) &&
                t.abstand > kandidaten.back().abstand)
                break;
            try {
                const double noetig = Laenge(Teilkreisradius(t.ritzel), Teilkreisradius(t.kettenrad),
                                             basis->achsabstand, e.kette->durchhang);
                if (std::fabs(noetig - e.kette->glieder) > spielraum) continue;
            } catch (const EMathError&) {
                continue;  // no chain at all fits at today's distance
            }
            t.kette = KetteFuer(*basis, t.ritzel, t.kettenrad, e.achsraum, true);
            if (t.kette->schliesstNicht || t.kette->zuWeit) continue;
            kandidaten.push_back(t);
        }
        ergebnis.passendeKette = static_cast<int>(kandidaten.size());
    } else {
        // The chain only for the pairs that can make the list: those within the twelfth distance.
        if (alle.size() > static_cast<std::size_t>(Trefferzahl)) {
            std::nth_element(alle.begin(), alle.begin() + (Trefferzahl - 1), alle.end(), naeher);
            const double grenze = alle[Trefferzahl - 1].abstand;
            for (const Treffer& t : alle)
                if (t.abstand <= grenze) kandidaten.push_back(t);
        } else {
            kandidaten = alle;
        }
        if (basis)
            for (Treffer& t : kandidaten) t.kette = KetteFuer(*basis, t.ritzel, t.kettenrad, e.achsraum, false);
    }

    // Engine speed in the last gear at the cruising speed, as the main window turns a speed into
    // rpm: the ratio stretched by the slip, rounded to 10 rpm.
    for (Treffer& t : kandidaten) {
        if (vmaxSpaeter) vmaxSetzen(t);
        const Ext g(GesamtLetzterGang(e, t.sekundaer));
        const double gestreckt = AlsDouble(g * ((Ext(1.0L) - Ext(q)) + Ext(1.0L)));
        const Ext n = Ext(e.reisetempo) / mmJeMinute * Ext(gestreckt);
        t.drehzahlReise = RoundEven((n / Ext(10.0L)).wert()) * 10;
    }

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

KettenBedarf KettenvorschlagFuer(const HeutigeKette& kette, int ritzelHeute, int kettenradHeute, int ritzel,
                                 int kettenrad) {
    if (ritzelHeute < ZaehneMin || kettenradHeute < ZaehneMin || ritzel < ZaehneMin || kettenrad < ZaehneMin)
        throw Fehler("Ritzel und Kettenrad brauchen mindestens einen Zahn.");
    if (kette.glieder <= 0 || kette.gliedlaenge <= 0) throw Fehler("Kettenlänge und Gliedlänge müssen größer als 0 sein.");
    constexpr double ohneGrenze = std::numeric_limits<double>::infinity();
    return KetteFuer(BasisFuer(kette, ritzelHeute, kettenradHeute), ritzel, kettenrad, {ohneGrenze, ohneGrenze}, false);
}

}  // namespace tarvolin
