// The lap time against closed forms: a circle ridden at its cap, a stadium of two straights and
// two hairpins with constant acceleration and braking, a mirror-symmetric line ridden both ways.
#include "core/strecke/rundenzeit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/fahrleistung/fahrleistung.h"
#include "support/sechshunderter.h"

namespace tarvolin {
namespace {

constexpr double Pi = std::numbers::pi;
constexpr double G = 9.81;

// One gear with a flat rear-wheel thrust of `zugkraft` N, no resistance, no shift time: a constant
// acceleration zugkraft / masse up to 20000 U/min (v = n / 300 m/s).
Fahrmodell KonstanteBeschleunigung(double zugkraft, double masse, double rollwiderstand = 0) {
    Antrieb a;
    a.Umfang = 2000;  // mm: r = 1/pi m
    a.GesUebers = {10, 0, 0, 0, 0, 0};
    const double moment = zugkraft * (2.0 / (2 * Pi)) / 10;
    Motorkurve k{{{1000, moment}, {20000, moment}}, Messort::Hinterrad};
    Fahrzeug f;
    f.Masse = masse;
    f.CwA = 0;
    f.Rollwiderstand = rollwiderstand;
    f.Schaltzeit = 0;
    return Fahrmodell(k, f, a);
}

std::vector<Ebenenpunkt> Kreis(double radius, int punkte) {
    std::vector<Ebenenpunkt> p;
    for (int i = 0; i < punkte; ++i) {
        const double w = 2 * Pi * i / punkte;
        p.push_back({radius * std::cos(w), radius * std::sin(w)});
    }
    return p;
}

// Two straights of `gerade` points of no curvature joined by semicircles of `bogen` points of
// curvature 1/radius, 1 m apart (the line as the lap model sees it; the map points do not matter).
Streckenlinie Stadion(int gerade, int bogen, double radius) {
    Streckenlinie l;
    for (int seite = 0; seite < 2; ++seite) {
        l.Kruemmung.insert(l.Kruemmung.end(), static_cast<std::size_t>(gerade), 0.0);
        l.Kruemmung.insert(l.Kruemmung.end(), static_cast<std::size_t>(bogen), 1 / radius);
    }
    l.Punkte.resize(l.Kruemmung.size());
    l.Laenge = static_cast<double>(l.Kruemmung.size());
    return l;
}

struct KreisFall {
    double radius, glaettung, schraeglage;
};
class KreisKappe : public ::testing::TestWithParam<KreisFall> {};

// The smoothing replaces each point by the mean of the 2s+1 points of 1 m within +-s, an arc of
// +-(s + 1/2) m: the radius shrinks by sin(q)/q with q = (s + 1/2) / R.
TEST_P(KreisKappe, KreisFaehrtAnDerKappeWurzelGTanPhiR) {
    const KreisFall f = GetParam();
    const Streckenlinie linie = LinieAusPunkten(Kreis(f.radius, 3600), f.glaettung);
    const double q = f.glaettung > 0 ? (f.glaettung + 0.5) / f.radius : 0.0;
    const double schrumpf = q > 0 ? std::sin(q) / q : 1.0;
    const double r = f.radius * schrumpf;
    const double kappe = std::sqrt(G * std::tan(f.schraeglage * Pi / 180) * r);
    EXPECT_NEAR(linie.Laenge, 2 * Pi * r, 2 * Pi * r * 1e-3);

    const Rundenergebnis e = RundeFahren(KonstanteBeschleunigung(2000, 200), linie, {f.schraeglage, 1.0, f.glaettung});
    ASSERT_TRUE(e.Moeglich);
    ASSERT_EQ(e.Kurven.size(), 1u);
    EXPECT_NEAR(e.Kurven[0].Tempo, kappe, kappe * 2e-3);
    EXPECT_NEAR(e.Hoechsttempo, kappe, kappe * 2e-3);
    EXPECT_NEAR(e.Rundenzeit, 2 * Pi * r / kappe, 2 * Pi * r / kappe * 3e-3);
}

INSTANTIATE_TEST_SUITE_P(Kreise, KreisKappe,
                         ::testing::Values(KreisFall{100, 0, 48}, KreisFall{100, 10, 48}, KreisFall{50, 20, 40},
                                           KreisFall{300, 10, 55}, KreisFall{30, 5, 45}));

struct StadionFall {
    int gerade, bogen;
    double radius, zugkraft, bremsG;
};
class StadionZeit : public ::testing::TestWithParam<StadionFall> {};

// The cap v_c = sqrt(g R) (45 degrees) holds over the bogen - 1 m between a semicircle's first
// and last point; between two semicircles, over D = gerade + 1 m, the bike accelerates at a from
// v_c and brakes at b back to v_c, meeting at v_p^2 = v_c^2 + 2 a b D / (a + b) after a D / ...
// that is b D / (a + b) from the corner, taking (v_p - v_c) (1/a + 1/b).
TEST_P(StadionZeit, ZweiGeradenUndZweiKehrenWieVonHand) {
    const StadionFall f = GetParam();
    const double masse = 200;
    const double a = f.zugkraft / masse, b = f.bremsG * G;
    const double vc = std::sqrt(G * f.radius);
    const double d = f.gerade + 1;
    const double vp = std::sqrt(vc * vc + 2 * a * b * d / (a + b));
    const double hand = 2 * ((f.bogen - 1) / vc + (vp - vc) * (1 / a + 1 / b));

    const Streckenlinie linie = Stadion(f.gerade, f.bogen, f.radius);
    const Rundenergebnis e = RundeFahren(KonstanteBeschleunigung(f.zugkraft, masse), linie, {45, f.bremsG, 0});
    ASSERT_TRUE(e.Moeglich);
    EXPECT_NEAR(e.Rundenzeit, hand, hand * 2e-4);
    EXPECT_NEAR(e.Hoechsttempo, vp, vp * 3e-3);
    ASSERT_EQ(e.Kurven.size(), 2u);
    ASSERT_EQ(e.Geraden.size(), 2u);
    for (const Kurvenstelle& k : e.Kurven) {
        EXPECT_NEAR(k.Tempo, vc, vc * 1e-9);
        EXPECT_NEAR(std::fmod(k.Bis - k.Von + linie.Laenge, linie.Laenge), f.bogen - 1, 1e-9);
    }
    for (const Geradenstelle& g : e.Geraden) {
        EXPECT_NEAR(g.Tempo, vp, vp * 3e-3);
        // from the first point after the corner to the braking point
        EXPECT_NEAR(std::fmod(g.Bis - g.Von + linie.Laenge, linie.Laenge), d * b / (a + b) - 1, 1.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Stadien, StadionZeit,
                         ::testing::Values(StadionFall{200, 94, 30, 1000, 1.0}, StadionFall{400, 126, 40, 1500, 1.2},
                                           StadionFall{150, 188, 60, 600, 0.8}));

// An ellipse is its own mirror image: ridden the other way round it takes as long, though its
// points then fall elsewhere on the metre grid.
TEST(Rundenzeit, AndereRichtungGleicheZeit) {
    std::vector<Ebenenpunkt> p;
    for (int i = 0; i < 500; ++i) {
        const double w = 2 * Pi * (i + 0.37) / 500;
        p.push_back({400 * std::cos(w), 120 * std::sin(w)});
    }
    std::vector<Ebenenpunkt> rueck(p.rbegin(), p.rend());
    const Fahrmodell m = KonstanteBeschleunigung(1200, 220);
    const Rundenergebnis hin = RundeFahren(m, LinieAusPunkten(p, 10), {48, 1.0, 10});
    const Rundenergebnis her = RundeFahren(m, LinieAusPunkten(rueck, 10), {48, 1.0, 10});
    EXPECT_NEAR(hin.Rundenzeit, her.Rundenzeit, hin.Rundenzeit * 2e-4);
    EXPECT_EQ(hin.Kurven.size(), 2u);
    EXPECT_EQ(her.Kurven.size(), 2u);
}

// The hint's facts (no direction: that is the lap times' to say) on the stadium of 30 m hairpins with the single gear (first and last at once), at the
// cap v_c = 17.155 m/s = 5147 U/min (v = n / 300). A straight of 1000 m: the limiter at 66.67 m/s
// is reached after (66.67^2 - v_c^2) / 2a = 415.0 m and left (66.67^2 - v_c^2) / 2b = 211.5 m
// before the corner, 374.5 m of the 1001 m. A straight of 250 m ends at v_p = 44.237 m/s = 13271
// U/min, below 20000 x (1 - 1/16).
struct HinweisFall {
    int gerade;
    int ritzel, kettenrad;
    const char* anfang;
    const char* ende;
};
class Hinweis : public ::testing::TestWithParam<HinweisFall> {};

TEST_P(Hinweis, HinweisInWorten) {
    const HinweisFall f = GetParam();
    const Rundenergebnis e = RundeFahren(KonstanteBeschleunigung(1000, 200), Stadion(f.gerade, 94, 30), {45, 1.0, 0},
                                         f.ritzel, f.kettenrad);
    ASSERT_TRUE(e.Hinweis);
    EXPECT_TRUE(e.Hinweis->starts_with(f.anfang)) << *e.Hinweis;
    EXPECT_TRUE(e.Hinweis->ends_with(f.ende)) << *e.Hinweis;
    if (f.gerade == 1000) {
        const std::size_t fuer = e.Hinweis->find(" für ");
        ASSERT_NE(fuer, std::string::npos);
        EXPECT_NEAR(std::stod(e.Hinweis->substr(fuer + 6)), 374.5, 2.0) << *e.Hinweis;
        for (const Geradenstelle& g : e.Geraden) EXPECT_NEAR(g.ImBegrenzer, 374.5, 2.0);
    }
}

// A straight that ends at the rev limit: "bei m" is where braking starts, 211,5 m before the next
// corner ((66,67^2 - 17,155^2) / (2 x 9,81)), not where the limiter was reached.
TEST(Gerade, EndetAmBremspunktAuchNachDemBegrenzer) {
    const Rundenergebnis e = RundeFahren(KonstanteBeschleunigung(1000, 200), Stadion(1000, 94, 30), {45, 1.0, 0});
    ASSERT_EQ(e.Kurven.size(), 2u);
    ASSERT_EQ(e.Geraden.size(), 2u);
    for (const Geradenstelle& g : e.Geraden) {
        ASSERT_GT(g.ImBegrenzer, 300);
        const double naechste = e.Kurven[static_cast<std::size_t>(g.Nummer) % 2].Von;
        const double vor = std::fmod(naechste - g.Bis + e.Laenge, e.Laenge);
        EXPECT_NEAR(vor, 211.5, 2.0) << "Gerade " << g.Nummer;
        EXPECT_NEAR(g.Tempo, 20000.0 / 300, 0.01);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stadien, Hinweis,
    ::testing::Values(
        HinweisFall{1000, 16, 45, "Begrenzer auf Gerade 1 für ", " m; Kurve 1 im 1. Gang bei 5100 U/min"},
        HinweisFall{1000, 0, 0, "Begrenzer auf Gerade 1 für ", " m; Kurve 1 im 1. Gang bei 5100 U/min"},
        HinweisFall{250, 16, 45, "Gerade 1 endet im 1. Gang bei 13300 U/min", "; Kurve 1 im 1. Gang bei 5100 U/min"},
        HinweisFall{250, 0, 0, "Gerade 1 endet im 1. Gang bei 13300 U/min", "; Kurve 1 im 1. Gang bei 5100 U/min"}));

// 200 kg, rolling resistance 0.1 (196 N) against 100 N of thrust: the bike stops on the line.
TEST(Rundenzeit, ZuSchwachKommtNichtHerum) {
    const Rundenergebnis e =
        RundeFahren(KonstanteBeschleunigung(100, 200, 0.1), Stadion(200, 94, 30), {45, 1.0, 0});
    EXPECT_FALSE(e.Moeglich);
    EXPECT_TRUE(std::isinf(e.Rundenzeit));
}

// The main window's built-in 600 cc set-up on the ellipse: every pair of a small range, the fastest
// first, each pair's time that of its own lap; a drive without circumference gives no times and
// keeps the pairs in their order; a ranking told to stop gives nothing.
TEST(Rundenzeit, RangfolgeSchnellsteZuerst) {
    Fahrleistungseingabe basis;
    basis.Kurve.Punkte = {{3000, 40}, {6000, 50}, {9000, 60}, {11000, 66}, {13000, 62}, {14000, 56}};
    Aufbau a = test::SechshunderterAufbau();
    std::vector<Ebenenpunkt> p;
    for (int i = 0; i < 500; ++i) p.push_back({500 * std::cos(2 * Pi * i / 500), 150 * std::sin(2 * Pi * i / 500)});
    const Streckenlinie linie = LinieAusPunkten(p, 10);

    const auto plaetze = RundenRangfolge(basis, a, linie, {}, 14, 16, 36, 44);
    ASSERT_EQ(plaetze.size(), 27u);
    for (std::size_t i = 0; i < plaetze.size(); ++i) {
        ASSERT_TRUE(plaetze[i].Zeit);
        if (i > 0) {
            EXPECT_LE(*plaetze[i - 1].Zeit, *plaetze[i].Zeit);
        }
        Aufbau paar = a;
        paar.Ritzel = Ganzzahlfeld(std::to_string(plaetze[i].Ritzel));
        paar.Kettenrad = Ganzzahlfeld(std::to_string(plaetze[i].Kettenrad));
        Fahrleistungseingabe e = basis;
        e.Getriebe = std::get<Antrieb>(AntriebAusAufbau(paar));
        EXPECT_DOUBLE_EQ(*plaetze[i].Zeit, RundeFahren(ModellAus(e), linie, {}).Rundenzeit);
    }
    EXPECT_LT(*plaetze.front().Zeit, *plaetze.back().Zeit);

    int gefragt = 0;
    EXPECT_TRUE(RundenRangfolge(basis, a, linie, {}, 14, 16, 36, 44, [&] { return ++gefragt < 5; }).empty());
    EXPECT_EQ(gefragt, 5);

    a.Umfang = Ganzzahlfeld("");
    const auto ohne = RundenRangfolge(basis, a, linie, {}, 14, 15, 40, 41);
    ASSERT_EQ(ohne.size(), 4u);
    const int erwartet[4][2] = {{14, 40}, {14, 41}, {15, 40}, {15, 41}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FALSE(ohne[i].Zeit);
        EXPECT_EQ(ohne[i].Ritzel, erwartet[i][0]);
        EXPECT_EQ(ohne[i].Kettenrad, erwartet[i][1]);
    }
}

}  // namespace
}  // namespace tarvolin

namespace tarvolin {
namespace {

// The rider's own values on the stadium: semicircle 1 at lean p1, semicircle 2 at p2 (caps
// v_k = sqrt(g tan(p_k) R)), braking b1 on the straight into semicircle 1 and b2 into 2, and a
// share f of the thrust (a = f F / m). Over D = gerade + 1 m from v_from to v_to the bike meets
// its braking curve at v_p^2 = v_from^2 + 2 a x, x = (v_to^2 - v_from^2 + 2 b D) / (2 (a + b)),
// taking (v_p - v_from) / a + (v_p - v_to) / b.
struct FahrweiseFall {
    int gerade, bogen;
    double radius, zugkraft, vortrieb, lage1, lage2, brems1, brems2;
};
class StadionFahrweise : public ::testing::TestWithParam<FahrweiseFall> {};

TEST_P(StadionFahrweise, EigeneLagenBremsungenUndVortriebWieVonHand) {
    const FahrweiseFall f = GetParam();
    const double masse = 200, a = f.vortrieb * f.zugkraft / masse;
    const double v1 = std::sqrt(G * std::tan(f.lage1 * Pi / 180) * f.radius);
    const double v2 = std::sqrt(G * std::tan(f.lage2 * Pi / 180) * f.radius);
    const double d = f.gerade + 1;
    const auto gerade = [&](double von, double nach, double bremsG) {
        const double b = bremsG * G;
        const double x = (nach * nach - von * von + 2 * b * d) / (2 * (a + b));
        const double vp = std::sqrt(von * von + 2 * a * x);
        return (vp - von) / a + (vp - nach) / b;
    };
    const double hand = (f.bogen - 1) / v1 + (f.bogen - 1) / v2 + gerade(v2, v1, f.brems1) + gerade(v1, v2, f.brems2);

    const double gb = f.gerade + f.bogen;
    Fahrweise w;
    w.Schraeglagen = {{gb - f.bogen, gb - 1, f.lage1}, {2 * gb - f.bogen, 2 * gb - 1, f.lage2}};
    w.Bremsungen = {{0, gb - 1, f.brems1}, {gb, 2 * gb - 1, f.brems2}};
    w.Vortrieb = f.vortrieb;
    const Streckenlinie linie = Stadion(f.gerade, f.bogen, f.radius);
    const Rundenergebnis e = RundeFahren(KonstanteBeschleunigung(f.zugkraft, masse), linie, {48, 1.0, 0}, 0, 0, w);
    ASSERT_TRUE(e.Moeglich);
    EXPECT_NEAR(e.Rundenzeit, hand, hand * 2e-4);
    ASSERT_EQ(e.Kurven.size(), 2u);
    EXPECT_NEAR(e.Kurven[0].Tempo, v1, v1 * 1e-9);
    EXPECT_NEAR(e.Kurven[1].Tempo, v2, v2 * 1e-9);
    ASSERT_EQ(e.Schrittzeit.size(), linie.Punkte.size());
    double summe = 0;
    for (double t : e.Schrittzeit) summe += t;
    EXPECT_NEAR(summe, e.Rundenzeit, e.Rundenzeit * 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Stadien, StadionFahrweise,
                         ::testing::Values(FahrweiseFall{300, 94, 30, 1000, 0.8, 40, 50, 0.7, 1.1},
                                           FahrweiseFall{400, 126, 40, 1500, 1.0, 45, 45, 1.2, 1.2},
                                           FahrweiseFall{150, 188, 60, 600, 1.3, 52, 35, 0.6, 0.9}));

}  // namespace
}  // namespace tarvolin
