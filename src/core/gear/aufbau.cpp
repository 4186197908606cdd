/*
 * Pairs each field's text with its value, where a failed conversion leaves the value empty instead
 * of throwing, and finds the highest usable gear.
 */
#include "core/gear/aufbau.h"

#include "core/fehler.h"
#include "core/numeric/konvertierung.h"

namespace tarvolin {

Feldwert Ganzzahlfeld(std::string text) {
    // `text` is moved from here, so the parse below has to read f.Text.
    Feldwert f{std::move(text), std::nullopt};
    try {
        f.Wert = StrToInt(f.Text);
    } catch (const EConvertError&) {
    }
    return f;
}

Feldwert Kommazahlfeld(std::string text, char dezimaltrenner) {
    Feldwert f{std::move(text), std::nullopt};
    try {
        f.Wert = StrToDouble(f.Text, dezimaltrenner);
    } catch (const EConvertError&) {
    }
    return f;
}

int Aufbau::LetzterGang() const {
    for (int gang = 6; gang >= 1; --gang) {
        const auto& wert = Gaenge[static_cast<std::size_t>(gang - 1)].Wert;
        if (wert && *wert != 0) return gang;
    }
    return 0;
}

}  // namespace tarvolin
