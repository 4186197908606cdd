/*
 * Turns a motor curve, vehicle, road and drive into shift points, top speed, ride times and a
 * gearing hint. An input first passes EingabeMangel; FahrleistungBerechnen then builds one
 * Fahrmodell, rides it from standstill and along the straight, and fills a result that Grund and
 * Hinweisen read and complete, so both run last. The hint builds a fresh model for each usable
 * sprocket pair in the finder's ranges, so its cost grows with the product of the two ranges.
 * AntriebAusAufbau makes a drive from the main window's set-up and also serves the hint, which
 * puts its candidates through the same rounding. The functions keep no state between calls.
 */
#include "core/fahrleistung/fahrleistung.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/fahrleistung/fahrt.h"
#include "core/numeric/gleitkomma.h"
#include "core/numeric/konvertierung.h"

namespace tarvolin {

namespace {

// Above this share of the resistance a rev-limited top speed has thrust to spare.
constexpr double KraftUeberschussZuKurz = 1.10;

std::string Zahl(double wert, int dezimalen, char trenner) {
    return FormatFixed(static_cast<long double>(wert), dezimalen, trenner);
}

std::string Ganz(double wert) { return IntToStr(static_cast<std::int64_t>(std::llround(wert))); }
// Rounds to the nearest ten for display: 8437 becomes 843.7, then 844, shown as 8440.
std::string Drehzahl10(double wert) { return Ganz(std::round(wert / 10) * 10); }

// Why results show nothing, if they do.
std::optional<std::string> Grund(const Fahrleistungseingabe& e, const Fahrmodell& m, const Fahrleistungsergebnis& r,
                                 bool zeitgrenze) {
    std::string grund;
    // Gear 0 means that no gear yields a top speed. This case comes first because the later
    // reasons presuppose a bike that can hold some speed.
    if (r.Hoechst.Gang == 0) {
        bool moment = false;
        // One point with positive torque is enough to rule out the first reason.
        for (const Kurvenpunkt& p : e.Kurve.Punkte) moment = moment || p.Moment > 0;
        const Fahrzeug& f = e.Fahrzeugdaten;
        if (!moment) grund = "Die Motorkurve gibt kein Drehmoment: ohne Zugkraft ist nichts zu berechnen.";
        else if (f.Traktion && *f.Traktion < f.Rollwiderstand)
            grund = "Die Traktionsgrenze liegt unter dem Rollwiderstand: das Motorrad kommt nicht in Fahrt.";
        else
            grund = "Der Fahrwiderstand übersteigt in jedem Gang die Zugkraft: das Motorrad kommt nicht in Fahrt.";
    } else if (m.Antriebskraft(0, 0) < m.Widerstand(0)) {
        // the slipping clutch gives first gear's thrust at its launch engine speed
        const double start = e.Fahrzeugdaten.Startdrehzahl.value_or(m.UntersteDrehzahl());
        // The text names the source of the engine speed: the rider's own Startdrehzahl if set,
        // otherwise the lowest speed of the model.
        grund = std::string("Das Motorrad kann nicht anfahren: die Zugkraft im 1. Gang ") +
                (e.Fahrzeugdaten.Startdrehzahl ? "bei der Startdrehzahl (" : "am untersten Punkt der Motorkurve (") +
                Drehzahl10(start) + " U/min) liegt unter dem Rollwiderstand. Eine höhere „Startdrehzahl“ lässt die "
                "Kupplung dort schleifen, wo der Motor mehr Drehmoment hat.";
    } else if (!r.GeradeZeit && !zeitgrenze) {
        // A missing time counts as a stop only when no ride was cut off, since a cut ride can
        // leave the time empty as well.
        grund = "Das Motorrad bleibt vor dem Ende der Geraden stehen.";
    }
    // Added to whatever reason stands above, so both can appear together; the space is needed only
    // when there is text before it.
    if (zeitgrenze)
        grund += std::string(grund.empty() ? "" : " ") + "Die Fahrt ist nach " + Ganz(HoechsteFahrzeit) +
                 " s abgebrochen; was bis dahin nicht erreicht ist, steht als „–“.";
    if (grund.empty()) return std::nullopt;
    return grund;
}

// The drive with another sprocket pair: from the main window's set-up as it would compute it, else
// with every overall ratio scaled by the new secondary ratio; nothing where that is no drive.
std::optional<Antrieb> AntriebMit(const Fahrleistungseingabe& e, int ritzel, int kettenrad) {
    // With the main set-up at hand the candidate passes the same checks and three-decimal rounding
    // as a drive taken from the main window. A set-up that is refused gives nothing, and the
    // search skips that pair.
    if (e.Hauptaufbau) {
        Aufbau a = *e.Hauptaufbau;
        a.Ritzel = Ganzzahlfeld(std::to_string(ritzel));
        a.Kettenrad = Ganzzahlfeld(std::to_string(kettenrad));
        const auto antrieb = AntriebAusAufbau(a);
        if (const auto* gut = std::get_if<Antrieb>(&antrieb)) return *gut;
        return std::nullopt;
    }
    // The copy keeps circumference, slip and red zone; a gear with ratio 0 stays at 0 after
    // scaling.
    Antrieb a = e.Getriebe;
    // Going from 15/45 to 16/45 gives 2.8125 / 3 = 0.9375, so all overall ratios shrink by 6.25 %.
    // Today's sprockets must not be 0 here; Hinweisen returns beforehand if they are unknown.
    const double faktor = (static_cast<double>(kettenrad) / ritzel) / (static_cast<double>(e.Kettenrad) / e.Ritzel);
    for (double& g : a.GesUebers) g *= faktor;
    return a;
}

// One candidate of the search. Kmh, Abweichung and Zaehnewechsel are worked out once on insertion
// and serve as sort keys in that order.
struct Paarvorschlag {
    int Ritzel = 0, Kettenrad = 0;
    Hoechsttempo Hoechst;
    std::int64_t Kmh = 0;    // the top speed as the window shows it
    double Abweichung = 0;  // distance of its secondary ratio from today's, as a log ratio
    int Zaehnewechsel = 0;  // teeth changed front and rear, a new front sprocket counted first
};

// Gains are counted on the rounded figures, so the hint's numbers add up: 249.4 and 251.6 km/h
// count as 249 and 252, a gain of 3.
std::int64_t KmhGezeigt(const Hoechsttempo& h) { return std::llround(h.Tempo * KmhJeMs); }

// Every pair of the finder's ranges with the top speed the model gives it, the fastest first (as
// shown in whole km/h), among equals the one nearest today's ratio, then today's front sprocket.
std::vector<Paarvorschlag> PaareNachHoechsttempo(const Fahrleistungseingabe& e) {
    std::vector<Paarvorschlag> paare;
    // The logarithm makes the distance symmetric: half and double today's ratio lie equally far
    // away.
    const double heute = std::log(static_cast<double>(e.Kettenrad) / e.Ritzel);
    for (int ritzel = e.RitzelVon; ritzel <= e.RitzelBis; ++ritzel) {
        for (int kettenrad = e.KettenradVon; kettenrad <= e.KettenradBis; ++kettenrad) {
            if (ritzel == e.Ritzel && kettenrad == e.Kettenrad) continue;
            const std::optional<Antrieb> antrieb = AntriebMit(e, ritzel, kettenrad);
            if (!antrieb) continue;
            // Only the drive is exchanged in the copy; its Ritzel and Kettenrad still hold today's
            // pair.
            Fahrleistungseingabe mit = e;
            mit.Getriebe = *antrieb;
            // ModellAus expects an input that passes this check, and the new ratios have not been
            // through it yet.
            if (EingabeMangel(mit)) continue;
            const Hoechsttempo h = ModellAus(mit).Hoechstgeschwindigkeit();
            if (h.Gang == 0) continue;
            // The 1000 puts a changed front sprocket behind any small change of teeth: from 15/45,
            // the pair 15/42 costs 3 but 16/45 costs 1001.
            paare.push_back({ritzel, kettenrad, h, KmhGezeigt(h),
                             std::fabs(std::log(static_cast<double>(kettenrad) / ritzel) - heute),
                             (ritzel != e.Ritzel ? 1000 : 0) + std::abs(ritzel - e.Ritzel) + std::abs(kettenrad - e.Kettenrad)});
        }
    }
    // The last two keys settle full ties, so the order doesn't depend on how std::sort treats
    // equal elements. From 15/45, both 14/42 and 16/48 keep ratio 3 and cost 1004; at equal shown
    // speed 14/42 comes first.
    std::sort(paare.begin(), paare.end(), [](const Paarvorschlag& a, const Paarvorschlag& b) {
        if (a.Kmh != b.Kmh) return a.Kmh > b.Kmh;
        if (a.Abweichung != b.Abweichung) return a.Abweichung < b.Abweichung;
        // the same ratio: keep today's front sprocket, else change the fewest teeth
        if (a.Zaehnewechsel != b.Zaehnewechsel) return a.Zaehnewechsel < b.Zaehnewechsel;
        if (a.Ritzel != b.Ritzel) return a.Ritzel < b.Ritzel;
        return a.Kettenrad < b.Kettenrad;
    });
    return paare;
}

// The chain the finder proposes for a pair, or nothing when none fits within its default axle
// shift; without today's chain any pair fits.
std::optional<KettenBedarf> KetteFuerPaar(const Fahrleistungseingabe& e, int ritzel, int kettenrad, bool& passt) {
    // The caller must read passt, not just the return value: nothing with passt true means there
    // is no chain to respect, nothing with passt false means the proposal failed.
    passt = true;
    if (!e.Kette) return std::nullopt;
    try {
        const KettenBedarf k = KettenvorschlagFuer(*e.Kette, e.Ritzel, e.Kettenrad, ritzel, kettenrad);
        // The default Achsraum sets the limits. A positive shift is held against hintenMm, a
        // negative one against vorneMm with its sign turned; a missing shift counts as not
        // fitting. The proposal is returned even then.
        const Achsraum raum;
        passt = !k.schliesstNicht && k.verschiebungMm && *k.verschiebungMm <= raum.hintenMm &&
                -*k.verschiebungMm <= raum.vorneMm;
        return k;
    } catch (const std::exception&) {
        passt = false;  // today's chain does not close around today's pair: no proposal
        return std::nullopt;
    }
}

// The hint: the pair of the finder's ranges (that a chain fits) with the highest top speed, when
// it beats today's by HinweisGewinn; else, at the rev limit with thrust to spare, that no pair helps.
void Hinweisen(const Fahrleistungseingabe& e, const Fahrmodell& m, Fahrleistungsergebnis& r) {
    const Hoechsttempo& h = r.Hoechst;
    // at the speed limiter no gearing goes faster
    if (h.Gang == 0 || h.DurchTempobegrenzer || e.Ritzel <= 0 || e.Kettenrad <= 0) return;
    // From here on a top speed exists, the limiter does not set it and both of today's sprocket
    // counts are above 0, which the divisions below need.
    const std::int64_t heute = KmhGezeigt(h);
    // The list runs from fastest to slowest, so the first pair below the least gain ends the
    // search: with 250 km/h today, 252 still qualifies and 251 stops the loop. The chain is
    // computed only for pairs that get this far, and the first that fits wins.
    for (const Paarvorschlag& p : PaareNachHoechsttempo(e)) {
        if (p.Kmh - heute < HinweisGewinn) break;
        bool passt = true;
        const std::optional<KettenBedarf> kette = KetteFuerPaar(e, p.Ritzel, p.Kettenrad, passt);
        if (!passt) continue;
        // A smaller secondary ratio is the longer gearing: 45/16 = 2.81 is longer than 45/15 = 3.
        const bool laenger = static_cast<double>(p.Kettenrad) / p.Ritzel < static_cast<double>(e.Kettenrad) / e.Ritzel;
        r.RitzelFuerGrenze = p.Ritzel;
        r.KettenradFuerGrenze = p.Kettenrad;
        std::string paar = "Ritzel " + std::to_string(p.Ritzel) + " und Kettenrad " + std::to_string(p.Kettenrad);
        if (kette && kette->glieder) {
            r.GliederFuerGrenze = *kette->glieder;
            paar += " (Kette " + Ganz(*kette->glieder) + " Glieder)";
        }
        // The gear in which the proposed pair tops out, which may differ from today's.
        const std::string gang = std::to_string(p.Hoechst.Gang) + ". Gang";
        r.Hinweis = std::string("Die Übersetzung ist für die Höchstgeschwindigkeit zu ") + (laenger ? "kurz" : "lang") +
                    ". " + (laenger ? "Länger" : "Kürzer") + " übersetzt mit " + paar + ": " + std::to_string(p.Kmh) +
                    " statt " + std::to_string(heute) + " km/h (+" + std::to_string(p.Kmh - heute) + " km/h), " +
                    (p.Hoechst.DurchDrehzahl ? "im " + gang + " an der Drehzahlgrenze (" + Drehzahl10(p.Hoechst.Drehzahl) + " U/min)."
                                             : "im " + gang + " bei " + Drehzahl10(p.Hoechst.Drehzahl) + " U/min.");
        return;
    }
    // No pair helps: worth saying only where a longer gearing plainly would.
    std::size_t gi = 0;
    while (m.Gaenge()[gi] != h.Gang) ++gi;
    // The model's methods take the position in Gaenge(), not the gear number: with gears 1, 2 and
    // 4, gear 4 has index 2. The search above relies on Hoechst.Gang being in that list.
    const double vGrenze = m.Grenztempo(gi);
    if (!h.DurchDrehzahl || m.Antriebskraft(gi, vGrenze) < KraftUeberschussZuKurz * m.Widerstand(vGrenze)) return;
    const double widerstand = m.Widerstand(vGrenze);
    std::string text = "Die Übersetzung ist für die Höchstgeschwindigkeit zu kurz: im " + std::to_string(h.Gang) +
                       ". Gang endet sie an der Drehzahlgrenze";
    // A thrust of 600 N against 500 N of resistance reads as 20 %. Zero resistance gets its own
    // wording because the share would divide by zero.
    text += widerstand > 0 ? ", die Zugkraft übertrifft dort den Widerstand um " +
                                 Zahl((m.Antriebskraft(gi, vGrenze) / widerstand - 1) * 100, 0, ',') + " %."
                           : ", wo kein Fahrwiderstand wirkt.";
    text += " Kein Paar der Ritzelsuche (Ritzel " + std::to_string(e.RitzelVon) + " bis " + std::to_string(e.RitzelBis) +
            ", Kettenrad " + std::to_string(e.KettenradVon) + " bis " + std::to_string(e.KettenradBis) + " Zähne" +
            (e.Kette ? ", mit passender Kette" : "") + ") hebt die Höchstgeschwindigkeit um " +
            std::to_string(HinweisGewinn) + " km/h oder mehr.";
    // The sprocket and chain fields stay empty here, which tells this hint apart from one that
    // proposes a pair.
    r.Hinweis = text;
}

}  // namespace

// Both ends belong to the range. The switch has no default, so compilers can warn when a new
// Groesse lacks its case; the return after it serves values outside the enumerators.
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

// The limits themselves pass: a Masse of 30 is accepted, 29.9 is not. NaN and infinities are
// refused too.
std::optional<std::string> WertMangel(Groesse groesse, double wert, char trenner) {
    const Wertebereich b = Bereich(groesse);
    if (std::isfinite(wert) && wert >= b.Min && wert <= b.Max) return std::nullopt;
    return "erlaubt sind " + FloatToStr(b.Min, trenner) + " bis " + FloatToStr(b.Max, trenner);
}

// Stops at the first field that is unusable, so the caller gets one message at a time, or else a
// complete drive.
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
    // A missing, zero or negative value leaves the red zone unset instead of becoming a limit at
    // 0.
    if (a.RoterBereich.Wert && *a.RoterBereich.Wert > 0) r.RoterBereich = *a.RoterBereich.Wert;
    // As the main window: secondary ratio kept as a double, overall ratio rounded as its panel shows it.
    const double sekundaer = AlsDouble(Ext(*a.Kettenrad.Wert) / Ext(*a.Ritzel.Wert));
    bool einGang = false;
    for (std::size_t i = 0; i < 6; ++i) {
        // An empty gear field refuses the whole drive, whereas a ratio of 0 is accepted and stands
        // for a gear that doesn't exist.
        if (!a.Gaenge[i].Wert) return fehlt(("eine gültige Übersetzung des " + std::to_string(i + 1) + ". Gangs").c_str());
        const Ext gesamt = Ext(*a.Gaenge[i].Wert) * (Ext(*a.Primaer.Wert) * Ext(sekundaer));
        // Rounds by formatting and reading back, so both calls must use the same separator. Gear
        // 2.5, primary 1.9 and sprockets 16/45 give 2.5 × (1.9 × 2.8125) = 13.359375, kept as
        // 13.359.
        r.GesUebers[i] = StrToDouble(FormatFixed(gesamt.wert(), 3, ','), ',');
        if (r.GesUebers[i] < 0) return fehlt(("eine gültige Übersetzung des " + std::to_string(i + 1) + ". Gangs").c_str());
        einGang = einGang || r.GesUebers[i] > 0;
    }
    if (!einGang) return fehlt("ein Gang mit einer Übersetzung");
    return r;
}

