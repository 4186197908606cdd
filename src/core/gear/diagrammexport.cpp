#include "core/gear/diagrammexport.h"

#include <algorithm>

#include "core/canvas/koordinaten.h"
#include "core/numeric/konvertierung.h"

namespace tarvolin {
namespace {

constexpr long double UpmBreite = 16000.0L;   // rpm across the chart
constexpr long double KmhHoehe = 350.0L;      // km/h up the chart
constexpr long double UpmLinienende = 15960.0L;  // the engine speed the gears' end speeds are given for
constexpr int DesignBreite = 571;             // the window chart the marks are sized after

struct Massstab {
    Exportlage l;
    int X(long double upm) const { return l.links + KoordinateGerundet(upm * l.breite / UpmBreite); }
    int Null() const { return l.oben + l.hoehe - 1; }
    int Y(long double kmh) const { return Null() - KoordinateGerundet(kmh * (l.hoehe - 1) / KmhHoehe); }
    // Marks grow with the picture, never below their size in the window.
    int Mass(int fenster) const { return std::max(fenster, KoordinateGerundet(1.0L * fenster * l.breite / DesignBreite)); }
};

}  // namespace

Exportlage ExportlageFuer(int bildbreite, int bildhoehe) {
    return {ExportRandLinks, ExportRandOben, std::max(1, bildbreite - ExportRandLinks - ExportRandRechts),
            std::max(1, bildhoehe - ExportRandOben - ExportRandUnten)};
}

int ExportBreiteFuer(int diagrammbreite) { return diagrammbreite + ExportRandLinks + ExportRandRechts; }
int ExportHoeheFuer(int diagrammhoehe) { return diagrammhoehe + ExportRandOben + ExportRandUnten; }

void DiagrammExportZeichnen(Canvas& canvas, const DiagrammEingabe& e, int bildbreite, int bildhoehe) {
    const Massstab m{ExportlageFuer(bildbreite, bildhoehe)};
    const int links = m.l.links, rechts = m.l.links + m.l.breite, oben = m.l.oben, unten = m.Null();

    canvas.StiftFarbe(farben::Weiss);
    for (int upm = 0; upm <= 16000; upm += 500) {
        canvas.MoveTo(m.X(upm), oben);
        canvas.LineTo(m.X(upm), unten + 1);
    }
    for (int kmh = 0; kmh <= 350; kmh += 25) {
        canvas.MoveTo(links, m.Y(kmh));
        canvas.LineTo(rechts, m.Y(kmh));
    }

    // Each line runs from the origin to the chart's right edge, 16000 rpm, in proportion to the
    // gear's end speed at 15960 rpm.
    for (int i = 0; i < 6; ++i) {
        if (!e.GangSichtbar[i]) continue;
        canvas.StiftFarbe(Gangfarben[i]);
        canvas.MoveTo(links, unten);
        canvas.LineTo(rechts, m.Y(Koordinate(e.VDiagramm[i]) * UpmBreite / UpmLinienende));
    }

    canvas.PinselFarbe(farben::Gelb);
    canvas.PinselStil(Pinselstil::Voll);
    canvas.StiftFarbe(farben::Schwarz);
    const int xp = m.X(StrToInt(e.Drehzahl));
    const int yp = m.Y(Koordinate(e.Geschwindigkeit));
    const int r = m.Mass(3);
    canvas.Ellipse(xp - r, yp - r, xp + r, yp + r);

    const int xm = m.X(StrToInt(e.Schaltpunkt));
    if (e.Marke) {
        const int halb = m.Mass(2);
        canvas.PinselFarbe(farben::Lime);
        canvas.PinselStil(Pinselstil::Kreuzschraffur);
        canvas.Rectangle(xm - halb, unten + 1, xm + halb, oben);
    }
    const int xr = m.X(StrToInt(e.RoterBereich));
    if (e.RotBereich) {
        canvas.PinselFarbe(farben::Rot);
        canvas.PinselStil(Pinselstil::Kreuzschraffur);
        canvas.Rectangle(xr, unten + 1, rechts, oben);
    }
}

void DiagrammExportBeschriften(Canvas& canvas, int bildbreite, int bildhoehe) {
    const Massstab m{ExportlageFuer(bildbreite, bildhoehe)};
    const int links = m.l.links, rechts = m.l.links + m.l.breite, unten = m.Null();
    // The texts without a background, as the window's labels stand on the window.
    canvas.PinselStil(Pinselstil::Kreuzschraffur);
    canvas.StiftFarbe(farben::Schwarz);
    canvas.TextOut(links + m.l.breite / 2 - 60, 4, "Übersetzungsdiagramm");
    canvas.TextOut(2, 4, "km/h");
    for (int kmh = 0; kmh <= 350; kmh += 50) canvas.TextOut(4, m.Y(kmh) - 5, IntToStr(kmh));
    for (int k = 0; k <= 16; ++k) canvas.TextOut(m.X(1000 * k) - (k < 10 ? 2 : 5), unten + 4, IntToStr(k));
    canvas.TextOut(std::max(links, rechts - 90), unten + 18, "Drehzahl x 1000");
}

}  // namespace tarvolin
