#include "core/gear/diagrammexport.h"

#include <algorithm>

#include "core/canvas/koordinaten.h"
#include "core/numeric/konvertierung.h"

namespace tarvolin {
namespace {

constexpr long double UpmBreite = 16000.0L;   // rpm across the chart
constexpr long double KmhHoehe = 350.0L;      // km/h up the chart
constexpr long double UpmLinienende = 15960.0L;  // the engine speed the gears' end speeds are given for
constexpr int VorgabeBreite = 571 + ExportRandLinks + ExportRandRechts;  // the preset picture
constexpr int VorgabeHoehe = 351 + ExportRandOben + ExportRandUnten;
constexpr int Schrift = 9;                    // text height in the preset picture

// A length of the preset picture in a picture `faktor` times its size, never below the preset.
int Vergroessert(int laenge, double faktor) {
    return std::max(laenge, KoordinateGerundet(static_cast<long double>(laenge) * faktor));
}

struct Massstab {
    Exportlage l;
    double faktor;
    Massstab(int bildbreite, int bildhoehe)
        : l(ExportlageFuer(bildbreite, bildhoehe)), faktor(ExportFaktor(bildbreite, bildhoehe)) {}
    int X(long double upm) const { return l.links + KoordinateGerundet(upm * l.breite / UpmBreite); }
    int Null() const { return l.oben + l.hoehe - 1; }
    int Y(long double kmh) const { return Null() - KoordinateGerundet(kmh * (l.hoehe - 1) / KmhHoehe); }
    int Mass(int vorgabe) const { return Vergroessert(vorgabe, faktor); }
};

}  // namespace

double ExportFaktor(int bildbreite, int bildhoehe) {
    return std::max(1.0, std::min(1.0 * bildbreite / VorgabeBreite, 1.0 * bildhoehe / VorgabeHoehe));
}

Exportlage ExportlageFuer(int bildbreite, int bildhoehe) {
    const double f = ExportFaktor(bildbreite, bildhoehe);
    const int links = Vergroessert(ExportRandLinks, f), oben = Vergroessert(ExportRandOben, f);
    return {links, oben, std::max(1, bildbreite - links - Vergroessert(ExportRandRechts, f)),
            std::max(1, bildhoehe - oben - Vergroessert(ExportRandUnten, f))};
}

int ExportBreiteFuer(int diagrammbreite) { return diagrammbreite + ExportRandLinks + ExportRandRechts; }
int ExportHoeheFuer(int diagrammhoehe) { return diagrammhoehe + ExportRandOben + ExportRandUnten; }

void DiagrammExportZeichnen(Canvas& canvas, const DiagrammEingabe& e, int bildbreite, int bildhoehe) {
    const Massstab m(bildbreite, bildhoehe);
    const int links = m.l.links, rechts = m.l.links + m.l.breite, oben = m.l.oben, unten = m.Null();

    canvas.StiftBreite(m.Mass(1));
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
    // Each line's gear above and left of where it leaves the chart: its right end, or the top
    // edge for a gear faster than the chart is high.
    canvas.Schrifthoehe(m.Mass(Schrift));
    canvas.PinselStil(Pinselstil::Kreuzschraffur);
    for (int i = 0; i < 6; ++i) {
        if (!e.GangSichtbar[i] || e.VDiagramm[i] <= 0) continue;
        const long double ende = Koordinate(e.VDiagramm[i]) * UpmBreite / UpmLinienende;
        const int x = ende <= KmhHoehe ? rechts : links + KoordinateGerundet(m.l.breite * KmhHoehe / ende);
        const int y = ende <= KmhHoehe ? m.Y(ende) : oben;
        canvas.TextOut(std::max(links, x - m.Mass(44)), std::max(oben + m.Mass(2), y - m.Mass(13)),
                       IntToStr(i + 1) + ". Gang");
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

void DiagrammExportBeschriften(Canvas& canvas, int bildbreite, int bildhoehe, const std::string& titel) {
    const Massstab m(bildbreite, bildhoehe);
    const int links = m.l.links, rechts = m.l.links + m.l.breite, unten = m.Null();
    // The texts without a background, as the window's labels stand on the window.
    canvas.PinselStil(Pinselstil::Kreuzschraffur);
    canvas.StiftFarbe(farben::Schwarz);
    canvas.Schrifthoehe(m.Mass(Schrift));
    // Centred for about 6 pixels a character of the preset's font.
    const std::string kopf = titel.empty() ? std::string("Übersetzungsdiagramm") : titel;
    const int zeichen = static_cast<int>(std::count_if(kopf.begin(), kopf.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    canvas.TextOut(std::max(links, links + m.l.breite / 2 - m.Mass(3) * zeichen), m.Mass(4), kopf);
    canvas.TextOut(m.Mass(2), m.Mass(4), "km/h");
    for (int kmh = 0; kmh <= 350; kmh += 50) canvas.TextOut(m.Mass(4), m.Y(kmh) - m.Mass(5), IntToStr(kmh));
    for (int k = 0; k <= 16; ++k)
        canvas.TextOut(m.X(1000 * k) - m.Mass(k < 10 ? 2 : 5), unten + m.Mass(4), IntToStr(k));
    canvas.TextOut(std::max(links, rechts - m.Mass(90)), unten + m.Mass(18), "Drehzahl x 1000");
}

}  // namespace tarvolin
