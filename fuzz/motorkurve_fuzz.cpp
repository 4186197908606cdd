// Engine curve files. Two parts per input:
// 1. The input itself as a file: reading ends with either a message or a usable curve (2 to 64
//    points, engine speeds rising above 0, torques finite and not negative); a message quotes no
//    more than a short excerpt; a usable curve written out and read again gives the same points;
//    the riding computation over it, on a fixed set-up, finishes with finite, non-negative results.
// 2. A dyno file the target writes itself from the input's bytes: its units (Nm, lb-ft, kgf·m;
//    kW, PS, CV, hp; power alone), separator, decimal separator, thousands separators, line ends,
//    UTF-16, a title and a units line, and up to about two thousand rows (past the input's own
//    length, yet a run stays well under a millisecond). The points read must be the values the
//    target wrote, converted to Nm by the target's own factors; more than 64 rows must give the
//    target's own interpolation at the thinned engine speeds.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "core/fahrleistung/fahrleistung.h"
#include "core/fahrleistung/kurvendatei.h"
#include "pruefung.h"

using namespace tarvolin;
namespace fuzz = tarvolin::fuzz;

namespace {

class Bytes {
public:
    Bytes(const std::uint8_t* d, std::size_t n) : d_(d), n_(n) {}
    unsigned Nimm(unsigned bis) { return bis == 0 ? 0 : (i_ < n_ ? d_[i_++] : 0u) % bis; }

private:
    const std::uint8_t* d_;
    std::size_t n_, i_ = 0;
};

// The target's own unit factors, written out here, not taken from the reader.
struct Einheit {
    const char* kopf;
    double faktor;  // Nm per unit of torque, kW per unit of power
};
constexpr Einheit Momente[] = {{"Torque (Nm)", 1.0}, {"Torque (lb-ft)", 1.3558179483314004},
                               {"TQ [ft-lbs]", 1.3558179483314004}, {"Drehmoment [kgf·m]", 9.80665},
                               {"Coppia [Nm]", 1.0}, {"Drehmoment", 1.0}};
constexpr Einheit Leistungen[] = {{"Power (kW)", 1.0}, {"Leistung [PS]", 0.73549875}, {"Potenza [CV]", 0.73549875},
                                  {"Power (hp)", 0.745699872}, {"kW", 1.0}};
constexpr const char* Drehzahlen[] = {"RPM", "U/min", "Giri/min", "Drehzahl [1/min]", "Engine Speed (rpm)"};

// A whole number with optional thousands separators.
std::string Ganzzahl(long wert, char tausender) {
    std::string s = std::to_string(wert);
    if (tausender)
        for (std::size_t i = s.size(); i > 3; i -= 3) s.insert(i - 3, 1, tausender);
    return s;
}

// A fixed-point number as text: (5525, 2) -> "55,25"
std::string Festkomma(long wert, int stellen, char dezimal) {
    long teiler = 1;
    for (int i = 0; i < stellen; ++i) teiler *= 10;
    std::string rest = std::to_string(wert % teiler);
    rest.insert(0, static_cast<std::size_t>(stellen) - rest.size(), '0');
    return std::to_string(wert / teiler) + dezimal + rest;
}

double Interpoliert(const std::vector<double>& n, const std::vector<double>& m, double x) {
    std::size_t j = 1;
    while (j + 1 < n.size() && n[j] < x) ++j;
    return m[j - 1] + (m[j] - m[j - 1]) * (x - n[j - 1]) / (n[j] - n[j - 1]);
}

void Eigendatei(const std::uint8_t* daten, std::size_t groesse) {
    Bytes b(daten, groesse);
    const unsigned art = b.Nimm(3);  // 0 torque, 1 power, 2 both
    const Einheit& moment = Momente[b.Nimm(std::size(Momente))];
    const Einheit& leistung = Leistungen[b.Nimm(std::size(Leistungen))];
    const char* drehzahl = Drehzahlen[b.Nimm(std::size(Drehzahlen))];
    static constexpr char Trenner[] = {';', '\t', ',', ' '};
    const char trenner = Trenner[b.Nimm(4)];
    const char dezimal = trenner == ',' ? '.' : (b.Nimm(2) ? ',' : '.');
    // thousands separators in the engine speed only where they cannot be taken for decimals
    const char tausender = trenner == ' ' || !b.Nimm(2) ? 0 : (dezimal == ',' ? '.' : (trenner == ',' ? 0 : ','));
    static constexpr const char* Enden[] = {"\n", "\r\n", "\r"};
    const char* ende = Enden[b.Nimm(3)];
    const bool utf16 = b.Nimm(4) == 0;
    const bool titel = b.Nimm(2), einheitenzeile = b.Nimm(4) == 0;
    // rows: mostly few, sometimes a couple of thousand (the size limit is a unit test's, not
    // worth a megabyte file per run here)
    const unsigned wahl = b.Nimm(32);
    const long zeilen = wahl < 24 ? 2 + b.Nimm(60) : 2 + b.Nimm(256) * 8;
    const long n0 = 500 + b.Nimm(64) * 50, schritt = 1 + b.Nimm(40);
    const long m0 = b.Nimm(200) * 100;

    const std::string feldTrenner = trenner == ' ' ? "   " : std::string(1, trenner);
    std::string text;
    if (titel) text += std::string("Dyno run ") + std::to_string(b.Nimm(10)) + ende;
    std::string kopf = drehzahl;
    if (art != 1) kopf += feldTrenner + moment.kopf;
    if (art != 0) kopf += feldTrenner + leistung.kopf;
    if (trenner == ',' || trenner == ' ') {
        // names with blanks or commas stand in quotes
        kopf.clear();
        kopf += std::string("\"") + drehzahl + "\"";
        if (art != 1) kopf += feldTrenner + "\"" + moment.kopf + "\"";
        if (art != 0) kopf += feldTrenner + "\"" + leistung.kopf + "\"";
    }
    text += kopf + ende;
    if (einheitenzeile) text += std::string("-") + feldTrenner + "-" + ende;
    std::vector<double> ns, ms;  // what was written, in U/min and Nm
    for (long i = 0; i < zeilen; ++i) {
        const long n = n0 + i * schritt;
        const long mh = m0 + (i * 37 + b.Nimm(50)) % 9000 + 100;  // torque in hundredths of the unit
        const double nm = (static_cast<double>(mh) / 100) * moment.faktor;
        text += Ganzzahl(n, tausender);
        if (art != 1) text += feldTrenner + Festkomma(mh, 2, dezimal);
        if (art != 0) {
            // the power of that torque at that speed in the power unit, to four decimals
            const double kw = nm * static_cast<double>(n) / 9549.3;
            const long ph = std::lround(kw / leistung.faktor * 10000);
            text += feldTrenner + Festkomma(ph, 4, dezimal);
            if (art == 1) {
                ns.push_back(static_cast<double>(n));
                ms.push_back(static_cast<double>(ph) / 10000 * leistung.faktor * 9549.3 / static_cast<double>(n));
                text += ende;
                continue;
            }
        }
        ns.push_back(static_cast<double>(n));
        ms.push_back(nm);
        text += ende;
    }
    if (utf16) {
        std::string u = "\xFF\xFE";
        for (const char c : text) {
            // the text is ASCII but for the middle dot (U+00B7)
            if (c == '\xC2') continue;
            u += c;
            u += '\0';
        }
        text = u;
    }

    // Beyond 30000 U/min, 2000 Nm or 1000 kW no motorcycle engine goes: such a file is refused.
    // Within 1 % of a bound either answer is right (the units' factors are rounded).
    double hoechstN = 0, hoechstM = 0, hoechstKw = 0;
    for (std::size_t i = 0; i < ns.size(); ++i) {
        hoechstN = std::max(hoechstN, ns[i]);
        hoechstM = std::max(hoechstM, ms[i]);
        hoechstKw = std::max(hoechstKw, ms[i] * ns[i] / 9549.3);
    }
    const bool jenseits = hoechstN > 30000 || hoechstM > 2000 * 1.01 || hoechstKw > 1000 * 1.01;
    if (!jenseits && (hoechstM > 2000 * 0.99 || hoechstKw > 1000 * 0.99)) return;
    // a torque column alone without a unit cannot be checked against power: refused too
    const bool ohneEinheit = art == 0 && std::string_view(moment.kopf) == "Drehmoment";

    const auto gelesen = KurveLesen(text);
    if (jenseits || ohneEinheit) {
        PRUEFEN(std::holds_alternative<std::string>(gelesen));
        return;
    }
    if (const auto* f = std::get_if<std::string>(&gelesen)) {
        std::fprintf(stderr, "%s\n", f->c_str());
        PRUEFEN(false);
    }
    const GeleseneKurve& k = std::get<GeleseneKurve>(gelesen);
    if (ns.size() <= 64) {
        PRUEFEN(k.Punkte.size() == ns.size());
        for (std::size_t i = 0; i < ns.size(); ++i) {
            PRUEFEN(k.Punkte[i].Drehzahl == ns[i]);
            PRUEFEN(std::fabs(k.Punkte[i].Moment - ms[i]) <= 1e-9 * std::max(1.0, ms[i]));
        }
    } else {
        PRUEFEN(k.Punkte.size() == 64);
        PRUEFEN(k.Punkte.front().Drehzahl == ns.front() && k.Punkte.back().Drehzahl == ns.back());
        for (const Kurvenpunkt& p : k.Punkte) {
            const double erwartet = Interpoliert(ns, ms, p.Drehzahl);
            PRUEFEN(std::fabs(p.Moment - erwartet) <= 1e-6 * std::max(1.0, erwartet));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    Eigendatei(daten, groesse);

    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    const auto gelesen = KurveLesen(text);
    if (const auto* fehler = std::get_if<std::string>(&gelesen)) {
        // an excerpt, never the file: the fixed words plus a few quoted excerpts
        PRUEFEN(fehler->size() < 700);
        PRUEFEN(fuzz::GueltigesUtf8(*fehler));
        return 0;
    }
    const auto& ergebnis = std::get<GeleseneKurve>(gelesen);
    for (const std::string& h : ergebnis.Hinweise) PRUEFEN(h.size() < 700 && fuzz::GueltigesUtf8(h));
    const auto& p = ergebnis.Punkte;
    PRUEFEN(p.size() >= 2 && p.size() <= 64);
    Motorkurve k;
    k.Punkte = p;
    PRUEFEN(!KurveMangel(k));

    for (const char trenner : {',', '.'}) {
        const auto wieder = KurveLesen(KurveSchreiben(p, trenner));
        PRUEFEN(std::holds_alternative<GeleseneKurve>(wieder));
        const auto& q = std::get<GeleseneKurve>(wieder).Punkte;
        PRUEFEN(q.size() == p.size());
        for (std::size_t i = 0; i < p.size(); ++i) {
            PRUEFEN(q[i].Drehzahl == p[i].Drehzahl);
            PRUEFEN(q[i].Moment == p[i].Moment);
        }
    }

    // A computation only for curves a rider could type: the window's own limits.
    if (p.back().Drehzahl > 30000 || p.front().Drehzahl < 100) return 0;
    for (const auto& punkt : p)
        if (punkt.Moment > 2000) return 0;
    Fahrleistungseingabe e;
    e.Kurve = k;
    e.Getriebe.Umfang = 1916;
    e.Getriebe.Schlupf = 3;
    e.Getriebe.GesUebers = {10.982, 7.938, 6.169, 5.059, 4.483, 4.113};
    if (EingabeMangel(e)) return 0;
    const Fahrleistungsergebnis r = FahrleistungBerechnen(e);
    PRUEFEN(std::isfinite(r.Hoechst.Tempo) && r.Hoechst.Tempo >= 0);
    for (const auto& t : {r.Zeit0bis100, r.Zeit0bis200, r.Zeit400m, r.GeradeZeit})
        PRUEFEN(!t || (std::isfinite(*t) && *t >= 0));
    return 0;
}
