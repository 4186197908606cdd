/*
 * Turns the finder's typed texts into a SuchEingabe and a search's result back into table rows and
 * messages. SuchEingabeLesen parses field by field and leaves the two sprocket lists to
 * ZahnListeLesen; a bad text leaves by exception, so no half-read input is returned. Trefferzeile
 * fills its cells by position, so their order has to match Suchspaltentitel. The functions share
 * no state, and the decimal separator comes from the caller.
 */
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

// The sign is decided on the rounded text, not on the number: -0.004 with two decimals becomes
// "0,00" and stays unsigned instead of showing "-0,00".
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
        // With 0 links the other two chain fields are not even parsed, so a bad text in them does
        // not stop the search.
        const double glieder = reell(t.Glieder);
        // The chain tool's fields start at 0: no chain given.
        if (glieder != 0) e.kette = HeutigeKette{glieder, reell(t.Gliedlaenge), reell(t.Durchhang)};
    }
    e.ritzelListe = ZahnListeLesen(t.RitzelListe, "Ritzel, die ich habe");
    e.kettenradListe = ZahnListeLesen(t.KettenradListe, "Kettenräder, die ich habe");
    e.ketteBehalten = t.KetteBehalten;
    e.reisetempo = reell(t.Reisetempo);
    e.zielart = t.zielart;
    // Tested only after the fields above are read, so a bad number there is reported before the
    // missing target; the range fields below are not read yet at this point.
    if (Leer(t.Ziel)) throw KeinZiel();
    e.ziel = reell(t.Ziel);
    e.ritzelVon = StrToInt(t.RitzelVon);
    e.ritzelBis = StrToInt(t.RitzelBis);
    e.kettenradVon = StrToInt(t.KettenradVon);
    e.kettenradBis = StrToInt(t.KettenradBis);
    e.achsraum = {reell(t.GrenzeVorneMm), reell(t.GrenzeHintenMm)};
    return e;
}

// Collects characters in `teil` until a separator, then `fertig` turns the part into one number or
// a run. Typed order and duplicates are kept.
std::vector<int> ZahnListeLesen(const std::string& text, const std::string& name) {
    std::vector<int> zaehne;
    std::string teil;
    const auto falsch = [&]() {
        return Fehler(name + ": „" + teil + "“ ist keine Zähnezahl.");
    };
    const auto zahl = [&](const std::string& s) {
        // Digits only, so signs are refused, and at most three of them, which keeps std::stoi
        // within 0 to 999 and free of overflow.
        if (s.empty() || s.size() > 3 || s.find_first_not_of("0123456789") != std::string::npos) throw falsch();
        return std::stoi(s);
    };
    const auto fertig = [&]() {
        // Separators in a row, as in "15, 16", leave an empty part, which is skipped.
        if (teil.empty()) return;
        // The search starts at the second character, so "-5" is not taken for a run but goes whole
        // to `zahl`, which refuses it.
        const std::size_t strich = teil.find('-', 1);
        if (strich == std::string::npos) {
            zaehne.push_back(zahl(teil));
        } else {
            // "43-47" gives 43, 44, 45, 46, 47. "43-" fails on its empty second half, "1-2-3" on
            // the hyphen left in "2-3".
            const int von = zahl(teil.substr(0, strich)), bis = zahl(teil.substr(strich + 1));
            if (von > bis) throw falsch();
            for (int z = von; z <= bis; ++z) zaehne.push_back(z);
        }
        // Cleared only after success, because `falsch` quotes the whole part in its message.
        teil.clear();
    };
    for (const char c : text) {
        if (c == ',' || c == ';' || c == ' ' || c == '\t')
            fertig();
        else
            teil += c;
    }
    // The last part has no separator behind it and would be lost without this call.
    fertig();
    return zaehne;
}

std::array<std::string, Suchspaltenzahl> Suchspaltentitel(const std::string& reisetempo, bool echteVmax) {
    const std::size_t anfang = reisetempo.find_first_not_of(' ');
    const std::string tempo = anfang == std::string::npos ? "" : reisetempo.substr(anfang);
    return {"Ritzel", "Kettenrad", "Sekundär", "Änderung (%)", echteVmax ? "Vmax echt (km/h)" : "Vmax Rot (km/h)",
            "Vmax +/-", "U/min bei " + tempo, "Kette (Glieder)", "Glieder +/-", "Achse (mm)", "Hinweis"};
}

std::vector<std::string> Spaltenerklaerung(bool echteVmax) {
    return {echteVmax ? "Vmax echt: Höchstgeschwindigkeit mit Luft- und Rollwiderstand aus dem Fenster „Fahrleistung“."
                      : "Vmax Rot: Tempo im letzten Gang am roten Bereich (ohne Luftwiderstand).",
            "Achse (mm): + = nach hinten (das Hinterrad wandert zurück), - = nach vorne.",
            "Kette: von den zwei geraden Gliederzahlen um die nötige die, bei der die Achse ihrem heutigen Platz "
            "am nächsten bleibt (Zirkola kürzt auf die nächste gerade Zahl darunter)."};
}

