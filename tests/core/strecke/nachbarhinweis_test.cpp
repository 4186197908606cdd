// The hint's direction against the lap times: on several laps and bikes the pair it names is the
// quickest of today's neighbours by the lap time each one rides on its own, it gains what those
// times say, its straight ends where that pair's own lap says, and the facts beside it advise no
// direction.
#include "core/strecke/nachbarhinweis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/eigene_runde.h"
#include "support/sechshunderter.h"

namespace tarvolin {
namespace {

// Straights of `gerade` m and half circles of `radius` m, every metre.
Streckenlinie Oval(int gerade, double radius) {
    // The arc is rounded to whole metres so that one curvature entry stands for one metre: radius
    // 100 gives 314.16, so 314 entries, and Oval(400, 100) is 2 x (400 + 314) = 1428 m long.
    const int bogen = static_cast<int>(std::lround(3.14159265358979 * radius));
    Streckenlinie l;
    for (int seite = 0; seite < 2; ++seite) {
        l.Kruemmung.insert(l.Kruemmung.end(), static_cast<std::size_t>(gerade), 0.0);
        l.Kruemmung.insert(l.Kruemmung.end(), static_cast<std::size_t>(bogen), 1 / radius);
    }
    // The points are only matched in number to the curvature and keep their default coordinates;
    // the shape of the lap lies in Kruemmung and Laenge alone.
    l.Punkte.resize(l.Kruemmung.size());
    l.Laenge = static_cast<double>(l.Kruemmung.size());
    return l;
}

Streckenlinie EigeneBahn() {
    std::vector<Ebenenpunkt> p;
    for (const auto& b : test::EigeneRunde()) p.push_back({b.x, b.y});
    p.pop_back();
    return LinieAusPunkten(p, 0);
}

// Scales the second value of each curve point to 60 %, whatever the engine speed, and adds 60 to
// the mass, so the bike pulls less in every gear.
Fahrleistungseingabe Schwach() {
    Fahrleistungseingabe e = test::Sechshunderter();
    for (auto& [n, m] : e.Kurve.Punkte) m *= 0.6;
    e.Fahrzeugdaten.Masse += 60;
    return e;
}

// The red line is raised along with the curve, to 15500, so that the added point at 15000 lies
// below it.
Fahrleistungseingabe Drehfreudig() {
    Fahrleistungseingabe e = test::Sechshunderter();
    e.Kurve.Punkte.push_back({15000, 50});
    e.Getriebe.RoterBereich = 15500;
    return e;
}

// Line and bike are held as functions, not as values: the test builds them when it runs, not while
// the cases are being registered. Lambdas without captures convert to these pointers.
struct Fall {
    const char* name;
    Streckenlinie (*linie)();
    Fahrleistungseingabe (*bike)();
    int ritzel, kettenrad;
};

// Lap time of one sprocket pair, ridden on its own; empty if the lap is not possible, and
// `ergebnis` is then left untouched. A set-up that yields no drive makes std::get throw, which
// fails the test.
std::optional<double> Zeit(const Fahrleistungseingabe& basis, int r, int k, const Streckenlinie& linie,
                           Rundenergebnis* ergebnis = nullptr) {
    Aufbau a = test::SechshunderterAufbau();
    a.Ritzel = Ganzzahlfeld(std::to_string(r));
    a.Kettenrad = Ganzzahlfeld(std::to_string(k));
    Fahrleistungseingabe e = basis;
    e.Getriebe = std::get<Antrieb>(AntriebAusAufbau(a));
    // The drive is rebuilt from the common set-up, which knows nothing of the red line a bike such
    // as Drehfreudig brings; without this line its 15500 would be lost.
    e.Getriebe.RoterBereich = basis.Getriebe.RoterBereich;
    e.Ritzel = r;
    e.Kettenrad = k;
    const Rundenergebnis x = RundeFahren(ModellAus(e), linie, {}, r, k);
    if (!x.Moeglich) return std::nullopt;
    if (ergebnis) *ergebnis = x;
    return x.Rundenzeit;
}

class Richtung : public ::testing::TestWithParam<Fall> {};

// The expected pair is found by riding each neighbour through Zeit, independently of the hint, and
// then compared with what SchnellsterNachbar names.
TEST_P(Richtung, DerHinweisNenntDenSchnellstenNachbarnNachRundenzeit) {
    const Fall f = GetParam();
    const Streckenlinie linie = f.linie();
    const Fahrleistungseingabe basis = f.bike();
    Aufbau aufbau = test::SechshunderterAufbau();
    // The set-up handed to the hint must carry the same red line as the bike, or the two sides
    // would compare different drives; 14000 stands in when the bike has none.
    aufbau.RoterBereich = Ganzzahlfeld(std::to_string(static_cast<int>(basis.Getriebe.RoterBereich.value_or(14000))));
    const auto heute = Zeit(basis, f.ritzel, f.kettenrad, linie);
    ASSERT_TRUE(heute);
    int br = f.ritzel, bk = f.kettenrad;
    double beste = *heute;
    // One tooth either way in front, three behind: 16/42 tries 15 to 17 by 39 to 45, 21 pairs with
    // today's among them. The strict comparison keeps today's pair, or the first one found, on a
    // tie.
    for (int r = f.ritzel - 1; r <= f.ritzel + 1; ++r)
        for (int k = f.kettenrad - 3; k <= f.kettenrad + 3; ++k)
            if (const auto t = Zeit(basis, r, k, linie); t && *t < beste) {
                beste = *t;
                br = r;
                bk = k;
            }
    if (*heute - beste < 0.005) {  // a gain that rounds to 0,00 s is none
        beste = *heute;
        br = f.ritzel;
        bk = f.kettenrad;
    }
    const auto w = SchnellsterNachbar(basis, aufbau, linie, {}, f.ritzel, f.kettenrad, ',');
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Ritzel, br);
    EXPECT_EQ(w->Kettenrad, bk);
    EXPECT_NEAR(w->Gewinn, *heute - beste, 1e-9);
    // the direction: overall ratio shorter or longer, as the lap times say
    const double heutigeUebersetzung = static_cast<double>(f.kettenrad) / f.ritzel;
    const double genannte = static_cast<double>(w->Kettenrad) / w->Ritzel;
    const double schnellste = static_cast<double>(bk) / br;
    // Together the two comparisons also cover an unchanged ratio: then both sides are false in
    // both lines.
    EXPECT_EQ(genannte > heutigeUebersetzung, schnellste > heutigeUebersetzung);
    EXPECT_EQ(genannte < heutigeUebersetzung, schnellste < heutigeUebersetzung);
    if (br == f.ritzel && bk == f.kettenrad) {
        EXPECT_NE(w->Text.find("schnellste"), std::string::npos) << w->Text;
    } else {
        Rundenergebnis neu;
        ASSERT_TRUE(Zeit(basis, br, bk, linie, &neu));
        // The sentence is expected to name the straight with the highest speed; of equally fast
        // ones the first stays. at(0) throws if the lap has no straight.
        const Geradenstelle* g = &neu.Geraden.at(0);
        for (const Geradenstelle& x : neu.Geraden)
            if (x.Tempo > g->Tempo) g = &x;
        // Rounded to hundreds and grouped with a space: 13420 becomes 13400 and is written "13
        // 400".
        std::string drehzahl = std::to_string(std::lround(g->Drehzahl / 100) * 100);
        if (drehzahl.size() > 3) drehzahl.insert(drehzahl.size() - 3, " ");
        char gewinn[16];
        std::snprintf(gewinn, sizeof gewinn, "%.2f", *heute - beste);
        std::string gw = gewinn;
        gw[gw.find('.')] = ',';
        EXPECT_EQ(w->Text, std::to_string(br) + "/" + std::to_string(bk) + " ist auf dieser Runde " + gw +
                               " s schneller; Gerade " + std::to_string(g->Nummer) + " endet dann bei " + drehzahl +
                               " U/min im " + std::to_string(g->Gang) + ". Gang");
    }
    // the facts beside it advise nothing
    Rundenergebnis r;
    // A missing hint passes, as the empty text holds none of the words; the message reads
    // *r.Hinweis only on failure, when a hint exists.
    ASSERT_TRUE(Zeit(basis, f.ritzel, f.kettenrad, linie, &r));
    for (const char* wort : {"länger", "kürzer", "mehr am", "weniger am"})
        EXPECT_EQ(r.Hinweis.value_or("").find(wort), std::string::npos) << *r.Hinweis;
}

// The last argument names each case; test names may hold only letters, digits and underscores, so
// 16/42 is written 1642.
INSTANTIATE_TEST_SUITE_P(
    RundenUndMotorraeder, Richtung,
    ::testing::Values(Fall{"EigeneBahn1642", EigeneBahn, test::Sechshunderter, 16, 42},
                      Fall{"EigeneBahn1536", EigeneBahn, test::Sechshunderter, 15, 36},
                      Fall{"EigeneBahnSchwach1646", EigeneBahn, Schwach, 16, 46},
                      Fall{"Oval1630", [] { return Oval(400, 100); }, test::Sechshunderter, 16, 30},
                      Fall{"OvalDrehfreudig1738", [] { return Oval(400, 100); }, Drehfreudig, 17, 38},
                      Fall{"Stadion1652", [] { return Oval(1000, 30); }, test::Sechshunderter, 16, 52},
                      Fall{"StadionSchwach1640", [] { return Oval(250, 30); }, Schwach, 16, 40}),
    [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

// A corner the rider took 30 km/h faster than the model's cap: the line there is noise.
TEST(VerrauschteKurven, NenntDieKurveMitBeidenTempi) {
    const Streckenlinie linie = [] { return Oval(400, 30); }();
    Rundenergebnis r;
    ASSERT_TRUE(Zeit(test::Sechshunderter(), 16, 42, linie, &r));
    ASSERT_EQ(r.Kurven.size(), 2u);
    // Starting from the model's own speeds leaves the first corner in agreement, so exactly one
    // message may come out.
    std::vector<double> aufgezeichnet = r.Tempo;
    // The rounded apex position serves directly as an index because this line has one node per
    // metre.
    const auto scheitel = static_cast<std::size_t>(std::lround(r.Kurven[1].Scheitel));
    aufgezeichnet[scheitel] = r.Kurven[1].Tempo + 30 / 3.6;
    const auto v = VerrauschteKurven(r, aufgezeichnet);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0], "Kurve 2: aufgezeichnet " + std::to_string(std::lround(r.Kurven[1].Tempo * 3.6 + 30)) + " km/h, Modell " +
                        std::to_string(std::lround(r.Kurven[1].Tempo * 3.6)) + " km/h: Linie verrauscht");
    EXPECT_TRUE(VerrauschteKurven(r, r.Tempo).empty()) << "the model's own speeds are no noise";
}

}  // namespace
}  // namespace tarvolin
