#include "core/storage/inizeilen.h"

#include "core/storage/cp1252.h"

namespace tarvolin::inizeilen {
namespace {

enum class Art { Leer, Kommentar, Abschnitt, Eintrag };

struct Einordnung {
    Art art = Art::Leer;
    std::string_view name;  // section or key name, trimmed
};

Einordnung Einordnen(std::string_view zeile) {
    const std::string_view inhalt = Getrimmt(zeile);
    if (inhalt.empty()) {
        return {Art::Leer, {}};
    }
    if (inhalt.front() == ';') {
        return {Art::Kommentar, {}};
    }
    if (inhalt.front() == '[') {
        std::string_view name = inhalt.substr(1);
        name = name.substr(0, name.find(']'));
        return {Art::Abschnitt, Getrimmt(name)};
    }
    // A line without "=" is a key with an empty value, as the profile functions read it.
    return {Art::Eintrag, Getrimmt(inhalt.substr(0, inhalt.find('=')))};
}

}  // namespace

std::vector<std::string> Zerlegen(std::string_view text) {
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        std::size_t ende = text.find('\n', anfang);
        const std::size_t naechste = ende == std::string_view::npos ? text.size() : ende + 1;
        if (ende == std::string_view::npos) {
            ende = text.size();
        }
        std::string_view zeile = text.substr(anfang, ende - anfang);
        if (!zeile.empty() && zeile.back() == '\r') {
            zeile.remove_suffix(1);
        }
        zeilen.emplace_back(zeile);
        anfang = naechste;
    }
    return zeilen;
}

std::string Zusammenfuegen(const std::vector<std::string>& zeilen) {
    std::string text;
    for (const std::string& zeile : zeilen) {
        text += zeile;
        text += "\r\n";
    }
    return text;
}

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

Fundstelle Suchen(const std::vector<std::string>& zeilen, std::string_view abschnitt,
                  std::string_view schluessel) {
    Fundstelle fund;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const Einordnung e = Einordnen(zeilen[i]);
        if (!fund.abschnitt) {
            if (e.art == Art::Abschnitt && GleicherName(e.name, abschnitt)) {
                fund.abschnitt = i;
                fund.einfuegestelle = i + 1;
            }
            continue;
        }
        if (e.art == Art::Abschnitt) {
            break;
        }
        if (e.art == Art::Eintrag) {
            fund.einfuegestelle = i + 1;
            if (GleicherName(e.name, schluessel)) {
                fund.schluessel = i;
                break;
            }
        }
    }
    return fund;
}

std::string_view Wert(std::string_view zeile) {
    const std::size_t gleich = zeile.find('=');
    if (gleich == std::string_view::npos) {
        return {};
    }
    std::string_view wert = Getrimmt(zeile.substr(gleich + 1));
    if (wert.size() >= 2 && (wert.front() == '"' || wert.front() == '\'') &&
        wert.back() == wert.front()) {
        wert = wert.substr(1, wert.size() - 2);
    }
    return wert;
}

std::string MitNeuemWert(std::string_view zeile, std::string_view wert) {
    const std::size_t gleich = zeile.find('=');
    std::string neu = gleich == std::string_view::npos ? std::string(Getrimmt(zeile)) + "="
                                                       : std::string(zeile.substr(0, gleich + 1));
    neu += wert;
    return neu;
}

}  // namespace tarvolin::inizeilen
