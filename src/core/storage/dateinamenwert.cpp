#include "core/storage/dateinamenwert.h"

#include <algorithm>

#include "core/storage/cp1252.h"

namespace tarvolin {
namespace {

constexpr std::string_view kUrl = "file://";

// The slash counts as unreserved, so a path stays readable in the URL.
bool Unreserviert(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '/';
}

int Hexwert(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string DateinameAlsWert(std::string_view name) {
    // Control characters need their own test: whatever the code page round trip says, a line break
    // would split the settings line.
    const bool steuerzeichen = std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    // A name that itself starts like a URL is encoded too, or reading would take it for one.
    if (!steuerzeichen && !name.starts_with("file:") && Cp1252NachUtf8(Utf8NachCp1252(name)) == name)
        return std::string(name);
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string wert(kUrl);
    for (const char zeichen : name) {
        const auto c = static_cast<unsigned char>(zeichen);
        if (Unreserviert(c)) {
            wert += zeichen;
        } else {
            wert += '%';
            // High half first: the bytes C5 82 of "ł" become %C5%82.
            wert += kHex[c >> 4];
            wert += kHex[c & 0x0F];
        }
    }
    return wert;
}

std::string DateinameAusWert(std::string_view wert) {
    if (!wert.starts_with(kUrl)) return std::string(wert);
    wert.remove_prefix(kUrl.size());
    std::string name;
    for (std::size_t i = 0; i < wert.size(); ++i) {
        // Both digits must lie inside the text: in "%4" i + 2 equals the size 2, so the '%' is
        // kept.
        const int hoch = wert[i] == '%' && i + 2 < wert.size() ? Hexwert(wert[i + 1]) : -1;
        const int tief = hoch >= 0 ? Hexwert(wert[i + 2]) : -1;
        if (tief >= 0) {
            name += static_cast<char>(hoch * 16 + tief);
            i += 2;
        } else {
            name += wert[i];  // a '%' without two hex digits stands for itself
        }
    }
    return name;
}

}  // namespace tarvolin
