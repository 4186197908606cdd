// The display formats: fixed with d decimals and the general format.
// Both start from 18 significant digits of the extended value and round that digit string again,
// halves away from zero, which is how the classic runtime formats and what the shown texts match.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "core/numeric/konvertierung.h"

namespace tarvolin {

namespace {

constexpr int ErsteZiffern = 18;

// A finite value as sign, digits (no trailing zeros; empty for zero) and the power of ten of the
// first digit.
struct Dezimalziffern {
    bool negativ = false;
    std::string ziffern;
    int exponent = 0;

    bool null() const { return ziffern.empty(); }
};

Dezimalziffern Zerlege(long double wert) {
    Dezimalziffern z;
    z.negativ = std::signbit(wert);
    if (wert == 0.0L) return z;
    char puffer[64];
    const auto ergebnis =
        std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::scientific, ErsteZiffern - 1);
    const std::string_view text(puffer, static_cast<std::size_t>(ergebnis.ptr - puffer));
    // "-d.ddddddddddddddddde+XX"
    std::size_t i = z.negativ ? 1 : 0;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] != '.') z.ziffern.push_back(text[i]);
    }
    int exponent = 0;
    std::from_chars(text.data() + i + 1 + (text[i + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    z.exponent = exponent;
    while (!z.ziffern.empty() && z.ziffern.back() == '0') z.ziffern.pop_back();
    return z;
}

// Keeps the first `stellen` digits, rounding the rest half away from zero; 0 or fewer digits
// leave either zero or a single 1 one place above the first digit.
void Runde(Dezimalziffern& z, int stellen) {
    if (z.null() || stellen >= static_cast<int>(z.ziffern.size())) return;
    if (stellen < 0) {
        z.ziffern.clear();
        return;
    }
    const bool aufrunden = z.ziffern[static_cast<std::size_t>(stellen)] >= '5';
    z.ziffern.resize(static_cast<std::size_t>(stellen));
    if (aufrunden) {
        int i = stellen - 1;
        while (i >= 0 && z.ziffern[static_cast<std::size_t>(i)] == '9') {
            z.ziffern.pop_back();
            --i;
        }
        if (i < 0) {
            z.ziffern.assign(1, '1');
            ++z.exponent;
        } else {
            ++z.ziffern[static_cast<std::size_t>(i)];
        }
    }
    while (!z.ziffern.empty() && z.ziffern.back() == '0') z.ziffern.pop_back();
}

char ZifferAn(const Dezimalziffern& z, int potenz) {
    const int index = z.exponent - potenz;
    if (index < 0 || index >= static_cast<int>(z.ziffern.size())) return '0';
    return z.ziffern[static_cast<std::size_t>(index)];
}

// "1,679E5", "-1E20", "1,5E-7": no plus sign, no leading zeros in the exponent.
std::string Exponentform(const Dezimalziffern& z, char dezimaltrenner) {
    std::string text = z.negativ ? "-" : "";
    text.push_back(z.ziffern.front());
    if (z.ziffern.size() > 1) {
        text.push_back(dezimaltrenner);
        text.append(z.ziffern, 1);
    }
    text.push_back('E');
    text += std::to_string(z.exponent);
    return text;
}

std::string NichtEndlich(long double wert) {
    if (std::isnan(wert)) return "NAN";
    return wert < 0 ? "-INF" : "INF";
}

}  // namespace

std::string FormatFixed(long double wert, int dezimalen, char dezimaltrenner) {
    constexpr int Genauigkeit = 5;
    if (!std::isfinite(wert)) return NichtEndlich(wert);
    Dezimalziffern z = Zerlege(wert);
    Runde(z, std::min(Genauigkeit, z.exponent + 1 + dezimalen));
    if (!z.null() && z.exponent + 1 > Genauigkeit) return Exponentform(z, dezimaltrenner);

    std::string text = (z.negativ && !z.null()) ? "-" : "";
    if (z.null() || z.exponent < 0) {
        text.push_back('0');
    } else {
        for (int p = z.exponent; p >= 0; --p) text.push_back(ZifferAn(z, p));
    }
    if (dezimalen > 0) {
        text.push_back(dezimaltrenner);
        for (int p = -1; p >= -dezimalen; --p) text.push_back(ZifferAn(z, p));
    }
    return text;
}

std::string FloatToStr(long double wert, char dezimaltrenner) {
    constexpr int Genauigkeit = 15;
    if (!std::isfinite(wert)) return NichtEndlich(wert);
    Dezimalziffern z = Zerlege(wert);
    Runde(z, Genauigkeit);
    if (z.null()) return "0";
    // Fixed from 0.0001 up to 15 digits before the point, as the classic general format does.
    if (z.exponent >= Genauigkeit || z.exponent < -4) return Exponentform(z, dezimaltrenner);

    std::string text = z.negativ ? "-" : "";
    const int letzte = z.exponent - static_cast<int>(z.ziffern.size()) + 1;  // power of the last digit
    if (z.exponent < 0) {
        text.push_back('0');
    } else {
        for (int p = z.exponent; p >= 0; --p) text.push_back(ZifferAn(z, p));
    }
    if (letzte < 0) {
        text.push_back(dezimaltrenner);
        for (int p = -1; p >= letzte; --p) text.push_back(ZifferAn(z, p));
    }
    return text;
}

}  // namespace tarvolin
