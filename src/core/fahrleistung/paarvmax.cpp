#include "core/fahrleistung/paarvmax.h"

#include <string>
#include <variant>

namespace tarvolin {

std::optional<double> EchteVmax(const Fahrleistungseingabe& basis, const Aufbau& aufbau, int ritzel, int kettenrad) {
    Aufbau a = aufbau;
    a.Ritzel = Ganzzahlfeld(std::to_string(ritzel));
    a.Kettenrad = Ganzzahlfeld(std::to_string(kettenrad));
    const auto antrieb = AntriebAusAufbau(a);
    const auto* gut = std::get_if<Antrieb>(&antrieb);
    if (!gut) return std::nullopt;
    Fahrleistungseingabe e = basis;
    e.Getriebe = *gut;
    e.Ritzel = ritzel;
    e.Kettenrad = kettenrad;
    if (EingabeMangel(e)) return std::nullopt;
    const Hoechsttempo h = ModellAus(e).Hoechstgeschwindigkeit();
    if (h.Gang == 0 || h.Tempo <= 0) return std::nullopt;
    return h.Tempo * KmhJeMs;
}

EchteVmaxFunktion EchteVmaxRechner(const Fahrleistungseingabe& basis, const Aufbau& aufbau) {
    return [basis, aufbau](int ritzel, int kettenrad) { return EchteVmax(basis, aufbau, ritzel, kettenrad); };
}

}  // namespace tarvolin
