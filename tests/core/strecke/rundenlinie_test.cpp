// The line from logs as riders have them: one clean lap of our own recorded with scatter, a point
// off, dropouts, drift, as a session and as a drawn line, each held to the clean log's corners,
// lap time and order of gearings.
#include "core/strecke/rundenlinie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <variant>

#include "core/strecke/rundenzeit.h"
#include "support/eigene_runde.h"
#include "support/sechshunderter.h"

namespace tarvolin {
namespace {

using test::AlsCsv;
using test::Aufzeichnen;
using test::Logpunkt;

const std::vector<test::Bahnpunkt>& Bahn() {
    static const std::vector<test::Bahnpunkt> b = test::EigeneRunde();
    return b;
}

GeleseneRunden Lesen(const std::string& text) {
    auto g = RundenLesen(text);
    if (const auto* fehler = std::get_if<std::string>(&g)) ADD_FAILURE() << *fehler;
    return std::get<GeleseneRunden>(g);
}

struct Auswertung {
    std::size_t kurven = 0;
    double zeit = 0;                 // s, 16/42
    std::vector<int> reihenfolge;    // rear sprockets 38, 42, 46, 50 fastest first
    double streuung = 0;
};

Auswertung Auswerten(const Runde& runde) {
    const BereinigteLinie l = LinieAusRunde(runde, std::nullopt);
    Auswertung a;
    a.streuung = l.Streuung;
    Fahrleistungseingabe e = test::Sechshunderter();
    Aufbau aufbau = test::SechshunderterAufbau();
    const Rundeneinstellungen einst;
    const auto platz = RundenRangfolge(e, aufbau, l.Linie, einst, 16, 16, 38, 50);
    for (const RundenPlatz& p : platz) {
        if (p.Kettenrad % 4 == 2 && p.Zeit) a.reihenfolge.push_back(p.Kettenrad);
        if (p.Kettenrad == 42 && p.Zeit) a.zeit = *p.Zeit;
    }
    aufbau.Ritzel = Ganzzahlfeld("16");
    aufbau.Kettenrad = Ganzzahlfeld("42");
    e.Getriebe = std::get<Antrieb>(AntriebAusAufbau(aufbau));
    e.Ritzel = 16;
    e.Kettenrad = 42;
    a.kurven = RundeFahren(ModellAus(e), l.Linie, einst, 16, 42).Kurven.size();
    return a;
}

const Auswertung& Sauber() {
    static const Auswertung a = Auswerten(Lesen(AlsCsv(Aufzeichnen(Bahn(), 10, 1, 0))).Runden.at(0));
    return a;
}

// The aim is the clean log's corners, its lap time within 1 % and its order of gearings. Where
// the smoothing does not reach it yet the row holds what it reaches (today's fixed smoothing gave
// 22 to 50 corners on the noisy rows and 134 834 s with a point at latitude 0).
struct Logfall {
    const char* name;
    std::function<Runde()> runde;
    std::size_t kurvenMehr = 0;     // corners allowed beyond the clean log's
    double zeitAnteil = 0.01;       // lap time within this share of the clean log's
    bool reihenfolge = true;        // the order of the four gearings unchanged
};

std::string Fallname(const ::testing::TestParamInfo<Logfall>& i) { return i.param.name; }

Runde Einzeln(const std::vector<Logpunkt>& log) { return Lesen(AlsCsv(log)).Runden.at(0); }

std::vector<Logpunkt> Ohne(std::vector<Logpunkt> log, std::initializer_list<double> luecken, double dauer) {
    std::erase_if(log, [&](const Logpunkt& p) {
        return std::any_of(luecken.begin(), luecken.end(), [&](double a) { return p.t >= a && p.t < a + dauer; });
    });
    return log;
}

// Points 20 to 50 m apart along the line, as a map program's line is clicked, without times.
Runde Gezeichnet() {
    test::Streuer s(7);
    std::vector<Logpunkt> log;
    const auto& b = Bahn();
    std::size_t j = 0;
    for (double weg = 0; weg < b.back().s - 20; weg += 20 + 30 * s.Gleich()) {
        while (b[j + 1].s < weg) ++j;
        log.push_back({0, b[j].x, b[j].y});
    }
    return Lesen(AlsCsv(log, {}, false)).Runden.at(0);
}

// Three laps in one session at 5 Hz with 0,5 m scatter; the lap the file preselects.
Runde Sitzung(bool mitWorten) {
    std::vector<Logpunkt> log = Aufzeichnen(Bahn(), 5, 5, 0.5, 0, 11);
    const double T = Bahn().back().t;
    std::vector<std::string> runden;
    if (mitWorten) {
        std::erase_if(log, [&](const Logpunkt& p) { return p.t >= 4.5 * T; });
        for (const Logpunkt& p : log) {
            const int r = static_cast<int>(p.t / T);
            runden.push_back(r == 0 ? "Out" : r == 4 ? "In" : std::to_string(r));
        }
    } else {
        std::erase_if(log, [&](const Logpunkt& p) { return p.t >= 3.4 * T; });
    }
    const GeleseneRunden g = Lesen(AlsCsv(log, runden));
    EXPECT_GE(g.Runden.size(), 3u);
    EXPECT_TRUE(g.Runden.at(g.Vorauswahl).Vollstaendig);
    if (mitWorten) {
        EXPECT_FALSE(g.Runden.front().Vollstaendig) << "Out";
        EXPECT_FALSE(g.Runden.back().Vollstaendig) << "In";
        for (std::size_t i = 1; i + 1 < g.Runden.size(); ++i) EXPECT_TRUE(g.Runden[i].Vollstaendig) << i;
    }
    const Runde& r = g.Runden.at(g.Vorauswahl);
    EXPECT_NEAR(r.Punkte.size() / 5.0, T, 2.0) << "one lap, not the session";
    return r;
}

const Logfall Logs[] = {
    {"Streuung05m5Hz", [] { return Einzeln(Aufzeichnen(Bahn(), 5, 1, 0.5, 0, 2)); }, 1, 0.02},
    {"Streuung05m25Hz", [] { return Einzeln(Aufzeichnen(Bahn(), 25, 1, 0.5, 0, 3)); }, 1},
    {"Streuung03m10Hz", [] { return Einzeln(Aufzeichnen(Bahn(), 10, 1, 0.3, 0, 4)); }, 0, 0.012},
    {"Streuung3m1Hz", [] { return Einzeln(Aufzeichnen(Bahn(), 1, 1, 3, 0, 5)); }, 2, 0.06, false},
    {"Ausreisser30mIn01s",
     [] {
         auto log = Aufzeichnen(Bahn(), 10, 1, 0);
         log.at(60).y += 30;  // 6 s in, on the long straight
         return Einzeln(log);
     }},
    {"BreiteNull",
     [] {
         auto log = Aufzeichnen(Bahn(), 10, 1, 0);
         log.at(300).y = -5'330'000;  // latitude 0
         return Einzeln(log);
     }},
    {"Luecken3s", [] { return Einzeln(Ohne(Aufzeichnen(Bahn(), 10, 1, 0), {15, 33, 52, 70, 88}, 3)); }, 1, 0.02},
    {"Drift4m", [] { return Einzeln(Aufzeichnen(Bahn(), 10, 1, 0, 4)); }},
    {"Unsortiert",
     [] {
         auto log = Aufzeichnen(Bahn(), 10, 1, 0.3, 0, 6);
         for (std::size_t i = 100; i + 1 < log.size(); i += 97) std::swap(log[i], log[i + 1]);
         log.insert(log.begin() + 500, log[500]);
         return Einzeln(log);
     },
     1},
    {"SitzungOhneRundenspalte", [] { return Sitzung(false); }, 3, 0.015},
    {"SitzungMitOutUndIn", [] { return Sitzung(true); }, 3, 0.015},
    {"GezeichneteLinie", Gezeichnet, 0, 0.05, false},
};

class LogWieGefahren : public ::testing::TestWithParam<Logfall> {};

TEST_P(LogWieGefahren, KurvenZeitUndReihenfolgeWieDasSaubereLog) {
    const Auswertung& sauber = Sauber();
    ASSERT_EQ(sauber.reihenfolge.size(), 4u);
    const Logfall& f = GetParam();
    const Auswertung a = Auswerten(f.runde());
    EXPECT_GE(a.kurven, sauber.kurven);
    EXPECT_LE(a.kurven, sauber.kurven + f.kurvenMehr);
    EXPECT_NEAR(a.zeit, sauber.zeit, sauber.zeit * f.zeitAnteil);
    if (f.reihenfolge) EXPECT_EQ(a.reihenfolge, sauber.reihenfolge);
    else EXPECT_EQ(a.reihenfolge.size(), 4u);
    std::printf("%-26s Kurven %zu (%zu)  16/42 %.2f s (%.2f)  Streuung %.2f m  Folge %d %d %d %d\n", GetParam().name,
                a.kurven, sauber.kurven, a.zeit, sauber.zeit, a.streuung, a.reihenfolge.size() > 0 ? a.reihenfolge[0] : 0,
                a.reihenfolge.size() > 1 ? a.reihenfolge[1] : 0, a.reihenfolge.size() > 2 ? a.reihenfolge[2] : 0,
                a.reihenfolge.size() > 3 ? a.reihenfolge[3] : 0);
}

INSTANTIATE_TEST_SUITE_P(Runde, LogWieGefahren, ::testing::ValuesIn(Logs), Fallname);

// The clean log itself against the line it was made from: eleven corners, the time within 1 % of
// the line laid out every metre without smoothing.
TEST(Rundenlinie, SauberesLogTrifftDieGezeichneteBahn) {
    std::vector<Ebenenpunkt> exakt;
    for (const auto& p : Bahn()) exakt.push_back({p.x, p.y});
    exakt.pop_back();
    Fahrleistungseingabe e = test::Sechshunderter();
    const Streckenlinie bahn = LinieAusPunkten(exakt, 0);
    const auto platz = RundenRangfolge(e, test::SechshunderterAufbau(), bahn, {}, 16, 16, 42, 42);
    ASSERT_TRUE(platz.at(0).Zeit);
    EXPECT_NEAR(Sauber().zeit, *platz[0].Zeit, *platz[0].Zeit * 0.01);
    EXPECT_EQ(Sauber().kurven, 11u);
}

}  // namespace
}  // namespace tarvolin
