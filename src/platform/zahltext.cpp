/*
 * Reads numbers with either separator and writes them rounded with the user's own.
 */
#include "platform/zahltext.h"

#include <cmath>

#include "core/fehler.h"
#include "core/numeric/konvertierung.h"
#include "platform/regional.h"

namespace tarvolin::plattform {

Gelesen ZahlLesen(const QString& text) {
    std::string t = text.trimmed().toStdString();
    if (t.empty()) return {};
    for (char& c : t)
        if (c == ',') c = '.';
    try {
        const double w = StrToDouble(t, '.');
        // Infinity and NaN fall through to the error below; fehler has a meaning only while wert
        // is empty.
        if (std::isfinite(w)) return {w, Zahlfehler::KeineZahl};
    } catch (const EConvertError&) {
    }
    return {std::nullopt, Zahlfehler::KeineZahl};
}

QString ZahlText(double wert, int dezimalen) {
    const double faktor = std::pow(10.0, dezimalen);
    // 3.14159 with 2 decimals becomes 314.159, then 314, then 3.14.
    return QString::fromStdString(FloatToStr(std::round(wert * faktor) / faktor, Regional().dezimaltrenner));
}

std::string KeineZahl(const QString& text) { return "'" + text.trimmed().toStdString() + "' ist keine Zahl"; }

}  // namespace tarvolin::plattform
