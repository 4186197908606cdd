/*
 * Draws the thrust diagram of a riding model on a canvas, for the screen or for paper. A
 * Zugkraftlage fixes the box and the sizes, and ZugkraftdiagrammZeichnen derives a Skala from the
 * model's highest speed and thrust, through which all curves pass on their way to pixels. The
 * order of drawing matters, because later parts cover earlier ones: grid, gear lines, resistance,
 * envelope, shift points, then texts and legend. Pen and brush are state of the canvas, so each
 * part sets what it needs first.
 */
#include "core/fahrleistung/zugkraftdiagramm.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/canvas/gitter.h"
#include "core/canvas/koordinaten.h"
#include "core/numeric/konvertierung.h"

namespace tarvolin {

namespace {

constexpr Farbe WiderstandFarbe = farben::Blau;
constexpr Farbe HuellenFarbe = farben::Grau;

// Maps km/h and N to pixels of the box. It refers to the layout instead of copying it, so the
// layout must outlive it, and both maxima must be above 0 as they are divisors.
struct Skala {
    const Zugkraftlage& l;
    double vMax, fMax;  // km/h and N at the box's right and top edges

    int X(double kmh) const {
        return l.links + KoordinateGerundet(static_cast<long double>(kmh / vMax * (l.rechts - l.links)));
    }
    // Pixel rows count downwards, so thrust is subtracted from the bottom edge: 0 N lies on unten,
    // fMax on oben.
    int Y(double kraft) const {
        return l.unten - KoordinateGerundet(static_cast<long double>(kraft / fMax * (l.unten - l.oben)));
    }
};

// A polyline through (km/h, N) points, cut where it leaves the top of the box.
class Linie {
public:
    Linie(Canvas& c, const Skala& s) : c_(c), s_(s) {}
    void Punkt(double kmh, double kraft) {
        const int x = s_.X(kmh);
        // Larger values are held at the top edge, so a line never leaves the box upwards.
        const int y = s_.Y(std::min(kraft, s_.fMax));
        if (erster_) c_.MoveTo(x, y);
        else c_.LineTo(x, y);
        erster_ = false;
    }
    void Ende() {
        // the last point: a line leaves out its end point
        erster_ = true;
    }

private:
    Canvas& c_;
    const Skala& s_;
    bool erster_ = true;
};

void Gitter(Canvas& c, const Skala& s, double vSchritt, double fSchritt) {
    const Zugkraftlage& l = s.l;
    GitterZeichnen(
        c, l.gitter, {l.links, l.oben, l.rechts, l.unten}, s.vMax, vSchritt, [&s](double v) { return s.X(v); },
        s.fMax, fSchritt, [&s](double f) { return s.Y(f); });
    // The axes follow the grid so that they lie over its lines.
    c.StiftFarbe(farben::Schwarz);
    c.MoveTo(l.links, l.oben);
    c.LineTo(l.links, l.unten);
    c.LineTo(l.rechts + 1, l.unten);
}

void Skalen(Canvas& c, const Skala& s, double vSchritt, double fSchritt) {
    const Zugkraftlage& l = s.l;
    c.StiftFarbe(farben::Schwarz);
    // The small allowance keeps the last label when repeated adding of the step ends a trace above
    // vMax.
    for (double v = 0; v <= s.vMax + 1e-9; v += vSchritt) {
        const std::string t = IntToStr(std::llround(v));
        // Moves the label left by half its estimated width, so that it is centred under its grid
        // line: three characters of 22 give 33 pixels.
        c.TextOut(s.X(v) - static_cast<int>(t.size()) * l.zeichen / 2, l.unten + l.zeile / 4, t);
    }
    for (double f = 0; f <= s.fMax + 1e-9; f += fSchritt) {
        const std::string t = IntToStr(std::llround(f));
        c.TextOut(l.links - static_cast<int>(t.size() + 1) * l.zeichen, s.Y(f) - l.zeile / 2, t);
    }
    c.TextOut(l.rechts - 4 * l.zeichen, l.unten + l.zeile * 5 / 4, "km/h");
    c.TextOut(l.links - 5 * l.zeichen, l.oben - l.zeile * 3 / 2, "N");
    c.TextOut(l.links + 2 * l.zeichen, l.oben - l.zeile * 3 / 2, "Zugkraft");
}

}  // namespace

// The right margin of 120 pixels holds the legend. A window of 800 x 600 gives a box from 52 to
// 680 across and from 24 to 566 down.
Zugkraftlage ZugkraftBildschirm(int breite, int hoehe) {
    Zugkraftlage l;
    l.links = 52;
    l.oben = 24;
    l.rechts = breite - 120;
    l.unten = hoehe - 34;
    return l;
}

Zugkraftlage ZugkraftPapier(int oben) {
    Zugkraftlage l;
    l.links = 300;
    l.oben = oben;
    l.rechts = 1700;
    l.unten = oben + 1000;
    l.gitter = farben::Grau;
    l.zeile = 42;
    l.zeichen = 22;
    l.marke = 10;
    l.abtastung = 6;
    l.strich = 24;
    l.luecke = 16;
    return l;
}

void ZugkraftdiagrammZeichnen(Canvas& c, const Zugkraftlage& l, const Fahrmodell& m) {
    const std::size_t n = m.Gangzahl();
    // Needs at least one gear: n is unsigned, and n - 1 would wrap at 0.
    double vHoch = m.Grenztempo(n - 1) * KmhJeMs;
    for (std::size_t g = 0; g < n; ++g) vHoch = std::max(vHoch, m.Grenztempo(g) * KmhJeMs);
    double fHoch = 0;
    for (std::size_t g = 0; g < n; ++g)
        for (double f : m.Stuetzkraefte(g)) fHoch = std::max(fHoch, f);
    // Keeps the thrust scale above 0 even when no gear gives any thrust.
    fHoch = std::max(fHoch, 1.0);
    const double vSchritt = RunderSchritt(vHoch, 10);
    const double fSchritt = RunderSchritt(fHoch, 8);
    // Rounds the ends up to whole steps, so the box closes on a grid line: 187 km/h in steps of 20
    // ends at 200. The subtracted trace keeps an exact 200 from being rounded up to 220.
    const Skala s{l, std::ceil(vHoch / vSchritt - 1e-9) * vSchritt, std::ceil(fHoch / fSchritt - 1e-9) * fSchritt};

    Gitter(c, s, vSchritt, fSchritt);

    // each gear's thrust: straight between the curve's points; the first gear's clutch below
    for (std::size_t g = 0; g < n; ++g) {
        // The colour follows the gear's number, which counts from 1, and not its place in the
        // model; the legend uses the same rule.
        c.StiftFarbe(Gangfarben[m.Gaenge()[g] - 1]);
        Linie linie(c, s);
        const auto& v = m.Stuetztempi(g);
        const auto& f = m.Stuetzkraefte(g);
        // Carries the thrust of the first point level back to standstill.
        if (g == 0) linie.Punkt(0, f.front());
        for (std::size_t j = 0; j < v.size(); ++j) linie.Punkt(v[j] * KmhJeMs, f[j]);
        // a line leaves out its end point: one pixel further
        c.LineTo(s.X(v.back() * KmhJeMs) + 1, s.Y(std::min(f.back(), s.fMax)));
    }

    // resistance, sampled, up to where it leaves the box
    const int schritte = std::max(1, (l.rechts - l.links) / l.abtastung);
    c.StiftFarbe(WiderstandFarbe);
    {
        Linie linie(c, s);
        for (int i = 0; i <= schritte; ++i) {
            const double kmh = s.vMax * i / schritte;
            const double kraft = m.Widerstand(kmh / KmhJeMs);
            linie.Punkt(kmh, kraft);
            // Stops only after the point was drawn, so the line still reaches the top edge.
            if (kraft >= s.fMax) break;
        }
    }

    // the envelope: the most thrust of any gear, dashed over the gear lines
    c.StiftFarbe(HuellenFarbe);
    {
        // Dash and gap are turned from pixels into samples, at least one each. On paper 24 / 6
        // gives 4 drawn pieces and 16 / 6 gives 2 left out.
        const int stueck = std::max(1, l.strich / l.abtastung), pause = std::max(1, l.luecke / l.abtastung);
        int zaehler = 0;
        std::optional<std::pair<int, int>> vorher;
        for (int i = 0; i <= schritte; ++i) {
            const double kmh = s.vMax * i / schritte;
            double kraft = 0;
            for (std::size_t g = 0; g < n; ++g) kraft = std::max(kraft, m.Zugkraft(g, kmh / KmhJeMs));
            const std::pair<int, int> p{s.X(kmh), s.Y(std::min(kraft, s.fMax))};
            // The first sample has no predecessor to draw from. Where no gear gives thrust nothing
            // is drawn, or the dashes would run along the bottom axis.
            if (vorher && zaehler % (stueck + pause) < stueck && kraft > 0) {
                c.MoveTo(vorher->first, vorher->second);
                c.LineTo(p.first, p.second);
            }
            // Set during gaps as well, so the next dash starts at the sample just before it and
            // not at the end of the last dash.
            vorher = p;
            ++zaehler;
        }
    }

    // shift points: a yellow mark on the lower gear's line
    c.StiftFarbe(farben::Schwarz);
    c.PinselFarbe(farben::Gelb);
    c.PinselStil(Pinselstil::Voll);
    // Each shift point belongs to a gear and the next one, so n gears have n - 1 of them.
    for (std::size_t g = 0; g + 1 < n; ++g) {
        const Schaltpunkt& p = m.Schaltpunkte()[g];
        const int x = s.X(p.Tempo * KmhJeMs);
        const int y = s.Y(std::min(m.Zugkraft(g, p.Tempo), s.fMax));
        // The right and bottom bounds are one pixel further, which keeps the mark centred on x, y.
        c.Ellipse(x - l.marke, y - l.marke, x + l.marke + 1, y + l.marke + 1);
    }

    // texts without a background of their own
    c.PinselStil(Pinselstil::Kreuzschraffur);
    Skalen(c, s, vSchritt, fSchritt);

    // legend right of the box
    const int lx = l.rechts + 2 * l.zeichen;
    int ly = l.oben;
    // Draws one sample line with its text and moves ly down by a line and a quarter, on paper 42 +
    // 10 = 52 pixels, so the order of calls is the order in the legend.
    const auto eintrag = [&](Farbe f, const std::string& text) {
        c.StiftFarbe(f);
        c.MoveTo(lx, ly + l.zeile / 2);
        c.LineTo(lx + 3 * l.zeichen, ly + l.zeile / 2);
        c.StiftFarbe(farben::Schwarz);
        c.TextOut(lx + 4 * l.zeichen, ly, text);
        ly += l.zeile + l.zeile / 4;
    };
    for (std::size_t g = 0; g < n; ++g)
        eintrag(Gangfarben[m.Gaenge()[g] - 1], std::to_string(m.Gaenge()[g]) + ". Gang");
    eintrag(WiderstandFarbe, "Widerstand");
    eintrag(HuellenFarbe, "Hüllkurve");
    c.PinselFarbe(farben::Gelb);
    c.PinselStil(Pinselstil::Voll);
    // Centred on the middle of the three-character sample lines above, with the same size as the
    // marks in the diagram.
    c.Ellipse(lx + 3 * l.zeichen / 2 - l.marke, ly + l.zeile / 2 - l.marke, lx + 3 * l.zeichen / 2 + l.marke + 1,
              ly + l.zeile / 2 + l.marke + 1);
    // The filled brush was for the mark only; the last text needs the style the other texts had.
    c.PinselStil(Pinselstil::Kreuzschraffur);
    c.TextOut(lx + 4 * l.zeichen, ly, "Schaltpunkt");
}

}  // namespace tarvolin
