#include "core/finder/suchausdruck.h"

#include "core/finder/tabelle.h"
#include "core/print/seitenrahmen.h"

namespace tarvolin {

namespace {

constexpr int Links = 200, Wertzeile = 250, Zeilenabstand = 50;
// Left edge of each column; the widest texts of a column fit before the next at 8 points, 300 dpi.
constexpr int Spalten[Suchspaltentitel.size()] = {200, 320, 510, 690, 950, 1220, 1490, 1700, 1920};

void Zeile(Canvas& c, int y, const std::vector<std::string>& zellen) {
    for (std::size_t i = 0; i < zellen.size() && i < Suchspaltentitel.size(); ++i) c.TextOut(Spalten[i], y, zellen[i]);
}

}  // namespace

void SuchSeiteZeichnen(Canvas& c, const SuchAusdruck& a) {
    SeitenkopfZeichnen(c, a.Datum, a.Zeit);
    c.TextOut(Links, 400, "Ritzelsuche " + a.Titel);
    SeitenfussZeichnen(c);

    int y = 500;
    for (const auto& [beschriftung, text] : a.Eingaben) {
        c.TextOut(Wertzeile, y, beschriftung + " " + text);
        y += Zeilenabstand;
    }
    c.TextOut(Wertzeile, y, a.Ziel);
    y += 2 * Zeilenabstand;

    Zeile(c, y, std::vector<std::string>(Suchspaltentitel.begin(), Suchspaltentitel.end()));
    y += Zeilenabstand;
    for (const auto& zeile : a.Zeilen) {
        Zeile(c, y, zeile);
        y += Zeilenabstand;
    }
}

}  // namespace tarvolin
