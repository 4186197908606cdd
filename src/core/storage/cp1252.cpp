#include "core/storage/cp1252.h"

#include <array>

namespace tarvolin {
namespace {

// Bytes 80 to 9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> kObereSteuerzeichen = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t ZeichenVonByte(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return kObereSteuerzeichen[byte - 0x80];
    }
    return byte;
}

// The byte of a code point, or none when 1252 cannot hold it.
int ByteVonZeichen(char32_t zeichen) {
    if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF)) {
        return static_cast<int>(zeichen);
    }
    for (std::size_t i = 0; i < kObereSteuerzeichen.size(); ++i) {
        if (kObereSteuerzeichen[i] == zeichen) {
            return static_cast<int>(0x80 + i);
        }
    }
    return -1;
}

void Utf8Anhaengen(std::string& ziel, char32_t zeichen) {
    if (zeichen < 0x80) {
        ziel.push_back(static_cast<char>(zeichen));
    } else if (zeichen < 0x800) {
        ziel.push_back(static_cast<char>(0xC0 | (zeichen >> 6)));
        ziel.push_back(static_cast<char>(0x80 | (zeichen & 0x3F)));
    } else {
        // Every character of the code page lies in the basic plane.
        ziel.push_back(static_cast<char>(0xE0 | (zeichen >> 12)));
        ziel.push_back(static_cast<char>(0x80 | ((zeichen >> 6) & 0x3F)));
        ziel.push_back(static_cast<char>(0x80 | (zeichen & 0x3F)));
    }
}

// Decodes one UTF-8 sequence at text[pos]; returns its length, or 0 when the byte at pos starts
// no valid sequence (stray continuation byte, overlong form, surrogate, beyond U+10FFFF, cut off).
std::size_t Utf8Lesen(std::string_view text, std::size_t pos, char32_t& zeichen) {
    const auto b0 = static_cast<unsigned char>(text[pos]);
    std::size_t laenge = 0;
    char32_t minimum = 0;
    if (b0 < 0x80) {
        zeichen = b0;
        return 1;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        laenge = 2;
        minimum = 0x80;
        zeichen = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        laenge = 3;
        minimum = 0x800;
        zeichen = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        laenge = 4;
        minimum = 0x10000;
        zeichen = b0 & 0x07;
    } else {
        return 0;
    }
    if (pos + laenge > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < laenge; ++i) {
        const auto b = static_cast<unsigned char>(text[pos + i]);
        if ((b & 0xC0) != 0x80) {
            return 0;
        }
        zeichen = (zeichen << 6) | (b & 0x3F);
    }
    if (zeichen < minimum || zeichen > 0x10FFFF || (zeichen >= 0xD800 && zeichen <= 0xDFFF)) {
        return 0;
    }
    return laenge;
}

}  // namespace

std::string Cp1252NachUtf8(std::string_view bytes) {
    std::string ergebnis;
    ergebnis.reserve(bytes.size());
    for (const char c : bytes) {
        Utf8Anhaengen(ergebnis, ZeichenVonByte(static_cast<unsigned char>(c)));
    }
    return ergebnis;
}

std::string Utf8NachCp1252(std::string_view utf8) {
    std::string ergebnis;
    ergebnis.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t zeichen = 0;
        const std::size_t laenge = Utf8Lesen(utf8, pos, zeichen);
        if (laenge == 0) {
            ergebnis.push_back('?');
            ++pos;
            continue;
        }
        const int byte = ByteVonZeichen(zeichen);
        ergebnis.push_back(byte < 0 ? '?' : static_cast<char>(byte));
        pos += laenge;
    }
    return ergebnis;
}

unsigned char Cp1252Gross(unsigned char zeichen) {
    if (zeichen >= 'a' && zeichen <= 'z') {
        return static_cast<unsigned char>(zeichen - 0x20);
    }
    // à to þ except ÷ sit 20 hex above À to Þ except ×.
    if (zeichen >= 0xE0 && zeichen <= 0xFE && zeichen != 0xF7) {
        return static_cast<unsigned char>(zeichen - 0x20);
    }
    switch (zeichen) {
        case 0x9A: return 0x8A;  // š Š
        case 0x9C: return 0x8C;  // œ Œ
        case 0x9E: return 0x8E;  // ž Ž
        case 0xFF: return 0x9F;  // ÿ Ÿ
        default: return zeichen;
    }
}

}  // namespace tarvolin
