/*
 * Parses the chain tool's typed fields, asks KettenvorschlagFuer for the even chain length that
 * suits the new pair, and words the answer as one German sentence. Input that does not parse or
 * describes no drive gives an empty string; a valid drive without a fitting chain gives a sentence
 * saying so. The same decimal separator serves reading and writing.
 */
#include "core/finder/kettenzeile.h"

#include <cmath>

#include "core/fehler.h"
#include "core/finder/suche.h"
#include "core/numeric/gleitkomma.h"
#include "core/numeric/konvertierung.h"

namespace tarvolin {

namespace {

std::string Glieder(double n) { return IntToStr(static_cast<std::int64_t>(n)) + (n == 1 ? " Glied" : " Glieder"); }

}  // namespace

std::string Suchkettenzeile(const KettenEingabe& e, const Regionaleinstellungen& regional) {
    const char trenner = regional.dezimaltrenner;
    KettenBedarf bedarf;
    try {
        const HeutigeKette kette{AlsDouble(StrToFloat(e.Glieder_alt, trenner)),
                                 AlsDouble(StrToFloat(e.Gliedlaenge, trenner)),
                                 AlsDouble(StrToFloat(e.Solldurchhang, trenner))};
        if (kette.glieder > HoechsteGliederzahl) return {};
        bedarf = KettenvorschlagFuer(kette, StrToInt(e.Ritzel_alt), StrToInt(e.Kettenrad_alt), StrToInt(e.Ritzel_neu),
                                     StrToInt(e.Kettenrad_neu));
    } catch (const std::exception&) {
        // Half-typed or impossible drives: the chain tool's own result says what is wrong.
        return {};
    }
    const std::string anfang = "Ritzelsuche: ";
    // The three optionals are dereferenced below without a further check, so each must hold a
    // value here.
    if (bedarf.schliesstNicht || !bedarf.glieder || !bedarf.mehrGlieder || !bedarf.verschiebungMm)
        return anfang + "keine gerade Kettenlänge schließt um das neue Paar.";
    const double mehr = *bedarf.mehrGlieder;
    std::string text = anfang + Glieder(*bedarf.glieder);
    text += mehr == 0  ? " wie heute"
            : mehr > 0 ? " (" + IntToStr(static_cast<std::int64_t>(mehr)) + " mehr)"
                       : " (" + IntToStr(static_cast<std::int64_t>(-mehr)) + " weniger)";
    // Rounding comes before the test for zero: a shift of 0.3 mm reads as staying in place, not as
    // "0 mm nach hinten".
    const std::string mm = FormatFixed(std::fabs(*bedarf.verschiebungMm), 0, trenner);
    text += mm == "0" ? ", Achse bleibt an ihrem Platz"
                      : ", Achse " + mm + " mm nach " + (*bedarf.verschiebungMm > 0 ? "hinten" : "vorne");
    return text + " (die gerade Länge, bei der die Achse am wenigsten wandert).";
}

}  // namespace tarvolin
