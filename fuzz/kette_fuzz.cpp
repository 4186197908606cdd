// The chain tool's calculation on any eight field texts. It always returns promptly (the axle
// distance iteration is bounded), and its outcome is consistent: a finished calculation shows five
// panel texts that are numbers of the display format, two or five memo lines and no more rounds
// than the bound allows; a failure carries a message; nothing is shown after a zero input.
// Its figures also answer to the drives they come from:
// - every sentence is whole: no empty change or direction word (no double blank, no blank before
//   a full stop), and a shift always names its direction;
// - the same drive as old and new, for every drive the calculation accepts, needs no shift (the
//   wheel stays) and, for an even whole number of links, no change of the chain: the text says
//   that nothing needs changing;
// - old and new swapped: the same shift the other way, the axle distances and chain lengths swapped;
// - a longer new chain never gives a shorter new axle distance;
// - for a real drive (10 to 25 and 30 to 60 teeth, 90 to 130 links, no sag) the axle distance is
//   the one the open-belt length gives by bisection, written apart here: within 1e-6 links.
//
// Input: one field per line, in the order of KettenEingabe; a missing line keeps the example's
// value. A ninth line "." reads numbers with a decimal point.
#include <cmath>
#include <numbers>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/chain/geometrie.h"
#include "core/chain/rechnung.h"
#include "core/fehler.h"
#include "core/numeric/konvertierung.h"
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

struct Verschiebung {
    std::string mm;        // the amount as shown, "0" where the wheel stays
    std::string richtung;  // "hinten", "vorne" or "" where the wheel stays
};

const std::string NichtsNoetig[] = {"Kette und Kettenrad passen: Es ist weder eine Änderung der Kette noch eine ",
                                    "Verschiebung des Kettenrades nötig. "};
const std::string BleibtStehen = "Verschiebung des Kettenrades: Es bleibt, wo es ist. ";

// The shift named in the memo's second line: "Verschiebung des Kettenrades um <mm> mm nach
// <richtung>. ", or one of the two sentences in which the wheel stays.
Verschiebung VerschiebungAus(const KettenErgebnis& e) {
    const std::string& zeile = e.memo.at(1);
    if (zeile == NichtsNoetig[1] || zeile == BleibtStehen) return {"0", ""};
    const std::string anfang = "Verschiebung des Kettenrades um ";
    PRUEFEN(zeile.starts_with(anfang) && zeile.ends_with(". "));
    const std::size_t mm = zeile.find(" mm nach ", anfang.size());
    PRUEFEN(mm != std::string::npos);
    const Verschiebung v{zeile.substr(anfang.size(), mm - anfang.size()), zeile.substr(mm + 9, zeile.size() - mm - 9 - 2)};
    PRUEFEN(v.richtung == "hinten" || v.richtung == "vorne");
    return v;
}

// No word of a sentence left empty.
void Vollstaendig(const KettenErgebnis& e) {
    for (const std::string& zeile : e.memo) {
        PRUEFEN(zeile.find("  ") == std::string::npos);
        PRUEFEN(zeile.find(" .") == std::string::npos);
        PRUEFEN(zeile.find("eine  ") == std::string::npos && !zeile.ends_with("nach . "));
    }
    if (e.memo.size() == 5) {
        PRUEFEN(e.memo[3].starts_with("Bei einer Verkürzung ") || e.memo[3].starts_with("Bei einer Verlängerung "));
        PRUEFEN(e.memo[4].ends_with(" mm nach hinten nötig.") || e.memo[4].ends_with(" mm nach vorne nötig."));
    }
    VerschiebungAus(e);
}

// The links named in the memo's first line: "... der Kette um <n> Glied(er) nötig, oder eine ".
std::string GliederAus(const KettenErgebnis& e) {
    const std::string& zeile = e.memo.at(0);
    if (zeile == NichtsNoetig[0]) return "0";
    const std::size_t um = zeile.find(" der Kette um ");
    const std::size_t glied = zeile.find(" Glied(er)");
    PRUEFEN(um != std::string::npos && glied != std::string::npos && glied > um);
    return zeile.substr(um + 14, glied - um - 14);
}

double Zahl(const std::string& text, char trenner) { return static_cast<double>(StrToFloat(text, trenner)); }

const char* Gegenrichtung(const std::string& richtung) {
    return richtung == "hinten" ? "vorne" : richtung == "vorne" ? "hinten" : "";
}

// The open-belt length in links at axle distance a: the straight runs 2 sqrt(a^2 - d^2) and the
// wraps pi (r1 + r2) + 2 d asin(d / a), d = r2 - r1.
double OffenerRiemen(double r1, double r2, double a) {
    const double d = r2 - r1;
    return 2 * std::sqrt(a * a - d * d) + std::numbers::pi * (r1 + r2) + 2 * d * std::asin(d / a);
}

