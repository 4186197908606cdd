/*
 * Runs the lap simulation for one drive or two under the same curve, vehicle and track and turns
 * the times into a table row of finished texts. A drive that fails the input check, a line without
 * points or a lap that is not completed gives no time; the row then shows the placeholder for that
 * side and for the difference.
 */
#include "core/strecke/rundenvergleich.h"

#include <cmath>

#include "core/fahrleistung/fahrleistungstexte.h"
#include "core/numeric/konvertierung.h"

namespace tarvolin {

std::optional<double> Rundenzeit(const Fahrleistungseingabe& basis, const Antrieb& antrieb, const Streckenlinie& linie,
                                 const Rundeneinstellungen& e) {
    Fahrleistungseingabe eingabe = basis;
    eingabe.Getriebe = antrieb;
    eingabe.Kettenrad = 0;
    if (EingabeMangel(eingabe) || linie.Punkte.empty()) return std::nullopt;
    const Rundenergebnis r = RundeFahren(ModellAus(eingabe), linie, e);
    if (!r.Moeglich || !std::isfinite(r.Rundenzeit) || r.Rundenzeit <= 0) return std::nullopt;
    return r.Rundenzeit;
}

FahrleistungsVergleichszeile RundenzeitVergleichen(const Fahrleistungseingabe& basis, const Antrieb& a,
                                                   const std::optional<Antrieb>& b, const Streckenlinie& linie,
                                                   const Rundeneinstellungen& e, char t) {
    const std::optional<double> za = Rundenzeit(basis, a, linie, e);
    const std::optional<double> zb = b ? Rundenzeit(basis, *b, linie, e) : std::nullopt;
    const auto text = [t](const std::optional<double>& z) {
        return z ? FormatFixed(static_cast<long double>(*z), 2, t) : std::string(NichtErreicht);
    };
    std::string differenz = NichtErreicht;
    const double wa = za.value_or(0), wb = zb.value_or(0);
    if (za && zb) {
        // Both times are rounded to hundredths before subtracting, so the difference matches the
        // two shown values: 83.456 and 83.114 show as 83.46 and 83.11 and give -0.35, not -0.34.
        const double d = (std::round(wb * 100) - std::round(wa * 100)) / 100;
        differenz = (d > 0 ? "+" : "") + FormatFixed(static_cast<long double>(d), 2, t);
    }
    return {"Rundenzeit (s)", text(za), text(zb), differenz};
}

}  // namespace tarvolin
