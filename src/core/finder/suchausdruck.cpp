/*
 * Prints the finder's result on one page: the frame first, then inputs, target, messages and table
 * from top to bottom. A running y carries the position from block to block, so a printed line has
 * to move it on before the next one. Zeile places the title rows and the data rows alike.
 */
#include "core/finder/suchausdruck.h"

#include <iterator>

#include "core/finder/tabelle.h"
#include "core/print/seitenrahmen.h"

namespace tarvolin {

namespace {

constexpr int Links = 200, Wertzeile = 250, Zeilenabstand = 50;
constexpr std::size_t Spaltenzahl = std::size(SuchDruckSpalten);

// More than eleven cells select the layout with the time column; cells past its twelfth position
// are not printed.
void Zeile(Canvas& c, int y, const std::vector<std::string>& zellen) {
    if (zellen.size() > Spaltenzahl) {
        for (std::size_t i = 0; i < zellen.size() && i < std::size(SuchDruckSpaltenMitZeit); ++i)
            c.TextOut(SuchDruckSpaltenMitZeit[i], y, zellen[i]);
        return;
    }
    for (std::size_t i = 0; i < zellen.size() && i < Spaltenzahl; ++i) c.TextOut(SuchDruckSpalten[i], y, zellen[i]);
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
    y += Zeilenabstand;
    // A long line (a target outside the range) goes onto two lines after its first sentence.
    const std::size_t satzende = a.Meldung.find(". ");
    if (a.Meldung.size() > 90 && satzende != std::string::npos) {
        c.TextOut(Wertzeile, y, a.Meldung.substr(0, satzende + 1));
        y += Zeilenabstand;
        c.TextOut(Wertzeile, y, a.Meldung.substr(satzende + 2));
    } else if (!a.Meldung.empty()) {
        c.TextOut(Wertzeile, y, a.Meldung);
    }
    // Runs for an empty Meldung too, which leaves a blank line there.
    y += Zeilenabstand;
    if (!a.Ordnung.empty()) {
        c.TextOut(Wertzeile, y, a.Ordnung);
        y += Zeilenabstand;
    }
    for (const std::string& zeile : a.Erklaerung) {
        // a long one goes on after its first parenthesis, indented
        const std::size_t klammer = zeile.find(" (");
        if (zeile.size() > 100 && klammer != std::string::npos) {
            c.TextOut(Wertzeile, y, zeile.substr(0, klammer));
            y += Zeilenabstand;
            c.TextOut(Wertzeile + 40, y, zeile.substr(klammer + 1));
        } else {
            c.TextOut(Wertzeile, y, zeile);
        }
        y += Zeilenabstand;
    }

    // Titles in two lines, the words after the first space in the second: the page is narrower
    // than eleven one-line titles.
    std::vector<std::string> oben, unten;
    for (const std::string& titel : a.Spaltentitel) {
        const std::size_t leer = titel.find(' ');
        // Without a space the whole title goes here; the empty second half keeps both rows equally
        // long, so Zeile picks the same layout for them.
        oben.push_back(titel.substr(0, leer));
        unten.push_back(leer == std::string::npos ? std::string() : titel.substr(leer + 1));
    }
    Zeile(c, y, oben);
    y += Zeilenabstand;
    Zeile(c, y, unten);
    y += Zeilenabstand;
    for (std::size_t i = 0; i < a.Zeilen.size(); ++i) {
        // Row i is still unprinted and counts among the rest. At y 2900 with three rows left, 3000
        // exceeds 2950 and the slot gets "… und 3 weitere Paare"; a single last row is printed
        // there itself.
        if (y + 2 * Zeilenabstand > SuchDruckUnten && i + 1 < a.Zeilen.size()) {
            c.TextOut(Links, y, "… und " + std::to_string(a.Zeilen.size() - i) + " weitere Paare");
            break;
        }
        Zeile(c, y, a.Zeilen[i]);
        y += Zeilenabstand;
    }
}

}  // namespace tarvolin
