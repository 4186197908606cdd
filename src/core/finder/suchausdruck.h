#pragma once
// The sprocket finder's print-out: today's drive and chain, the target and the table of the
// closest pairs on one page inside the common page frame. Positions are printer dots, unscaled.
#include <string>
#include <utility>
#include <vector>

#include "core/canvas/canvas.h"

namespace tarvolin {

struct SuchAusdruck {
    std::string Datum, Zeit;
    std::string Titel;  // the main window's data set title
    // Caption and text of each input, in the window's order.
    std::vector<std::pair<std::string, std::string>> Eingaben;
    std::string Ziel;  // the chosen target with its caption
    std::string Meldung;  // the line the window shows under its inputs, empty for none
    std::string Ordnung;  // how the rows are ordered, empty for none
    std::vector<std::string> Erklaerung;  // how the columns read (Spaltenerklaerung), above the table
    std::vector<std::string> Spaltentitel;         // as the window's table shows them
    std::vector<std::vector<std::string>> Zeilen;  // the table's rows, cells as shown
};

// Left edges of the table's columns on paper.
inline constexpr int SuchDruckSpalten[] = {200, 340, 530, 710, 890, 1070, 1190, 1350, 1540, 1700, 1840};
// With a twelfth column (a time): narrower, the time before the note that ends each row.
inline constexpr int SuchDruckSpaltenMitZeit[] = {200, 320, 490, 650, 820, 990, 1100, 1250, 1420, 1570, 1850, 1700};
inline constexpr int SuchDruckUnten = 2950;  // rows end above the footer

// Header, "Ritzelsuche " + title at y 400, footer; the inputs from y 500, 50 dots apart, the
// target and the window's line below them (a long one in two lines), the line on the order and
// the lines on the columns (a long one in two lines), then the column titles in two lines (split at their first space) and the rows, 50 dots apart;
// rows that do not fit above the footer are counted in a last line.
void SuchSeiteZeichnen(Canvas& canvas, const SuchAusdruck& a);

}  // namespace tarvolin
