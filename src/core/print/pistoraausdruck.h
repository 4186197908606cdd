#pragma once
// The race sheet's print-out: every value of the sheet as a labelled line, group by group, then
// the notes, inside the common page frame. Positions are printer dots, unscaled; no font, pen or
// brush is set, so the surface's own are used.
#include <string>

#include "core/canvas/canvas.h"
#include "core/race/rennblatt.h"

namespace tarvolin {

// The 43 fixed lines in their order (header, motorcycle, footer, body), then the note lines from
// y 2300 down in steps of 50, as many as there are, even past the footer and the page's end.
void PistoraSeiteZeichnen(Canvas& canvas, const Rennblatt& blatt, const std::string& datum,
                          const std::string& zeit);

}  // namespace tarvolin
