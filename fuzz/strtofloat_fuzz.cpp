// The real conversion with both decimal separators, against a reference of its grammar (blanks
// around, optional sign, digits with at most one separator, optional exponent) and the C library's
// correctly rounded reading of the same number: each text gives exactly the reference's value
// (a value too small for the type may read as zero), fails with the exact German message, or fails
// beyond the type's range. Swapping comma and point together with the separator changes nothing.
// Each value read then goes through the display formats and the rounding to integers.
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "core/fehler.h"
#include "core/numeric/konvertierung.h"
#include "pruefung.h"

namespace {

using namespace tarvolin;

bool Ziffer(char c) { return c >= '0' && c <= '9'; }

// The number in the C library's own form ("-12.5e3"), or nothing when the grammar refuses it.
std::optional<std::string> Normiert(std::string_view t, char trenner) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    std::string n;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        if (t.front() == '-') n += '-';
        t.remove_prefix(1);
    }
    std::size_t ziffern = 0, trennzeichen = 0, i = 0;
    for (; i < t.size() && (Ziffer(t[i]) || t[i] == trenner); ++i) {
        if (t[i] == trenner) {
            if (++trennzeichen > 1) return std::nullopt;
            n += '.';
        } else {
            ++ziffern;
            n += t[i];
        }
    }
    if (ziffern == 0) return std::nullopt;
    if (i < t.size()) {
        if (t[i] != 'e' && t[i] != 'E') return std::nullopt;
        n += 'e';
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) n += t[i++];
        const std::size_t anfang = i;
        while (i < t.size() && Ziffer(t[i])) n += t[i++];
        if (i == anfang || i != t.size()) return std::nullopt;
    }
    return n;
}

template <typename T>
struct Art;
template <>
struct Art<long double> {
    static long double Referenz(const char* n) { return std::strtold(n, nullptr); }
    static long double Kern(std::string_view t, char s) { return StrToFloat(t, s); }
    static constexpr long double Kleinste = LDBL_MIN;
};
template <>
struct Art<double> {
    static double Referenz(const char* n) { return std::strtod(n, nullptr); }
    static double Kern(std::string_view t, char s) { return StrToDouble(t, s); }
    static constexpr double Kleinste = DBL_MIN;
};

template <typename T>
std::optional<T> Lesen(std::string_view text, char trenner) {
    try {
        const T wert = Art<T>::Kern(text, trenner);
        PRUEFEN(std::isfinite(wert));
        return wert;
    } catch (const EConvertError& e) {
        PRUEFEN(e.what() == fuzz::Meldung(text, "Gleitkommawert"));
        return std::nullopt;
    }
}

bool Gleich(std::optional<long double> a, std::optional<long double> b) {
    if (!a || !b) return !a && !b;
    return *a == *b && std::signbit(*a) == std::signbit(*b);
}

template <typename T>
std::optional<T> PruefeGegenReferenz(std::string_view text, char trenner) {
    const std::optional<T> kern = Lesen<T>(text, trenner);
    const auto normiert = Normiert(text, trenner);
    if (!normiert) {
        PRUEFEN(!kern);
        return kern;
    }
    const T referenz = Art<T>::Referenz(normiert->c_str());
    if (std::isinf(referenz)) {
        PRUEFEN(!kern);  // beyond the type's range
    } else if (std::fabs(referenz) < Art<T>::Kleinste) {
        PRUEFEN(kern && (*kern == 0 || *kern == referenz));  // too small: zero or the tiny value
    } else {
        PRUEFEN(kern && *kern == referenz && std::signbit(*kern) == std::signbit(referenz));
    }
    return kern;
}

std::string Getauscht(std::string_view text) {
    std::string t(text);
    for (char& c : t) c = c == ',' ? '.' : c == '.' ? ',' : c;
    return t;
}

void PruefeFormate(long double wert, char trenner) {
    if (std::fabs(wert) < 1e4900L) {
        const std::string allgemein = FloatToStr(wert, trenner);
        const auto wieder = Lesen<long double>(allgemein, trenner);
        PRUEFEN(wieder && FloatToStr(*wieder, trenner) == allgemein);
    }
    for (int d : {0, 2, 3}) {
        const std::string fest = FormatFixed(wert, d, trenner);
        const auto wieder = Lesen<long double>(fest, trenner);
        PRUEFEN(wieder);
        // At most 5 significant digits and at most d decimals: off by half a unit of the coarser.
        const long double toleranz = std::fmax(0.5L * std::pow(10.0L, -d), 5e-5L * std::fabs(wert));
        PRUEFEN(std::fabs(*wieder - wert) <= toleranz * (1 + 1e-12L));
        if (fest.find('E') == std::string::npos && std::fabs(wert) < 99999.5L) {
            const auto punkt = fest.find(trenner);
            PRUEFEN(d == 0 ? punkt == std::string::npos : punkt != std::string::npos && fest.size() - punkt - 1 == static_cast<std::size_t>(d));
        }
    }
}

void PruefeRunden(long double wert) {
    constexpr long double grenze = 9223372036854775808.0L;  // 2^63
    try {
        const std::int64_t r = RoundEven(wert);
        PRUEFEN(wert >= -grenze - 0.5L && wert < grenze);
        const long double abstand = std::fabs(wert - static_cast<long double>(r));
        PRUEFEN(abstand <= 0.5L);
        if (abstand == 0.5L) PRUEFEN(r % 2 == 0);
    } catch (const EInvalidOp&) {
        PRUEFEN(!(std::fabs(wert) < 9.2e18L));
    }
    try {
        const std::int64_t t = Trunc(wert);
        PRUEFEN(std::fabs(static_cast<long double>(t)) <= std::fabs(wert) && std::fabs(wert - static_cast<long double>(t)) < 1);
    } catch (const EInvalidOp&) {
        PRUEFEN(!(std::fabs(wert) < 9.2e18L));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    const auto komma = PruefeGegenReferenz<long double>(text, ',');
    const auto punkt = PruefeGegenReferenz<long double>(Getauscht(text), '.');
    PRUEFEN(Gleich(komma, punkt));
    const auto kommaDouble = PruefeGegenReferenz<double>(text, ',');
    if (!komma) PRUEFEN(!kommaDouble);

    if (komma) {
        PruefeFormate(*komma, ',');
        PruefeFormate(*komma, '.');
        PruefeRunden(*komma);
    }
    return 0;
}
