/*
 * Draws the chain tool's page as a fixed sequence of text calls: page frame, old drive, new drive,
 * result. Only the result lines have a running position; the rows above them carry their y as a
 * literal, so a row inserted there means moving the ones below it by hand.
 */
#include "core/print/kettenausdruck.h"

#include "core/print/seitenrahmen.h"

namespace tarvolin {

namespace {

constexpr int Ueberschrift = 200, Wertzeile = 250, Zeilenabstand = 50;

// Adds the blank between caption and text, because these captions end in a bare colon: "Ritzel
// (Z):" and "15" give "Ritzel (Z): 15".
void Wert(Canvas& c, int y, const std::string& beschriftung, const std::string& text) {
    c.TextOut(Wertzeile, y, beschriftung + " " + text);
}

}  // namespace

void KettenSeiteZeichnen(Canvas& c, const KettenAusdruck& a) {
    SeitenkopfZeichnen(c, a.Datum, a.Zeit);
    c.TextOut(Ueberschrift, 400, "Zirkola " + a.E_Mopped);
    SeitenfussZeichnen(c);

    c.TextOut(Ueberschrift, 500, a.GroupBox2);
    Wert(c, 550, a.Label3, a.E_Solldurchhang);
    Wert(c, 600, a.Label1, a.E_Glieder_alt);
    Wert(c, 650, a.Label2, a.E_Gliedlaenge);
    Wert(c, 700, a.Label4, a.E_Ritzel_alt);
    Wert(c, 750, a.Label5, a.E_Kettenrad_alt);
    Wert(c, 800, a.Label6, a.P_Kettenlaenge_alt);
    Wert(c, 850, a.Label10, a.P_Achsabstand_alt);

    c.TextOut(Ueberschrift, 1000, a.GroupBox3);
    Wert(c, 1050, a.Label7, a.E_Ritzel_neu);
    Wert(c, 1100, a.Label8, a.E_Kettenrad_neu);
    Wert(c, 1150, a.Label9, a.E_Glieder_neu);
    Wert(c, 1200, a.Label11, a.P_Kettenlaenge_ist);
    Wert(c, 1250, a.Label12, a.P_Kettenlaenge_soll);
    Wert(c, 1300, a.Label13, a.P_Achsabstand_neu);

    c.TextOut(Ueberschrift, 1450, "Ergebnis:");
    // The third result line lands at y 1600.
    int y = 1500;
    for (const std::string& zeile : a.Ergebnis) {
        c.TextOut(Wertzeile, y, zeile);
        y += Zeilenabstand;
    }
}

}  // namespace tarvolin
