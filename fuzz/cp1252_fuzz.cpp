// Windows-1252 and UTF-8 at the file boundary. Every byte string survives the way to UTF-8 and
// back unchanged, as well-formed UTF-8 of one character per byte. Any text on the way to 1252
// gives one byte per character and one "?" per stray byte, comes back unchanged when 1252 can
// hold all of it, and is stable after one round. The case folding of names is idempotent. Each
// byte becomes the character the code page table (written out below, byte by byte) gives it,
// encoded by the target's own UTF-8 writer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/storage/cp1252.h"
#include "pruefung.h"

namespace {

using namespace tarvolin;
using fuzz::GueltigesUtf8;
using fuzz::Utf8Folge;

// The characters 1252 holds: Latin-1 without the C1 controls, the five that stand for its free
// bytes 81, 8D, 8F, 90, 9D hex, and the typographic ones of bytes 80 to 9F.
bool In1252(char32_t z) {
    if (z < 0x80 || (z >= 0xA0 && z <= 0xFF)) return true;
    if (z == 0x81 || z == 0x8D || z == 0x8F || z == 0x90 || z == 0x9D) return true;
    static constexpr char32_t obere[] = {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6,
                                         0x2030, 0x0160, 0x2039, 0x0152, 0x017D, 0x2018, 0x2019, 0x201C,
                                         0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A,
                                         0x0153, 0x017E, 0x0178};
    for (char32_t o : obere)
        if (o == z) return true;
    return false;
}

// The code page table: bytes 80 to 9F hex (the rest stand for the code point of the same number;
// the five bytes 1252 leaves free keep theirs, as the program's codec has it).
constexpr char32_t Tabelle80bis9F[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::string AlsUtf8(char32_t z) {
    std::string s;
    if (z < 0x80) {
        s += static_cast<char>(z);
    } else if (z < 0x800) {
        s += static_cast<char>(0xC0 | (z >> 6));
        s += static_cast<char>(0x80 | (z & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (z >> 12));
        s += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (z & 0x3F));
    }
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);

    // Bytes as 1252: to UTF-8 and back.
    const std::string utf8 = Cp1252NachUtf8(bytes);
    PRUEFEN(GueltigesUtf8(utf8));
    std::size_t zeichen = 0;
    char32_t z = 0;
    for (std::size_t pos = 0; pos < utf8.size(); pos += Utf8Folge(utf8, pos, z)) {
        ++zeichen;
        PRUEFEN(In1252(z));
    }
    PRUEFEN(zeichen == bytes.size());
    std::string nachTabelle;
    for (const unsigned char b : bytes) nachTabelle += AlsUtf8(b >= 0x80 && b <= 0x9F ? Tabelle80bis9F[b - 0x80] : b);
    PRUEFEN(utf8 == nachTabelle);
    PRUEFEN(Utf8NachCp1252(utf8) == bytes);

    // The same bytes as UTF-8 text: one byte per character or stray byte.
    const std::string cp = Utf8NachCp1252(bytes);
    std::size_t erwartet = 0;
    bool allesDarstellbar = true;
    for (std::size_t pos = 0; pos < bytes.size(); ++erwartet) {
        const std::size_t n = Utf8Folge(bytes, pos, z);
        if (n == 0 || !In1252(z)) {
            allesDarstellbar = false;
            PRUEFEN(cp.size() > erwartet && cp[erwartet] == '?');
        }
        pos += n == 0 ? 1 : n;
    }
    PRUEFEN(cp.size() == erwartet);
    if (allesDarstellbar) PRUEFEN(Cp1252NachUtf8(cp) == bytes);
    const std::string runde = Cp1252NachUtf8(cp);
    PRUEFEN(Utf8NachCp1252(runde) == cp);

    for (unsigned char b : bytes) {
        const unsigned char gross = Cp1252Gross(b);
        PRUEFEN(Cp1252Gross(gross) == gross);
        if (b >= 'a' && b <= 'z') PRUEFEN(gross == b - 0x20);
        if (b < 'a' || b > 'z') PRUEFEN(b >= 0x80 || gross == b);
    }
    return 0;
}
