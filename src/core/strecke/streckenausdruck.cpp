/*
 * Lays out one printed page from top to bottom: header, input lines, results and hint flow down
 * with a running y, while chart, map and table sit at fixed heights. The flowing part therefore
 * has to end above the chart, and the table above the footer.
 */
#include "core/strecke/streckenausdruck.h"

#include <algorithm>

#include "core/fahrleistung/fahrleistungsausdruck.h"
#include "core/print/seitenrahmen.h"
#include "core/strecke/streckentexte.h"

namespace tarvolin {

void StreckenSeiteZeichnen(Canvas& c, const StreckenAusdruck& a, const Rundenergebnis& r, const Streckenlinie& linie,
                           const std::vector<Tempopunkt>& aufgezeichnet) {
    SeitenkopfZeichnen(c, a.Datum, a.Zeit);
    c.PinselStil(Pinselstil::Kreuzschraffur);
    c.StiftFarbe(farben::Schwarz);
    c.TextOut(200, 400, "Strecke: " + a.Titel);

    int y = StreckeDruckEingabenOben;
    for (const std::string& zeile : a.Eingaben) {
        c.TextOut(200, y, zeile);
        y += StreckeDruckZeilenhoehe;
    }
    y += StreckeDruckZeilenhoehe / 2;
    for (const Ergebniszeile& z : a.Ergebnisse) {
        c.TextOut(200, y, z.Titel + ":");
        c.TextOut(1300, y, z.Wert);
        y += StreckeDruckZeilenhoehe;
    }
    if (r.Hinweis)
        for (const std::string& zeile : Umbrechen(*r.Hinweis, 90)) {
            // The last hint line may start at 1100, one line height above the chart at 1150;
            // further lines are dropped.
            if (y > StreckeDruckDiagrammOben - StreckeDruckZeilenhoehe) break;
            c.TextOut(200, y, zeile);
            y += StreckeDruckZeilenhoehe;
        }

    StreckendiagrammZeichnen(c, StreckendiagrammPapier(StreckeDruckDiagrammOben, StreckeDruckDiagrammHoehe), r,
                             aufgezeichnet);
    // Pen and brush are set again so that what follows does not depend on the state the drawing
    // left behind.
    c.PinselStil(Pinselstil::Kreuzschraffur);
    c.StiftFarbe(farben::Schwarz);

    StreckenkarteZeichnen(c, StreckenkartePapier(200, StreckeDruckUntenOben, 760), linie, r);
    c.PinselStil(Pinselstil::Kreuzschraffur);
    c.StiftFarbe(farben::Schwarz);

    // the table; what does not fit above the footer ends in a line saying how many rows are left
    constexpr int zeilenhoehe = 42, ende = 2960;
    y = StreckeDruckUntenOben;
    for (std::size_t s = 0; s < Abschnittstitel.size(); ++s) c.TextOut(StreckeDruckSpalten[s], y, Abschnittstitel[s]);
    c.StiftFarbe(farben::Grau);
    c.MoveTo(StreckeDruckSpalten[0], y + 40);
    c.LineTo(2250, y + 40);
    c.StiftFarbe(farben::Schwarz);
    y += zeilenhoehe + 8;
    const auto zeilen = Abschnittszeilen(r);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        // A row is printed only if another line still fits below it, or if it is the last. Rows
        // start at 2080, so the twentieth, at 2878, is the first to fail: 20 rows print in full,
        // while 25 print 19 and then "6 weitere".
        if (y + 2 * zeilenhoehe > ende && i + 1 < zeilen.size()) {
            c.TextOut(StreckeDruckSpalten[0], y, "… und " + std::to_string(zeilen.size() - i) + " weitere Abschnitte");
            break;
        }
        for (std::size_t s = 0; s < zeilen[i].size(); ++s) c.TextOut(StreckeDruckSpalten[s], y, zeilen[i][s]);
        y += zeilenhoehe;
    }
    SeitenfussZeichnen(c);
}

}  // namespace tarvolin
