/*
 * Lays out the comparison on one printed page from top to bottom: page header, titles, table,
 * notes, riding-performance rows, chart and footer. A running y carries the position down through
 * the notes and the optional rows, and the chart then takes the space left above a fixed bottom
 * edge. The figures arrive ready-made in the result; the code here places them and picks the
 * chart's scale and line style.
 */
#include "core/compare/vergleichsausdruck.h"

#include <algorithm>

#include "core/compare/vergleichsdiagramm.h"
#include "core/print/seitenrahmen.h"

namespace tarvolin {

std::array<std::string, 4> FahrleistungSpaltentitel(BHerkunft herkunft) {
    // The order of the difference follows the table's change column: a B opened from another file
    // is measured against A, otherwise A is measured against B.
    return {"Fahrleistung", "A", "B", herkunft == BHerkunft::Datei ? "Differenz B − A" : "Differenz A − B"};
}

void VergleichsSeiteZeichnen(Canvas& c, const VergleichsErgebnis& e, const std::string& datum,
                             const std::string& zeit, const std::vector<FahrleistungsVergleichszeile>& fahrleistung) {
    SeitenkopfZeichnen(c, datum, zeit);
    c.TextOut(200, 400, "A: " + e.A.Name);
    c.TextOut(250, 450, "Datei: " + e.A.Datei);
    c.TextOut(200, 500, "B: " + (e.B ? e.B->Name : std::string()));
    c.TextOut(250, 550, "Datei: " + (e.B ? e.B->Datei : std::string()));

    for (std::size_t s = 0; s < Spaltenzahl; ++s) c.TextOut(DruckSpalten[s], DruckTabelleOben, Spaltentitel[s]);
    for (std::size_t s = 0; s < 2; ++s) c.TextOut(DruckTempoSpalten[s], DruckTabelleOben, TempoSpaltentitel[s]);
    c.StiftFarbe(farben::Grau);
    c.MoveTo(DruckSpalten.front(), DruckTabelleOben + 42);
    c.LineTo(DruckTempoSpalten.back() + 130, DruckTabelleOben + 42);
    int y = DruckTabelleOben + 50;
    for (const VergleichsZeile& zeile : e.zeilen) {
        // The key from colour to gear: a square in the gear colour before the row.
        const Farbe farbe = Gangfarben[static_cast<std::size_t>(zeile.gang - 1)];
        c.StiftFarbe(farbe);
        c.PinselFarbe(farbe);
        c.PinselStil(Pinselstil::Voll);
        c.Rectangle(150, y + 6, 182, y + 34);
        // Resets the brush so the gear colour does not stay set while the row's texts are written.
        c.PinselFarbe(farben::Weiss);
        for (std::size_t s = 0; s < Spaltenzahl; ++s) c.TextOut(DruckSpalten[s], y, zeile.zellen[s]);
        for (std::size_t s = 0; s < 2; ++s) c.TextOut(DruckTempoSpalten[s], y, zeile.tempo[s]);
        y += 50;
    }

    // Comes to 650 + 350 + 10 = 1010, so the notes start at the same height however many gears are
    // ticked.
    y = DruckTabelleOben + 50 * 7 + 10;  // below the sixth row, wherever the table ends
    for (const std::string& zeile : Erlaeuterungen(e)) {
        c.TextOut(200, y, zeile);
        y += DruckNotizAbstand;
    }


    if (!fahrleistung.empty()) {
        y += DruckFahrleistungZeile / 2;
        for (std::size_t s = 0; s < 4; ++s) c.TextOut(DruckFahrleistungSpalten[s], y, FahrleistungSpaltentitel(e.Herkunft)[s]);
        for (const FahrleistungsVergleichszeile& zeile : fahrleistung) {
            y += DruckFahrleistungZeile;
            const std::string* zellen[] = {&zeile.Titel, &zeile.A, &zeile.B, &zeile.Differenz};
            for (std::size_t s = 0; s < 4; ++s) c.TextOut(DruckFahrleistungSpalten[s], y, *zellen[s]);
        }
        y += DruckFahrleistungZeile;
    }
    // The speed scale's title and top label stand 70 and 20 dots above the chart.
    const int oben = std::max(DruckDiagrammOben, y + 100);
    // Five notes end at 1190 and leave the top at 1300; eight end at 1298 and push it to 1398. The
    // height shrinks to match, and the scaling must come afterwards because it divides that height
    // by the top speed.
    Diagrammlage lage = AufSeitenSkaliert(PapierLage(oben, DruckDiagrammUnten - oben), e);
    lage.staerke = 3;
    lage.strich = 40;
    lage.luecke = 20;
    VergleichsdiagrammZeichnen(c, lage, e);
    SeitenfussZeichnen(c);
}

}  // namespace tarvolin
