/*
 * Moves the settings between an ini image and Fahrleistungseinstellungen. Reading does not report
 * bad values: a number has to pass IniZahl and then WertMangel, or the default stays. Writing
 * walks the table kZahlen, whose checks use the same WertMangel, and lets Behalten decide first
 * whether a key's stored text is left alone. The curve is outside that table and has its own loops
 * in both directions, so a new number key needs an entry in kZahlen as well as a line in
 * EinstellungenLesen.
 */
#include "core/fahrleistung/fahrleistungsdatei.h"

#include <algorithm>
#include <cmath>

#include "core/fehler.h"
#include "core/numeric/konvertierung.h"

namespace tarvolin {

namespace {

// Section names used by reading and writing alike; changing one would leave the values in existing
// files unread.
constexpr const char* Fz = "Fahrzeug";
constexpr const char* St = "Strecke";
constexpr const char* Mk = "Motorkurve";

// The range check runs only on a number that was really read; both kinds of failure end in
// `standard`.
double Lesen(const TMemIniFile& ini, const char* section, const char* key, Groesse g, double standard) {
    const std::optional<double> w = IniZahl(ini.ReadString(section, key, ""));
    return w && !WertMangel(g, *w, ',') ? *w : standard;
}

// The comma is fixed here, whatever the display uses, because IniZahl reads with a comma too.
std::string Text(double wert) { return FloatToStr(wert, ','); }

// The index counts from 0, the keys from 1: index 0 is "Punkt1".
std::string Punktschluessel(std::size_t i) { return "Punkt" + std::to_string(i + 1); }

using Schluessel = Zahlenschluessel<Fahrleistungseinstellungen>;
using E = Fahrleistungseinstellungen;

// The quantity is captured by value, so the check stays usable in the static table. An empty
// optional means the value is usable.
std::function<std::optional<std::string>(double)> Mangel(Groesse g) {
    return [g](double w) { return WertMangel(g, w, ','); };
}

// In the order of writing.
const Schluessel kZahlen[] = {
    {Fz, "Masse", Mangel(Groesse::Masse), false, [](const E& e) -> std::optional<double> { return e.Fahrzeugdaten.Masse; }},
    {Fz, "CwA", Mangel(Groesse::CwA), false, [](const E& e) -> std::optional<double> { return e.Fahrzeugdaten.CwA; }},
    {Fz, "Rollwiderstand", Mangel(Groesse::Rollwiderstand), false,
     [](const E& e) -> std::optional<double> { return e.Fahrzeugdaten.Rollwiderstand; }},
    {Fz, "Wirkungsgrad", Mangel(Groesse::Wirkungsgrad), false,
     [](const E& e) -> std::optional<double> { return e.Fahrzeugdaten.Wirkungsgrad; }},
    {Fz, "Luftdichte", Mangel(Groesse::Luftdichte), false,
     [](const E& e) -> std::optional<double> { return e.Fahrzeugdaten.Luftdichte; }},
    {Fz, "Schaltzeit", Mangel(Groesse::Schaltzeit), false,
     [](const E& e) -> std::optional<double> { return e.Fahrzeugdaten.Schaltzeit; }},
    {Fz, "Traktion", Mangel(Groesse::Traktion), true, [](const E& e) { return e.Fahrzeugdaten.Traktion; }},
    {Fz, "Startdrehzahl", Mangel(Groesse::Startdrehzahl), true, [](const E& e) { return e.Fahrzeugdaten.Startdrehzahl; }},
    {Fz, "Tempobegrenzer", Mangel(Groesse::Tempobegrenzer), true,
     [](const E& e) { return e.Fahrzeugdaten.Tempobegrenzer; }},
    {St, "Einfahrt", Mangel(Groesse::Einfahrt), false, [](const E& e) -> std::optional<double> { return e.Gerade.Einfahrt; }},
    {St, "Laenge", Mangel(Groesse::Laenge), false, [](const E& e) -> std::optional<double> { return e.Gerade.Laenge; }},
};

}  // namespace

// The span points into a static table and stays valid as long as the program runs.
std::span<const Zahlenschluessel<Fahrleistungseinstellungen>> Fahrleistungszahlen() { return kZahlen; }

Fahrleistungseinstellungen EinstellungenLesen(const TMemIniFile& ini) {
    Fahrleistungseinstellungen e;
    Fahrzeug& f = e.Fahrzeugdaten;
    // A default-constructed vehicle supplies the fallback values, so they are kept in one place,
    // the struct itself.
    const Fahrzeug s;
    f.Masse = Lesen(ini, Fz, "Masse", Groesse::Masse, s.Masse);
    f.CwA = Lesen(ini, Fz, "CwA", Groesse::CwA, s.CwA);
    f.Rollwiderstand = Lesen(ini, Fz, "Rollwiderstand", Groesse::Rollwiderstand, s.Rollwiderstand);
    f.Wirkungsgrad = Lesen(ini, Fz, "Wirkungsgrad", Groesse::Wirkungsgrad, s.Wirkungsgrad);
    f.Luftdichte = Lesen(ini, Fz, "Luftdichte", Groesse::Luftdichte, s.Luftdichte);
    f.Schaltzeit = Lesen(ini, Fz, "Schaltzeit", Groesse::Schaltzeit, s.Schaltzeit);
    // The three optional numbers have no fallback: an unusable text leaves the member as it was
    // constructed, just like a missing key.
    if (const auto t = IniZahl(ini.ReadString(Fz, "Traktion", "")); t && !WertMangel(Groesse::Traktion, *t, ','))
        f.Traktion = *t;
    if (const auto n = IniZahl(ini.ReadString(Fz, "Startdrehzahl", "")); n && !WertMangel(Groesse::Startdrehzahl, *n, ','))
        f.Startdrehzahl = *n;
    if (const auto v = IniZahl(ini.ReadString(Fz, "Tempobegrenzer", "")); v && !WertMangel(Groesse::Tempobegrenzer, *v, ','))
        f.Tempobegrenzer = *v;
    const Strecke sg;
    e.Gerade.Einfahrt = Lesen(ini, St, "Einfahrt", Groesse::Einfahrt, sg.Einfahrt);
    e.Gerade.Laenge = Lesen(ini, St, "Laenge", Groesse::Laenge, sg.Laenge);

    // Compared without regard to case; any text other than "hinterrad" counts as the crankshaft.
    std::string bezug = ini.ReadString(Mk, "Bezug", "Kurbelwelle");
    // The cast to unsigned char is needed because tolower is undefined for negative char values,
    // such as UTF-8 bytes where char is signed.
    std::transform(bezug.begin(), bezug.end(), bezug.begin(), [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    e.Kurve.Bezug = bezug == "hinterrad" ? Messort::Hinterrad : Messort::Kurbelwelle;
    // The loop counts keys, not points. If Punkt2 holds no semicolon, Punkt1 and Punkt3 become
    // points 0 and 1; the next writing stores them as Punkt1 and Punkt2 and empties Punkt3. Range
    // and order of the points are not checked here.
    for (std::size_t i = 0; i < static_cast<std::size_t>(KurvenpunkteMax); ++i) {
        const std::string wert = ini.ReadString(Mk, Punktschluessel(i), "");
        if (wert.empty()) break;
        const std::size_t trenner = wert.find(';');
        if (trenner == std::string::npos) continue;
        const auto n = IniZahl(wert.substr(0, trenner));
        const auto m = IniZahl(wert.substr(trenner + 1));
        if (n && m) e.Kurve.Punkte.push_back({*n, *m});
    }
    return e;
}

void EinstellungenSchreiben(TMemIniFile& ini, const Fahrleistungseinstellungen& e,
                            const Fahrleistungseinstellungen* geladen) {
    for (const Schluessel& s : kZahlen) {
        // Asked before anything is written, as it needs the stored text still in place.
        if (Behalten(ini, s, e, geladen)) continue;
        const std::optional<double> wert = s.wert(e);
        // the options only once set, so a file of today's model stays as it was
        const bool option = std::string_view(s.name) == "Startdrehzahl" || std::string_view(s.name) == "Tempobegrenzer";
        // Without a value and without stored text no key is created; if the file still holds
        // "9000", the line below empties it, so the option does not come back at the next reading.
        // Traktion is not among these options and is written empty when unset.
        if (option && !wert && ini.ReadString(s.abschnitt, s.name, "").empty()) continue;
        ini.WriteString(s.abschnitt, s.name, wert ? Text(*wert) : std::string());
    }
    ini.WriteString(Mk, "Bezug", e.Kurve.Bezug == Messort::Hinterrad ? "Hinterrad" : "Kurbelwelle");
    const auto& p = e.Kurve.Punkte;
    for (std::size_t i = 0; i < p.size(); ++i)
        ini.WriteString(Mk, Punktschluessel(i), Text(p[i].Drehzahl) + ";" + Text(p[i].Moment));
    // If the curve shrinks from five points to three, this empties Punkt4 and Punkt5. Keys that
    // hold nothing are not touched, so no empty ones are added.
    for (std::size_t i = p.size(); i < static_cast<std::size_t>(KurvenpunkteMax); ++i)
        if (!ini.ReadString(Mk, Punktschluessel(i), "").empty()) ini.WriteString(Mk, Punktschluessel(i), "");
}

// Works on its own copy of the text. A point is taken as the decimal sign, not as a thousands
// separator: "1.5" becomes "1,5" and gives 1.5.
std::optional<double> IniZahl(std::string text) {
    std::replace(text.begin(), text.end(), '.', ',');
    try {
        const double w = StrToDouble(text, ',');
        // Infinity and NaN fall through to the same empty return as a failed conversion, so
        // callers have one case to handle.
        if (std::isfinite(w)) return w;
    } catch (const EConvertError&) {
    }
    return std::nullopt;
}

}  // namespace tarvolin
