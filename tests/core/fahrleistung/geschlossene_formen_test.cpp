// The riding computation against closed forms worked out independently of the code: constant
// thrust with and without drag, a flat-torque top speed, shift points of linear torque segments.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "core/fahrleistung/fahrleistung.h"

namespace tarvolin {
namespace {

// Test vehicle: circumference 2000 mm (r = 1/pi m), curve at the rear wheel (eta = 1), mass 250 kg.
// With an overall ratio G the thrust is F = M G pi, the speed v = n x 2 m / (60 G).
constexpr double Masse = 250;
constexpr double Pi = std::numbers::pi;

Fahrleistungseingabe Flach(double moment, std::array<double, 6> uebers, double cwA, double cR) {
    Fahrleistungseingabe e;
    e.Kurve.Bezug = Messort::Hinterrad;
    e.Kurve.Punkte = {{4000, moment}, {12000, moment}};
    e.Getriebe.Umfang = 2000;
    e.Getriebe.Schlupf = 0;
    e.Getriebe.GesUebers = uebers;
    e.Getriebe.RoterBereich = 12000;
    e.Fahrzeugdaten.Masse = Masse;
    e.Fahrzeugdaten.CwA = cwA;
    e.Fahrzeugdaten.Rollwiderstand = cR;
    e.Fahrzeugdaten.Luftdichte = 1.2;
    e.Fahrzeugdaten.Schaltzeit = 0.1;
    return e;
}

double Kmh(double ms) { return ms * 3.6; }
double Ms(double kmh) { return kmh / 3.6; }

struct Fall {
    const char* name;
    std::function<Fahrleistungseingabe()> eingabe;
    std::function<std::optional<double>(const Fahrleistungsergebnis&)> wert;
    double erwartet;
    double toleranz;
};

std::ostream& operator<<(std::ostream& os, const Fall& f) { return os << f.name; }

const auto T100 = [](const Fahrleistungsergebnis& r) { return r.Zeit0bis100; };
const auto T200 = [](const Fahrleistungsergebnis& r) { return r.Zeit0bis200; };
const auto T400 = [](const Fahrleistungsergebnis& r) { return r.Zeit400m; };
const auto TGerade = [](const Fahrleistungsergebnis& r) { return r.GeradeZeit; };
const auto VGerade = [](const Fahrleistungsergebnis& r) { return r.GeradeTempo; };
const auto VMax = [](const Fahrleistungsergebnis& r) { return std::optional<double>(Kmh(r.Hoechst.Tempo)); };

// Constant thrust F = 100 Nm x 5 x pi = 1570.80 N (flat torque, the clutch slipping below 4000).
const double F100 = 100 * 5 * Pi;
// Quadratic drag c = 1/2 x 1.2 x 0.35 = 0.21 kg/m; terminal speed v_T = sqrt(F / c).
constexpr double C = 0.21;
const double VT = std::sqrt(F100 / C);
// t to v: m v_T / F x artanh(v / v_T); x to t: m / c x ln cosh(t F / (m v_T)).
double TanhZeit(double v) { return Masse * VT / F100 * std::atanh(v / VT); }
double TanhZeitStrecke(double x) { return Masse * VT / F100 * std::acosh(std::exp(x * C / Masse)); }

const Fall Faelle[] = {
    // t = m v / F
    {"OhneWiderstand_0bis100", [] { return Flach(100, {5}, 0, 0); }, T100, Masse * Ms(100) / F100, 0.01},
    {"OhneWiderstand_0bis200", [] { return Flach(100, {5}, 0, 0); }, T200, Masse * Ms(200) / F100, 0.01},
    // x = F t^2 / 2m
    {"OhneWiderstand_400m", [] { return Flach(100, {5}, 0, 0); }, T400, std::sqrt(2 * 400 * Masse / F100), 0.01},
    // a traction limit of 0,5 g below F / m caps the acceleration: t = v / (0,5 g)
    {"Traktionsgrenze_0bis100",
     [] {
         auto e = Flach(100, {5}, 0, 0);
         e.Fahrzeugdaten.Traktion = 0.5;
         return e;
     },
     T100, Ms(100) / (0.5 * 9.81), 0.01},
    // from 60 km/h over 300 m: L = v0 t + a t^2 / 2, v_end = sqrt(v0^2 + 2 a L) = 63,6 m/s
    {"OhneWiderstand_Gerade_Zeit", [] { auto e = Flach(100, {5}, 0, 0); e.Gerade.Laenge = 300; return e; }, TGerade,
     (-Ms(60) + std::sqrt(Ms(60) * Ms(60) + 2 * F100 / Masse * 300)) / (F100 / Masse), 0.01},
    {"OhneWiderstand_Gerade_Ende", [] { auto e = Flach(100, {5}, 0, 0); e.Gerade.Laenge = 300; return e; }, VGerade,
     Kmh(std::sqrt(Ms(60) * Ms(60) + 2 * F100 / Masse * 300)), 0.1},
    // over 800 m the rev limit (80 m/s) comes first and holds: t1 = (80 - v0) / a, x1 = (80^2 - v0^2) / 2a,
    // then (800 - x1) / 80
    {"Begrenzer_Gerade_Zeit", [] { return Flach(100, {5}, 0, 0); }, TGerade,
     (80 - Ms(60)) / (F100 / Masse) + (800 - (80 * 80 - Ms(60) * Ms(60)) / (2 * F100 / Masse)) / 80, 0.01},
    {"Begrenzer_Gerade_Ende", [] { return Flach(100, {5}, 0, 0); }, VGerade, 288.0, 0.1},
    // shift at the rev limit of gear 1 (ratio 5: 80 m/s); the thrust in gear 2 (ratio 2,5) is half;
    // 0,1 s without thrust and without drag at the shift: t = m v1 / F + 0,1 + m (v - v1) / (F / 2)
    {"Schaltzeit_0bis200",
     [] {
         auto e = Flach(100, {5, 2.5}, 0, 0);
         e.Getriebe.GesUebers = {5, 2.5, 0, 0, 0, 0};
         e.Kurve.Punkte = {{2000, 100}, {6000, 100}};
         e.Getriebe.RoterBereich = 6000;  // gear 1 ends at 40 m/s = 144 km/h
         return e;
     },
     T200, Masse * 40 / F100 + 0.1 + Masse * (Ms(200) - 40) / (F100 / 2), 0.01},
    // quadratic drag: v(t) = v_T tanh(t F / (m v_T))
    {"Luftwiderstand_0bis100", [] { return Flach(100, {5}, 0.35, 0); }, T100, TanhZeit(Ms(100)), 0.01},
    {"Luftwiderstand_0bis200", [] { return Flach(100, {5}, 0.35, 0); }, T200, TanhZeit(Ms(200)), 0.01},
    {"Luftwiderstand_400m", [] { return Flach(100, {5}, 0.35, 0); }, T400, TanhZeitStrecke(400), 0.01},
    // entry at 350 km/h above the rev limit (288 km/h): rolling without thrust, m dv/dt = -c v^2:
    // v_end = v0 exp(-L c / m), t = m / (c v0) (exp(L c / m) - 1); 200 m keep it above 288 km/h
    {"Ausrollen_Gerade_Zeit",
     [] {
         auto e = Flach(100, {5}, 0.35, 0);
         e.Gerade = {350, 200};
         return e;
     },
     TGerade, Masse / (C * Ms(350)) * (std::exp(200 * C / Masse) - 1), 0.01},
    {"Ausrollen_Gerade_Ende",
     [] {
         auto e = Flach(100, {5}, 0.35, 0);
         e.Gerade = {350, 200};
         return e;
     },
     VGerade, 350 * std::exp(-200 * C / Masse), 0.1},
    // a curve measured at the crankshaft loses 8 % in the drivetrain: t = m v / (0,92 F)
    {"Kurbelwelle_Wirkungsgrad_0bis100",
     [] {
         auto e = Flach(100, {5}, 0, 0);
         e.Kurve.Bezug = Messort::Kurbelwelle;
         return e;
     },
     T100, Masse * Ms(100) / (0.92 * F100), 0.01},
    // entry at 280 km/h above the power-limited top speed (F = 60 x 5 x pi, v_T = sqrt(F / c) =
    // 67,0 m/s) but below the rev limit: m dv/dt = F - c v^2 slows it towards v_T;
    // v_end^2 = v_T^2 + (v0^2 - v_T^2) exp(-2 c L / m); t = m / (c v_T) (arcoth(v_end / v_T) - arcoth(v0 / v_T))
    {"UeberHoechstgeschwindigkeit_Gerade_Ende",
     [] {
         auto e = Flach(60, {5}, 0.35, 0);
         e.Gerade = {280, 300};
         return e;
     },
     VGerade, Kmh(std::sqrt(60 * 5 * Pi / C + (Ms(280) * Ms(280) - 60 * 5 * Pi / C) * std::exp(-2 * C * 300 / Masse))),
     0.1},
    {"UeberHoechstgeschwindigkeit_Gerade_Zeit",
     [] {
         auto e = Flach(60, {5}, 0.35, 0);
         e.Gerade = {280, 300};
         return e;
     },
     TGerade,
     [] {
         const double vt = std::sqrt(60 * 5 * Pi / C);
         const double ende = std::sqrt(vt * vt + (Ms(280) * Ms(280) - vt * vt) * std::exp(-2 * C * 300 / Masse));
         const auto arcoth = [](double x) { return 0.5 * std::log((x + 1) / (x - 1)); };
         return Masse / (C * vt) * (arcoth(ende / vt) - arcoth(Ms(280) / vt));
     }(),
     0.01},
    // top speed limited by power: F = 60 x 5 x pi = 942.48 N = m g c_R + c v^2
    {"Hoechstgeschwindigkeit_Leistung", [] { return Flach(60, {5}, 0.35, 0.015); }, VMax,
     Kmh(std::sqrt((60 * 5 * Pi - Masse * 9.81 * 0.015) / C)), 0.1},
    // limited by the rev limit: 12000 rpm x 2 m / (60 x 5) = 80 m/s = 288 km/h
    {"Hoechstgeschwindigkeit_Drehzahl", [] { return Flach(100, {5}, 0.35, 0.015); }, VMax, 288.0, 0.1},
    // the only gear in fourth place carries the 3 % slip: 288 x 0,97
    {"Hoechstgeschwindigkeit_Schlupf_im_vierten_Gang",
     [] {
         auto e = Flach(100, {0, 0, 0, 5, 0, 0}, 0.35, 0.015);
         e.Getriebe.Schlupf = 3;
         return e;
     },
     VMax, 288.0 * 0.97, 0.1},
    {"Hoechstgeschwindigkeit_ohne_Schlupf_im_dritten_Gang",
     [] {
         auto e = Flach(100, {0, 0, 5, 0, 0, 0}, 0.35, 0.015);
         e.Getriebe.Schlupf = 3;
         return e;
     },
     VMax, 288.0, 0.1},
};

class GeschlosseneForm : public ::testing::TestWithParam<Fall> {};

TEST_P(GeschlosseneForm, MatchesTheClosedForm) {
    const Fall& f = GetParam();
    const Fahrleistungseingabe e = f.eingabe();
    ASSERT_FALSE(EingabeMangel(e)) << *EingabeMangel(e);
    const std::optional<double> ist = f.wert(FahrleistungBerechnen(e));
    ASSERT_TRUE(ist.has_value());
    EXPECT_NEAR(*ist, f.erwartet, f.toleranz);
}

INSTANTIATE_TEST_SUITE_P(Fahrleistung, GeschlosseneForm, ::testing::ValuesIn(Faelle),
                         [](const auto& info) { return std::string(info.param.name); });

// Two gears on a curve (4000, 40), (10000, 100), (14000, 60) Nm, circumference 2000 mm.
// Gear 1 (ratio 10): n = 300 v; above 10000 rpm M = 200 - 0,01 n, so F r = 10 (200 - 3 v).
// Gear 2 (ratio 7): n = 210 v; below 10000 rpm M = 0,01 n, so F r = 7 x 2,1 v = 14,7 v.
// Equal at 2000 = 44,7 v: v = 44,743 m/s = 161,07 km/h, gear 1 at 13423, gear 2 at 9396 rpm.
Fahrleistungseingabe ZweiSegmente(std::vector<Kurvenpunkt> punkte, double rot) {
    Fahrleistungseingabe e;
    e.Kurve.Bezug = Messort::Hinterrad;
    e.Kurve.Punkte = std::move(punkte);
    e.Getriebe.Umfang = 2000;
    e.Getriebe.GesUebers = {10, 7, 0, 0, 0, 0};
    e.Getriebe.RoterBereich = rot;
    return e;
}

TEST(Schaltpunkt, TwoLinearSegmentsCrossWhereWorkedByHand) {
    const auto e = ZweiSegmente({{4000, 40}, {10000, 100}, {14000, 60}}, 14000);
    const Fahrleistungsergebnis r = FahrleistungBerechnen(e);
    ASSERT_EQ(r.Schaltpunkte.size(), 1u);
    const Schaltpunkt& s = r.Schaltpunkte[0];
    EXPECT_EQ(s.Grund, Schaltgrund::Zugkraft);
    EXPECT_NEAR(Kmh(s.Tempo), 3.6 * 2000 / 44.7, 0.1);
    EXPECT_NEAR(s.Drehzahl, 300 * 2000 / 44.7, 1);
    EXPECT_NEAR(s.DrehzahlNach, 210 * 2000 / 44.7, 1);
}

// The same gears on a curve rising to its end (M = 0,01 n): gear 1's thrust 30 v / r stays above
// gear 2's 14,7 v / r, so the shift comes at the rev limit: 12000 / 300 = 40 m/s = 144 km/h,
// gear 2 then at 210 x 40 = 8400 rpm.
TEST(Schaltpunkt, ARisingCurveShiftsAtTheRevLimit) {
    const auto e = ZweiSegmente({{4000, 40}, {12000, 120}}, 12000);
    const Fahrleistungsergebnis r = FahrleistungBerechnen(e);
    ASSERT_EQ(r.Schaltpunkte.size(), 1u);
    EXPECT_EQ(r.Schaltpunkte[0].Grund, Schaltgrund::Drehzahlgrenze);
    EXPECT_NEAR(Kmh(r.Schaltpunkte[0].Tempo), 144.0, 0.1);
    EXPECT_NEAR(r.Schaltpunkte[0].DrehzahlNach, 8400, 1);
}

// A red zone below the curve's last point is the rev limit: 11000 / 300 m/s.
TEST(Schaltpunkt, TheRedZoneBelowTheCurvesEndIsTheRevLimit) {
    const auto e = ZweiSegmente({{4000, 40}, {12000, 120}}, 11000);
    const Fahrleistungsergebnis r = FahrleistungBerechnen(e);
    EXPECT_NEAR(Kmh(r.Schaltpunkte[0].Tempo), 3.6 * 11000 / 300, 0.1);
}

}  // namespace
}  // namespace tarvolin
