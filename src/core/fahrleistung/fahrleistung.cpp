#include "core/fahrleistung/fahrleistung.h"

#include <cmath>

#include "core/fahrleistung/fahrt.h"
#include "core/numeric/gleitkomma.h"
#include "core/numeric/konvertierung.h"

namespace tarvolin {

namespace {

// Below this share of the rev limit a power-limited top speed counts as plainly too long a
// gearing; above this share of the resistance a rev-limited one has thrust to spare.
constexpr double DrehzahlAnteilZuLang = 0.95;
constexpr double KraftUeberschussZuKurz = 1.10;

std::string Zahl(double wert, int dezimalen, char trenner) {
    return FormatFixed(static_cast<long double>(wert), dezimalen, trenner);
}

std::string Ganz(double wert) { return IntToStr(static_cast<std::int64_t>(std::llround(wert))); }
std::string Drehzahl10(double wert) { return Ganz(std::round(wert / 10) * 10); }

// The overall ratio of the last gear that puts the equilibrium of thrust and resistance at the
// rev limit: (M eta / r) G = m g c_R + 1/2 rho cwA (w / G)^2 with w = the speed at ratio 1. Its
// left side rises with G, its right side falls: one root, found by bisection.
double GrenzUebersetzung(double kraftJeUebersetzung, double rollkraft, double luftbeiwert, double w) {
    const auto f = [&](double g) { return kraftJeUebersetzung * g - rollkraft - luftbeiwert * (w / g) * (w / g); };
    double lo = 1e-6, hi = 1.0;
    while (f(hi) < 0 && hi < 1e9) hi *= 2;
    for (int i = 0; i < 100; ++i) {
        const double mitte = 0.5 * (lo + hi);
        (f(mitte) < 0 ? lo : hi) = mitte;
    }
    return 0.5 * (lo + hi);
}

// Why results show nothing, if they do.
std::optional<std::string> Grund(const Fahrleistungseingabe& e, const Fahrleistungsergebnis& r, bool zeitgrenze) {
    std::string grund;
    if (r.Hoechst.Gang == 0) {
        bool moment = false;
        for (const Kurvenpunkt& p : e.Kurve.Punkte) moment = moment || p.Moment > 0;
        const Fahrzeug& f = e.Fahrzeugdaten;
        if (!moment) grund = "Die Motorkurve gibt kein Drehmoment: ohne Zugkraft ist nichts zu berechnen.";
        else if (f.Traktion && *f.Traktion < f.Rollwiderstand)
            grund = "Die Traktionsgrenze liegt unter dem Rollwiderstand: das Motorrad kommt nicht in Fahrt.";
        else
            grund = "Der Fahrwiderstand übersteigt in jedem Gang die Zugkraft: das Motorrad kommt nicht in Fahrt.";
    } else if (!r.GeradeZeit && !zeitgrenze) {
        grund = "Das Motorrad bleibt vor dem Ende der Geraden stehen.";
    }
    if (zeitgrenze)
        grund += std::string(grund.empty() ? "" : " ") + "Die Fahrt ist nach " + Ganz(HoechsteFahrzeit) +
                 " s abgebrochen; was bis dahin nicht erreicht ist, steht als „–“.";
    if (grund.empty()) return std::nullopt;
    return grund;
}

// The top speed with every overall ratio scaled by a new secondary ratio.
double HoechstMit(const Fahrleistungseingabe& e, double faktor) {
    Antrieb a = e.Getriebe;
    for (double& g : a.GesUebers) g *= faktor;
    return Fahrmodell(e.Kurve, e.Fahrzeugdaten, a).Hoechstgeschwindigkeit().Tempo;
}

// The hint about the gear the top speed is reached in.
void Hinweisen(const Fahrleistungseingabe& e, const Fahrmodell& m, Fahrleistungsergebnis& r) {
    const Hoechsttempo& h = r.Hoechst;
    // at the speed limiter no gearing goes faster
    if (h.Gang == 0 || h.DurchTempobegrenzer) return;
    std::size_t gi = 0;
    while (m.Gaenge()[gi] != h.Gang) ++gi;
    const double vGrenze = m.Grenztempo(gi);
    const bool zuLang = !h.DurchDrehzahl && !h.DurchTraktion && h.Drehzahl < DrehzahlAnteilZuLang * m.Drehzahlgrenze();
    const bool zuKurz = h.DurchDrehzahl && m.Antriebskraft(gi, vGrenze) >= KraftUeberschussZuKurz * m.Widerstand(vGrenze);
    if (!zuLang && !zuKurz) return;
    const char t = ',';
    const std::string gang = std::to_string(h.Gang) + ". Gang";
    std::string text;
    if (zuLang) {
        text = "Die Übersetzung ist für die Höchstgeschwindigkeit zu lang: die Leistung reicht im " + gang + " nur bis " +
               Drehzahl10(h.Drehzahl) + " U/min, die Drehzahlgrenze liegt bei " + Drehzahl10(m.Drehzahlgrenze()) + " U/min.";
    } else {
        text = "Die Übersetzung ist für die Höchstgeschwindigkeit zu kurz: im " + gang + " endet sie an der Drehzahlgrenze";
        const double widerstand = m.Widerstand(vGrenze);
        text += widerstand > 0 ? ", die Zugkraft übertrifft dort den Widerstand um " +
                                     Zahl((m.Antriebskraft(gi, vGrenze) / widerstand - 1) * 100, 0, t) + " %."
                               : ", wo kein Fahrwiderstand wirkt.";
    }
    const double ges = e.Getriebe.GesUebers[static_cast<std::size_t>(h.Gang - 1)];
    if (e.Ritzel <= 0 || e.Kettenrad <= 0 || ges <= 0) {
        r.Hinweis = text;
        return;
    }
    // The overall ratio of this gear that puts its equilibrium at the rev limit, as a change of
    // the secondary ratio in per cent, handed to the sprocket finder.
    const Fahrzeug& f = e.Fahrzeugdaten;
    const double ziel = GrenzUebersetzung(m.ZugkraftStetig(gi, vGrenze) / ges, f.Masse * Erdbeschleunigung * f.Rollwiderstand,
                                          0.5 * f.Luftdichte * f.CwA, vGrenze * ges);
    SuchEingabe such;
    such.ritzel = e.Ritzel;
    such.kettenrad = e.Kettenrad;
    such.umfang = static_cast<std::int32_t>(std::lround(e.Getriebe.Umfang));
    such.primaer = 1;
    such.roterBereich = static_cast<std::int32_t>(std::lround(m.Drehzahlgrenze()));
    such.schlupf = 0;
    such.kette = e.Kette;
    such.zielart = Zielart::Aenderung;
    such.ziel = (ziel / ges - 1) * 100;
    such.ritzelVon = e.RitzelVon;
    such.ritzelBis = e.RitzelBis;
    such.kettenradVon = e.KettenradVon;
    such.kettenradBis = e.KettenradBis;
    // Today's front sprocket with a rear one of the range first, where that reaches the target;
    // else every pair of both ranges.
    const auto suchen = [&](bool nurRitzel) -> std::optional<SuchErgebnis> {
        SuchEingabe s = such;
        if (nurRitzel) s.ritzelListe = {e.Ritzel};
        try {
            return RitzelSuchen(s);
        } catch (const std::exception&) {
            return std::nullopt;  // a chain that does not close or ranges that hold no pair: no proposal
        }
    };
    const std::string bereiche = "Ritzel " + std::to_string(e.RitzelVon) + " bis " + std::to_string(e.RitzelBis) +
                                 ", Kettenrad " + std::to_string(e.KettenradVon) + " bis " +
                                 std::to_string(e.KettenradBis) + " Zähne";
    const double heute = h.Tempo;
    const double sekundaer = static_cast<double>(e.Kettenrad) / e.Ritzel;
    // The closest pair that raises the top speed (and that a chain fits), if any.
    const auto vorschlagen = [&](const SuchErgebnis& gefunden) {
        for (const Treffer& p : gefunden.treffer) {
            if (p.ritzel == e.Ritzel && p.kettenrad == e.Kettenrad) continue;
            if (p.kette && (p.kette->schliesstNicht || p.kette->zuWeit)) continue;
            const double neu = HoechstMit(e, p.sekundaer / sekundaer);
            if (neu * KmhJeMs < heute * KmhJeMs + 0.5) continue;
            r.RitzelFuerGrenze = p.ritzel;
            r.KettenradFuerGrenze = p.kettenrad;
            std::string paar = "Ritzel " + std::to_string(p.ritzel) + " und Kettenrad " + std::to_string(p.kettenrad);
            if (p.kette && p.kette->glieder) {
                r.GliederFuerGrenze = *p.kette->glieder;
                paar += " (Kette " + Ganz(*p.kette->glieder) + " Glieder)";
            }
            const std::string tempi = Ganz(neu * KmhJeMs) + " statt " + Ganz(heute * KmhJeMs) + " km/h.";
            text += gefunden.ausserhalb ? " Bis an die Drehzahlgrenze reicht kein Paar der Ritzelsuche (" + bereiche +
                                              "); am nächsten kommen " + paar + ": " + tempi
                                        : " " + paar + " bringen die Höchstgeschwindigkeit an die Drehzahlgrenze: " + tempi;
            r.Hinweis = text;
            return true;
        }
        return false;
    };
    if (e.Ritzel >= e.RitzelVon && e.Ritzel <= e.RitzelBis)
        if (const auto nurHinten = suchen(true); nurHinten && !nurHinten->ausserhalb && vorschlagen(*nurHinten)) return;
    if (const auto alle = suchen(false); alle && vorschlagen(*alle)) return;
    text += " Kein Paar der Ritzelsuche (" + bereiche + (e.Kette ? ", mit passender Kette" : "") +
            ") hebt die Höchstgeschwindigkeit.";
    r.Hinweis = text;
}

}  // namespace

Wertebereich Bereich(Groesse g) {
    switch (g) {
    case Groesse::Masse: return {30, 2000};
    case Groesse::CwA: return {0, 5};
    case Groesse::Rollwiderstand: return {0, 0.5};
    case Groesse::Wirkungsgrad: return {1, 100};
    case Groesse::Luftdichte: return {0, 2};
    case Groesse::Schaltzeit: return {0, 2};
    case Groesse::Traktion: return {0.05, 3};
    case Groesse::Einfahrt: return {0, 400};
    case Groesse::Laenge: return {1, 10000};
    case Groesse::Startdrehzahl: return {1, 30000};
    case Groesse::Tempobegrenzer: return {10, 500};
    }
    return {0, 0};
}

std::optional<std::string> WertMangel(Groesse groesse, double wert, char trenner) {
    const Wertebereich b = Bereich(groesse);
    if (std::isfinite(wert) && wert >= b.Min && wert <= b.Max) return std::nullopt;
    return "erlaubt sind " + FloatToStr(b.Min, trenner) + " bis " + FloatToStr(b.Max, trenner);
}

std::variant<Antrieb, std::string> AntriebAusAufbau(const Aufbau& a) {
    const auto fehlt = [](const char* was) { return std::string("Im Hauptfenster fehlt ") + was + "."; };
    if (!a.Umfang.Wert || *a.Umfang.Wert <= 0) return fehlt("ein gültiger Reifenumfang");
    if (!a.Schlupf.Wert) return fehlt("ein gültiger Schlupf");
    if (!a.Ritzel.Wert || *a.Ritzel.Wert <= 0 || !a.Kettenrad.Wert || *a.Kettenrad.Wert <= 0)
        return fehlt("eine gültige Ritzel- und Kettenradzahl");
    if (!a.Primaer.Wert) return fehlt("eine gültige Primärübersetzung");
    Antrieb r;
    r.Umfang = *a.Umfang.Wert;
    r.Schlupf = *a.Schlupf.Wert;
    if (a.RoterBereich.Wert && *a.RoterBereich.Wert > 0) r.RoterBereich = *a.RoterBereich.Wert;
    // As the main window: secondary ratio kept as a double, overall ratio rounded as its panel shows it.
    const double sekundaer = AlsDouble(Ext(*a.Kettenrad.Wert) / Ext(*a.Ritzel.Wert));
    bool einGang = false;
    for (std::size_t i = 0; i < 6; ++i) {
        if (!a.Gaenge[i].Wert) return fehlt(("eine gültige Übersetzung des " + std::to_string(i + 1) + ". Gangs").c_str());
        const Ext gesamt = Ext(*a.Gaenge[i].Wert) * (Ext(*a.Primaer.Wert) * Ext(sekundaer));
        r.GesUebers[i] = StrToDouble(FormatFixed(gesamt.wert(), 3, ','), ',');
        if (r.GesUebers[i] < 0) return fehlt(("eine gültige Übersetzung des " + std::to_string(i + 1) + ". Gangs").c_str());
        einGang = einGang || r.GesUebers[i] > 0;
    }
    if (!einGang) return fehlt("ein Gang mit einer Übersetzung");
    return r;
}

std::optional<std::string> EingabeMangel(const Fahrleistungseingabe& e) {
    if (auto m = KurveMangel(e.Kurve)) return m;
    if (e.Getriebe.Umfang <= 0) return "Der Reifenumfang muss größer als 0 sein.";
    bool einGang = false;
    for (double g : e.Getriebe.GesUebers) einGang = einGang || g > 0;
    if (!einGang) return "Es gibt keinen Gang mit einer Übersetzung.";
    if (e.Getriebe.Schlupf >= 100) return "Der Schlupf muss unter 100 % liegen.";
    if (e.Getriebe.RoterBereich && *e.Getriebe.RoterBereich <= e.Kurve.Punkte.front().Drehzahl)
        return "Der rote Bereich beginnt unterhalb der Motorkurve.";
    const Fahrzeug& f = e.Fahrzeugdaten;
    const std::pair<Groesse, double> werte[] = {
        {Groesse::Masse, f.Masse},           {Groesse::CwA, f.CwA},
        {Groesse::Rollwiderstand, f.Rollwiderstand}, {Groesse::Wirkungsgrad, f.Wirkungsgrad},
        {Groesse::Luftdichte, f.Luftdichte}, {Groesse::Schaltzeit, f.Schaltzeit},
        {Groesse::Einfahrt, e.Gerade.Einfahrt}, {Groesse::Laenge, e.Gerade.Laenge}};
    for (const auto& [g, w] : werte)
        if (auto m = WertMangel(g, w, ',')) return "Ein Wert liegt außerhalb seines Bereichs: " + *m + ".";
    if (f.Traktion)
        if (auto m = WertMangel(Groesse::Traktion, *f.Traktion, ',')) return "Traktionsgrenze: " + *m + ".";
    if (f.Tempobegrenzer)
        if (auto m = WertMangel(Groesse::Tempobegrenzer, *f.Tempobegrenzer, ',')) return "Tempobegrenzer: " + *m + ".";
    if (f.Startdrehzahl) {
        const double von = e.Kurve.Punkte.front().Drehzahl;
        const double bis = e.Getriebe.RoterBereich ? std::min(*e.Getriebe.RoterBereich, e.Kurve.Punkte.back().Drehzahl)
                                                   : e.Kurve.Punkte.back().Drehzahl;
        if (!std::isfinite(*f.Startdrehzahl) || *f.Startdrehzahl < von || *f.Startdrehzahl >= bis)
            return "Die Startdrehzahl muss von " + Drehzahl10(von) + " bis unter " + Drehzahl10(bis) +
                   " U/min reichen (Motorkurve und Drehzahlgrenze).";
    }
    return std::nullopt;
}

Fahrmodell ModellAus(const Fahrleistungseingabe& e) { return Fahrmodell(e.Kurve, e.Fahrzeugdaten, e.Getriebe); }

Fahrleistungsergebnis FahrleistungBerechnen(const Fahrleistungseingabe& e) {
    const Fahrmodell m = ModellAus(e);
    Fahrleistungsergebnis r;
    r.Gaenge = m.Gaenge();
    r.Schaltpunkte = m.Schaltpunkte();
    r.Hoechst = m.Hoechstgeschwindigkeit();
    r.Drehzahlgrenze = m.Drehzahlgrenze();

    const Fahrtergebnis stand = Fahren(m, 0, {{100 / KmhJeMs, 200 / KmhJeMs}, {400}});
    r.Zeit0bis100 = stand.TempoZeiten[0];
    r.Zeit0bis200 = stand.TempoZeiten[1];
    r.Zeit400m = stand.StreckenZeiten[0];
    const Fahrtergebnis gerade = Fahren(m, e.Gerade.Einfahrt / KmhJeMs, {{}, {e.Gerade.Laenge}});
    r.GeradeZeit = gerade.StreckenZeiten[0];
    if (gerade.StreckenTempi[0]) r.GeradeTempo = *gerade.StreckenTempi[0] * KmhJeMs;

    r.Grund = Grund(e, r, stand.Zeitgrenze || gerade.Zeitgrenze);
    Hinweisen(e, m, r);
    return r;
}

}  // namespace tarvolin
