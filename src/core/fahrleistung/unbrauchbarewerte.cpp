/*
 * Finds out why a stored number cannot be used and words the notice about such entries. Zahlgrund
 * tests in order: key missing, text no number, value refused by mangel.
 */
#include "core/fahrleistung/unbrauchbarewerte.h"

#include "core/fahrleistung/fahrleistungsdatei.h"

namespace tarvolin {

std::optional<std::string> Zahlgrund(const TMemIniFile& ini, const char* abschnitt, const char* name,
                                     const std::function<std::optional<std::string>(double)>& mangel,
                                     bool leerIstKeiner) {
    // A default that stands for "missing", so that an absent key can be told from an empty one.
    const std::string fehlt = "\x01";
    const std::string text = ini.ReadString(abschnitt, name, fehlt);
    // An empty value goes on to the number check unless leerIstKeiner is set.
    if (text == fehlt || (leerIstKeiner && text.empty())) return std::nullopt;
    const std::optional<double> zahl = IniZahl(text);
    if (!zahl) return "keine Zahl";
    return mangel(*zahl);
}

std::string UnbrauchbarHinweis(const std::string& datei, const std::vector<UnbrauchbarerEintrag>& eintraege) {
    if (eintraege.empty()) return {};
    std::string liste;
    for (const auto& e : eintraege)
        liste += (liste.empty() ? "" : ", ") + e.schluessel + "=" + e.text + " (" + e.grund + ")";
    return "In „" + datei + "“ nicht verwendbar: " + liste +
           (eintraege.size() == 1 ? ". Der Eintrag bleibt, bis das Feld geändert wird."
                                  : ". Die Einträge bleiben, bis das Feld geändert wird.");
}

}  // namespace tarvolin
