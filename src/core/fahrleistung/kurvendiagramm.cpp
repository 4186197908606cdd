/*
 * Draws a chart with one engine speed axis and two value axes that share their grid lines.
 * MotorkurveBildschirm sets the plot box; MotorkurveZeichnen finds the peak values, builds an
 * Achse for each scale from them and sends the values through these axes to get pixels. Grid and
 * frame come first, then both curves, labels and legend. The points must be sorted by engine
 * speed, because the first and last one bound the sampled range.
 */
#include "core/fahrleistung/kurvendiagramm.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/canvas/gitter.h"
#include "core/canvas/koordinaten.h"
#include "core/fahrleistung/kurvendatei.h"
#include "core/numeric/achsenschritt.h"
#include "core/numeric/konvertierung.h"

namespace tarvolin {

namespace {

constexpr Farbe MomentFarbe = farben::Rot;
constexpr Farbe LeistungFarbe = farben::Blau;

// A scale from 0 to its top in round steps, turned into pixels between two edges.
struct Achse {
    double hoch, schritt;
    int von, bis;  // pixel of 0 and of the top

    Achse(double hoechstwert, int striche, int von_, int bis_) : von(von_), bis(bis_) {
        schritt = RunderSchritt(std::max(hoechstwert, 1.0), striche);
        // The 1e-9 keeps a peak that sits on a step from gaining another one through rounding: 120
        // with a step of 20 ends at 120, not 140.
        hoch = std::ceil(std::max(hoechstwert, 1.0) / schritt - 1e-9) * schritt;
    }
    int operator()(double wert) const {
        // Values above the top are held at the edge. On the upright axes bis is smaller than von,
        // so the difference is negative and larger values move up.
        return von + KoordinateGerundet(static_cast<long double>(std::min(wert, hoch) / hoch * (bis - von)));
    }
};

}  // namespace

// The margins use up 124 pixels of width and 58 of height; an area no larger than that in either
// direction gives an empty box, for which MotorkurveZeichnen returns at once.
Zugkraftlage MotorkurveBildschirm(int breite, int hoehe) {
    Zugkraftlage l;
    l.links = 40;
    l.oben = 24;
    l.rechts = breite - 84;
    l.unten = hoehe - 34;
    return l;
}

void MotorkurveZeichnen(Canvas& c, const Zugkraftlage& l, const std::vector<Kurvenpunkt>& punkte) {
    if (punkte.size() < 2 || l.rechts <= l.links || l.unten <= l.oben) return;
    double nHoch = 0, mHoch = 0, pHoch = 0;
    for (const Kurvenpunkt& p : punkte) {
        nHoch = std::max(nHoch, p.Drehzahl);
        mHoch = std::max(mHoch, p.Moment);
    }
    Motorkurve kurve;
    kurve.Punkte = punkte;
    const int schritte = std::max(1, (l.rechts - l.links) / l.abtastung);
    const double nVon = punkte.front().Drehzahl, nBis = punkte.back().Drehzahl;
    // Power can peak between two points: from 100 Nm at 5000 U/min to 40 Nm at 10000 it is highest
    // near 6667 (80 Nm, about 55.9 kW), while the ends give 52.4 and 41.9 kW.
    const auto drehzahl = [&](int i) { return nVon + (nBis - nVon) * i / schritte; };
    for (int i = 0; i <= schritte; ++i)
        pHoch = std::max(pHoch, LeistungKw(kurve.Moment(drehzahl(i)).value_or(0), drehzahl(i)));
    // A peak right at a point can fall between two samples, so the points count as well.
    for (const Kurvenpunkt& p : punkte) pHoch = std::max(pHoch, LeistungKw(p.Moment, p.Drehzahl));

    const Achse x(nHoch, 8, l.links, l.rechts);
    const Achse m(mHoch, 6, l.unten, l.oben);
    // the power scale has as many steps as the torque scale, so both share the grid lines
    const double striche = std::round(m.hoch / m.schritt);
    const double pSchritt =
        std::max(1.0, RunderSchritt(std::max(pHoch, 1.0) / striche, 1, {1.0, 1.2, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0}));
    const Achse p = [&] {
        Achse a(pHoch, 6, l.unten, l.oben);
        // Step and top are replaced together: with 6 torque steps and a power step of 15 kW the
        // scale ends at 90 kW, and each power label meets a grid line.
        a.schritt = pSchritt;
        a.hoch = pSchritt * striche;
        return a;
    }();

    GitterZeichnen(c, l.gitter, {l.links, l.oben, l.rechts, l.unten}, x.hoch, x.schritt, x, m.hoch, m.schritt, m);
    c.StiftFarbe(farben::Schwarz);
    c.MoveTo(l.links, l.oben);
    c.LineTo(l.links, l.unten);
    c.LineTo(l.rechts, l.unten);
    c.LineTo(l.rechts, l.oben - 1);

    c.StiftFarbe(MomentFarbe);
    c.MoveTo(x(punkte.front().Drehzahl), m(punkte.front().Moment));
    for (const Kurvenpunkt& q : punkte) c.LineTo(x(q.Drehzahl), m(q.Moment));
    c.LineTo(x(punkte.back().Drehzahl) + 1, m(punkte.back().Moment));

    c.StiftFarbe(LeistungFarbe);
    for (int i = 0; i <= schritte; ++i) {
        const double n = drehzahl(i);
        const int y = p(LeistungKw(kurve.Moment(n).value_or(0), n));
        if (i == 0) c.MoveTo(x(n), y);
        else c.LineTo(x(n), y);
    }

    c.StiftFarbe(farben::Schwarz);
    // The tolerance keeps the last label when the summed steps end a hair above the top.
    for (double n = 0; n <= x.hoch + 1e-9; n += x.schritt) {
        const std::string t = IntToStr(std::llround(n));
        c.TextOut(x(n) - static_cast<int>(t.size()) * l.zeichen / 2, l.unten + l.zeile / 4, t);
    }
    for (int i = 0; i <= static_cast<int>(striche); ++i) {
        const int y = m(i * m.schritt) - l.zeile / 2;
        const std::string nm = IntToStr(std::llround(i * m.schritt));
        c.TextOut(l.links - static_cast<int>(nm.size() + 1) * l.zeichen, y, nm);
        const double kw = i * p.schritt;
        c.TextOut(l.rechts + l.zeichen / 2, y, IntToStr(std::llround(kw)));
        // PS has no round steps of its own; it is converted from the kW of the same grid line, so
        // 90 kW is labelled 122.
        c.TextOut(l.rechts + 7 * l.zeichen, y, IntToStr(std::llround(kw / KwJePs)));
    }
    c.TextOut(l.rechts - 5 * l.zeichen, l.unten + l.zeile * 5 / 4, "U/min");
    c.TextOut(l.links - 4 * l.zeichen, l.oben - l.zeile * 3 / 2, "Nm");
    c.TextOut(l.rechts + l.zeichen / 2, l.oben - l.zeile * 3 / 2, "kW");
    c.TextOut(l.rechts + 7 * l.zeichen, l.oben - l.zeile * 3 / 2, "PS");
    // legend above the box
    const auto eintrag = [&](int lx, Farbe f, const char* text) {
        c.StiftFarbe(f);
        c.MoveTo(lx, l.oben - l.zeile);
        c.LineTo(lx + 3 * l.zeichen, l.oben - l.zeile);
        c.StiftFarbe(farben::Schwarz);
        c.TextOut(lx + 4 * l.zeichen, l.oben - l.zeile * 3 / 2, text);
    };
    eintrag(l.links + 2 * l.zeichen, MomentFarbe, "Drehmoment");
    // The first entry's text starts 6 characters in and takes 10, so starting at 20 leaves a gap
    // of four.
    eintrag(l.links + 20 * l.zeichen, LeistungFarbe, "Leistung");
}

}  // namespace tarvolin
