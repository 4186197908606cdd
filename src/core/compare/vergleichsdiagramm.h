#pragma once
// The overlay chart of a comparison: both set-ups' gear lines on one grid, A solid and B dashed in
// the gear colours, both red zones hatched, the scales and a legend with the titles. Everything
// inside the chart stays inside its box.
#include <vector>

#include "core/canvas/canvas.h"
#include "core/compare/linien.h"
#include "core/compare/vergleich.h"

namespace tarvolin {

struct Punkt {
    int x = 0, y = 0;
};

// Where and at which scale the chart is drawn. The box's bottom-left corner is 0 rpm and 0 km/h.
struct Diagrammlage {
    Rahmen rahmen;
    long double upmProPunkt = 28;    // engine speed per pixel across
    long double punkteProKmh = 1;    // pixels per km/h up
    int kmhOben = 350;               // km/h at the box's top edge
    int xLinienende = 570;         // x where every gear line ends, at the height of its VDiagramm
    Farbe gitter = farben::Weiss;
    Farbe rand = farben::Schwarz;  // outline of the red zones, legend samples
    double gitterX = 17.8;         // pixels between vertical grid lines
    double gitterY = 25;           // pixels between horizontal grid lines, from the top edge down
    int strich = 6, luecke = 4;    // B's dashes
    int staerke = 1;               // strokes side by side for each gear line, 2 pixels apart
    // At most this many speed steps up the scale when it is fitted to the set-ups shown.
    int kmhStufen = 7;
    // Scales outside the box: a speed label every kmhSchritt km/h at x kmhSpalte, each placed
    // kmhVersatz above its grid line; rpm labels 0 to 16 thousand, versatz from their point.
    int kmhSchritt = 50, kmhSpalte = 0, kmhVersatz = 6;
    Punkt upmVersatz{-3, 4};
    Punkt kmhTitel, upmTitel;  // "km/h", "Drehzahl x 1000"
    // Legend: two rows from its top-left corner, a line sample before each title.
    Punkt legende;
    int legendenZeile = 16, musterLaenge = 24, musterMitte = 6, textAbstand = 6;
    // Rows after the titles go into a second column this far right; 0: below the titles.
    int legendenSpalte = 0;
    // The gear number beside the end of each line, right of the box, moved up or down where
    // numbers would meet so that each stands gangnummerAbstand from the next; A's and B's number
    // of the same gear share one place where their lines end that close.
    Punkt gangnummerVersatz{4, -6};
    int gangnummerAbstand = 12;
};

// Colour of the shift marks drawn in the chart (A solid, B dashed).
inline constexpr Farbe Schaltmarkenfarbe = farben::Blau;

// The same chart with its speed scale fitted to the set-ups shown: the highest line end (both
// sides, ticked gears) rounded up to a whole number of round steps (10, 20, 25, 50 or 100 km/h;
// the smallest that needs no more than kmhStufen), the grid every half step.
Diagrammlage AufSeitenSkaliert(Diagrammlage lage, const VergleichsErgebnis& ergebnis);

// The main chart's scales (28 rpm and 1 km/h per pixel, 571 x 351 pixels) with the chart's
// top-left corner at (links, oben); scales and titles in the margin left and below, the legend in
// the chart's top-left corner, where no gear line reaches.
Diagrammlage BildschirmLage(int links, int oben);

// The gear print-out's scales (10 rpm and 1/4 km/h per dot, 1601 x 1401 dots from x 300) with
// the chart's top edge at y oben, hoehe dots high; the legend below the rpm scale.
Diagrammlage PapierLage(int oben, int hoehe = 1400);

// One gear number beside the line ends: the gear, where its line (or A's and B's lines) ends and
// where the number stands, both as the y of the number's anchor.
struct Gangnummer {
    int gang = 0;
    int linie = 0;
    int y = 0;
};

// The gear numbers of both sides' drawn lines, top to bottom in the order their lines end, none
// closer than gangnummerAbstand to the next, all between the box's top edge and one gap above its
// bottom edge (where the rpm scale stands); a number leaves its line end only to make room.
std::vector<Gangnummer> GangnummernSetzen(const Diagrammlage& lage, const VergleichsErgebnis& ergebnis);

// Grid, the red zones (B's, then A's), the shift marks, A's gear lines, B's dashed gear lines, the
// edge of B's red zone dashed, then scales, gear numbers and legend (titles, a line on what colour
// and dashes mean, the shift mark's sample). Only ticked gears that exist are drawn, only sides
// that could be computed.
void VergleichsdiagrammZeichnen(Canvas& canvas, const Diagrammlage& lage, const VergleichsErgebnis& ergebnis);

}  // namespace tarvolin
