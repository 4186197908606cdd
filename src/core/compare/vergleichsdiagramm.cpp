#include "core/compare/vergleichsdiagramm.h"

#include <algorithm>
#include <optional>

#include "core/canvas/koordinaten.h"
#include "core/numeric/konvertierung.h"

namespace tarvolin {

namespace {

int X(const Diagrammlage& l, long double upm) { return l.rahmen.links + KoordinateGerundet(upm / l.upmProPunkt); }
int Y(const Diagrammlage& l, long double kmh) {
    return KoordinateGerundet(static_cast<long double>(l.rahmen.unten) - kmh * l.punkteProKmh);
}

void Gitter(Canvas& c, const Diagrammlage& l) {
    const Rahmen& r = l.rahmen;
    c.StiftFarbe(l.gitter);
    for (int k = 0;; ++k) {
        const int x = r.links + KoordinateGerundet(k * l.gitterX);
        if (x > r.rechts) break;
        c.MoveTo(x, r.oben);
        c.LineTo(x, r.unten + 1);
    }
    for (int y = r.oben; y <= r.unten; y += l.gitterY) {
        c.MoveTo(r.links, y);
        c.LineTo(r.rechts + 1, y);
    }
}

// The red zone from its engine speed to the box's right edge; its left edge, or nothing when it
// begins right of the box.
std::optional<int> RoterBereichZeichnen(Canvas& c, const Diagrammlage& l, std::int32_t drehzahl, Farbe stift) {
    const Rahmen& r = l.rahmen;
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
        LinieImRahmen(c, r, r.links, r.unten, l.xLinienende, Y(l, static_cast<long double>(*s.VDiagramm[i])),
                      gestrichelt ? l.strich : 0, l.luecke);
    }
}

void Skalen(Canvas& c, const Diagrammlage& l) {
    for (int kmh = 350; kmh >= 0; kmh -= l.kmhSchritt) c.TextOut(l.kmhSpalte, Y(l, kmh) - l.kmhVersatz, IntToStr(kmh));
    for (int k = 0; k <= 16; ++k)
        c.TextOut(X(l, 1000.0L * k) + l.upmVersatz.x, l.rahmen.unten + l.upmVersatz.y, IntToStr(k));
    c.TextOut(l.kmhTitel.x, l.kmhTitel.y, "km/h");
    c.TextOut(l.upmTitel.x, l.upmTitel.y, "Drehzahl x 1000");
}

void Legende(Canvas& c, const Diagrammlage& l, const VergleichsErgebnis& e) {
    const auto zeile = [&](int nummer, const std::string& text, bool gestrichelt) {
        const int y = l.legende.y + nummer * l.legendenZeile;
        const int mitte = y + l.musterMitte;
        const Rahmen muster{l.legende.x, mitte, l.legende.x + l.musterLaenge, mitte};
        c.StiftFarbe(farben::Schwarz);
        LinieImRahmen(c, muster, muster.links, mitte, muster.rechts + 1, mitte, gestrichelt ? l.strich : 0,
                      l.luecke);
        c.TextOut(muster.rechts + l.textAbstand, y, text);
    };
    zeile(0, "A: " + e.A.Name, false);
    if (e.B) zeile(1, "B: " + e.B->Name, true);
}

}  // namespace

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

Diagrammlage PapierLage(int oben) {
    Diagrammlage l;
    l.rahmen = {300, oben, 1900, oben + 1400};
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
    l.upmTitel = {1992, oben + 1420};
    l.legende = {300, oben + 1500};
    l.legendenZeile = 50;
    l.musterLaenge = 120;
    l.musterMitte = 17;
    l.textAbstand = 30;
    return l;
}

void VergleichsdiagrammZeichnen(Canvas& c, const Diagrammlage& l, const VergleichsErgebnis& e) {
    Gitter(c, l);

    // B's zone first, so that A's outline stays whole where both lie; B's edge is dashed later.
    std::optional<int> randB;
    if (e.B) randB = RoterBereichZeichnen(c, l, e.B->RoterBereich, farben::Rot);
    RoterBereichZeichnen(c, l, e.A.RoterBereich, l.rand);
    if (randB) {
        c.StiftFarbe(l.rand);
        LinieImRahmen(c, l.rahmen, *randB, l.rahmen.oben, *randB, l.rahmen.unten + 1, l.strich, l.luecke);
    }

    GangLinien(c, l, e.A, e.GangSichtbar, false);
    if (e.B) GangLinien(c, l, *e.B, e.GangSichtbar, true);

    // Texts stand on the chart and its margin without a background of their own.
    c.PinselStil(Pinselstil::Kreuzschraffur);
    Skalen(c, l);
    Legende(c, l, e);
}

}  // namespace tarvolin
