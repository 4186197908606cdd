/*
 * Both rows take the same path, from StrToFloat through Ext to FormatFixed, and differ only in how
 * they apply the factor.
 */
#include "core/numeric/umrechnung.h"

#include "core/numeric/gleitkomma.h"
#include "core/numeric/konvertierung.h"

namespace tarvolin {

std::string Umrechnung::Zeile1(std::string_view text, char dezimaltrenner) const {
    const Ext wert = StrToFloat(text, dezimaltrenner);
    // With faktor 2.54, 10 becomes 3.94; a zero faktor throws in the division.
    return FormatFixed((wert / faktor).wert(), 2, dezimaltrenner);
}

std::string Umrechnung::Zeile2(std::string_view text, char dezimaltrenner) const {
    const Ext wert = StrToFloat(text, dezimaltrenner);
    return FormatFixed((wert * faktor).wert(), 2, dezimaltrenner);
}

}  // namespace tarvolin
