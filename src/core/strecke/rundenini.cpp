/*
 * Moves a Rundenwahl between memory and one section of an ini image. Bereich is the one source of
 * the limits: WertMangel checks against it, and both Lesen and the kZahlen table check through
 * WertMangel, so reading and writing refuse the same values. RundenwahlSchreiben only changes the
 * image it is given.
 */
#include "core/strecke/rundenini.h"

#include "core/fahrleistung/fahrleistungsdatei.h"
#include "core/fehler.h"
#include "core/storage/dateinamenwert.h"
#include "core/numeric/konvertierung.h"

namespace tarvolin {

namespace {

constexpr const char* Abschnitt = "Runde";

// A number outside the field's range is not clamped: a stored Schraeglage of 70 gives `standard`,
// not 65.
double Lesen(const TMemIniFile& ini, const char* key, Rundenfeld feld, double standard) {
    const std::optional<double> w = IniZahl(ini.ReadString(Abschnitt, key, ""));
    return w && !WertMangel(feld, *w, ',') ? *w : standard;
}

using Schluessel = Zahlenschluessel<Rundenwahl>;

std::function<std::optional<std::string>(double)> Mangel(Rundenfeld f) {
    return [f](double w) { return WertMangel(f, w, ','); };
}

// RundenwahlSchreiben walks this table, but RundenwahlLesen names its keys itself: a key added
// here has to be added there as well.
const Schluessel kZahlen[] = {
    {Abschnitt, "Schraeglage", Mangel(Rundenfeld::Schraeglage), false,
     [](const Rundenwahl& w) -> std::optional<double> { return w.Einstellungen.Schraeglage; }},
    {Abschnitt, "Bremsverzoegerung", Mangel(Rundenfeld::Bremsverzoegerung), false,
     [](const Rundenwahl& w) -> std::optional<double> { return w.Einstellungen.Bremsverzoegerung; }},
    {Abschnitt, "Glaettung", Mangel(Rundenfeld::Glaettung), true,
     [](const Rundenwahl& w) -> std::optional<double> { return w.Einstellungen.Glaettung; }},
};

}  // namespace

std::span<const Zahlenschluessel<Rundenwahl>> Rundenzahlen() { return kZahlen; }

Wertebereich Bereich(Rundenfeld feld) {
    switch (feld) {
        case Rundenfeld::Schraeglage: return {10, 65};
        case Rundenfeld::Bremsverzoegerung: return {0.1, 2.0};
        case Rundenfeld::Glaettung: return {0, 100};
    }
    // Reached only by a value outside the enum; the range then admits nothing but 0.
    return {0, 0};
}

std::optional<std::string> WertMangel(Rundenfeld feld, double wert, char t) {
    const Wertebereich b = Bereich(feld);
    // Both ends belong to the range. NaN fails both comparisons and so counts as outside.
    if (wert >= b.Min && wert <= b.Max) return std::nullopt;
    return "erlaubt sind " + FloatToStr(b.Min, t) + " bis " + FloatToStr(b.Max, t);
}

Rundenwahl RundenwahlLesen(const TMemIniFile& ini) {
    Rundenwahl w;
    const Rundeneinstellungen s;
    w.Datei = DateinameAusWert(ini.ReadString(Abschnitt, "Datei", ""));
    const std::int64_t runde = ini.ReadInteger(Abschnitt, "Runde", 0);
    // The check runs on the 64-bit value, so the cast to int cannot overflow. Anything outside 1
    // to 999999 becomes 0, the file's preselection.
    w.Runde = runde > 0 && runde < 1'000'000 ? static_cast<int>(runde) : 0;
    w.Einstellungen.Schraeglage = Lesen(ini, "Schraeglage", Rundenfeld::Schraeglage, s.Schraeglage);
    w.Einstellungen.Bremsverzoegerung =
        Lesen(ini, "Bremsverzoegerung", Rundenfeld::Bremsverzoegerung, s.Bremsverzoegerung);
    // empty or missing: the smoothing is chosen from the data
    if (const std::optional<double> g = IniZahl(ini.ReadString(Abschnitt, "Glaettung", "")); g && !WertMangel(Rundenfeld::Glaettung, *g, ','))
        w.Einstellungen.Glaettung = g;
    return w;
}

void RundenwahlSchreiben(TMemIniFile& ini, const Rundenwahl& w, const Rundenwahl* geladen) {
    // A name outside Windows-1252 (a Cyrillic folder) goes in as the recent files' list keeps it.
    ini.WriteString(Abschnitt, "Datei", DateinameAlsWert(w.Datei));
    ini.WriteInteger(Abschnitt, "Runde", w.Runde);
    // Where Behalten says yes, nothing is written and the stored text stays as it is.
    for (const Schluessel& s : kZahlen)
        if (!Behalten(ini, s, w, geladen)) {
            const std::optional<double> wert = s.wert(w);
            ini.WriteString(s.abschnitt, s.name, wert ? FloatToStr(*wert, ',') : "");  // empty: from the data
        }
}

}  // namespace tarvolin
