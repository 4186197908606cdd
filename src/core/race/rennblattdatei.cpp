/*
 * Writes the race sheet as an INI file: the name is checked first, then the entries go into the
 * image, and UpdateFile commits them together.
 */
#include "core/race/rennblattdatei.h"

#include <string>

#include "core/fehler.h"
#include "core/storage/dateiname.h"

namespace tarvolin {

void RennblattSchreiben(TMemIniFile& ini, const Rennblatt& blatt) {
    for (const Rennblatteintrag& e : Eintraege(blatt)) ini.WriteString(e.abschnitt, e.schluessel, e.wert);
}

void RennblattDateiSchreiben(const std::filesystem::path& ordner, std::string_view basis,
                             std::string_view endung, const Rennblatt& blatt) {
    const std::string name = std::string(basis) + std::string(endung);
    if (!GueltigerDateiname(name)) throw EFCreateError("Datei " + name + " kann nicht erstellt werden");
    // Going through char8_t makes the path read the name as UTF-8, not in the platform's narrow
    // encoding.
    TMemIniFile ini(ordner / std::filesystem::path(std::u8string(name.begin(), name.end())), IniZugriff::Aendern);
    RennblattSchreiben(ini, blatt);
    ini.UpdateFile();
}

}  // namespace tarvolin
