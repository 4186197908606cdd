#pragma once
// The lap model fitted to the rider of a recorded lap: the lean they rode in each corner, how hard
// they braked into it, how much of the engine's thrust they used.
//
// On the line's points (every metre, see streckenlinie.h), g = 9,81 m/s^2:
// 1. Recorded speed: the file's speed column, else the distance between neighbouring points over
//    their time difference (placed midway; not from the last point round to the first, whose time
//    a file often only extrapolates); each point placed on the line by PunkteAufLinie,
//    interpolated linearly onto every metre and averaged over the metres within Glaettung either
//    side, as the line itself is smoothed.
// 2. Corners: those the unfitted model (the settings' lean and braking) finds. In a corner's run
//    widened by 20 m either side, the point where the recorded speed is lowest, v_min, and the
//    line's curvature k there: tan(lean) = v_min^2 k / g. The fitted model caps that corner with
//    that lean, from the middle between it and the corner before to the middle between it and the
//    next.
// 3. Braking: back from that slowest point over the stretch where the recorded speed stays within
//    0,2 m/s (or 0,5 %) of v_min, then back as long as it keeps rising and stays below the highest
//    speed since the corner before by as much: there the rider starts to brake. Without twice the Glaettung metres at either end (the smoothing rounds them; a zone
//    too short for that loses half as much, and so on), the least-squares slope of v^2 over the distance divided by 2 g is the deceleration; below 0,05 g
//    the rider did not brake for that corner. The fitted model brakes at it from the corner before's
//    slowest point to this one's; corners without a value use the median of the others.
// 4. Throttle: one factor on the thrust, found by bisection between 20 % and 200 % to 0,01 %, so
//    that the fitted model's time over the points outside every widened corner run and every
//    braking zone equals the recorded time over the same points (from the recorded times between
//    the first and the last point, else from the recorded speed).
// 5. How well it fits: the fitted model's lap time and the root mean square of the difference
//    between its speed and the recorded speed over all points.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/fahrleistung/fahrmodell.h"
#include "core/strecke/rundendatei.h"
#include "core/strecke/rundenzeit.h"
#include "core/strecke/streckenlinie.h"

namespace tarvolin {

inline constexpr double KurvenRand = 20;       // m either side of a corner's run searched for v_min
inline constexpr double VortriebMin = 0.2, VortriebMax = 2.0;

struct Kurvenanpassung {
    int Nummer = 0;                            // the unfitted model's corner number
    double Scheitel = 0;                       // m along the line: where the recording is slowest
    double Tempo = 0;                          // m/s recorded there (smoothed)
    double Kruemmung = 0;                      // 1/m of the line there
    double Schraeglage = 0;                    // degrees the rider leaned
    std::optional<double> Bremsverzoegerung;   // g, none when the recording does not brake for it
    double BremsVon = 0, BremsBis = 0;         // m: the stretch the slope was fitted over
};

struct Anpassung {
    std::vector<Kurvenanpassung> Kurven;       // in the order of the unfitted model's corners
    std::optional<double> Bremsverzoegerung;   // g, the median over the corners braked for
    double Vortrieb = 1;                       // factor on the thrust (1 = the curve as given)
    bool VortriebAmRand = false;               // the bisection ended at 20 % or 200 %: the rider is outside the model
    Fahrweise Fahrer;                          // what the lap model takes
    Rundenergebnis Ergebnis;                   // the fitted model's lap on the recorded gearing
    std::optional<double> AufgezeichneteZeit;  // s, from the file
    double Abweichung = 0;                     // m/s, RMS of fitted model minus recording
    std::vector<double> Tempo;                 // m/s recorded (smoothed) at each of the line's points
};

// Why a lap cannot be fitted (a line drawn in a map program has neither times nor speeds), or
// nothing.
std::optional<std::string> AnpassungMangel(const Runde& runde);

// The recorded speed at each point of the line (step 1 above); empty when the lap has neither
// speeds nor times or the line no points.
std::vector<double> TempoAufLinie(const Runde& runde, const Streckenlinie& linie, double glaettung);

// The fit of the lap model to the lap on `linie` (made from the lap's points with e.Glaettung)
// with `modell` the bike on the gearing the lap was ridden on; or why it cannot be done.
std::variant<Anpassung, std::string> Anpassen(const Runde& runde, const Streckenlinie& linie, const Fahrmodell& modell,
                                              const Rundeneinstellungen& e);

}  // namespace tarvolin
