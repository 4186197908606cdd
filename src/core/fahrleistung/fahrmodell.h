#pragma once
// The riding model: wheel thrust of every gear over road speed from the engine's torque curve,
// the driving resistance, the best shift points and the top speed. Speeds are m/s, forces N.
//
// Thrust in gear k at engine speed n: F = M(n) x i_k x eta / r, with i_k the overall ratio as the
// main window shows it, r = circumference / 2 pi, eta the drivetrain's efficiency (1 for a curve
// measured at the rear wheel); no thrust outside the curve or above the rev limit (the lower of
// the red zone and the curve's last point). Road speed at n as the main window's top-speed
// column: v = n / i_k x circumference, times (1 - slip) in gears 4 to 6 only. Resistance:
// m g c_R + 1/2 rho cwA v^2 with g = 9,81 m/s^2.
//
// Options: with a start engine speed the first gear's clutch slips at that speed (thrust M(n_s)
// up to the speed of n_s in first gear) instead of at the curve's lowest point; a speed limiter
// caps the top speed and holds the bike there. Without them the model is the one above.
#include <array>
#include <optional>
#include <vector>

#include "core/fahrleistung/motorkurve.h"

namespace tarvolin {

inline constexpr double Erdbeschleunigung = 9.81;
inline constexpr double KmhJeMs = 3.6;

struct Fahrzeug {
    double Masse = 250;             // kg with rider
    double CwA = 0.35;              // m^2
    double Rollwiderstand = 0.015;  // c_R
    double Wirkungsgrad = 92;       // per cent, drivetrain
    double Luftdichte = 1.20;       // kg/m^3
    double Schaltzeit = 0.10;       // s without thrust
    std::optional<double> Traktion;  // highest acceleration in g, none when empty
    // The engine speed the clutch slips at when launching (U/min); none: the curve's lowest point.
    std::optional<double> Startdrehzahl;
    // An electronic speed limit (km/h); none when empty.
    std::optional<double> Tempobegrenzer;

    bool operator==(const Fahrzeug&) const = default;
};

// What the model takes from the main window.
struct Antrieb {
    double Umfang = 0;                    // mm
    double Schlupf = 0;                   // per cent, counted in gears 4 to 6
    std::array<double, 6> GesUebers{};    // overall ratios as shown; 0: the gear does not exist
    std::optional<double> RoterBereich;   // U/min

    bool operator==(const Antrieb&) const = default;
};

enum class Schaltgrund { Zugkraft, Drehzahlgrenze };

struct Schaltpunkt {
    int VonGang = 0, NachGang = 0;  // gear numbers 1..6
    double Drehzahl = 0;            // U/min in the lower gear
    double Tempo = 0;               // m/s
    double DrehzahlNach = 0;        // U/min in the higher gear
    Schaltgrund Grund = Schaltgrund::Zugkraft;
};

struct Hoechsttempo {
    double Tempo = 0;     // m/s; 0 when the thrust never beats the resistance
    int Gang = 0;         // gear number, 0 when none
    double Drehzahl = 0;  // U/min
    bool DurchDrehzahl = false;  // ended by the rev limit, not by the power
    bool DurchTraktion = false;  // above it the traction limit no longer covers the resistance
    bool DurchTempobegrenzer = false;  // held by the speed limiter below what the power gives
};

class Fahrmodell {
public:
    // The curve must be usable (KurveMangel gives nothing), the circumference above 0 and at
    // least one gear present.
    Fahrmodell(const Motorkurve& kurve, const Fahrzeug& fahrzeug, const Antrieb& antrieb);

    // The existing gears in rising order, as gear numbers 1..6; the methods below take an index
    // into this list.
    const std::vector<int>& Gaenge() const { return gaenge_; }
    std::size_t Gangzahl() const { return gaenge_.size(); }

    double Drehzahlgrenze() const { return nMax_; }
    double UntersteDrehzahl() const { return nMin_; }
    // Road speed in m/s per U/min in a gear.
    double Faktor(std::size_t g) const { return faktor_[g]; }
    double Tempo(std::size_t g, double drehzahl) const { return faktor_[g] * drehzahl; }
    double Drehzahl(std::size_t g, double tempo) const { return tempo / faktor_[g]; }
    // Speed at the rev limit and at the curve's lowest point.
    double Grenztempo(std::size_t g) const { return faktor_[g] * nMax_; }
    double Anfangstempo(std::size_t g) const { return faktor_[g] * nMin_; }

    // Thrust at a road speed: 0 outside the curve and above the rev limit; below the lowest point
    // the first gear's clutch slips and gives the thrust at that point.
    double Zugkraft(std::size_t g, double tempo) const;
    // The same, continued past both ends with the end values (what the integration uses inside a
    // phase; phases end at the rev limit).
    double ZugkraftStetig(std::size_t g, double tempo) const;
    // Thrust after the traction limit; `faktor` scales the curve's thrust first (a rider who does
    // not use all of it).
    double Antriebskraft(std::size_t g, double tempo, double faktor = 1) const;
    double Widerstand(double tempo) const;
    double Masse() const { return masse_; }
    // The speed limiter in m/s; infinity without one.
    double Tempogrenze() const { return tempoGrenze_; }
    double Schaltzeit() const { return schaltzeit_; }

    // The gear with the most thrust at a speed whose engine speed lies within the curve; below
    // first gear's curve the first gear (its clutch slips); nothing above every gear's rev limit.
    std::optional<std::size_t> BesterGang(double tempo) const;

    // Best shift point from each gear to the next existing one.
    const std::vector<Schaltpunkt>& Schaltpunkte() const { return schaltpunkte_; }
    // Speed at which the integration leaves gear g (the last gear has none).
    double Schalttempo(std::size_t g) const { return schaltpunkte_[g].Tempo; }
    const Hoechsttempo& Hoechstgeschwindigkeit() const { return hoechst_; }

    // The thrust line of gear g: speeds and thrusts of the curve's points up to the rev limit.
    const std::vector<double>& Stuetztempi(std::size_t g) const { return kurven_[g].v; }
    const std::vector<double>& Stuetzkraefte(std::size_t g) const { return kurven_[g].f; }

private:
    struct Gangkurve {
        std::vector<double> v, f;  // speeds and thrusts of the points up to the rev limit
    };
    double stetig(const Gangkurve& k, double tempo) const;
    Schaltpunkt schaltpunktBerechnen(std::size_t g) const;
    Hoechsttempo hoechstBerechnen() const;

    std::vector<int> gaenge_;
    std::vector<double> faktor_;
    std::vector<Gangkurve> kurven_;
    double nMin_ = 0, nMax_ = 0;
    double tempoGrenze_ = 0;
    double masse_ = 0, rollkraft_ = 0, luftbeiwert_ = 0, traktion_ = 0, schaltzeit_ = 0;
    std::vector<Schaltpunkt> schaltpunkte_;
    Hoechsttempo hoechst_;
};

}  // namespace tarvolin
