#include "core/chain/rechnung.h"

#include <cmath>
#include <optional>

#include "core/chain/geometrie.h"
#include "core/numeric/gleitkomma.h"
#include "core/numeric/konvertierung.h"

namespace tarvolin {

namespace {

// Whole part toward zero, of any size.
long double Int(long double x) { return std::trunc(x); }

// The parsed inputs; nothing when one of them is 0.
struct Werte {
    double N_alt, N_neu, p;
    int Z_Ra, Z_Ka, Z_Rn, Z_Kn;
    double s;
};

std::optional<Werte> Einlesen(const KettenEingabe& e, char trenner) {
    Werte w{};
    // Read in order; a 0 ends the reading before the fields after it are looked at.
    const auto reell = [&](const std::string& text, double& ziel) {
        ziel = AlsDouble(StrToFloat(text, trenner));
        return ziel != 0.0;
    };
    const auto ganz = [&](const std::string& text, int& ziel) {
        ziel = StrToInt(text);
        return ziel != 0;
    };
    if (reell(e.Glieder_alt, w.N_alt) && reell(e.Glieder_neu, w.N_neu) && reell(e.Gliedlaenge, w.p) &&
        ganz(e.Ritzel_alt, w.Z_Ra) && ganz(e.Kettenrad_alt, w.Z_Ka) && ganz(e.Ritzel_neu, w.Z_Rn) &&
        ganz(e.Kettenrad_neu, w.Z_Kn) && reell(e.Solldurchhang, w.s))
        return w;
    return std::nullopt;
}

// A chain that cannot close, with the message that names its drive.
class ZuKurz : public Fehler {
public:
    using Fehler::Fehler;
};

// Which drive an axle distance belongs to, for the message when its chain cannot close.
struct Antrieb {
    const char* name;
    double glieder;
};

std::string ZuKurzMeldung(const Antrieb& a, char trenner) {
    return "Die Kette ist zu kurz: Mit " + FloatToStr(a.glieder, trenner) + (a.glieder == 1 ? " Glied" : " Gliedern") +
           " lässt sie sich nicht um Ritzel und Kettenrad des " + a.name + " Antriebs legen.";
}

// The longest even chain that the sprockets take at the axle distance A without the wheel going
// further back. Judged by the iteration that gives the distances, so that an unchanged drive keeps
// its chain at any sag and size; the length formula gives only the first guess.
double SollGlieder(double R1, double R2, double A, double s) {
    const auto passt = [&](double glieder) {
        try {
            return Abstand(R1, R2, glieder, s) <= A;
        } catch (const KetteSchliesstNicht&) {
            return true;  // too short to close at all: it certainly does not need more room
        }
    };
    double n = AlsDouble(Int((Ext(LaengeAmAbstand(R1, R2, A, s)) / Ext(2.0L)).wert()) * 2.0L);
    // The guess is off by rounding only on real drives; a chain whose length no longer changes by
    // two links is as long as it gets.
    for (int schritt = 0; schritt < 8; ++schritt) {
        if (n + 2 != n && passt(n + 2)) {
            n += 2;
        } else if (n - 2 != n && !passt(n)) {
            n -= 2;
        } else {
            return n;
        }
    }
    // Far off (odd geometry such as a sprocket with negative teeth): bracket the answer with
    // doubling steps, then halve; "fits" only turns once as the chain grows.
    double passend = n, zuLang = n, schritt = 2;
    const bool nPasst = passt(n);
    for (int runde = 0; runde < 80; ++runde, schritt *= 2) {
        const double probe = nPasst ? n + schritt : n - schritt;
        if (!std::isfinite(probe) || probe == n) break;
        if (passt(probe) == nPasst) {
            (nPasst ? passend : zuLang) = probe;
            continue;
        }
        (nPasst ? zuLang : passend) = probe;
        while (zuLang - passend > 2) {
            const double mitte = passend + 2 * std::floor((zuLang - passend) / 4);
            if (mitte == passend || mitte == zuLang) break;
            (passt(mitte) ? passend : zuLang) = mitte;
        }
        return passend;
    }
    throw KetteSchliesstNicht();
}

std::string ZuLangMeldung(char trenner) {
    return "Die Kette ist zu lang: Mit mehr als " + FloatToStr(HoechsteGliederzahl, trenner) +
           " Gliedern lässt sich nicht mehr auf ein Glied genau rechnen.";
}

KettenErgebnis Rechnen(const Werte& w, char trenner) {
    KettenErgebnis ergebnis;
    const auto abstand = [&](double R1, double R2, double L, const Antrieb& antrieb) {
        try {
            const Achsabstand a = AbstandIteration(R1, R2, L, w.s);
            ergebnis.runden += a.runden;
            return a.wert;
        } catch (const KetteSchliesstNicht&) {
            throw ZuKurz(ZuKurzMeldung(antrieb, trenner));
        }
    };

    // Beyond this the axle distance cannot be told to a link: the two sides of an unchanged drive
    // would part by links that are not there.
    for (const double glieder : {w.N_alt, w.N_neu}) {
        if (std::fabs(glieder) > HoechsteGliederzahl) throw ZuKurz(ZuLangMeldung(trenner));
    }

    // A sprocket with fewer than no teeth has no pitch circle: the geometry would answer anything.
    for (const int zaehne : {w.Z_Ra, w.Z_Ka, w.Z_Rn, w.Z_Kn}) {
        if (zaehne < 0) throw ZuKurz("Ritzel und Kettenrad brauchen eine Zähnezahl über 0.");
    }

    // The old drive.
    const double R_Ra = Teilkreisradius(w.Z_Ra), R_Ka = Teilkreisradius(w.Z_Ka);
    const double R_Rn = Teilkreisradius(w.Z_Rn), R_Kn = Teilkreisradius(w.Z_Kn);
    const double A_alt = abstand(R_Ra, R_Ka, w.N_alt, {"bisherigen", w.N_alt});

    // The new drive: its distance with the new chain, and the even chain for the old distance.
    const double A_neu = abstand(R_Rn, R_Kn, w.N_neu, {"neuen", w.N_neu});
    const double L_soll = [&] {
        try {
            return SollGlieder(R_Rn, R_Kn, A_alt, w.s);
        } catch (const KetteSchliesstNicht&) {
            throw ZuKurz("Für den neuen Antrieb lässt sich am bisherigen Achsabstand keine gerade Gliederzahl finden.");
        }
    }();

    // The five figures.
    const auto cm = [&](double a, double b) { return FormatFixed((Ext(a) * Ext(b)).wert(), 2, trenner); };
    ergebnis.panels = {cm(w.N_alt, w.p), cm(A_alt, w.p), cm(w.N_neu, w.p), cm(L_soll, w.p), cm(A_neu, w.p)};

    // First paragraph: change the chain to L_soll, or keep it and move the wheel.
    const double Delta_A = AlsDouble((Ext(A_neu) - Ext(A_alt)) * Ext(w.p));
    const std::string glieder = FormatFixed(std::fabs((Ext(L_soll) - Ext(w.N_neu)).wert()), 0, trenner);
    const std::string mm = FormatFixed(std::fabs((Ext(Delta_A) * Ext(10.0L)).wert()), 0, trenner);
    // Where the axles stay, the chain itself tells which way it changes; the wheel stays put.
    const char* aenderung = Delta_A > 0                ? "Verkürzung"
                            : Delta_A < 0              ? "Verlängerung"
                            : L_soll < w.N_neu         ? "Verkürzung"
                                                       : "Verlängerung";
    const char* richtung = Delta_A > 0 ? "hinten" : "vorne";
    if (Delta_A != 0) {
        ergebnis.memo = {
            std::string("Es ist entweder eine ") + aenderung + " der Kette um " + glieder + " Glied(er) nötig, oder eine ",
            "Verschiebung des Kettenrades um " + mm + " mm nach " + richtung + ". ",
        };
    } else if (L_soll != w.N_neu) {
        ergebnis.memo = {
            std::string("Es ist entweder eine ") + aenderung + " der Kette um " + glieder + " Glied(er) nötig, oder keine ",
            "Verschiebung des Kettenrades: Es bleibt, wo es ist. ",
        };
    } else {
        ergebnis.memo = {"Kette und Kettenrad passen: Es ist weder eine Änderung der Kette noch eine ",
                         "Verschiebung des Kettenrades nötig. "};
    }

    // Second paragraph: where the wheel goes with the chain cut by whole links to L_soll.
    const double k = AlsDouble(Int((Ext(L_soll) - Ext(w.N_neu)).wert()));
    const double gekuerzt = AlsDouble(Ext(w.N_neu) + Ext(k));
    const double A_gekuerzt = abstand(R_Rn, R_Kn, gekuerzt, {"neuen", gekuerzt});
    const double verschiebung = AlsDouble((Ext(A_gekuerzt) - Ext(A_alt)) * Ext(w.p));
    ergebnis.ausgang = KettenAusgang::Fertig;
    if (k == 0) return ergebnis;

    const std::string mm2 = FormatFixed(std::fabs((Ext(verschiebung) * Ext(10.0L)).wert()), 0, trenner);
    const std::string gliedtext =
        FormatFixed(std::fabs(k), 0, trenner) + " Glied" + (std::fabs(k) == 1 ? "" : "er");
    ergebnis.memo.push_back("");
    ergebnis.memo.push_back(std::string("Bei einer ") + aenderung + " der Kette um " + gliedtext +
                            " ist eine Verschiebung des ");
    ergebnis.memo.push_back("Kettenrades um " + mm2 + " mm nach " + (verschiebung > 0 ? "hinten" : "vorne") +
                            " nötig.");
    return ergebnis;
}

KettenErgebnis Fehlschlag(std::string meldung) {
    KettenErgebnis e;
    e.ausgang = KettenAusgang::Fehlgeschlagen;
    e.meldung = std::move(meldung);
    return e;
}

}  // namespace

KettenErgebnis KetteBerechnen(const KettenEingabe& eingabe, const Regionaleinstellungen& regional) {
    const char trenner = regional.dezimaltrenner;
    try {
        const std::optional<Werte> werte = Einlesen(eingabe, trenner);
        if (!werte) return {};
        return Rechnen(*werte, trenner);
    } catch (const EConvertError&) {
        return Fehlschlag(MeldungDivision);
    } catch (const EMathError&) {
        return Fehlschlag(MeldungDivision);
    } catch (const ZuKurz& zuKurz) {
        return Fehlschlag(zuKurz.what());
    }
}

}  // namespace tarvolin
