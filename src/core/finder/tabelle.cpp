#include "core/finder/tabelle.h"

#include <cmath>

#include "core/fehler.h"
#include "core/numeric/gleitkomma.h"
#include "core/numeric/konvertierung.h"

namespace tarvolin {

namespace {

bool NurNullen(const std::string& text) {
    for (char c : text)
        if (c >= '1' && c <= '9') return false;
    return true;
}

std::string MitVorzeichen(double wert, int dezimalen, char trenner) {
    const std::string betrag = FormatFixed(std::fabs(wert), dezimalen, trenner);
    if (NurNullen(betrag)) return betrag;
    return (wert < 0 ? "-" : "+") + betrag;
}

bool Leer(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

}  // namespace

SuchEingabe SuchEingabeLesen(const SuchTexte& t, const Regionaleinstellungen& regional) {
    const char trenner = regional.dezimaltrenner;
    const auto reell = [&](const std::string& text) { return AlsDouble(StrToFloat(text, trenner)); };
    SuchEingabe e;
    e.ritzel = StrToInt(t.Ritzel);
    e.kettenrad = StrToInt(t.Kettenrad);
    e.umfang = StrToInt(t.Umfang);
    e.primaer = reell(t.Primaer);
    e.letzterGang = StrToFloat(t.LetzterGang, trenner);
    e.roterBereich = StrToInt(t.RoterBereich);
    e.schlupf = StrToInt(t.Schlupf);
    if (!Leer(t.Glieder)) {
        const double glieder = reell(t.Glieder);
        // The chain tool's fields start at 0: no chain given.
        if (glieder != 0) e.kette = HeutigeKette{glieder, reell(t.Gliedlaenge), reell(t.Durchhang)};
    }
    e.zielart = t.zielart;
    if (Leer(t.Ziel)) throw Fehler("Bitte ein Ziel eingeben.");
    e.ziel = reell(t.Ziel);
    e.ritzelVon = StrToInt(t.RitzelVon);
    e.ritzelBis = StrToInt(t.RitzelBis);
    e.kettenradVon = StrToInt(t.KettenradVon);
    e.kettenradBis = StrToInt(t.KettenradBis);
    e.grenzeMm = reell(t.GrenzeMm);
    return e;
}

std::vector<std::string> Trefferzeile(const Treffer& t, double grenzeMm, char trenner) {
    std::vector<std::string> zeile = {
        IntToStr(t.ritzel),
        IntToStr(t.kettenrad),
        FormatFixed(t.sekundaer, 3, trenner),
        MitVorzeichen(t.aenderung, 2, trenner),
        IntToStr(t.vmax),
        "", "", "", ""};
    if (!t.kette) return zeile;
    const KettenBedarf& k = *t.kette;
    if (k.glieder) zeile[5] = FormatFixed(*k.glieder, 0, trenner);
    if (k.mehrGlieder) zeile[6] = MitVorzeichen(*k.mehrGlieder, 0, trenner);
    if (k.verschiebungMm) zeile[7] = MitVorzeichen(*k.verschiebungMm, 0, trenner);
    if (k.schliesstNicht)
        zeile[8] = "Kette schließt nicht";
    else if (k.zuWeit)
        zeile[8] = "Achse über " + FloatToStr(grenzeMm, trenner) + " mm";
    return zeile;
}

std::string Aenderungswort(const std::string& zielText, char trenner) {
    try {
        const long double wert = StrToFloat(zielText, trenner);
        return wert > 0 ? "kürzer" : wert < 0 ? "länger" : "";
    } catch (const EConvertError&) {
        return "";
    }
}

}  // namespace tarvolin
