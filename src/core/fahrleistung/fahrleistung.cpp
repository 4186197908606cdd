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

    // The hint about the last gear.
    const std::size_t letzter = m.Gangzahl() - 1;
    const Hoechsttempo& h = r.Hoechst;
    if (h.Gang == 0) return r;
    const double vGrenze = m.Grenztempo(letzter);
    const bool zuLang = !h.DurchDrehzahl && (h.Gang != m.Gaenge()[letzter] ||
                                             h.Drehzahl < DrehzahlAnteilZuLang * m.Drehzahlgrenze());
    const bool zuKurz = h.DurchDrehzahl && h.Gang == m.Gaenge()[letzter] &&
                        m.Antriebskraft(letzter, vGrenze) >= KraftUeberschussZuKurz * m.Widerstand(vGrenze);
    if (!zuLang && !zuKurz) return r;
    const char t = ',';
    std::string text = zuLang ? "Die Übersetzung ist für die Höchstgeschwindigkeit zu lang: die Leistung reicht nur bis " +
                                    Drehzahl10(h.Drehzahl) + " U/min im " + std::to_string(h.Gang) + ". Gang, die Drehzahlgrenze liegt bei " +
                                    Drehzahl10(m.Drehzahlgrenze()) + " U/min."
                              : "Die Übersetzung ist für die Höchstgeschwindigkeit zu kurz: im " + std::to_string(h.Gang) +
                                    ". Gang endet sie an der Drehzahlgrenze, die Zugkraft übertrifft dort den Widerstand um " +
                                    Zahl((m.Antriebskraft(letzter, vGrenze) / m.Widerstand(vGrenze) - 1) * 100, 0, t) + " %.";
    const double gesLetzter = e.Getriebe.GesUebers[static_cast<std::size_t>(m.Gaenge()[letzter] - 1)];
    if (e.Kettenrad > 0 && gesLetzter > 0) {
        const double kraftJeUebersetzung = m.ZugkraftStetig(letzter, vGrenze) / gesLetzter;
        const double w = vGrenze * gesLetzter;
        const Fahrzeug& f = e.Fahrzeugdaten;
        const double ziel = GrenzUebersetzung(kraftJeUebersetzung, f.Masse * Erdbeschleunigung * f.Rollwiderstand,
                                              0.5 * f.Luftdichte * f.CwA, w);
        const int kettenrad = static_cast<int>(std::lround(e.Kettenrad * ziel / gesLetzter));
        if (kettenrad > 0 && kettenrad != e.Kettenrad) {
            r.KettenradFuerGrenze = kettenrad;
            text += " Ein Kettenrad mit " + std::to_string(kettenrad) +
                    " Zähnen bringt die Höchstgeschwindigkeit an die Drehzahlgrenze.";
        }
    }
    r.Hinweis = text;
    return r;
}

}  // namespace tarvolin
