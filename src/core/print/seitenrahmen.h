#pragma once
// The page frame of every print-out: header line with date, time and program name, and the
// footer with the author's addresses. Positions are printer dots from the top-left corner of the
// printable area.
#include <string>

#include "core/canvas/canvas.h"

namespace tarvolin {

// Date at (200, 300), time at (500, 300), "TARVOLIN <version>" at (1000, 300).
void SeitenkopfZeichnen(Canvas& canvas, const std::string& datum, const std::string& zeit);

// "" at (200, 3000), "Download: <homepage>" at (200, 3050), "Kontakt: <e-mail>" at (200, 3100).
void SeitenfussZeichnen(Canvas& canvas);

}  // namespace tarvolin
