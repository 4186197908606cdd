#pragma once
// Shared by the fuzz targets: a property check that stops the run, so that libFuzzer keeps the
// input that broke it, and a UTF-8 reader of their own to judge the codecs' output by.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#define PRUEFEN(bedingung) \
    ((bedingung) ? void(0) : ::tarvolin::fuzz::Verletzt(#bedingung, __FILE__, __LINE__))

namespace tarvolin::fuzz {

[[noreturn]] inline void Verletzt(const char* was, const char* datei, int zeile) {
    std::fprintf(stderr, "Eigenschaft verletzt: %s (%s:%d)\n", was, datei, zeile);
    std::abort();
}

// The text an error shows: what() is a C string, so a zero byte of the text shows as U+FFFD and
// the whole text follows.
inline std::string Meldung(std::string_view text, std::string_view art) {
    std::string zitat;
    for (const char c : text) zitat += c == '\0' ? std::string("\xEF\xBF\xBD") : std::string(1, c);
    return "'" + zitat + "' ist kein gültiger " + std::string(art);
}

// Length of the well-formed UTF-8 sequence at text[pos] (RFC 3629: no overlong forms, no
// surrogates, nothing above U+10FFFF), or 0; the code point goes to `zeichen`.
inline std::size_t Utf8Folge(std::string_view text, std::size_t pos, char32_t& zeichen) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    const std::size_t rest = text.size() - pos;
    const unsigned char b0 = b(0);
    if (b0 < 0x80) {
        zeichen = b0;
        return 1;
    }
    std::size_t laenge = b0 >= 0xF8 ? 0 : b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 0;
    if (laenge == 0 || laenge > rest) return 0;
    char32_t z = b0 & (0x7F >> laenge);
    for (std::size_t i = 1; i < laenge; ++i) {
        if ((b(i) & 0xC0) != 0x80) return 0;
        z = (z << 6) | (b(i) & 0x3F);
    }
    const char32_t kleinste[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (z < kleinste[laenge] || z > 0x10FFFF || (z >= 0xD800 && z <= 0xDFFF)) return 0;
    zeichen = z;
    return laenge;
}

inline bool GueltigesUtf8(std::string_view text) {
    char32_t z = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t n = Utf8Folge(text, pos, z);
        if (n == 0) return false;
        pos += n;
    }
    return true;
}

}  // namespace tarvolin::fuzz
