/*
 * Draws the lap as a chart over the distance and as a track map, on screen or paper. The layout
 * functions only fix the box, text sizes and mark size in device units; both drawing functions
 * take such a layout and work the same for either device. The chart first finds the axis ends from
 * the modelled and recorded values, then draws grid, engine speed, recorded speed and modelled
 * speed in that order, so the model's line lies on top, and last the scales and legend.
 */
#include "core/strecke/streckendiagramm.h"

#include <algorithm>
#include <cmath>

#include "core/canvas/gitter.h"
#include "core/canvas/koordinaten.h"
#include "core/fahrleistung/fahrmodell.h"
#include "core/numeric/achsenschritt.h"
#include "core/numeric/konvertierung.h"

namespace tarvolin {

namespace {

constexpr Farbe ModellFarbe = farben::Schwarz;
constexpr Farbe AufzeichnungFarbe = farben::Grau;
constexpr Farbe KartenFarbe = farben::Blau;

int Gerundet(double w) { return KoordinateGerundet(static_cast<long double>(w)); }

struct Skala {
    const Streckenlage& l;
    double weg, tempo, drehzahl;  // m, km/h and U/min at the box's right and top edges

    int X(double m) const { return l.links + Gerundet(m / weg * (l.rechts - l.links)); }
    // Device y grows downwards, so values are taken off the bottom edge; one above the axis end is
    // drawn on the top edge instead of outside the box.
    int YTempo(double kmh) const { return l.unten - Gerundet(std::min(kmh, tempo) / tempo * (l.unten - l.oben)); }
    int YDrehzahl(double n) const { return l.unten - Gerundet(std::min(n, drehzahl) / drehzahl * (l.unten - l.oben)); }
};

// Rounds an axis end up to whole steps, at least one: 187 with a step of 25 gives ceil(7.48) = 8
// steps, so 200. The 1e-9 keeps a value that is already a multiple from gaining a step through
// rounding noise.
double Oben(double wert, double schritt) { return std::max(1.0, std::ceil(wert / schritt - 1e-9)) * schritt; }

int Breite(const std::string& text, int zeichen) {
    int n = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so the three
    // bytes of "…" count as one.
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n * zeichen;
}

}  // namespace

Streckenlage StreckendiagrammBildschirm(int breite, int hoehe) {
    Streckenlage l;
    l.links = 44;
    l.oben = 40;
    l.rechts = breite - 52;
    l.unten = hoehe - 34;
    return l;
}

// The margins hold the texts around the box: with oben 1150 and hoehe 850 the box runs from 1270
// to 1920, the legend starts two text lines above it at 1186, and the distance numbers and the "m"
// go below.
Streckenlage StreckendiagrammPapier(int oben, int hoehe) {
    Streckenlage l;
    l.links = 300;
    l.oben = oben + 120;
    l.rechts = 1700;
    l.unten = oben + hoehe - 80;
    l.gitter = farben::Grau;
    l.zeile = 42;
    l.zeichen = 22;
    l.marke = 10;
    return l;
}

Streckenlage StreckenkarteBildschirm(int breite, int hoehe) {
    Streckenlage l;
    l.links = 18;
    l.oben = 18;
    l.rechts = breite - 19;
    l.unten = hoehe - 19;
    return l;
}

Streckenlage StreckenkartePapier(int links, int oben, int groesse) {
    Streckenlage l;
    l.links = links + 50;
    l.oben = oben + 50;
    l.rechts = links + groesse - 50;
    l.unten = oben + groesse - 50;
    l.zeile = 42;
    l.zeichen = 22;
    l.marke = 10;
    return l;
}

std::vector<Tempopunkt> AufgezeichnetesTempo(const Runde& runde, const Streckenlinie& linie) {
    const auto& p = runde.Punkte;
    if (p.size() < 2 || std::none_of(p.begin(), p.end(), [](const Rundenpunkt& q) { return q.Tempo.has_value(); }))
        return {};
    // Points without a speed are projected too, so that weg and p match index by index; if the
    // projection returns another number of positions, nothing is drawn as recorded.
    const std::vector<double> weg = PunkteAufLinie(AufEbene(p), linie);
    if (weg.size() != p.size()) return {};
    std::vector<Tempopunkt> ergebnis;
    for (std::size_t i = 0; i < p.size(); ++i)
        if (p[i].Tempo) ergebnis.push_back({weg[i], *p[i].Tempo});
    return ergebnis;
}

void StreckendiagrammZeichnen(Canvas& c, const Streckenlage& l, const Rundenergebnis& r,
                              const std::vector<Tempopunkt>& aufgezeichnet) {
    const std::size_t n = r.Tempo.size();
    if (n < 2 || l.rechts <= l.links || l.unten <= l.oben) return;
    double vHoch = 0, nHoch = 0;
    for (double v : r.Tempo) vHoch = std::max(vHoch, v * KmhJeMs);
    for (const Tempopunkt& p : aufgezeichnet) vHoch = std::max(vHoch, p.Tempo * KmhJeMs);
    for (double d : r.Drehzahl) nHoch = std::max(nHoch, d);
    // At least n - 1 metres, so the axis stays positive and has room for points one metre apart.
    const double laenge = std::max(r.Laenge, static_cast<double>(n - 1));
    const double wSchritt = RunderSchritt(laenge, 10);
    const double vSchritt = RunderSchritt(vHoch, 8);
    const double nSchritt = RunderSchritt(nHoch, 8);
    const Skala s{l, laenge, Oben(vHoch, vSchritt), Oben(nHoch, nSchritt)};

    // grid on the distance and speed steps
    GitterZeichnen(
        c, l.gitter, {l.links, l.oben, l.rechts, l.unten}, s.weg, wSchritt, [&s](double w) { return s.X(w); },
        s.tempo, vSchritt, [&s](double v) { return s.YTempo(v); });
    c.StiftFarbe(farben::Schwarz);
    c.MoveTo(l.links, l.oben);
    c.LineTo(l.links, l.unten);
    c.LineTo(l.rechts, l.unten);
    c.LineTo(l.rechts, l.oben - 1);

    // one sample per device column, the slowest point of the column for the speeds
    const int spalten = l.rechts - l.links;
    const auto index = [&](int spalte) {
        // Turns a column into a distance and that into a point index, one point per metre: column
        // 700 of 1400 on a 2800 m axis gives point 1400. The upper bound holds the last column
        // inside the list.
        return std::min(n - 1, static_cast<std::size_t>(std::llround(s.weg * spalte / spalten)));
    };

    // engine speed in the colour of the gear; a gear change breaks the line and gets a mark on top
    int gangVorher = 0;
    // Starts far enough left of the box that the first gear number is not held back by the spacing
    // check.
    int letzteZahl = l.links - 10 * l.zeichen;
    for (int x = 0; x <= spalten; ++x) {
        const std::size_t i = index(x);
        const int gang = r.Gang.size() > i ? r.Gang[i] : 0;
        const int y = s.YDrehzahl(r.Drehzahl.size() > i ? r.Drehzahl[i] : 0);
        // There are colours for gears 1 to 6 only. Any other value leaves a gap, and the line
        // resumes after it without a gear change mark.
        if (gang < 1 || gang > 6) {
            gangVorher = 0;
            continue;
        }
        c.StiftFarbe(Gangfarben[gang - 1]);
        if (gang != gangVorher) {
            if (gangVorher != 0) {
                c.MoveTo(l.links + x, l.oben);
                c.LineTo(l.links + x, l.oben + 2 * l.marke + 1);
                // The mark is drawn at every change, the number only where it keeps two character
                // widths from the last one written.
                if (l.links + x - letzteZahl >= 2 * l.zeichen) {
                    c.PinselStil(Pinselstil::Kreuzschraffur);
                    c.TextOut(l.links + x - l.zeichen / 2, l.oben - l.zeile - 1, std::to_string(gang));
                    letzteZahl = l.links + x;
                }
            }
            c.MoveTo(l.links + x, y);
        }
        c.LineTo(l.links + x, y);
        // The extra column makes a run of a single column visible, since its first LineTo ends
        // where it began. Moving back lets the next segment start from this sample.
        c.LineTo(l.links + x + 1, y);
        c.MoveTo(l.links + x, y);
        gangVorher = gang;
    }

    // recorded speed, joined in its order
    c.StiftFarbe(AufzeichnungFarbe);
    bool erster = true;
    for (const Tempopunkt& p : aufgezeichnet) {
        const int x = s.X(std::clamp(p.Weg, 0.0, s.weg)), y = s.YTempo(p.Tempo * KmhJeMs);
        if (erster) c.MoveTo(x, y);
        else c.LineTo(x, y);
        erster = false;
    }

    // the model's speed
    c.StiftFarbe(ModellFarbe);
    for (int x = 0; x <= spalten; ++x) {
        const int y = s.YTempo(r.Tempo[index(x)] * KmhJeMs);
        if (x == 0) c.MoveTo(l.links, y);
        else c.LineTo(l.links + x, y);
    }

    // scales: distance below, speed left, engine speed right
    c.PinselStil(Pinselstil::Kreuzschraffur);
    c.StiftFarbe(farben::Schwarz);
    // The small allowance keeps the last label when the summed steps end a hair above the axis
    // end. The speed and engine speed axes end on a whole step and get a label at the top; the
    // distance axis ends at the lap length, so its last label may stand before the right edge.
    for (double w = 0; w <= s.weg + 1e-9; w += wSchritt) {
        const std::string t = IntToStr(std::llround(w));
        c.TextOut(s.X(w) - Breite(t, l.zeichen) / 2, l.unten + l.zeile / 4, t);
    }
    c.TextOut(l.rechts - Breite("m", l.zeichen), l.unten + l.zeile * 5 / 4, "m");
    for (double v = 0; v <= s.tempo + 1e-9; v += vSchritt) {
        const std::string t = IntToStr(std::llround(v));
        c.TextOut(l.links - Breite(t, l.zeichen) - l.zeichen / 2, s.YTempo(v) - l.zeile / 2, t);
    }
    c.TextOut(l.links - 6 * l.zeichen, l.oben - l.zeile * 2, "km/h");
    for (double d = 0; d <= s.drehzahl + 1e-9; d += nSchritt) {
        const int y = s.YDrehzahl(d);
        c.MoveTo(l.rechts, y);
        c.LineTo(l.rechts + l.marke + 1, y);
        const std::string t = IntToStr(std::llround(d));
        c.TextOut(l.rechts + l.marke + 2, y - l.zeile / 2, t);
    }
    // above the right scale's numbers, clear of the legend
    c.TextOut(l.rechts + l.marke + 2, l.oben - l.zeile * 2, "U/min");

    // legend above the box
    int lx = l.links + 2 * l.zeichen;
    const int ly = l.oben - l.zeile * 2;
    const auto eintrag = [&](Farbe f, const std::string& text) {
        c.StiftFarbe(f);
        c.MoveTo(lx, ly + l.zeile / 2);
        c.LineTo(lx + 3 * l.zeichen, ly + l.zeile / 2);
        c.StiftFarbe(farben::Schwarz);
        c.TextOut(lx + 4 * l.zeichen, ly, text);
        // the width is an estimate for a proportional font: room to spare before the next entry
        lx += 4 * l.zeichen + Breite(text, l.zeichen) * 11 / 10 + 2 * l.zeichen;
    };
    eintrag(ModellFarbe, "Tempo Modell");
    if (!aufgezeichnet.empty()) eintrag(AufzeichnungFarbe, "aufgezeichnet");
    eintrag(Gangfarben[3], "Drehzahl, Farbe = Gang");
}

void StreckenkarteZeichnen(Canvas& c, const Streckenlage& l, const Streckenlinie& linie, const Rundenergebnis& r) {
    const auto& p = linie.Punkte;
    if (p.size() < 2 || l.rechts <= l.links || l.unten <= l.oben) return;
    double ostMin = p[0].Ost, ostMax = p[0].Ost, nordMin = p[0].Nord, nordMax = p[0].Nord;
    for (const Ebenenpunkt& q : p) {
        ostMin = std::min(ostMin, q.Ost), ostMax = std::max(ostMax, q.Ost);
        nordMin = std::min(nordMin, q.Nord), nordMax = std::max(nordMax, q.Nord);
    }
    const double breite = l.rechts - l.links, hoehe = l.unten - l.oben;
    // One scale for both directions keeps the track's shape, and the smaller one fits both: 800 m
    // by 400 m in a box of 660 by 660 gives min(0.825, 1.65) = 0.825, so the track is 330 high and
    // centred. The floor of 1 m prevents a division by zero on a line without extent in one
    // direction.
    const double massstab = std::min(breite / std::max(ostMax - ostMin, 1.0), hoehe / std::max(nordMax - nordMin, 1.0));
    const double mitteOst = (ostMin + ostMax) / 2, mitteNord = (nordMin + nordMax) / 2;
    const auto X = [&](const Ebenenpunkt& q) { return l.links + Gerundet(breite / 2 + (q.Ost - mitteOst) * massstab); };
    // north up
    const auto Y = [&](const Ebenenpunkt& q) { return l.oben + Gerundet(hoehe / 2 - (q.Nord - mitteNord) * massstab); };

    c.StiftFarbe(KartenFarbe);
    c.MoveTo(X(p[0]), Y(p[0]));
    for (std::size_t i = 1; i < p.size(); ++i) c.LineTo(X(p[i]), Y(p[i]));
    c.LineTo(X(p[0]), Y(p[0]));

    // start: a filled square
    c.StiftFarbe(farben::Schwarz);
    c.PinselFarbe(farben::Schwarz);
    c.PinselStil(Pinselstil::Voll);
    c.Rectangle(X(p[0]) - l.marke, Y(p[0]) - l.marke, X(p[0]) + l.marke + 1, Y(p[0]) + l.marke + 1);

    // corners: a dot at the slowest point and the number outside the line, away from its middle
    c.PinselFarbe(farben::Rot);
    for (const Kurvenstelle& k : r.Kurven) {
        // The position in metres serves as the point index. Rounding can reach the number of
        // points, and the modulo wraps that to the start: with 2000 points, 1999.6 becomes 2000
        // and then 0.
        const std::size_t i = static_cast<std::size_t>(std::llround(std::max(0.0, k.Scheitel))) % p.size();
        const int x = X(p[i]), y = Y(p[i]);
        c.PinselStil(Pinselstil::Voll);
        c.Ellipse(x - l.marke, y - l.marke, x + l.marke + 1, y + l.marke + 1);
        // Direction from the middle of the box to the dot, scaled to length 1: a dot 300 right of
        // and 400 below the middle gives (0.6, 0.8), which with a line height of 42 moves the
        // number 25 right and 34 down. A dot exactly in the middle keeps its number on top of it.
        double dx = x - (l.links + breite / 2), dy = y - (l.oben + hoehe / 2);
        const double betrag = std::hypot(dx, dy);
        if (betrag > 0) dx /= betrag, dy /= betrag;
        const std::string t = std::to_string(k.Nummer);
        const int tx = x + Gerundet(dx * l.zeile) - Breite(t, l.zeichen) / 2;
        const int ty = y + Gerundet(dy * l.zeile) - l.zeile / 2;
        c.PinselStil(Pinselstil::Kreuzschraffur);
        c.TextOut(tx, ty, t);
    }
    c.PinselStil(Pinselstil::Kreuzschraffur);
}

}  // namespace tarvolin
