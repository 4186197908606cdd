#pragma once
// The lap time a gearing gives on a track line under the riding model: speed caps from the lean
// angle in the corners, braking back from every cap at a constant deceleration, full throttle in
// the best gear everywhere else; the lap ridden twice from its slowest point, the second counting.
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
    double Glaettung = 10;          // m

    bool operator==(const Rundeneinstellungen&) const = default;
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
    std::optional<std::string> Hinweis;  // advice in words on the gearing
    // False when the bike cannot get round (its thrust falls below the resistance somewhere and it
    // stops): then the time is infinite and nothing else is filled.
    bool Moeglich = true;
};

// The lap under the model; the line needs at least a few metres. The sprocket pair (0 when
// unknown) only words the hint in teeth.
Rundenergebnis RundeFahren(const Fahrmodell& modell, const Streckenlinie& linie, const Rundeneinstellungen& e,
                           int ritzel = 0, int kettenrad = 0);

struct RundenPlatz {
    int Ritzel = 0, Kettenrad = 0;
    std::optional<double> Zeit;  // s; nothing when the pair cannot be computed
};

// Every pair of the ranges, the fastest lap first; ties keep the smaller front, then the smaller
// rear sprocket first; pairs without a time come last.
std::vector<RundenPlatz> RundenRangfolge(const Fahrleistungseingabe& basis, const Aufbau& aufbau,
                                         const Streckenlinie& linie, const Rundeneinstellungen& e, int ritzelVon,
                                         int ritzelBis, int kettenradVon, int kettenradBis);

}  // namespace tarvolin
