/*
 * Converts between torque and power, interpolates the torque on a curve and checks whether a curve
 * is fit for use. Moment relies on the rising engine speeds that KurveMangel demands: it takes the
 * first segment reaching the speed and divides by that segment's width.
 */
#include "core/fahrleistung/motorkurve.h"

#include <cmath>

namespace tarvolin {

double LeistungKw(double moment, double drehzahl) { return moment * drehzahl / LeistungsFaktor; }

// The engine speed must not be 0, as it is the divisor.
double MomentAusLeistung(double kw, double drehzahl) { return kw * LeistungsFaktor / drehzahl; }

std::optional<double> Motorkurve::Moment(double drehzahl) const {
    if (Punkte.empty() || drehzahl < Punkte.front().Drehzahl || drehzahl > Punkte.back().Drehzahl)
        return std::nullopt;
    for (std::size_t i = 1; i < Punkte.size(); ++i) {
        const Kurvenpunkt& a = Punkte[i - 1];
        const Kurvenpunkt& b = Punkte[i];
        // Between 50 Nm at 3000 and 70 Nm at 5000, a speed of 4000 gives 50 + 20 * 1000 / 2000 =
        // 60 Nm.
        if (drehzahl <= b.Drehzahl)
            return a.Moment + (b.Moment - a.Moment) * (drehzahl - a.Drehzahl) / (b.Drehzahl - a.Drehzahl);
    }
    // A curve of a single point skips the loop and ends here.
    return Punkte.back().Moment;
}

std::optional<std::string> KurveMangel(const Motorkurve& kurve) {
    const auto& p = kurve.Punkte;
    if (p.size() < static_cast<std::size_t>(KurvenpunkteMin))
        return "Die Motorkurve braucht mindestens " + std::to_string(KurvenpunkteMin) + " Punkte.";
    if (p.size() > static_cast<std::size_t>(KurvenpunkteMax))
        return "Die Motorkurve darf höchstens " + std::to_string(KurvenpunkteMax) + " Punkte haben.";
    for (std::size_t i = 0; i < p.size(); ++i) {
        const std::string zeile = "Punkt " + std::to_string(i + 1) + ": ";
        // NaN compares false with everything, so finiteness needs its own test.
        if (!std::isfinite(p[i].Drehzahl) || p[i].Drehzahl <= 0)
            return zeile + "die Drehzahl muss größer als 0 sein.";
        if (!std::isfinite(p[i].Moment) || p[i].Moment < 0) return zeile + "das Drehmoment darf nicht negativ sein.";
        if (i > 0 && p[i].Drehzahl <= p[i - 1].Drehzahl)
            return zeile + "die Drehzahlen müssen von Punkt zu Punkt steigen.";
    }
    return std::nullopt;
}

}  // namespace tarvolin