std::vector<std::string> Trefferzeile(const Treffer& t, const Achsraum& raum, char trenner) {
    const std::string ohne = "–";
    std::vector<std::string> zeile = {
        IntToStr(t.ritzel),
        IntToStr(t.kettenrad),
        FormatFixed(t.sekundaer, 3, trenner),
        MitVorzeichen(t.aenderung, 2, trenner),
        t.ohneVmax ? ohne : IntToStr(t.vmax),
        t.ohneVmaxAenderung ? ohne : MitVorzeichen(static_cast<double>(t.vmaxAenderung), 0, trenner),
        IntToStr(t.drehzahlReise),
        "", "", "", ""};
    // Without chain data the last four cells stay empty; below, each optional value fills its own
    // cell or leaves it empty.
    if (!t.kette) return zeile;
    const KettenBedarf& k = *t.kette;
    if (k.glieder) zeile[7] = FormatFixed(*k.glieder, 0, trenner);
    if (k.mehrGlieder) zeile[8] = MitVorzeichen(*k.mehrGlieder, 0, trenner);
    if (k.verschiebungMm) zeile[9] = MitVorzeichen(*k.verschiebungMm, 0, trenner);
    if (k.schliesstNicht)
        zeile[10] = "Kette schließt nicht";
    else if (k.zuWeit && k.verschiebungMm) {
        // The sign of the shift picks the limit to name, and the text shows that limit, not the
        // shift: -8 with 5 mm of room in front reads "Achse über 5 mm nach vorne".
        const bool hinten = *k.verschiebungMm > 0;
        zeile[10] = "Achse über " + FloatToStr(hinten ? raum.hintenMm : raum.vorneMm, trenner) + " mm nach " +
                    (hinten ? "hinten" : "vorne");
    }
    return zeile;
}

// `groesse` indexes the table unchecked, so it must be below Kettengroessenzahl.
std::string GliedlaengeText(std::size_t groesse, char trenner) {
    std::string text = Kettengroessen[groesse].laengeCm;
    for (char& c : text)
        if (c == '.') c = trenner;
    return text;
}

std::optional<std::size_t> KettengroesseFuer(const std::string& laengeCm, char trenner,
                                             std::optional<std::size_t> bisher) {
    double mm = 0;
    try {
        mm = AlsDouble(StrToFloat(laengeCm, trenner)) * 10;
    } catch (const EConvertError&) {
        return std::nullopt;
    }
    // a pitch typed to two decimals of a cm ("1,59") still names its chain
    const auto passt = [mm](std::size_t i) { return std::fabs(mm - Kettengroessen[i].teilungMm) < 0.051; };
    // Several sizes share a pitch: without this preference "1,27" would turn a chosen 428 into
    // 415, the first match. The range check has to come before `passt` indexes the table.
    if (bisher && *bisher < Kettengroessenzahl && passt(*bisher)) return bisher;
    for (std::size_t i = 0; i < Kettengroessenzahl; ++i)
        if (passt(i)) return i;
    return std::nullopt;
}

std::string Kettenteilungen(char t) {
    // Starting from a std::string makes + join text; a plain pointer plus a char would move the
    // pointer.
    const auto zahl = [t](const char* ganz, const char* bruch) { return std::string(ganz) + t + bruch; };
    return "415, 420, 428: Teilung " + zahl("12", "7") + " mm (" + zahl("1", "27") + " cm); 520, 525, 530: " +
           zahl("15", "875") + " mm (" + zahl("1", "5875") + " cm); 630: " + zahl("19", "05") + " mm (" +
           zahl("1", "905") + " cm)";
}

std::string EigeneLaengeHinweis(const std::string& laengeCm) {
    const std::size_t anfang = laengeCm.find_first_not_of(' ');
    const std::string laenge = anfang == std::string::npos ? "" : laengeCm.substr(anfang);
    return laenge + " cm passt zu keiner üblichen Kette: bitte die Kettengröße wählen, wenn es eine davon ist.";
}

Suchmeldung SuchmeldungFuer(const SuchEingabe& e, const SuchErgebnis& r, char trenner) {
    const bool prozent = e.zielart == Zielart::Aenderung;
    const auto wert = [&](double w) {
        return prozent ? MitVorzeichen(w, 2, trenner) + " %" : IntToStr(RoundEven(w)) + " km/h";
    };
    // The cases are tried in order. An empty result without the kept chain falls through to the
    // plain count, with 0 pairs shown.
    if (r.treffer.empty() && e.ketteBehalten)
        return {"Die heutige Kette passt zu keinem Paar des Suchbereichs (Achse höchstens " +
                    FloatToStr(e.achsraum.vorneMm, trenner) + " mm nach vorne und " +
                    FloatToStr(e.achsraum.hintenMm, trenner) + " mm nach hinten verschoben).",
                true};
    // The test for an empty list protects front(), which the message presents as the closest pair.
    if (r.ausserhalb && !r.treffer.empty()) {
        const Treffer& t = r.treffer.front();
        return {"Das Ziel liegt außerhalb des Suchbereichs: die Paare reichen von " + wert(r.zielMin) + " bis " +
                    wert(r.zielMax) + ". Am nächsten kommt " + IntToStr(t.ritzel) + "/" + IntToStr(t.kettenrad) +
                    " mit " + wert(prozent ? t.aenderung : t.vmaxGenau) + ".",
                true};
    }
    std::string text = IntToStr(r.geprueft) + " Paare geprüft, die " + IntToStr(static_cast<std::int64_t>(r.treffer.size())) +
                       " nächsten gezeigt";
    if (e.ketteBehalten) text += " (nur mit der heutigen Kette)";
    return {text + ".", false};
}

std::string Aenderungswort(const std::string& zielText, char trenner) {
    try {
        const long double wert = StrToFloat(zielText, trenner);
        // Compares the unrounded number, so even 0,001 already gives "kürzer".
        return wert > 0 ? "kürzer" : wert < 0 ? "länger" : "";
    } catch (const EConvertError&) {
        return "";
    }
}

}  // namespace tarvolin
