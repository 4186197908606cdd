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
    std::vector<std::vector<std::string>> Zeilen;  // the table's rows, cells as shown
};

// Header, "Ritzelsuche " + title at y 400, footer; the inputs from y 500, 50 dots apart, the
// target below them, then the column titles and the rows, 50 dots apart.
void SuchSeiteZeichnen(Canvas& canvas, const SuchAusdruck& a);

}  // namespace tarvolin
