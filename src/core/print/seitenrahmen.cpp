/*
 * Draws the header and footer shared by the print-outs at fixed positions, with version and
 * contact texts taken from core/version.h, so that they change in one place.
 */
#include "core/print/seitenrahmen.h"

#include "core/version.h"

namespace tarvolin {

void SeitenkopfZeichnen(Canvas& canvas, const std::string& datum, const std::string& zeit) {
    canvas.TextOut(200, 300, datum);
    canvas.TextOut(500, 300, zeit);
    canvas.TextOut(1000, 300, std::string("TARVOLIN ") + Version);
}

void SeitenfussZeichnen(Canvas& canvas) {
    canvas.TextOut(200, 3000, "");
    canvas.TextOut(200, 3050, std::string("Download: ") + Homepage);
    canvas.TextOut(200, 3100, std::string("Kontakt: ") + KontaktEmail);
}

}  // namespace tarvolin
