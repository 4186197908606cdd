#include "core/gear/diagramm.h"

#include "core/canvas/koordinaten.h"
#include "core/numeric/konvertierung.h"

namespace tarvolin {

namespace {

constexpr double Gitterschritt = 17.8;    // pixels between vertical grid lines, about 500 rpm
constexpr int GitterschrittY = 25;        // pixels (km/h) between horizontal grid lines
constexpr long double UpmProPixel = 28.0L;
constexpr int Rechts = 570;               // x of the gear lines' end: 15960 rpm
constexpr int Nulllinie = 350;            // y of 0 km/h

int XFuerDrehzahl(const std::string& text) {
    return KoordinateGerundet(StrToInt(text) / UpmProPixel);
}

}  // namespace

void DiagrammZeichnen(Canvas& canvas, const DiagrammEingabe& e, DiagrammSteuerung& steuerung) {
    const int W = e.W;
    const int H = e.H;

    canvas.StiftFarbe(farben::Weiss);
    // The running x accumulates as a double, so the positions are those of repeated addition.
    for (double x = 0; x < W; x += Gitterschritt) {
        const int xi = KoordinateGerundet(x);
        canvas.MoveTo(xi, 0);
        canvas.LineTo(xi, H);
    }
    for (int y = 0; y < H; y += GitterschrittY) {
        canvas.MoveTo(0, y);
        canvas.LineTo(W, y);
    }

    for (int i = 0; i < 6; ++i) {
        if (!e.GangSichtbar[i]) continue;
        canvas.StiftFarbe(Gangfarben[i]);
        canvas.MoveTo(0, H);
        canvas.LineTo(Rechts, Nulllinie - Koordinate(e.VDiagramm[i]));
    }

    canvas.PinselFarbe(farben::Gelb);
    canvas.PinselStil(Pinselstil::Voll);
    canvas.StiftFarbe(farben::Schwarz);
    const int xp = XFuerDrehzahl(e.Drehzahl);
    const int yp = Nulllinie - Koordinate(e.Geschwindigkeit);
    canvas.Ellipse(xp - 3, yp - 3, xp + 3, yp + 3);

    // Parsed even when the mark is hidden, so a bad text stops the drawing either way.
    const int xm = XFuerDrehzahl(e.Schaltpunkt);
    steuerung.MarkeAktiv(e.Marke);
    if (e.Marke) {
        canvas.PinselFarbe(farben::Lime);
        canvas.PinselStil(Pinselstil::Kreuzschraffur);
        canvas.Rectangle(xm - 2, H, xm + 2, 0);
    }

    const int xr = XFuerDrehzahl(e.RoterBereich);
    steuerung.RotBereichAktiv(e.RotBereich);
    if (e.RotBereich) {
        canvas.PinselFarbe(farben::Rot);
        canvas.PinselStil(Pinselstil::Kreuzschraffur);
        canvas.Rectangle(xr, H, W, 0);
    }
}

}  // namespace tarvolin
