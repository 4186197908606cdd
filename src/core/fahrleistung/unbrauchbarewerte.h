#pragma once
// Number keys of a settings file whose stored text the window cannot use ("Masse=280 kg",
// "Masse=2500", "Schraeglage=70"). The window shows its default instead and says which value was not
// usable; saving keeps the stored text as long as the field still holds that default, so opening
// and closing a window never replaces what the user wrote by something they never chose.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/storage/inifile.h"

namespace tarvolin {

struct UnbrauchbarerEintrag {
    std::string schluessel;  // "Masse"
    std::string text;        // as the file holds it: "280 kg"
    std::string grund;       // "keine Zahl", "erlaubt sind 50 bis 600"

    bool operator==(const UnbrauchbarerEintrag&) const = default;
};

// One number key and the value it gives in the window's settings `Werte`.
template <class Werte>
struct Zahlenschluessel {
    const char* abschnitt;
    const char* name;
    std::function<std::optional<std::string>(double)> mangel;  // nothing when the value fits
    bool leerIstKeiner;                                          // an empty value means "none"
    std::function<std::optional<double>(const Werte&)> wert;
};

// Why the key's stored text is no usable value; nothing when it is usable or missing.
std::optional<std::string> Zahlgrund(const TMemIniFile& ini, const char* abschnitt, const char* name,
                                     const std::function<std::optional<std::string>(double)>& mangel,
                                     bool leerIstKeiner);

// "In „fahrleistung.ini“ nicht verwendbar: Masse=280 kg (keine Zahl). Der Eintrag bleibt, bis
// das Feld geändert wird."; empty for no entries.
std::string UnbrauchbarHinweis(const std::string& datei, const std::vector<UnbrauchbarerEintrag>& eintraege);

template <class Werte>
std::vector<UnbrauchbarerEintrag> UnbrauchbareEintraege(const TMemIniFile& ini,
                                                         std::span<const Zahlenschluessel<Werte>> schluessel) {
    std::vector<UnbrauchbarerEintrag> eintraege;
    for (const auto& s : schluessel)
        if (const auto grund = Zahlgrund(ini, s.abschnitt, s.name, s.mangel, s.leerIstKeiner))
            eintraege.push_back({s.name, ini.ReadString(s.abschnitt, s.name, ""), *grund});
    return eintraege;
}

// The entries whose field still gives what loading put in their place.
template <class Werte>
std::vector<UnbrauchbarerEintrag> Unveraendert(const std::vector<UnbrauchbarerEintrag>& eintraege,
                                               std::span<const Zahlenschluessel<Werte>> schluessel,
                                               const Werte& jetzt, const Werte& geladen) {
    std::vector<UnbrauchbarerEintrag> bleiben;
    for (const auto& e : eintraege)
        for (const auto& s : schluessel)
            if (e.schluessel == s.name && s.wert(jetzt) == s.wert(geladen)) bleiben.push_back(e);
    return bleiben;
}

// Whether saving leaves the key as the file holds it: its stored text is not usable and the
// field still gives what loading put in its place.
template <class Werte>
bool Behalten(const TMemIniFile& ini, const Zahlenschluessel<Werte>& s, const Werte& jetzt, const Werte* geladen) {
    return geladen && s.wert(jetzt) == s.wert(*geladen) &&
           Zahlgrund(ini, s.abschnitt, s.name, s.mangel, s.leerIstKeiner).has_value();
}

}  // namespace tarvolin
