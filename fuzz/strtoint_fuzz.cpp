// The integer conversion against a reference built from its grammar (leading blanks, optional
// sign, then decimal digits within the 32-bit range, or "$" or "0x" and hexadecimal digits that
// fill all 32 bits): every text gives the reference's number or fails with the exact German
// message, and every 32-bit number goes through its decimal and hexadecimal text and back.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "core/fehler.h"
#include "core/numeric/konvertierung.h"
#include "pruefung.h"

namespace {

using tarvolin::EConvertError;
using tarvolin::IntToStr;
using tarvolin::StrToInt;

bool Alle(std::string_view t, bool (*art)(char)) {
    for (char c : t)
        if (!art(c)) return false;
    return true;
}
bool Dezimal(char c) { return c >= '0' && c <= '9'; }
bool Hex(char c) { return Dezimal(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Digits without leading zeros, compared as text with the largest allowed magnitude.
bool HoechstensText(std::string_view ziffern, std::string_view grenze) {
    while (ziffern.size() > 1 && ziffern.front() == '0') ziffern.remove_prefix(1);
    return ziffern.size() < grenze.size() || (ziffern.size() == grenze.size() && ziffern <= grenze);
}

std::optional<std::int32_t> Referenz(std::string_view t) {
    t.remove_prefix(std::min(t.find_first_not_of(' '), t.size()));
    bool negativ = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negativ = t.front() == '-';
        t.remove_prefix(1);
    }
    if (t.starts_with('$') || t.starts_with("0x") || t.starts_with("0X")) {
        t.remove_prefix(t.front() == '$' ? 1 : 2);
        std::string ziffern(t);
        for (char& c : ziffern) c = static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
        if (t.empty() || !Alle(t, Hex) || !HoechstensText(ziffern, "FFFFFFFF")) return std::nullopt;
        std::uint32_t bits = 0;
        for (char c : ziffern) bits = bits * 16 + static_cast<std::uint32_t>(Dezimal(c) ? c - '0' : c - 'A' + 10);
        return static_cast<std::int32_t>(negativ ? 0u - bits : bits);
    }
    if (t.empty() || !Alle(t, Dezimal) || !HoechstensText(t, negativ ? "2147483648" : "2147483647"))
        return std::nullopt;
    std::int64_t wert = 0;
    for (char c : t) wert = wert * 10 + (c - '0');
    return static_cast<std::int32_t>(negativ ? -wert : wert);
}

std::optional<std::int32_t> Lesen(std::string_view text) {
    try {
        return StrToInt(text);
    } catch (const EConvertError& e) {
        PRUEFEN(e.what() == tarvolin::fuzz::Meldung(text, "Integerwert"));
        return std::nullopt;
    }
}

std::string Hex8(std::uint32_t bits) {
    static const char ziffern[] = "0123456789ABCDEF";
    std::string text(8, '0');
    for (int i = 7; i >= 0; --i, bits >>= 4) text[static_cast<std::size_t>(i)] = ziffern[bits & 15];
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    const auto gelesen = Lesen(text);
    PRUEFEN(gelesen == Referenz(text));
    // Leading blanks never change the result, a trailing one always fails.
    PRUEFEN(Lesen("  " + std::string(text)) == gelesen);
    PRUEFEN(!Lesen(std::string(text) + " "));
    if (gelesen) PRUEFEN(Lesen(IntToStr(*gelesen)) == gelesen);

    if (groesse >= 4) {
        std::int32_t wert = 0;
        std::memcpy(&wert, daten, 4);
        PRUEFEN(Lesen(IntToStr(wert)) == wert);
        PRUEFEN(Lesen("$" + Hex8(static_cast<std::uint32_t>(wert))) == wert);
        PRUEFEN(Lesen(" 0x" + Hex8(static_cast<std::uint32_t>(wert))) == wert);
        PRUEFEN(Lesen("-$" + Hex8(0u - static_cast<std::uint32_t>(wert))) == wert);
    }
    return 0;
}
