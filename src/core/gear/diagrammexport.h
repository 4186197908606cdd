#pragma once
// The gear chart as a picture that can be read on its own: title, both axes with their titles and
// scales, and the chart itself scaled to whatever size the picture has. The window's chart keeps
// its fixed pixel geometry; this drawing is for exported and copied pictures only.
#include <string>

#include "core/canvas/canvas.h"
#include "core/gear/diagramm.h"

namespace tarvolin {

// Where the chart lies inside a picture: its top-left corner and its size. 0 to 16000 rpm span the
// width, 0 to 350 km/h the height.
struct Exportlage {
    int links = 0, oben = 0, breite = 0, hoehe = 0;
};

// The margins the texts need around the chart in a picture of the window chart's size; they grow
// with the picture as its texts do.
inline constexpr int ExportRandLinks = 36, ExportRandOben = 22, ExportRandRechts = 12, ExportRandUnten = 34;

// How many times larger than the preset (the window chart with its margins, 619 x 407) the
// picture is, in the direction it grows least; never below 1. Texts (9 pixels high), lines (1
// pixel), marks and margins are that much larger.
double ExportFaktor(int bildbreite, int bildhoehe);

Exportlage ExportlageFuer(int bildbreite, int bildhoehe);

// The picture size whose chart has the window chart's size (571 x 351): the preset of an export
// and the size of the copied picture.
int ExportBreiteFuer(int diagrammbreite);
int ExportHoeheFuer(int diagrammhoehe);

// Draws the chart of a picture of `bildbreite` x `bildhoehe` (background excluded): grid, gear
// lines to the chart's right edge, each labelled with its gear ("3. Gang") where it leaves the
// chart, operating point, shift mark and red zone from the fields of
// `eingabe` (its W and H are not used). Lines may leave the chart: the caller clips to
// ExportlageFuer. Throws EConvertError for an unparsable engine speed, shift mark or red zone.
void DiagrammExportZeichnen(Canvas& canvas, const DiagrammEingabe& eingabe, int bildbreite, int bildhoehe);

// The texts around it: the data set's title (the word "Übersetzungsdiagramm" without one), both
// axis titles and scales, placed for a font about 9 pixels high times ExportFaktor.
void DiagrammExportBeschriften(Canvas& canvas, int bildbreite, int bildhoehe, const std::string& titel);

}  // namespace tarvolin