// Returns the first fault found. The curve is checked first because later tests read its first and
// last points.
std::optional<std::string> EingabeMangel(const Fahrleistungseingabe& e) {
    if (auto m = KurveMangel(e.Kurve)) return m;
    if (e.Getriebe.Umfang <= 0) return "Der Reifenumfang muss größer als 0 sein.";
    bool einGang = false;
    for (double g : e.Getriebe.GesUebers) einGang = einGang || g > 0;
    if (!einGang) return "Es gibt keinen Gang mit einer Übersetzung.";
    // At 100 % slip the wheel would turn without moving the bike forward.
    if (e.Getriebe.Schlupf >= 100) return "Der Schlupf muss unter 100 % liegen.";
    if (e.Getriebe.RoterBereich && *e.Getriebe.RoterBereich <= e.Kurve.Punkte.front().Drehzahl)
        return "Der rote Bereich beginnt unterhalb der Motorkurve.";
    const Fahrzeug& f = e.Fahrzeugdaten;
    // These values are always present and share one message; the optional ones below are tested
    // only when set and are named in theirs.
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
        // The upper end is whichever comes first, red zone or end of the curve. With a curve from
        // 3000 to 12000 and red from 11000, a start speed of 3000 passes and 11000 does not.
        const double bis = e.Getriebe.RoterBereich ? std::min(*e.Getriebe.RoterBereich, e.Kurve.Punkte.back().Drehzahl)
                                                   : e.Kurve.Punkte.back().Drehzahl;
        if (!std::isfinite(*f.Startdrehzahl) || *f.Startdrehzahl < von || *f.Startdrehzahl >= bis)
            return "Die Startdrehzahl muss von " + Drehzahl10(von) + " bis unter " + Drehzahl10(bis) +
                   " U/min reichen (Motorkurve und Drehzahlgrenze).";
    }
    return std::nullopt;
}

