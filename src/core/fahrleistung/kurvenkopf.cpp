/*
 * Turns the text of a column heading into what the column holds, its unit and where it was
 * measured. Woerter cuts the heading into normalised words, SpalteAus matches them against fixed
 * word lists, collects flags and settles the kind of column only after the last word. EinheitAus
 * uses the same words to find just a unit in a field. NmJe and KwJe then give the factors for
 * converting values, and Name gives the spelling of a unit for messages.
 */
#include "core/fahrleistung/kurvenkopf.h"

#include <cctype>
#include <initializer_list>
#include <string_view>

#include "core/fahrleistung/kurvendatei.h"

namespace tarvolin::kurvenkopf {

namespace {

struct Wort {
    std::string text;  // lower case, without '-', '·', '.', '_', '*'
    bool klammer;      // stood in (), [] or {}
};

// Words split at blanks, brackets and ',;:'; '/' stays inside a word ("u/min", "km/h").
std::vector<Wort> Woerter(std::string_view name) {
    std::vector<Wort> w;
    std::string jetzt;
    // ende() runs before the depth changes, so a word gets the depth it was written at: "Torque
    // (N·m)" gives "torque" outside and "nm" inside brackets.
    int tiefe = 0;
    const auto ende = [&] {
        if (!jetzt.empty()) w.push_back({jetzt, tiefe > 0});
        jetzt.clear();
    };
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '(' || c == '[' || c == '{') {
            ende();
            ++tiefe;
        } else if (c == ')' || c == ']' || c == '}') {
            ende();
            // A stray closing bracket must not push the depth below zero, or the next real bracket
            // would not count.
            if (tiefe > 0) --tiefe;
        } else if (c == ' ' || c == '\t' || c == ',' || c == ';' || c == ':' || c == '"' || c == '=') {
            ende();
        } else if (c == '-' || c == '.' || c == '_' || c == '*' || c == '^') {
            // joins "lb-ft", "kgf-m", "N.m", "min^-1"
        } else if (c == '\xC2' && i + 1 < name.size() && name[i + 1] == '\xB7') {
            ++i;  // the middle dot of "N·m"
        } else {
            jetzt += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    // The last word has no separator after it and would be lost without this call.
    ende();
    return w;
}

// Compares whole words, so "par" does not match inside "parameter". The lists must be written as
// Woerter leaves the words: lower case and without the joining signs, "min^-1" as "min1".
bool Ist(const std::string& w, std::initializer_list<const char*> liste) {
    for (const char* s : liste)
        if (w == s) return true;
    return false;
}

bool Drehzahleinheit(const std::string& w) {
    return Ist(w, {"rpm", "u/min", "upm", "1/min", "min1", "giri/min", "tr/min", "r/min", "rev/min", "rpm/min"});
}

Einheit Einheitswort(const std::string& w) {
    if (Ist(w, {"nm"})) return Einheit::Nm;
    // "lbf" stands here alone because "lbf ft" with a blank arrives as two words, of which only
    // the first is known; "kgf" below serves "kgf m" in the same way.
    if (Ist(w, {"lbft", "ftlb", "ftlbs", "lbsft", "lbfft", "ftlbf", "lbfoot", "lbf"})) return Einheit::LbFt;
    if (Ist(w, {"kgfm", "kgm", "kpm", "mkg", "mkgf", "kgf"})) return Einheit::KgfM;
    if (Ist(w, {"kw"})) return Einheit::Kw;
    if (Ist(w, {"ps", "cv"})) return Einheit::Ps;
    if (Ist(w, {"hp", "bhp", "whp"})) return Einheit::Hp;
    return Einheit::Keine;
}

// False for Keine too, so a false result alone does not mean a unit of power; callers test for
// Keine separately.
bool MomentEinheit(Einheit e) { return e == Einheit::Nm || e == Einheit::LbFt || e == Einheit::KgfM; }

}  // namespace

Spalte SpalteAus(const std::string& name) {
    const std::vector<Wort> woerter = Woerter(name);
    Spalte s;
    bool drehzahl = false, moment = false, leistung = false, tempo = false;
    std::string unbekannt;
    for (const Wort& w : woerter) {
        if (Ist(w.text, {"wheel", "rad", "hinterrad", "whp", "rwhp", "wtq", "rwtq", "radleistung", "raddrehmoment",
                         "radmoment", "prad", "mrad", "hinterradleistung", "ruota", "roue"}))
            s.ort = Ort::Hinterrad;
        else if (Ist(w.text, {"crank", "crankshaft", "kurbelwelle", "bhp", "albero", "vilebrequin"}))
            s.ort = Ort::Kurbelwelle;
        // the words that say both what and where
        if (Ist(w.text, {"radleistung", "hinterradleistung", "prad"})) leistung = true;
        if (Ist(w.text, {"raddrehmoment", "radmoment", "wtq", "rwtq", "mrad"})) moment = true;
        // "rwhp" is not among the words of Einheitswort, so its unit is set here, unless an
        // earlier word already gave one.
        if (Ist(w.text, {"rwhp"}) && s.einheit == Einheit::Keine) s.einheit = Einheit::Hp;
        const Einheit e = Einheitswort(w.text);
        if (Drehzahleinheit(w.text) || Ist(w.text, {"drehzahl", "motordrehzahl", "giri", "enginespeed"})) drehzahl = true;
        else if (Ist(w.text, {"km/h", "kmh", "mph", "m/s", "geschwindigkeit", "tempo", "speed", "velocita", "vitesse"}))
            tempo = true;
        else if (Ist(w.text, {"drehmoment", "moment", "torque", "tq", "trq", "md", "coppia", "couple", "par"})) moment = true;
        else if (Ist(w.text, {"leistung", "power", "pwr", "potenza", "puissance", "potencia", "p"})) leistung = true;
        else if (e != Einheit::Keine) {
            // The first unit wins: "Nm (lb-ft)" is read as Nm.
            if (s.einheit == Einheit::Keine) s.einheit = e;
        } else if (w.klammer && unbekannt.empty()) {
            // A bracketed word that matches nothing may be a unit: "Torque (daNm)" keeps "danm".
            // It is passed on below only if no known unit turned up.
            unbekannt = w.text;
        }
    }
    // "Engine Speed": both words
    for (std::size_t i = 0; i + 1 < woerter.size(); ++i)
        if (woerter[i].text == "engine" && woerter[i + 1].text == "speed") drehzahl = true, tempo = false;
    // Engine speed goes before everything else, so "Speed (rpm)" is not taken for a road speed.
    if (drehzahl) {
        s.art = Art::Drehzahl;
        s.einheit = Einheit::Keine;
    } else if (MomentEinheit(s.einheit) || (moment && s.einheit == Einheit::Keine)) {
        // A unit outweighs the name at this point: "Nm" alone is enough for torque and "kW" alone
        // for power. Without a unit the name decides, torque before power.
        s.art = Art::Moment;
    } else if (s.einheit != Einheit::Keine || leistung) {
        s.art = Art::Leistung;
    } else if (tempo) {
        s.art = Art::Tempo;
    }
    if ((s.art == Art::Moment || s.art == Art::Leistung) && s.einheit == Einheit::Keine) s.unbekannt = unbekannt;
    // a power unit under a torque name (or the other way round) contradicts itself
    if (!drehzahl && moment && !leistung && s.einheit != Einheit::Keine && !MomentEinheit(s.einheit)) {
        // "Torque (kW)" was classed as power above because of its unit. The name now takes
        // precedence, and the unit goes into unbekannt as the one that does not fit; einheit
        // itself stays kW.
        s.art = Art::Moment;
        s.unbekannt = Name(s.einheit);
    } else if (!drehzahl && leistung && !moment && MomentEinheit(s.einheit)) {
        s.art = Art::Leistung;
        s.unbekannt = Name(s.einheit);
    }
    return s;
}

// Gives the first known unit in the field, so "(lb-ft)" yields LbFt; an empty field or a plain
// number yields Keine.
Einheit EinheitAus(const std::string& feld) {
    for (const Wort& w : Woerter(feld))
        if (const Einheit e = Einheitswort(w.text); e != Einheit::Keine) return e;
    return Einheit::Keine;
}

// Factor to multiply a torque by to get Nm: 50 lb-ft become about 67.8 Nm. Keine and the units of
// power also give 1.0, so the caller must know that the column is a torque.
double NmJe(Einheit e) {
    switch (e) {
    case Einheit::LbFt: return NmJeLbFt;
    case Einheit::KgfM: return NmJeKgfM;
    default: return 1.0;
    }
}

// The same for power in kW: 100 PS are about 73.5 kW, 100 hp about 74.6 kW. Units of torque pass
// with 1.0 here.
double KwJe(Einheit e) {
    switch (e) {
    case Einheit::Ps: return KwJePs;
    case Einheit::Hp: return KwJeHp;
    default: return 1.0;
    }
}

// Keine gives an empty text; SpalteAus calls this only with a unit set, so the unbekannt it stores
// from here is never empty.
const char* Name(Einheit e) {
    switch (e) {
    case Einheit::Nm: return "Nm";
    case Einheit::LbFt: return "lb-ft";
    case Einheit::KgfM: return "kgf·m";
    case Einheit::Kw: return "kW";
    case Einheit::Ps: return "PS";
    case Einheit::Hp: return "hp";
    case Einheit::Keine: break;
    }
    return "";
}

}  // namespace tarvolin::kurvenkopf
