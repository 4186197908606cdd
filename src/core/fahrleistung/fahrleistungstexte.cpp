#include "core/fahrleistung/fahrleistungstexte.h"

#include <cmath>

#include "core/numeric/konvertierung.h"

namespace tarvolin {

namespace {

std::string Ganz(double wert) { return IntToStr(static_cast<std::int64_t>(std::llround(wert))); }

std::string Zeit(const std::optional<double>& t, char trenner) {
    return t ? FormatFixed(static_cast<long double>(*t), 2, trenner) : std::string(NichtErreicht);
}

}  // namespace

std::string DrehzahlText(double drehzahl) { return Ganz(std::round(drehzahl / 10) * 10); }

std::vector<Ergebniszeile> Ergebniszeilen(const Fahrleistungsergebnis& r, char trenner) {
    const bool hoechst = r.Hoechst.Gang > 0;
    const std::string werte[8] = {
        hoechst ? Ganz(r.Hoechst.Tempo * KmhJeMs) : NichtErreicht,
        hoechst ? std::to_string(r.Hoechst.Gang) : NichtErreicht,
        hoechst ? DrehzahlText(r.Hoechst.Drehzahl) : NichtErreicht,
        Zeit(r.Zeit0bis100, trenner),
        Zeit(r.Zeit0bis200, trenner),
        Zeit(r.Zeit400m, trenner),
        Zeit(r.GeradeZeit, trenner),
        r.GeradeTempo ? Ganz(*r.GeradeTempo) : NichtErreicht};
    std::vector<Ergebniszeile> zeilen;
    for (std::size_t i = 0; i < Ergebnistitel.size(); ++i) zeilen.push_back({Ergebnistitel[i], werte[i]});
    return zeilen;
}

std::string Begrenzung(const Fahrleistungsergebnis& r) {
    if (r.Hoechst.Gang == 0) return {};
    return r.Hoechst.DurchDrehzahl ? "begrenzt durch Drehzahl" : "begrenzt durch Leistung";
}

std::vector<std::array<std::string, 5>> Schaltzeilen(const Fahrleistungsergebnis& r) {
    std::vector<std::array<std::string, 5>> zeilen;
    for (const Schaltpunkt& s : r.Schaltpunkte)
        zeilen.push_back({std::to_string(s.VonGang) + " → " + std::to_string(s.NachGang), DrehzahlText(s.Drehzahl),
                          Ganz(s.Tempo * KmhJeMs), DrehzahlText(s.DrehzahlNach),
                          s.Grund == Schaltgrund::Zugkraft ? "Zugkräfte gleich" : "Drehzahlgrenze"});
    return zeilen;
}

}  // namespace tarvolin