// Sprocket counts don't enter the model; a pair acts on it only through the overall ratios in
// Getriebe.
Fahrmodell ModellAus(const Fahrleistungseingabe& e) { return Fahrmodell(e.Kurve, e.Fahrzeugdaten, e.Getriebe); }

Fahrleistungsergebnis FahrleistungBerechnen(const Fahrleistungseingabe& e) {
    const Fahrmodell m = ModellAus(e);
    Fahrleistungsergebnis r;
    r.Gaenge = m.Gaenge();
    r.Schaltpunkte = m.Schaltpunkte();
    r.Hoechst = m.Hoechstgeschwindigkeit();
    r.Drehzahlgrenze = m.Drehzahlgrenze();

    // Targets go in as m/s and metres, speeds first and distances second; the times come back
    // under the same indexes. 100 km/h is about 27.8 m/s.
    const Fahrtergebnis stand = Fahren(m, 0, {{100 / KmhJeMs, 200 / KmhJeMs}, {400}});
    r.Zeit0bis100 = stand.TempoZeiten[0];
    r.Zeit0bis200 = stand.TempoZeiten[1];
    r.Zeit400m = stand.StreckenZeiten[0];
    // A ride of its own, because it begins at the entry speed instead of standstill.
    const Fahrtergebnis gerade = Fahren(m, e.Gerade.Einfahrt / KmhJeMs, {{}, {e.Gerade.Laenge}});
    r.GeradeZeit = gerade.StreckenZeiten[0];
    // Stays empty when the end of the straight is not reached; otherwise converted back from m/s
    // to km/h.
    if (gerade.StreckenTempi[0]) r.GeradeTempo = *gerade.StreckenTempi[0] * KmhJeMs;

    // Needs Hoechst and GeradeZeit already filled in; a time limit hit in either ride is reported.
    r.Grund = Grund(e, m, r, stand.Zeitgrenze || gerade.Zeitgrenze);
    Hinweisen(e, m, r);
    return r;
}

}  // namespace tarvolin
