#include "core/compare/vergleichsausdruck.h"

#include "core/compare/vergleichsdiagramm.h"
#include "core/print/seitenrahmen.h"

namespace tarvolin {

void VergleichsSeiteZeichnen(Canvas& c, const VergleichsErgebnis& e, const std::string& datum,
                             const std::string& zeit) {
    SeitenkopfZeichnen(c, datum, zeit);
    c.TextOut(200, 400, "A: " + e.A.Name);
    c.TextOut(250, 450, "Datei: " + e.A.Datei);
    c.TextOut(200, 500, "B: " + (e.B ? e.B->Name : std::string()));
    c.TextOut(250, 550, "Datei: " + (e.B ? e.B->Datei : std::string()));

    for (std::size_t s = 0; s < Spaltenzahl; ++s) c.TextOut(DruckSpalten[s], DruckTabelleOben, Spaltentitel[s]);
    c.StiftFarbe(farben::Grau);
    c.MoveTo(DruckSpalten.front(), DruckTabelleOben + 42);
    c.LineTo(DruckSpalten.back() + 160, DruckTabelleOben + 42);
    int y = DruckTabelleOben + 50;
    for (const VergleichsZeile& zeile : e.zeilen) {
        for (std::size_t s = 0; s < Spaltenzahl; ++s) c.TextOut(DruckSpalten[s], y, zeile.zellen[s]);
        y += 50;
    }

    y = DruckTabelleOben + 50 * 7 + 30;  // below the sixth row, wherever the table ends
    for (const std::string& zeile : Erlaeuterungen(e)) {
        c.TextOut(200, y, zeile);
        y += 50;
    }

    VergleichsdiagrammZeichnen(c, PapierLage(DruckDiagrammOben), e);
    SeitenfussZeichnen(c);
}

}  // namespace tarvolin
