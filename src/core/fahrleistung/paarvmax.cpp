/*
 * Puts a sprocket pair into a copy of the set-up, derives the drive from it and asks the riding
 * model for the top speed. The caller's basis and set-up stay unchanged.
 */
#include "core/fahrleistung/paarvmax.h"

#include <string>
#include <variant>

#include "core/numeric/konvertierung.h"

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
    // The model is built only from input that passed this check.
    if (EingabeMangel(e)) return std::nullopt;
    const Hoechsttempo h = ModellAus(e).Hoechstgeschwindigkeit();
    if (h.Gang == 0 || h.Tempo <= 0) return std::nullopt;
    return h.Tempo * KmhJeMs;
}

Aufbau MitFinderAntrieb(Aufbau a, const SuchEingabe& e) {
    const auto feld = [](double wert) { return Feldwert{FloatToStr(wert, ','), wert}; };
    a.Umfang = feld(e.umfang);
    a.Primaer = feld(e.primaer);
    a.RoterBereich = feld(e.roterBereich);
    a.Schlupf = feld(e.schlupf);
    const int letzter = a.LetzterGang();
    // Gear numbers count from 1 and the array from 0, so gear 6 sits at index 5. Without a last
    // gear the ratio goes to index 5 too.
    a.Gaenge[static_cast<std::size_t>(letzter > 0 ? letzter - 1 : 5)] = feld(static_cast<double>(e.letzterGang));
    return a;
}

EchteVmaxFunktion EchteVmaxRechner(const Fahrleistungseingabe& basis, const Aufbau& aufbau) {
    // Captured by value, so the function can outlive both arguments.
    return [basis, aufbau](int ritzel, int kettenrad) { return EchteVmax(basis, aufbau, ritzel, kettenrad); };
}

}  // namespace tarvolin
