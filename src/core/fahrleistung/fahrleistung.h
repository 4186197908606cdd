#pragma once
// The riding performance of a set-up: best shift points, top speed, times from standstill and on
// a straight, and a hint when the gearing is plainly too long or too short for the top speed.
//
// The hint follows the model: every pair of the sprocket finder's ranges (that a chain fits, with
// today's chain) is ridden to its top speed; the fastest, when it beats today's by HinweisGewinn
// km/h as shown, is proposed as a longer or shorter gearing with its gain. Without such a pair a top
// speed at the rev limit with more than 10 % thrust to spare is still called too short.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/fahrleistung/fahrmodell.h"
#include "core/fahrleistung/motorkurve.h"
#include "core/finder/suche.h"
#include "core/gear/aufbau.h"

namespace tarvolin {

// The least gain in shown km/h a proposed pair must bring.
inline constexpr int HinweisGewinn = 2;

struct Strecke {
    double Einfahrt = 60;  // km/h
    double Laenge = 800;   // m

    bool operator==(const Strecke&) const = default;
};

// The vehicle's and the road's values, each with its allowed range.
enum class Groesse {
    Masse, CwA, Rollwiderstand, Wirkungsgrad, Luftdichte, Schaltzeit, Traktion, Einfahrt, Laenge,
    Startdrehzahl, Tempobegrenzer
};
struct Wertebereich {
    double Min, Max;
};
Wertebereich Bereich(Groesse groesse);
// "erlaubt sind <min> bis <max>" when the value lies outside its range, nothing when it fits.
std::optional<std::string> WertMangel(Groesse groesse, double wert, char dezimaltrenner);

struct Fahrleistungseingabe {
    Motorkurve Kurve;
    Fahrzeug Fahrzeugdaten;
    Strecke Gerade;
    Antrieb Getriebe;
    int Ritzel = 0, Kettenrad = 0;  // for the hint; 0 when unknown
    // The pairs the hint may propose: the sprocket finder's ranges, and with today's chain only
    // pairs a chain fits as the finder computes it.
    int RitzelVon = SuchEingabe{}.ritzelVon, RitzelBis = SuchEingabe{}.ritzelBis;
    int KettenradVon = SuchEingabe{}.kettenradVon, KettenradBis = SuchEingabe{}.kettenradBis;
    std::optional<HeutigeKette> Kette;
    // The main window's set-up the drive came from: the hint computes each pair's drive from it as
    // the main window would. Without it every overall ratio is scaled by the new secondary ratio.
    std::optional<Aufbau> Hauptaufbau;
};

// The drive as the main window shows it: circumference, slip, overall ratios rounded as its
// panels show them (0 for a gear whose ratio is 0), red zone; or why it cannot be used.
std::variant<Antrieb, std::string> AntriebAusAufbau(const Aufbau& aufbau);

struct Fahrleistungsergebnis {
    std::vector<int> Gaenge;  // existing gears
    std::vector<Schaltpunkt> Schaltpunkte;
    Hoechsttempo Hoechst;
    double Drehzahlgrenze = 0;           // U/min
    std::optional<double> Zeit0bis100;   // s
    std::optional<double> Zeit0bis200;   // s
    std::optional<double> Zeit400m;      // s
    std::optional<double> GeradeZeit;    // s
    std::optional<double> GeradeTempo;   // km/h at the end of the straight
    std::optional<std::string> Hinweis;  // a pair of the finder that raises the top speed
    std::optional<int> KettenradFuerGrenze;  // rear sprocket of the proposed pair
    std::optional<int> RitzelFuerGrenze;     // front sprocket of the proposed pair
    std::optional<double> GliederFuerGrenze;  // the chain the finder proposes for it, with today's chain
    // Why results show nothing: no thrust at all, a bike that stops, a run cut at its time limit.
    std::optional<std::string> Grund;
};

// Why the input cannot be computed, or nothing.
std::optional<std::string> EingabeMangel(const Fahrleistungseingabe& eingabe);

// The whole computation; the input must pass EingabeMangel.
Fahrleistungsergebnis FahrleistungBerechnen(const Fahrleistungseingabe& eingabe);

// The model of an input that passes EingabeMangel (for the chart).
Fahrmodell ModellAus(const Fahrleistungseingabe& eingabe);

}  // namespace tarvolin