void GegenBisektion(const std::uint8_t* daten, std::size_t groesse) {
    const auto byte = [&](std::size_t i) { return i < groesse ? daten[i] : 0u; };
    const int vorne = 10 + static_cast<int>(byte(0) % 16), hinten = 30 + static_cast<int>(byte(1) % 31);
    const double glieder = 90 + (byte(2) | (byte(3) << 8)) % 41;
    const double r1 = vorne / (2 * std::numbers::pi), r2 = hinten / (2 * std::numbers::pi);
    double unten = r2 - r1, oben = glieder;  // the length grows with the distance from 2 pi r2 up
    for (int i = 0; i < 200 && oben - unten > 1e-12; ++i) {
        const double mitte = (unten + oben) / 2;
        (OffenerRiemen(r1, r2, mitte) < glieder ? unten : oben) = mitte;
    }
    const double a = Abstand(Teilkreisradius(vorne), Teilkreisradius(hinten), glieder, 0);
    PRUEFEN(std::fabs(a - (unten + oben) / 2) <= 1e-6);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    GegenBisektion(daten, groesse);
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
    const char trenner = regional.dezimaltrenner;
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
                PRUEFEN(Zahlentext(*t, trenner));
            PRUEFEN(ergebnis.memo.size() == 2 || ergebnis.memo.size() == 5);
            // Three axle distances at most, each within its bound.
            PRUEFEN(ergebnis.runden >= 0 && ergebnis.runden <= 3 * AbstandHoechstrunden);
            Vollstaendig(ergebnis);
            break;
        }
    }

    // The same drive twice: old and new alike.
    KettenEingabe gleich = eingabe;
    gleich.Glieder_neu = gleich.Glieder_alt;
    gleich.Ritzel_neu = gleich.Ritzel_alt;
    gleich.Kettenrad_neu = gleich.Kettenrad_alt;
    const KettenErgebnis zweimal = KetteBerechnen(gleich, regional);
    if (zweimal.ausgang == KettenAusgang::Fertig) {
        const Verschiebung v = VerschiebungAus(zweimal);
        PRUEFEN(v.mm == "0" && v.richtung.empty());
        PRUEFEN(zweimal.panels.Achsabstand_alt == zweimal.panels.Achsabstand_neu);
        PRUEFEN(zweimal.panels.Kettenlaenge_alt == zweimal.panels.Kettenlaenge_ist);
        Vollstaendig(zweimal);
        // Every drive the calculation accepts, with a whole even chain: the chain stays as it is.
        const double glieder = Zahl(gleich.Glieder_alt, trenner);
        if (std::fmod(glieder, 2.0) == 0) {
            PRUEFEN(GliederAus(zweimal) == "0");
            PRUEFEN(zweimal.memo.size() == 2);
            PRUEFEN(zweimal.memo[0] == NichtsNoetig[0] && zweimal.memo[1] == NichtsNoetig[1]);
            PRUEFEN(zweimal.panels.Kettenlaenge_soll == zweimal.panels.Kettenlaenge_alt);
        }
    }
    if (ergebnis.ausgang != KettenAusgang::Fertig) return 0;

    // Old and new swapped.
    KettenEingabe getauscht = eingabe;
    std::swap(getauscht.Glieder_alt, getauscht.Glieder_neu);
    std::swap(getauscht.Ritzel_alt, getauscht.Ritzel_neu);
    std::swap(getauscht.Kettenrad_alt, getauscht.Kettenrad_neu);
    const KettenErgebnis umgekehrt = KetteBerechnen(getauscht, regional);
    if (umgekehrt.ausgang == KettenAusgang::Fertig) {
        const Verschiebung hin = VerschiebungAus(ergebnis), zurueck = VerschiebungAus(umgekehrt);
        PRUEFEN(hin.mm == zurueck.mm);
        PRUEFEN(zurueck.richtung == Gegenrichtung(hin.richtung));
        PRUEFEN(umgekehrt.panels.Achsabstand_alt == ergebnis.panels.Achsabstand_neu);
        PRUEFEN(umgekehrt.panels.Achsabstand_neu == ergebnis.panels.Achsabstand_alt);
        PRUEFEN(umgekehrt.panels.Kettenlaenge_alt == ergebnis.panels.Kettenlaenge_ist);
        PRUEFEN(umgekehrt.panels.Kettenlaenge_ist == ergebnis.panels.Kettenlaenge_alt);
    }

    // A longer new chain, by a number of links the input's length picks; for a drive that can
    // exist: links of positive length, sprockets with teeth.
    const double glieder = Zahl(eingabe.Glieder_neu, trenner);
    if (Zahl(eingabe.Gliedlaenge, trenner) <= 0 || StrToInt(eingabe.Ritzel_neu) <= 0 ||
        StrToInt(eingabe.Kettenrad_neu) <= 0)
        return 0;
    const double laenger = glieder + static_cast<double>(1 + groesse % 7);
    KettenEingabe lang = eingabe;
    lang.Glieder_neu = FloatToStr(laenger, trenner);
    if (glieder <= 0 || laenger <= glieder || Zahl(lang.Glieder_neu, trenner) <= glieder) return 0;
    const KettenErgebnis weiter = KetteBerechnen(lang, regional);
    if (weiter.ausgang == KettenAusgang::Fertig) {
        PRUEFEN(Zahl(weiter.panels.Achsabstand_neu, trenner) >= Zahl(ergebnis.panels.Achsabstand_neu, trenner));
    }
    return 0;
}
