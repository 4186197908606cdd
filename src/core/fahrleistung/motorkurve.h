#pragma once
// The engine's torque curve: points of engine speed and torque, the torque linear between them,
// and where it was measured (at the crankshaft or at the rear wheel).
#include <optional>
#include <string>
#include <vector>

namespace tarvolin {

struct Kurvenpunkt {
    double Drehzahl = 0;  // U/min
    double Moment = 0;    // Nm

    bool operator==(const Kurvenpunkt&) const = default;
};

enum class Messort { Kurbelwelle, Hinterrad };

inline constexpr int KurvenpunkteMin = 2;
inline constexpr int KurvenpunkteMax = 64;

// kW = Nm x U/min / 9549,3 and back.
inline constexpr double LeistungsFaktor = 9549.3;
double LeistungKw(double moment, double drehzahl);
double MomentAusLeistung(double kw, double drehzahl);

struct Motorkurve {
    std::vector<Kurvenpunkt> Punkte;
    Messort Bezug = Messort::Kurbelwelle;

    bool operator==(const Motorkurve&) const = default;

    // Torque at an engine speed, linear between the points; nothing outside the curve.
    std::optional<double> Moment(double drehzahl) const;
};

// Why a curve cannot be used, in German, or nothing when it can: 2 to 64 points, engine speeds
// strictly rising and above 0, torques not negative, every value finite.
std::optional<std::string> KurveMangel(const Motorkurve& kurve);

}  // namespace tarvolin
