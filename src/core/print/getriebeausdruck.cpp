/*
 * Draws a printed page for one gear setup at fixed page coordinates. GetriebeSeiteZeichnen first
 * has Diagramm draw the grid, the visible gears' lines and the optional shift mark and red zone,
 * then has Texte write header, footer, data columns and axis labels. Both read the same
 * GetriebeAusdruck. Texte places the axis labels by literal coordinates, so they must be changed
 * together with the chart's constants.
 */
#include "core/print/getriebeausdruck.h"

#include <string>

#include "core/canvas/koordinaten.h"
#include "core/numeric/konvertierung.h"
#include "core/print/seitenrahmen.h"

namespace tarvolin {

namespace {

// Paper chart: 10 rpm per dot from x 300, 4 dots per km/h up from y 1970.
constexpr int Links = 300, Rechts = 1900, Oben = 570, Unten = 1970;
// 50 dots are 500 rpm across and 12.5 km/h up. Both spans, 1600 and 1400 dots, are multiples of
// it, so the last grid lines fall on the chart's edges.
constexpr int Gitterschritt = 50;

int XFuerDrehzahl(const std::string& text) {
    // 9500 rpm gives x 300 + 950 = 1250. Text that is no integer throws EConvertError, and by then
    // the grid and gear lines are already drawn.
    return Links + KoordinateGerundet(StrToInt(text) / 10.0L);
}

void Diagramm(Canvas& c, const GetriebeAusdruck& a) {
    c.StiftFarbe(farben::Grau);
    for (int x = Links; x <= Rechts; x += Gitterschritt) {
        c.MoveTo(x, Oben);
        c.LineTo(x, Unten);
    }
    for (int y = Oben; y <= Unten; y += Gitterschritt) {
        c.MoveTo(Links, y);
        c.LineTo(Rechts, y);
    }

    for (int i = 0; i < 6; ++i) {
        if (!a.GangSichtbar[i]) continue;
        c.StiftFarbe(Gangfarben[i]);
        c.MoveTo(Links, Unten);
        // Speed is proportional to engine speed within a gear, so two points are enough: the
        // origin and the speed at the right edge, 16000 rpm. A Koordinate of 200 ends at y 1970 -
        // 800 = 1170.
        c.LineTo(Rechts, Unten - 4 * Koordinate(a.VDiagramm[i]));
    }

    if (a.Marke) {
        const int x = XFuerDrehzahl(a.Schaltpunkt);
        c.StiftFarbe(farben::Grau);
        c.PinselFarbe(farben::Gruen);
        c.PinselStil(Pinselstil::Kreuzschraffur);
        // The band reaches 10 dots, or 100 rpm, to either side of the shift point.
        c.Rectangle(x - 10, Oben, x + 10, Unten);
    }
    if (a.RotBereich) {
        const int x = XFuerDrehzahl(a.RoterBereich);
        c.StiftFarbe(farben::Grau);
        c.PinselFarbe(farben::Rot);
        c.PinselStil(Pinselstil::Kreuzschraffur);
        c.Rectangle(x, Oben, Rechts, Unten);
    }
}

void Texte(Canvas& c, const GetriebeAusdruck& a) {
    SeitenkopfZeichnen(c, a.Datum, a.Zeit);
    c.TextOut(200, 400, a.Name);
    c.TextOut(200, 450, "Datei: " + a.Datei);
    SeitenfussZeichnen(c);

    c.TextOut(200, 2200, "Hinterrad:");
    c.TextOut(350, 2250, a.Label1 + ": " + a.Edit1);
    c.TextOut(350, 2300, a.Label2 + ": " + a.Edit2);
    c.TextOut(350, 2350, a.Label3 + ": " + a.Edit3);
    c.TextOut(350, 2400, a.Label4 + ": " + a.E_Umfang);

    c.TextOut(200, 2500, "Übersetzungen:");
    c.TextOut(350, 2550, a.Label7 + ": " + a.Edit4);
    c.TextOut(350, 2600, a.Label8 + ": " + a.Edit5);
    c.TextOut(350, 2650, a.Label11 + ": " + a.Edit6);
    c.TextOut(350, 2700, a.Label12 + ": " + a.Panel2);

    // Pointers to the separate fields let one loop write the six rows without copying strings.
    const std::string* gaenge[6] = {&a.Edit7, &a.Edit8, &a.Edit9, &a.Edit10, &a.Edit11, &a.Edit12};
    c.TextOut(1200, 2200, "Gangübersetzungen:");
    for (int i = 0; i < 6; ++i) c.TextOut(1350, 2250 + 50 * i, IntToStr(i + 1) + ": " + *gaenge[i]);

    const std::string* gesamt[6] = {&a.Panel3, &a.Panel4, &a.Panel5, &a.Panel6, &a.Panel7, &a.Panel8};
    c.TextOut(1200, 2600, "Gesamtübersetzung:");
    for (int i = 0; i < 6; ++i) c.TextOut(1350, 2650 + 50 * i, IntToStr(i + 1) + ": " + *gesamt[i]);

    // Only gears 4 to 6 carry the slip, as in the computation.
    const std::string* vmax[6] = {&a.P_Vmax1, &a.P_Vmax2, &a.P_Vmax3, &a.P_Vmax4, &a.P_Vmax5, &a.P_Vmax6};
    c.TextOut(1550, 2600, "Vmax bei: " + a.RoterBereich + " U/min (roter Bereich)");
    for (int i = 0; i < 3; ++i) c.TextOut(1550, 2650 + 50 * i, *vmax[i] + " km/h");
    for (int i = 3; i < 6; ++i)
        c.TextOut(1550, 2650 + 50 * i, *vmax[i] + " km/h bei " + a.E_Schlupf + "% Schlupf");

    for (int k = 0; k <= 16; ++k) c.TextOut(292 + 100 * k, 1990, IntToStr(k));
    c.TextOut(1992, 1990, "Drehzahl x 1000");
    // 25 km/h are 100 dots: j = 0 writes 350 at y 550 and j = 14 writes 0 at y 1950, each 20 dots
    // above its grid line.
    for (int j = 0; j <= 14; ++j) c.TextOut(225, 550 + 100 * j, IntToStr(350 - 25 * j));
    c.TextOut(225, 500, "km/h");
}

}  // namespace

void GetriebeSeiteZeichnen(Canvas& canvas, const GetriebeAusdruck& a) {
    Diagramm(canvas, a);
    Texte(canvas, a);
}

}  // namespace tarvolin
