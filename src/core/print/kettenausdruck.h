#pragma once
// The chain tool's print-out: its inputs, its five figures and its result text on one page inside
// the common page frame. Positions are printer dots, unscaled; it computes nothing.
#include <string>
#include <vector>

#include "core/canvas/canvas.h"

namespace tarvolin {

// Everything the page shows, as the chain tool's window holds it: captions and texts as they stand.
struct KettenAusdruck {
    std::string Datum, Zeit;
    std::string E_Mopped;

    std::string GroupBox2 = "Bisheriger Antrieb";
    std::string Label3 = "Soll-Durchhang der Kette (cm):", E_Solldurchhang;
    std::string Label1 = "aktuelle Kettenlänge (Glieder):", E_Glieder_alt;
    std::string Label2 = "Länge eines Kettengliedes (cm):", E_Gliedlaenge;
    std::string Label4 = "Ritzel (Z):", E_Ritzel_alt;
    std::string Label5 = "Kettenrad (Z):", E_Kettenrad_alt;
    std::string Label6 = "aktuelle Kettenlänge (cm):", P_Kettenlaenge_alt;
    std::string Label10 = "aktueller Achsabstand (cm):", P_Achsabstand_alt;

    std::string GroupBox3 = "Neuer Antrieb";
    std::string Label7 = "Ritzel (Z):", E_Ritzel_neu;
    std::string Label8 = "Kettenrad (Z):", E_Kettenrad_neu;
    std::string Label9 = "Kettenlänge (Glieder):", E_Glieder_neu;
    std::string Label11 = "IST - Kettenlänge (cm):", P_Kettenlaenge_ist;
    std::string Label12 = "SOLL - Kettenlänge (cm):", P_Kettenlaenge_soll;
    std::string Label13 = "SOLL - Achsabstand (cm):", P_Achsabstand_neu;

    // The result memo's lines as it shows them (a wrapped line counts as several).
    std::vector<std::string> Ergebnis;
};

// Header, designation, footer, the two groups line by line, "Ergebnis:" at y 1450 and the memo
// lines from y 1500 down, 50 dots apart, however many there are.
void KettenSeiteZeichnen(Canvas& canvas, const KettenAusdruck& a);

}  // namespace tarvolin
