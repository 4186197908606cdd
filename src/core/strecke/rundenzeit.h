#pragma once
// The lap time a gearing gives on a track line under the riding model: speed caps from the lean
// angle in the corners, braking back from every cap at a constant deceleration, full throttle in
// the best gear everywhere else; the lap ridden twice from its slowest point, the second counting.
//
// The model, on the line's points (every metre, see streckenlinie.h), g = 9,81 m/s^2:
// 1. Cap at a point of curvature k: v = sqrt(g tan(Schraeglage) / k); none where k = 0.
// 2. Envelope: the lower of the cap and the braking curve back from every cap, v^2 growing by
//    2 Bremsverzoegerung g per metre backwards.
// 3. Riding: the riding-performance model unchanged (fahrmodell.h): full throttle, m dv/dt =
//    min(thrust, traction) - resistance, shifting up at the best shift points with the shift time
//    spent without thrust; in the last gear at the rev limit the speed holds while the thrust
//    there covers the resistance. Where the speed reaches the envelope the bike follows it in the
//    gear with the most thrust for that speed (no shift time: the gears change while braking);
//    leaving it, it accelerates from there in that gear.
// 4. Two laps from the slowest cap at that cap's speed; the second lap's time counts (it equals
//    the first whenever the first ends on the envelope).
// Method: metre by metre, second-order Runge-Kutta on v^2 over the distance (d(v^2)/dx = 2 a(v)),
// each metre cut at the exact events (shift speed, end of a shift, rev limit); the time of a
// stretch 2 dx / (v0 + v1), exact under constant acceleration.
//
// What it shows: a corner is a run of points where the speed is held at the cap (runs less than
// 20 m apart are one corner), with its slowest point; a straight runs from the end of one corner
// to its last fastest point before the next (the braking point, also after the rev limiter). Positions are metres from the line's
// start; a corner or straight over the start has Bis < Von. The hint states facts, no direction
// (that comes from the neighbours' lap times, nachbarhinweis.h): the straight with the most metres
// at the rev limit (10 m or more); otherwise a fastest straight that ends more than one front
// tooth's share (1 / Ritzel, else 6 %) below the last gear's rev-limit speed, with its gear and
// engine speed; and the slowest corner taken in first gear with its engine speed (rounded to
// 100 U/min).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/fahrleistung/fahrleistung.h"
#include "core/fahrleistung/fahrmodell.h"
#include "core/gear/aufbau.h"
#include "core/strecke/streckenlinie.h"

namespace tarvolin {

struct Rundeneinstellungen {
    double Schraeglage = 48;        // degrees
    double Bremsverzoegerung = 1.0; // g
    std::optional<double> Glaettung;  // m, the fixed smoothing; nothing: chosen from the data

    bool operator==(const Rundeneinstellungen&) const = default;
};

// The rider as fitted to a recorded lap (anpassung.h): a lean for each stretch of the line, a
// braking deceleration for each stretch, one factor on the thrust. Outside every listed stretch
// the settings' lean and braking hold; empty lists and factor 1 are the model above unchanged.
struct Abschnittswert {
    double Von = 0, Bis = 0;  // m along the line, both ends included; Bis < Von over the start
    double Wert = 0;          // degrees of lean, or g of braking

    bool operator==(const Abschnittswert&) const = default;
};

struct Fahrweise {
    std::vector<Abschnittswert> Schraeglagen;  // degrees
    std::vector<Abschnittswert> Bremsungen;    // g; the braking curve through a point uses its stretch's value
    double Vortrieb = 1;                       // factor on the thrust before the traction limit

    bool operator==(const Fahrweise&) const = default;
};

struct Kurvenstelle {
    int Nummer = 0;          // 1.. in riding order from the line's start
    double Von = 0, Bis = 0; // m along the line: the run of capped points
    double Scheitel = 0;     // m, the slowest point
    double Tempo = 0;        // m/s there
    int Gang = 0;            // gear number 1..6 there
    double Drehzahl = 0;     // U/min there
};

struct Geradenstelle {
    int Nummer = 0;
    double Von = 0, Bis = 0;  // m: from the end of a corner to the next braking point
    double Tempo = 0;         // m/s before braking
    double Drehzahl = 0;      // U/min before braking
    int Gang = 0;
    double ImBegrenzer = 0;   // m spent at the rev limit
};

struct Rundenergebnis {
    double Rundenzeit = 0;    // s, the second lap
    double Laenge = 0;        // m
    double Hoechsttempo = 0;  // m/s
    std::vector<Kurvenstelle> Kurven;
    std::vector<Geradenstelle> Geraden;
    // Over the line's metres from its start: speed (m/s), engine speed (U/min), gear number.
    std::vector<double> Tempo;
    std::vector<double> Drehzahl;
    std::vector<int> Gang;
    std::vector<double> Schrittzeit;  // s from each point to the next on the counted lap
    std::optional<std::string> Hinweis;  // advice in words on the gearing
    // False when the bike cannot get round (its thrust falls below the resistance somewhere and it
    // stops): then the time is infinite and nothing else is filled.
    bool Moeglich = true;
};

// The lap under the model; the line needs at least a few metres. The sprocket pair (0 when
// unknown) only words the hint in teeth.
Rundenergebnis RundeFahren(const Fahrmodell& modell, const Streckenlinie& linie, const Rundeneinstellungen& e,
                           int ritzel = 0, int kettenrad = 0, const Fahrweise& fahrweise = {});

struct RundenPlatz {
    int Ritzel = 0, Kettenrad = 0;
    std::optional<double> Zeit;  // s; nothing when the pair cannot be computed
};

// Every pair of the ranges, the fastest lap first; ties keep the smaller front, then the smaller
// rear sprocket first; pairs without a time come last. `weiter`, where given, is asked before each
// pair (from the thread that runs the ranking): false stops it, and the answer is empty.
std::vector<RundenPlatz> RundenRangfolge(const Fahrleistungseingabe& basis, const Aufbau& aufbau,
                                         const Streckenlinie& linie, const Rundeneinstellungen& e, int ritzelVon,
                                         int ritzelBis, int kettenradVon, int kettenradBis,
                                         const std::function<bool()>& weiter = {}, const Fahrweise& fahrweise = {});

}  // namespace tarvolin
