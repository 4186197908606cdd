#include "core/strecke/rundenini.h"

#include "core/fahrleistung/fahrleistungsdatei.h"
#include "core/fehler.h"
#include "core/numeric/konvertierung.h"

namespace tarvolin {

namespace {

constexpr const char* Abschnitt = "Runde";

double Lesen(const TMemIniFile& ini, const char* key, Rundenfeld feld, double standard) {
    const std::optional<double> w = IniZahl(ini.ReadString(Abschnitt, key, ""));
    return w && !WertMangel(feld, *w, ',') ? *w : standard;
}

}  // namespace

Wertebereich Bereich(Rundenfeld feld) {
    switch (feld) {
        case Rundenfeld::Schraeglage: return {10, 65};
        case Rundenfeld::Bremsverzoegerung: return {0.1, 2.0};
        case Rundenfeld::Glaettung: return {0, 100};
    }
    return {0, 0};
}

std::optional<std::string> WertMangel(Rundenfeld feld, double wert, char t) {
    const Wertebereich b = Bereich(feld);
    if (wert >= b.Min && wert <= b.Max) return std::nullopt;
    return "erlaubt sind " + FloatToStr(b.Min, t) + " bis " + FloatToStr(b.Max, t);
}

Rundenwahl RundenwahlLesen(const TMemIniFile& ini) {
    Rundenwahl w;
    const Rundeneinstellungen s;
    w.Datei = ini.ReadString(Abschnitt, "Datei", "");
    const std::int64_t runde = ini.ReadInteger(Abschnitt, "Runde", 0);
    w.Runde = runde > 0 && runde < 1'000'000 ? static_cast<int>(runde) : 0;
    w.Einstellungen.Schraeglage = Lesen(ini, "Schraeglage", Rundenfeld::Schraeglage, s.Schraeglage);
    w.Einstellungen.Bremsverzoegerung =
        Lesen(ini, "Bremsverzoegerung", Rundenfeld::Bremsverzoegerung, s.Bremsverzoegerung);
    // empty or missing: the smoothing is chosen from the data
    if (const std::optional<double> g = IniZahl(ini.ReadString(Abschnitt, "Glaettung", "")); g && !WertMangel(Rundenfeld::Glaettung, *g, ','))
        w.Einstellungen.Glaettung = g;
    return w;
}

void RundenwahlSchreiben(TMemIniFile& ini, const Rundenwahl& w) {
    ini.WriteString(Abschnitt, "Datei", w.Datei);
    ini.WriteInteger(Abschnitt, "Runde", w.Runde);
    ini.WriteString(Abschnitt, "Schraeglage", FloatToStr(w.Einstellungen.Schraeglage, ','));
    ini.WriteString(Abschnitt, "Bremsverzoegerung", FloatToStr(w.Einstellungen.Bremsverzoegerung, ','));
    ini.WriteString(Abschnitt, "Glaettung", w.Einstellungen.Glaettung ? FloatToStr(*w.Einstellungen.Glaettung, ',') : "");
}

}  // namespace tarvolin
