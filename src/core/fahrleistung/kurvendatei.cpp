#include "core/fahrleistung/kurvendatei.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>

#include "core/fehler.h"
#include "core/numeric/konvertierung.h"

namespace tarvolin {

namespace {

std::string_view Getrimmt(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::vector<std::string> Zeilen(std::string_view inhalt) {
    if (inhalt.starts_with("\xEF\xBB\xBF")) inhalt.remove_prefix(3);
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    while (anfang <= inhalt.size()) {
        std::size_t ende = inhalt.find('\n', anfang);
        if (ende == std::string_view::npos) ende = inhalt.size();
        std::string_view z = inhalt.substr(anfang, ende - anfang);
        if (!z.empty() && z.back() == '\r') z.remove_suffix(1);
        zeilen.emplace_back(z);
        anfang = ende + 1;
    }
    return zeilen;
}

// Fields of a line; a field in "quotes" may hold the separator, "" stands for one quote.
std::vector<std::string> Felder(const std::string& zeile, char trenner) {
    std::vector<std::string> felder(1);
    bool zitat = false;
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        const char c = zeile[i];
        if (zitat) {
            if (c == '"' && i + 1 < zeile.size() && zeile[i + 1] == '"') felder.back() += '"', ++i;
            else if (c == '"') zitat = false;
            else felder.back() += c;
        } else if (c == '"') {
            zitat = true;
        } else if (c == trenner) {
            felder.emplace_back();
        } else {
            felder.back() += c;
        }
    }
    for (std::string& f : felder) f = std::string(Getrimmt(f));
    return felder;
}

std::optional<double> Zahl(std::string_view text, char trenner) {
    std::string t(Getrimmt(text));
    if (t.empty()) return std::nullopt;
    if (trenner != ',') std::replace(t.begin(), t.end(), ',', '.');
    try {
        const double w = StrToDouble(t, '.');
        if (!std::isfinite(w)) return std::nullopt;
        return w;
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

std::string Klein(std::string_view s) {
    std::string k(s);
    for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return k;
}

// The name's words: runs of letters and digits.
std::vector<std::string> Woerter(const std::string& klein) {
    std::vector<std::string> w;
    std::string jetzt;
    for (char c : klein) {
        if (std::isalnum(static_cast<unsigned char>(c))) jetzt += c;
        else if (!jetzt.empty()) w.push_back(std::move(jetzt)), jetzt.clear();
    }
    if (!jetzt.empty()) w.push_back(jetzt);
    return w;
}

enum class Art { Keine, Drehzahl, Moment, Leistung };
enum class Einheit { Nm, LbFt, Kw, Ps, Hp };

struct Spalte {
    Art art = Art::Keine;
    Einheit einheit = Einheit::Nm;
};

bool Hat(const std::vector<std::string>& woerter, std::initializer_list<const char*> gesucht) {
    for (const std::string& w : woerter)
        for (const char* g : gesucht)
            if (w == g) return true;
    return false;
}

std::optional<Einheit> EinheitAus(const std::string& klein) {
    const auto w = Woerter(klein);
    if (Hat(w, {"lb", "lbs", "lbft", "ftlb", "ftlbs", "lbf"})) return Einheit::LbFt;
    if (Hat(w, {"nm"})) return Einheit::Nm;
    if (Hat(w, {"ps"})) return Einheit::Ps;
    if (Hat(w, {"hp", "bhp", "whp"})) return Einheit::Hp;
    if (Hat(w, {"kw"})) return Einheit::Kw;
    return std::nullopt;
}

Spalte SpalteAus(std::string_view name) {
    const std::string k = Klein(name);
    const auto w = Woerter(k);
    Spalte s;
    if (k.find("drehzahl") != std::string::npos || k.find("u/min") != std::string::npos ||
        k.find("1/min") != std::string::npos || Hat(w, {"rpm", "upm"}) || k.find("engine speed") != std::string::npos) {
        s.art = Art::Drehzahl;
    } else if (k.find("moment") != std::string::npos || k.find("torque") != std::string::npos ||
               Hat(w, {"nm", "lb", "lbft", "ftlb", "ftlbs", "tq", "md"})) {
        s.art = Art::Moment;
        s.einheit = EinheitAus(k).value_or(Einheit::Nm);
    } else if (k.find("leistung") != std::string::npos || k.find("power") != std::string::npos ||
               Hat(w, {"kw", "ps", "hp", "bhp", "whp"})) {
        s.art = Art::Leistung;
        s.einheit = EinheitAus(k).value_or(Einheit::Kw);
        if (s.einheit == Einheit::Nm || s.einheit == Einheit::LbFt) s.einheit = Einheit::Kw;
    }
    return s;
}

struct Spalten {
    std::size_t drehzahl = 0, wert = 1;
    bool leistung = false;
    Einheit einheit = Einheit::Nm;
};

std::optional<Spalten> KopfAus(const std::vector<std::string>& felder) {
    std::optional<std::size_t> n, m, p;
    Einheit em = Einheit::Nm, ep = Einheit::Kw;
    for (std::size_t i = 0; i < felder.size(); ++i) {
        const Spalte s = SpalteAus(felder[i]);
        if (s.art == Art::Drehzahl && !n) n = i;
        else if (s.art == Art::Moment && !m) m = i, em = s.einheit;
        else if (s.art == Art::Leistung && !p) p = i, ep = s.einheit;
    }
    if (!n || (!m && !p)) return std::nullopt;
    if (m) return Spalten{*n, *m, false, em};
    return Spalten{*n, *p, true, ep};
}

std::string Zeilenname(std::size_t index) { return "Zeile " + std::to_string(index + 1); }

double NachNm(double wert, const Spalten& s, double drehzahl) {
    if (!s.leistung) return s.einheit == Einheit::LbFt ? wert * NmJeLbFt : wert;
    const double kw = s.einheit == Einheit::Ps ? wert * KwJePs : s.einheit == Einheit::Hp ? wert * KwJeHp : wert;
    return MomentAusLeistung(kw, drehzahl);
}

// Evenly spaced engine speeds from the first to the last point, torque linear between the points.
std::vector<Kurvenpunkt> Ausduennen(const std::vector<Kurvenpunkt>& p) {
    Motorkurve k;
    k.Punkte = p;
    std::vector<Kurvenpunkt> r;
    const double von = p.front().Drehzahl, bis = p.back().Drehzahl;
    for (int i = 0; i < KurvenpunkteMax; ++i) {
        const double n = i + 1 == KurvenpunkteMax ? bis : von + (bis - von) * i / (KurvenpunkteMax - 1);
        r.push_back({n, k.Moment(n).value_or(0)});
    }
    return r;
}

}  // namespace

std::variant<GeleseneKurve, std::string> KurveLesen(std::string_view inhalt) {
    const std::vector<std::string> zeilen = Zeilen(inhalt);
    // The separator that splits the most lines; on a tie tab before ';' before ','.
    char trenner = ',';
    std::size_t bester = 0;
    for (const char t : {'\t', ';', ','}) {
        const auto geteilt = static_cast<std::size_t>(std::count_if(
            zeilen.begin(), zeilen.end(), [t](const std::string& z) { return z.find(t) != std::string::npos; }));
        if (geteilt > bester) bester = geteilt, trenner = t;
    }

    GeleseneKurve ergebnis;
    std::optional<Spalten> spalten;
    std::optional<std::string> ersterFehler;
    std::size_t kopfzeile = 0;
    std::vector<Kurvenpunkt> rohe;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (Getrimmt(zeilen[i]).empty()) continue;
        const std::vector<std::string> felder = Felder(zeilen[i], trenner);
        if (!spalten) {
            if (auto kopf = KopfAus(felder)) {
                spalten = kopf;
                kopfzeile = i;
                continue;
            }
            // no header: a line of numbers starts the data in the first two columns
            if (felder.size() >= 2 && Zahl(felder[0], trenner) && Zahl(felder[1], trenner)) spalten = Spalten{};
            else continue;  // a title above the header
        }
        const Spalten& s = *spalten;
        const std::size_t noetig = std::max(s.drehzahl, s.wert) + 1;
        const bool genug = felder.size() >= noetig;
        const std::optional<double> n = genug ? Zahl(felder[s.drehzahl], trenner) : std::nullopt;
        const std::optional<double> w = genug ? Zahl(felder[s.wert], trenner) : std::nullopt;
        if (!n && !w && i == kopfzeile + 1 && genug) {
            // a line of units below the header
            if (auto e = EinheitAus(Klein(felder[s.wert])))
                if ((e == Einheit::Nm || e == Einheit::LbFt) != s.leistung) spalten->einheit = *e;
            continue;
        }
        const double drehzahl = n.value_or(0);
        const double moment = n && w ? NachNm(*w, s, drehzahl) : 0;
        std::string fehler;
        if (!genug) fehler = "zu wenige Spalten";
        else if (!n) fehler = "'" + felder[s.drehzahl] + "' ist keine Drehzahl";
        else if (!w) fehler = "'" + felder[s.wert] + "' ist keine Zahl";
        else if (drehzahl <= 0) fehler = "die Drehzahl muss größer als 0 sein";
        else if (moment < 0) fehler = "das Drehmoment darf nicht negativ sein";
        else if (!std::isfinite(moment)) fehler = "das Drehmoment ist zu groß";
        if (!fehler.empty()) {
            const std::string text = Zeilenname(i) + ": " + fehler;
            if (!ersterFehler) ersterFehler = text;
            ergebnis.Hinweise.push_back(text + ", übergangen.");
            continue;
        }
        rohe.push_back({drehzahl, moment});
    }

    // sorted by engine speed; equal engine speeds averaged
    std::map<double, std::pair<double, int>> nachDrehzahl;
    for (const Kurvenpunkt& p : rohe) {
        auto& [mittel, anzahl] = nachDrehzahl[p.Drehzahl];
        ++anzahl;
        mittel += (p.Moment - mittel) / anzahl;  // a running mean: no sum to overflow
    }
    for (const auto& [n, ma] : nachDrehzahl) ergebnis.Punkte.push_back({n, ma.first});
    if (ergebnis.Punkte.size() < rohe.size())
        ergebnis.Hinweise.push_back("Punkte mit gleicher Drehzahl sind gemittelt.");

    if (ergebnis.Punkte.size() < static_cast<std::size_t>(KurvenpunkteMin)) {
        if (ersterFehler) return *ersterFehler + ". Die Datei ergibt weniger als zwei gültige Punkte.";
        return "Die Datei ergibt weniger als zwei gültige Punkte (gelesen bis " + Zeilenname(zeilen.size() - 1) + ").";
    }
    if (ergebnis.Punkte.size() > static_cast<std::size_t>(KurvenpunkteMax)) {
        ergebnis.Hinweise.push_back("Die Datei hat " + std::to_string(ergebnis.Punkte.size()) +
                                    " Punkte; übernommen sind 64 in gleichen Abständen.");
        ergebnis.Punkte = Ausduennen(ergebnis.Punkte);
    }
    return ergebnis;
}

namespace {

// The shortest text that reads back as the same double.
std::string Kurz(double wert, char dezimaltrenner) {
    char puffer[64];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert);
    std::string text(puffer, fehler == std::errc() ? ende : puffer);
    std::replace(text.begin(), text.end(), '.', dezimaltrenner);
    return text;
}

}  // namespace

std::string KurveSchreiben(const std::vector<Kurvenpunkt>& punkte, char dezimaltrenner) {
    std::string text = "U/min;Nm\n";
    for (const Kurvenpunkt& p : punkte) text += Kurz(p.Drehzahl, dezimaltrenner) + ";" + Kurz(p.Moment, dezimaltrenner) + "\n";
    return text;
}

}  // namespace tarvolin
