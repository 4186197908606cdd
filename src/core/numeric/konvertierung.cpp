// Text to number and rounding to integers. The display formats live in zahlformat.cpp.
#include "core/numeric/konvertierung.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "core/fehler.h"

namespace tarvolin {

namespace {

// The text as a message quotes it: a zero byte would end the message there (it is a C string), so
// it shows as the replacement character and the rest of the text follows.
std::string Zitiert(std::string_view text) {
    std::string zitat = "'";
    for (const char c : text) {
        if (c == '\0') {
            zitat += "\xEF\xBF\xBD";
        } else {
            zitat += c;
        }
    }
    return zitat + "'";
}

[[noreturn]] void KeinInteger(std::string_view text) {
    throw EConvertError(Zitiert(text) + " ist kein gültiger Integerwert");
}

[[noreturn]] void KeinGleitkomma(std::string_view text) {
    throw EConvertError(Zitiert(text) + " ist kein gültiger Gleitkommawert");
}

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

int HexWert(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A real number checked against the grammar and rewritten for std::from_chars: no blanks, no
// plus sign, '.' as the separator. Also gives the decimal order of magnitude, so that a range
// error can be told apart as overflow or underflow.
struct GepruefteZahl {
    bool gueltig = false;
    std::string normiert;
    bool nullMantisse = true;  // every mantissa digit is 0
    long long groessenordnung = 0;  // power of ten of the first nonzero mantissa digit plus the exponent
};

GepruefteZahl PruefeGleitkomma(std::string_view text, char dezimaltrenner) {
    GepruefteZahl z;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;
    std::size_t ende = n;
    while (ende > i && text[ende - 1] == ' ') --ende;

    if (i < ende && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') z.normiert.push_back('-');
        ++i;
    }
    int ziffern = 0;
    bool trenner = false;
    long long stellenVorKomma = 0;  // digits before the separator, counted from the first nonzero
    long long fuehrendeNullenNachKomma = 0;
    for (; i < ende; ++i) {
        const char c = text[i];
        if (IstZiffer(c)) {
            ++ziffern;
            if (c != '0') z.nullMantisse = false;
            if (z.nullMantisse) {
                if (trenner) ++fuehrendeNullenNachKomma;
            } else if (!trenner) {
                ++stellenVorKomma;
            }
            z.normiert.push_back(c);
        } else if (c == dezimaltrenner && !trenner) {
            trenner = true;
            z.normiert.push_back('.');
        } else {
            break;
        }
    }
    if (ziffern == 0) return z;

    long long exponent = 0;
    if (i < ende && (text[i] == 'e' || text[i] == 'E')) {
        z.normiert.push_back('e');
        ++i;
        bool negativ = false;
        if (i < ende && (text[i] == '+' || text[i] == '-')) {
            negativ = text[i] == '-';
            if (negativ) z.normiert.push_back('-');
            ++i;
        }
        int expZiffern = 0;
        for (; i < ende && IstZiffer(text[i]); ++i) {
            ++expZiffern;
            z.normiert.push_back(text[i]);
            // Saturate: beyond this the verdict overflow/underflow no longer changes.
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[i] - '0');
        }
        if (expZiffern == 0) return z;
        if (negativ) exponent = -exponent;
    }
    if (i != ende) return z;

    z.gueltig = true;
    if (!z.nullMantisse) {
        const long long p = stellenVorKomma > 0 ? stellenVorKomma - 1 : -(fuehrendeNullenNachKomma + 1);
        z.groessenordnung = p + exponent;
    }
    return z;
}

template <typename T>
T LeseGleitkomma(std::string_view text, char dezimaltrenner) {
    const GepruefteZahl z = PruefeGleitkomma(text, dezimaltrenner);
    if (!z.gueltig) KeinGleitkomma(text);
    T wert{};
    const char* anfang = z.normiert.data();
    const char* ende = anfang + z.normiert.size();
    const auto [ptr, ec] = std::from_chars(anfang, ende, wert, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        if (z.nullMantisse || z.groessenordnung < 0) {
            // Too small to represent: reads as zero, as the hardware would deliver it.
            return z.normiert.front() == '-' ? -T(0) : T(0);
        }
        KeinGleitkomma(text);
    }
    if (ec != std::errc() || ptr != ende) KeinGleitkomma(text);
    return wert;
}

}  // namespace

std::int32_t StrToInt(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;
    bool negativ = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negativ = text[i] == '-';
        ++i;
    }
    bool hex = false;
    if (i < n && text[i] == '$') {
        hex = true;
        ++i;
    } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    if (i == n) KeinInteger(text);

    std::uint64_t wert = 0;
    for (; i < n; ++i) {
        const int ziffer = hex ? HexWert(text[i]) : (IstZiffer(text[i]) ? text[i] - '0' : -1);
        if (ziffer < 0) KeinInteger(text);
        wert = wert * (hex ? 16 : 10) + static_cast<std::uint64_t>(ziffer);
        if (wert > 0xFFFF'FFFFull) KeinInteger(text);
    }
    if (hex) {
        // Hexadecimal fills all 32 bits: $FFFFFFFF is -1, and a minus sign negates that pattern.
        auto bits = static_cast<std::uint32_t>(wert);
        if (negativ) bits = 0u - bits;
        return static_cast<std::int32_t>(bits);
    }
    if (negativ) {
        if (wert > 0x8000'0000ull) KeinInteger(text);
        return static_cast<std::int32_t>(-static_cast<std::int64_t>(wert));
    }
    if (wert > 0x7FFF'FFFFull) KeinInteger(text);
    return static_cast<std::int32_t>(wert);
}

long double StrToFloat(std::string_view text, char dezimaltrenner) {
    return LeseGleitkomma<long double>(text, dezimaltrenner);
}

double StrToDouble(std::string_view text, char dezimaltrenner) {
    return LeseGleitkomma<double>(text, dezimaltrenner);
}

std::string IntToStr(std::int64_t wert) {
    char puffer[24];
    const auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, wert);
    return std::string(puffer, ergebnis.ptr);
}

namespace {

// Both limits are powers of two, exact in long double: [-2^63, 2^63) fits into int64.
constexpr long double Int64Untergrenze = -9223372036854775808.0L;
constexpr long double Int64Obergrenze = 9223372036854775808.0L;

std::int64_t AlsInt64(long double ganz) {
    if (!(ganz >= Int64Untergrenze && ganz < Int64Obergrenze)) throw EInvalidOp();
    return static_cast<std::int64_t>(ganz);
}

}  // namespace

std::int64_t RoundEven(long double wert) {
    // Done by hand so that a rounding mode changed elsewhere cannot bend it.
    const long double ganz = std::trunc(wert);
    const long double rest = wert - ganz;  // exact: both share the binary exponent range
    long double ergebnis = ganz;
    const long double betrag = std::fabs(rest);
    if (betrag > 0.5L || (betrag == 0.5L && std::fmod(ganz, 2.0L) != 0.0L)) {
        ergebnis = rest > 0 ? ganz + 1.0L : ganz - 1.0L;
    }
    return AlsInt64(ergebnis);
}

std::int64_t Trunc(long double wert) { return AlsInt64(std::trunc(wert)); }

}  // namespace tarvolin
