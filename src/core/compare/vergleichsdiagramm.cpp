/*
 * Draws the overlay chart of two set-ups, road speed over engine speed, from a layout that holds
 * the positions, scales and line styles. A layout comes from BildschirmLage or PapierLage and may
 * pass through AufSeitenSkaliert before VergleichsdiagrammZeichnen uses it. The drawing goes from
 * back to front: grid, red zones, shift marks, gear lines, then texts. X and Y turn engine and
 * road speeds into positions, while LinieImRahmen cuts the gear lines and marks at the box.
 */
#include "core/compare/vergleichsdiagramm.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "core/canvas/koordinaten.h"
#include "core/numeric/achsenschritt.h"
#include "core/numeric/konvertierung.h"

namespace tarvolin {

namespace {

// On paper, at 10 rpm a dot and a left edge of 300, 11000 rpm lands at 1400.
int X(const Diagrammlage& l, long double upm) { return l.rahmen.links + KoordinateGerundet(upm / l.upmProPunkt); }
// Positions grow downwards, so speed is subtracted from the bottom edge. With the bottom at 2700
// and 4 dots per km/h, 100 km/h lies at 2300.
int Y(const Diagrammlage& l, long double kmh) {
    return KoordinateGerundet(static_cast<long double>(l.rahmen.unten) - kmh * l.punkteProKmh);
}

void Gitter(Canvas& c, const Diagrammlage& l) {
    const Rahmen& r = l.rahmen;
    c.StiftFarbe(l.gitter);
    for (int k = 0;; ++k) {
        // Multiplied afresh from k instead of adding up a rounded step, so a fractional spacing
        // does not drift across the box. The loop ends at the right edge, which needs a positive
        // gitterX; the horizontal lines below need the same of gitterY.
        const int x = r.links + KoordinateGerundet(k * l.gitterX);
        if (x > r.rechts) break;
        c.MoveTo(x, r.oben);
        // One further than the edge, because a line leaves out its end point.
        c.LineTo(x, r.unten + 1);
    }
    for (int k = 0;; ++k) {
        const int y = r.oben + KoordinateGerundet(k * l.gitterY);
        if (y > r.unten) break;
        c.MoveTo(r.links, y);
        c.LineTo(r.rechts + 1, y);
    }
}

// The red zone from its engine speed to the box's right edge; its left edge, or nothing when it
// begins right of the box.
std::optional<int> RoterBereichZeichnen(Canvas& c, const Diagrammlage& l, std::int32_t drehzahl, Farbe stift) {
    const Rahmen& r = l.rahmen;
    // A zone that starts left of the box is cut to its left edge, and that cut position is also
    // what the caller gets back for the dashed edge.
    const int x = std::max(X(l, drehzahl), r.links);
    if (x > r.rechts) return std::nullopt;
    c.StiftFarbe(stift);
    c.PinselFarbe(farben::Rot);
    c.PinselStil(Pinselstil::Kreuzschraffur);
    c.Rectangle(x, r.oben, r.rechts + 1, r.unten + 1);
    return x;
}

void GangLinien(Canvas& c, const Diagrammlage& l, const SeitenWerte& s, const std::array<bool, 6>& sichtbar,
                bool gestrichelt) {
    const Rahmen& r = l.rahmen;
    for (std::size_t i = 0; i < 6; ++i) {
        if (!sichtbar[i] || !s.VDiagramm[i]) continue;
        c.StiftFarbe(Gangfarben[i]);
        // Speed is proportional to engine speed, so the point at the line's end and the zero
        // corner define the line. The end may lie above the box; LinieImRahmen cuts it there.
        const int yEnde = Y(l, static_cast<long double>(*s.VDiagramm[i]));
        // Thicker lines on paper: strokes beside the first, shifted up and down by 2 dots each.
        for (int k = 0; k < std::max(l.staerke, 1); ++k) {
            // For k = 0, 1, 2 the shift is 0, -2, +2, so a thickness of 3 stays centred on the
            // true line.
            const int d = (k % 2 == 0 ? 1 : -1) * 2 * ((k + 1) / 2);
            LinieImRahmen(c, r, r.links, r.unten + d, l.xLinienende, yEnde + d, gestrichelt ? l.strich : 0, l.luecke);
        }
    }
}

// Where each drawn line of a side ends inside the box, by gear; none above the top edge.
std::array<std::optional<int>, 6> Linienenden(const Diagrammlage& l, const SeitenWerte& s,
                                               const std::array<bool, 6>& sichtbar) {
    std::array<std::optional<int>, 6> enden{};
    if (!s.gueltig) return enden;
    for (std::size_t i = 0; i < 6; ++i) {
        if (!sichtbar[i] || !s.VDiagramm[i]) continue;
        const int y = Y(l, static_cast<long double>(*s.VDiagramm[i]));
        // A line cut off at the top has no end to put a number at, so its gear stays empty here.
        if (y >= l.rahmen.oben && l.xLinienende <= l.rahmen.rechts + 1) enden[i] = y;
    }
    return enden;
}

void Gangnummern(Canvas& c, const Diagrammlage& l, const VergleichsErgebnis& e) {
    for (const Gangnummer& n : GangnummernSetzen(l, e))
        c.TextOut(l.xLinienende + l.gangnummerVersatz.x, n.y + l.gangnummerVersatz.y, IntToStr(n.gang));
}

void Schaltmarke(Canvas& c, const Diagrammlage& l, std::int32_t drehzahl, bool gestrichelt) {
    const Rahmen& r = l.rahmen;
    const int x = X(l, drehzahl);
    // A shift mark of zero or less counts as none.
    if (drehzahl <= 0 || x > r.rechts) return;
    c.StiftFarbe(Schaltmarkenfarbe);
    LinieImRahmen(c, r, x, r.oben, x, r.unten + 1, gestrichelt ? l.strich : 0, l.luecke);
}

void Skalen(Canvas& c, const Diagrammlage& l) {
    for (int kmh = l.kmhOben; kmh >= 0; kmh -= l.kmhSchritt) c.TextOut(l.kmhSpalte, Y(l, kmh) - l.kmhVersatz, IntToStr(kmh));
    // Labels 0 to 16 in thousands of rpm; on paper the last one belongs to 16000 rpm, at 300 +
    // 1600 = 1900, the right edge.
    for (int k = 0; k <= 16; ++k)
        c.TextOut(X(l, 1000.0L * k) + l.upmVersatz.x, l.rahmen.unten + l.upmVersatz.y, IntToStr(k));
    c.TextOut(l.kmhTitel.x, l.kmhTitel.y, "km/h");
    c.TextOut(l.upmTitel.x, l.upmTitel.y, "Drehzahl x 1000");
}

void Legende(Canvas& c, const Diagrammlage& l, const VergleichsErgebnis& e) {
    // Row n of the legend: below the titles, or in the second column.
    const auto ort = [&](int nummer) {
        // With a second column, rows 0 and 1 hold the two titles on the left, and row 2 starts
        // again at the top on the right.
        if (l.legendenSpalte > 0 && nummer >= 2) return Punkt{l.legende.x + l.legendenSpalte, l.legende.y + (nummer - 2) * l.legendenZeile};
        return Punkt{l.legende.x, l.legende.y + nummer * l.legendenZeile};
    };
    const auto zeile = [&](int nummer, const std::string& text, bool gestrichelt, Farbe farbe) {
        const Punkt p = ort(nummer);
        const int y = p.y;
        const int mitte = y + l.musterMitte;
        // A box of zero height still lets the horizontal sample through, since its edges count as
        // inside. It cuts off the extra dot that the call below adds at the end.
        const Rahmen muster{p.x, mitte, p.x + l.musterLaenge, mitte};
        c.StiftFarbe(farbe);
        LinieImRahmen(c, muster, muster.links, mitte, muster.rechts + 1, mitte, gestrichelt ? l.strich : 0,
                      l.luecke);
        c.TextOut(muster.rechts + l.textAbstand, y, text);
    };
    zeile(0, "A: " + e.A.Name, false, farben::Schwarz);
    if (e.B) zeile(1, "B: " + e.B->Name, true, farben::Schwarz);
    // Without B the explanation moves up to row 1, except in the two-column layout, where it has
    // to be row 2 to reach the second column.
    int nummer = e.B || l.legendenSpalte > 0 ? 2 : 1;
    const Punkt erklaerung = ort(nummer++);
    c.TextOut(erklaerung.x, erklaerung.y,
              e.B ? "Farbe und Zahl am Linienende: Gang; durchgezogen A, gestrichelt B"
                  : "Farbe und Zahl am Linienende: Gang");
    const bool marken = (e.A.gueltig && e.A.Schaltpunkt > 0) || (e.B && e.B->gueltig && e.B->Schaltpunkt > 0);
    if (marken) zeile(nummer, "Schaltmarke", false, Schaltmarkenfarbe);
}

}  // namespace

// The box spans 570 pixels up to 15960 rpm, which comes to 28 rpm a pixel.
Diagrammlage BildschirmLage(int links, int oben) {
    Diagrammlage l;
    l.rahmen = {links, oben, links + 570, oben + 350};
    l.xLinienende = links + 570;  // 15960 rpm, where the main chart's lines end
    l.kmhSpalte = links - 30;
    l.kmhTitel = {links - 30, oben - 22};
    l.upmTitel = {links + 440, oben + 370};
    l.legende = {links + 6, oben + 4};
    return l;
}

Diagrammlage PapierLage(int oben, int hoehe) {
    Diagrammlage l;
    // 1600 dots wide, which at 10 rpm a dot covers 0 to 16000 rpm.
    l.rahmen = {300, oben, 1900, oben + hoehe};
    l.upmProPunkt = 10;
    l.punkteProKmh = 4;
    l.xLinienende = 1900;  // as on the gear print-out: the 15960-rpm speed at the grid's right edge
    l.gitter = farben::Grau;
    l.rand = farben::Grau;
    l.gitterX = 50;
    l.gitterY = 50;
    l.strich = 30;
    l.luecke = 20;
    l.kmhSchritt = 25;
    l.kmhSpalte = 225;
    l.kmhVersatz = 20;
    l.upmVersatz = {-8, 20};
    l.kmhTitel = {225, oben - 70};
    l.upmTitel = {1992, oben + hoehe + 20};
    l.legende = {300, oben + hoehe + 100};
    l.legendenZeile = 50;
    l.musterLaenge = 120;
    l.musterMitte = 17;
    l.textAbstand = 30;
    l.kmhStufen = 14;
    l.legendenSpalte = 1000;
    l.gangnummerVersatz = {15, -17};
    l.gangnummerAbstand = 40;
    return l;
}

// Fits the speed scale to the fastest gear line that will be drawn; hidden gears and failed sides
// do not count. The box itself is left alone, so it must have its final height beforehand.
Diagrammlage AufSeitenSkaliert(Diagrammlage l, const VergleichsErgebnis& e) {
    std::int64_t hoechste = 0;
    for (const SeitenWerte* s : {&e.A, e.B ? &*e.B : nullptr}) {
        if (!s || !s->gueltig) continue;
        for (std::size_t i = 0; i < 6; ++i)
            if (e.GangSichtbar[i] && s->VDiagramm[i]) hoechste = std::max(hoechste, *s->VDiagramm[i]);
    }
    // With nothing to draw the layout keeps its given scale, which also avoids a scale that ends
    // at zero.
    if (hoechste <= 0) return l;
    // 10, 20, 25, 50 or 100 km/h, as the gear chart's print-out steps its scale
    const int schritt = static_cast<int>(
        std::clamp(RunderSchritt(static_cast<double>(hoechste), l.kmhStufen, {1.0, 2.0, 2.5, 5.0}), 10.0, 100.0));
    // Rounds up to whole steps: 287 km/h with a step of 25 gives 12 steps, so the scale ends at
    // 300.
    const std::int64_t stufen = std::max<std::int64_t>((hoechste + schritt - 1) / schritt, 1);
    l.kmhOben = static_cast<int>(stufen * schritt);
    l.kmhSchritt = schritt;
    // A box 1400 dots high and a top of 300 km/h give 4.667 dots per km/h; the grid below then
    // runs at half a step, 58.3 dots for 25 km/h.
    l.punkteProKmh = static_cast<long double>(l.rahmen.unten - l.rahmen.oben) / l.kmhOben;
    l.gitterY = static_cast<double>(l.punkteProKmh * schritt / 2);
    return l;
}

// Places the gear numbers at the line ends so that they keep at least abstand between them,
// however close the lines run.
std::vector<Gangnummer> GangnummernSetzen(const Diagrammlage& l, const VergleichsErgebnis& e) {
    const auto a = Linienenden(l, e.A, e.GangSichtbar);
    const auto b = e.B ? Linienenden(l, *e.B, e.GangSichtbar) : std::array<std::optional<int>, 6>{};
    const int abstand = std::max(l.gangnummerAbstand, 1);
    std::vector<Gangnummer> n;
    for (std::size_t i = 0; i < 6; ++i) {
        const int gang = static_cast<int>(i) + 1;
        // With a spacing of 40, ends at 500 and 530 share one number at 515.
        if (a[i] && b[i] && std::abs(*a[i] - *b[i]) < abstand) {
            n.push_back({gang, (*a[i] + *b[i]) / 2, 0});  // one number serves both lines
            continue;
        }
        if (a[i]) n.push_back({gang, *a[i], 0});
        if (b[i]) n.push_back({gang, *b[i], 0});
    }
    // Sorting by height lets the passes below look at the direct neighbour alone. Being stable, it
    // leaves equal heights in gear order.
    std::stable_sort(n.begin(), n.end(), [](const Gangnummer& x, const Gangnummer& y) { return x.linie < y.linie; });
    // Down from the top, then back up from the bottom edge, then down again from the top edge: the
    // box is far higher than twelve numbers, so the last pass leaves every one inside it.
    const int oben = l.rahmen.oben, unten = l.rahmen.unten - abstand;
    // With a spacing of 40, lines at 500, 510 and 600 get numbers at 500, 540 and 600.
    for (std::size_t k = 0; k < n.size(); ++k)
        n[k].y = std::max({n[k].linie, oben, k > 0 ? n[k - 1].y + abstand : oben});
    // Counts k down from the last number to 0. With the lowest place at 2660, numbers at 2640 and
    // 2680 move to 2620 and 2660.
    for (std::size_t k = n.size(); k-- > 0;)
        n[k].y = std::min(n[k].y, k + 1 < n.size() ? n[k + 1].y - abstand : unten);
    // The pass upwards may have pushed numbers above the top edge; this one brings them back and
    // restores the spacing.
    for (std::size_t k = 0; k < n.size(); ++k) n[k].y = std::max(n[k].y, k > 0 ? n[k - 1].y + abstand : oben);
    return n;
}

void VergleichsdiagrammZeichnen(Canvas& c, const Diagrammlage& l, const VergleichsErgebnis& e) {
    Gitter(c, l);
    const bool mitA = e.A.gueltig;
    const bool mitB = e.B && e.B->gueltig;

    // B's zone first, so that A's outline stays whole where both lie; B's edge is dashed later.
    std::optional<int> randB;
    if (mitB) randB = RoterBereichZeichnen(c, l, e.B->RoterBereich, farben::Rot);
    if (mitA) RoterBereichZeichnen(c, l, e.A.RoterBereich, l.rand);
    if (randB) {
        c.StiftFarbe(l.rand);
        // A's zone may have been painted over B's edge, so the edge is drawn again on top, dashed
        // like B's other lines.
        LinieImRahmen(c, l.rahmen, *randB, l.rahmen.oben, *randB, l.rahmen.unten + 1, l.strich, l.luecke);
    }
    if (mitA) Schaltmarke(c, l, e.A.Schaltpunkt, false);
    if (mitB) Schaltmarke(c, l, e.B->Schaltpunkt, true);

    // The gear lines come after zones and marks, so the hatching does not cover them. B's dashes
    // go over A's solid lines, which leaves both visible where they coincide in part.
    if (mitA) GangLinien(c, l, e.A, e.GangSichtbar, false);
    if (mitB) GangLinien(c, l, *e.B, e.GangSichtbar, true);

    // Texts stand on the chart and its margin without a background of their own.
    c.PinselStil(Pinselstil::Kreuzschraffur);
    Skalen(c, l);
    Gangnummern(c, l, e);
    Legende(c, l, e);
}

}  // namespace tarvolin
