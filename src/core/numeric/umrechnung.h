#pragma once
// The unit converters' arithmetic: a number typed in one unit, shown in the other with two decimals.
#include <string>
#include <string_view>

namespace tarvolin {

// The factors as riders' data sheets write them, not the exact ones (1.35962 PS per kW,
// 1.609344 km/h per mph): the shown results must match those sheets.
inline constexpr long double PSjekW = 1.36L;
inline constexpr long double KmhjeMph = 1.609L;
inline constexpr long double CmjeZoll = 2.54L;

// One converter: its factor f turns row 1's unit into row 2's (value / f) and back (value * f).
struct Umrechnung {
    long double faktor;

    // Each parses the text as a real number with the decimal separator (EConvertError on a bad
    // text), converts it with checked arithmetic and writes it with two decimals, in exponent form
    // beyond five digits before the separator.
    std::string Zeile1(std::string_view text, char dezimaltrenner) const;
    std::string Zeile2(std::string_view text, char dezimaltrenner) const;
};

}  // namespace tarvolin
