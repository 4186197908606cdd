// The chain tool's calculation on any eight field texts. It always returns promptly (the axle
// distance iteration is bounded), and its outcome is consistent: a finished calculation shows five
// panel texts that are numbers of the display format, two or five memo lines and no more rounds
// than the bound allows; a failure carries a message; nothing is shown after a zero input.
//
// Input: one field per line, in the order of KettenEingabe; a missing line keeps the example's
// value. A ninth line "." reads numbers with a decimal point.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/chain/geometrie.h"
#include "core/chain/rechnung.h"
#include "pruefung.h"

namespace {

using namespace tarvolin;

// A panel text of the fixed display format: digits, at most one separator, an exponent part.
bool Zahlentext(const std::string& text, char trenner) {
    if (text.empty()) return false;
    for (char c : text)
        if (!(c >= '0' && c <= '9') && c != trenner && c != '-' && c != 'E' && c != '+') return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    std::string_view rest(reinterpret_cast<const char*>(daten), groesse);
    std::string felder[9] = {"110", "110", "1,56", "17", "38", "16", "40", "2", ""};
    for (std::string& feld : felder) {
        if (rest.empty()) break;
        const std::size_t ende = rest.find('\n');
        feld = std::string(rest.substr(0, ende));
        rest = ende == std::string_view::npos ? std::string_view() : rest.substr(ende + 1);
    }
    Regionaleinstellungen regional;
    if (felder[8] == ".") regional.dezimaltrenner = '.';
    const KettenEingabe eingabe{felder[0], felder[1], felder[2], felder[3],
                                felder[4], felder[5], felder[6], felder[7]};

    const KettenErgebnis ergebnis = KetteBerechnen(eingabe, regional);
    switch (ergebnis.ausgang) {
        case KettenAusgang::NichtsGetan:
            PRUEFEN(ergebnis.meldung.empty() && ergebnis.memo.empty());
            break;
        case KettenAusgang::Fehlgeschlagen:
            PRUEFEN(!ergebnis.meldung.empty() && ergebnis.memo.empty());
            break;
        case KettenAusgang::Fertig: {
            const KettenPanels& p = ergebnis.panels;
            for (const std::string* t : {&p.Kettenlaenge_alt, &p.Achsabstand_alt, &p.Kettenlaenge_ist,
                                         &p.Kettenlaenge_soll, &p.Achsabstand_neu})
                PRUEFEN(Zahlentext(*t, regional.dezimaltrenner));
            PRUEFEN(ergebnis.memo.size() == 2 || ergebnis.memo.size() == 5);
            // Three axle distances at most, each within its bound.
            PRUEFEN(ergebnis.runden >= 0 && ergebnis.runden <= 3 * AbstandHoechstrunden);
            break;
        }
    }
    return 0;
}
