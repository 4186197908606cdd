/*
 * Takes single INI lines apart and puts changed ones together, without keeping any state.
 * Einordnen tells what a line is and gives its name, Wert and MitNeuemWert handle the part after
 * the first "=", and Getrimmt and GleicherName set the rules for blanks and case. Returned views
 * point into the caller's text, which must outlive them.
 */
#include "core/storage/inizeilen.h"

#include "core/storage/cp1252.h"

namespace tarvolin::inizeilen {

std::string_view Getrimmt(std::string_view text) {
    const std::size_t anfang = text.find_first_not_of(" \t");
    if (anfang == std::string_view::npos) {
        return {};
    }
    const std::size_t ende = text.find_last_not_of(" \t");
    return text.substr(anfang, ende - anfang + 1);
}

bool GleicherName(std::string_view a, std::string_view b) {
    a = Getrimmt(a);
    b = Getrimmt(b);
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Cp1252Gross(static_cast<unsigned char>(a[i])) !=
            Cp1252Gross(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

Einordnung Einordnen(std::string_view zeile) {
    const std::string_view inhalt = Getrimmt(zeile);
    if (inhalt.empty()) return {Art::Leer, {}};
    if (inhalt.front() == ';') return {Art::Kommentar, {}};
    if (inhalt.front() == '[') {
        std::string_view name = inhalt.substr(1);
        // Without a "]" the rest of the line is the name; text after the bracket is ignored.
        name = name.substr(0, name.find(']'));
        return {Art::Abschnitt, Getrimmt(name)};
    }
    return {Art::Eintrag, Getrimmt(inhalt.substr(0, inhalt.find('=')))};
}

std::string_view Wert(std::string_view zeile) {
    const std::size_t gleich = zeile.find('=');
    if (gleich == std::string_view::npos) {
        return {};
    }
    std::string_view wert = Getrimmt(zeile.substr(gleich + 1));
    // The length check keeps a lone quote from counting as both ends of a pair. Only one pair
    // goes: ""a"" becomes "a".
    if (wert.size() >= 2 && (wert.front() == '"' || wert.front() == '\'') &&
        wert.back() == wert.front()) {
        wert = wert.substr(1, wert.size() - 2);
    }
    return wert;
}

std::string MitNeuemWert(std::string_view zeile, std::string_view wert) {
    const std::size_t gleich = zeile.find('=');
    // The text up to "=" is kept as it is: "Key = 5" with the value 7 becomes "Key =7".
    std::string neu = gleich == std::string_view::npos ? std::string(Getrimmt(zeile)) + "="
                                                       : std::string(zeile.substr(0, gleich + 1));
    neu += wert;
    return neu;
}

}  // namespace tarvolin::inizeilen
