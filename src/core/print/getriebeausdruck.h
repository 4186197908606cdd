#pragma once
// The gear print-out's page: a chart drawn for paper, the data set's inputs and the last
// computation's results, inside the common page frame. Positions are printer dots, unscaled.
#include <array>
#include <cstdint>
#include <string>

#include "core/canvas/canvas.h"

namespace tarvolin {

// Everything the page shows, as the main window holds it: texts exactly as they stand.
struct GetriebeAusdruck {
    std::array<std::int64_t, 6> VDiagramm{};  // of the last computation
    std::array<bool, 6> GangSichtbar{true, true, true, true, true, true};  // CheckBox1..6
    bool Marke = true;                        // CBMarke
    std::string Schaltpunkt;                  // EditMarke
    bool RotBereich = true;                   // CBRotBereich
    std::string RoterBereich;                 // EditRotBereich

    std::string Name;   // Edit15
    std::string Datei;  // caption of P_Datei, empty when no file was opened or saved
    std::string Datum, Zeit;

    // Captions of the main window's labels.
    std::string Label1 = "Felgendurchmesser (\")", Label2 = "Reifenbreite (mm)",
                Label3 = "Querschnitt (%)", Label4 = "Reifenumfang (mm)", Label7 = "Ritzel (Z)",
                Label8 = "Kettenrad (Z)", Label11 = "Primär", Label12 = "Sekundär";

    std::string Edit1, Edit2, Edit3, Edit4, Edit5, Edit6;          // tyre, sprockets, primary
    std::string Edit7, Edit8, Edit9, Edit10, Edit11, Edit12;       // gear ratios 1..6
    std::string E_Umfang, E_Schlupf;
    std::string Panel2;                                            // secondary ratio
    std::string Panel3, Panel4, Panel5, Panel6, Panel7, Panel8;    // overall ratios 1..6
    std::string P_Vmax1, P_Vmax2, P_Vmax3, P_Vmax4, P_Vmax5, P_Vmax6;  // top speeds 1..6
};

// Grid, gear lines, shift mark, red zone, then every text. A band's text that is no whole number
// throws EConvertError while that band is shown, after grid and gear lines and before any text.
void GetriebeSeiteZeichnen(Canvas& canvas, const GetriebeAusdruck& a);

}  // namespace tarvolin
