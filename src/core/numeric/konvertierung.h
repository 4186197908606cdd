#pragma once
// Number conversion and display formats, independent of the C library's locale.
#include <cstdint>
#include <string>
#include <string_view>

namespace tarvolin {

// Standard integer conversion: leading blanks, optional sign, decimal digits or "$" hexadecimal;
// 32-bit range. Anything else throws EConvertError("'<text>' ist kein gültiger Integerwert"); a
// zero byte in <text> shows as U+FFFD, so the message holds the whole text.
std::int32_t StrToInt(std::string_view text);

// Standard real conversion with the given decimal separator: blanks around, optional sign,
// digits with at most one separator, optional exponent (E/e, optional sign, digits); no thousands
// separators. Anything else, or a value beyond the extended range, throws
// EConvertError("'<text>' ist kein gültiger Gleitkommawert").
long double StrToFloat(std::string_view text, char dezimaltrenner);
// The same text read straight to the nearest double (what a stored double or a file field holds).
double StrToDouble(std::string_view text, char dezimaltrenner);

// Plain decimal digits, minus sign for negatives.
std::string IntToStr(std::int64_t wert);

// Fixed format with d decimals: rounded to at most 5 significant digits and at most d decimals,
// halves away from zero, written with exactly d decimals; more than 5 digits before the point
// switches to the general exponent form ("1,679E5").
std::string FormatFixed(long double wert, int dezimalen, char dezimaltrenner);

// General format with 15 significant digits, shortest text: 1.84 -> "1,84", 1.0 -> "1",
// 1e20 -> "1E20", 1e-5 -> "1E-5"; NaN and infinities as "NAN", "INF", "-INF".
std::string FloatToStr(long double wert, char dezimaltrenner);

// Nearest integer, halves to the even neighbour; beyond the 64-bit range throws EInvalidOp.
std::int64_t RoundEven(long double wert);
// Toward zero; beyond the 64-bit range throws EInvalidOp.
std::int64_t Trunc(long double wert);

}  // namespace tarvolin
