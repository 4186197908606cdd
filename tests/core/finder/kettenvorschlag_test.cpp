// The finder's chain column proposes the even chain nearest to the one a pair needs, whichever way
// that rounds, with the axle position that chain gives; the warning judges that chain. Riders'
// additions: lists of the sprockets they have, keeping today's chain, the change of the top speed,
// the engine speed at a cruising speed, and a target outside what the search range reaches.
//
// The expected figures come from a separate model of the open chain drive worked out to 30 digits
// (pitch radius Z/2π links; today's axle distance d solves
// L = 2√(d²−D²) + 2√(d²/4+s²/4) − d + π(R1+R2) + 2D·asin(D/d); a pair's needed length at distance A
// is the same with t = √(A²−D²) in the sag term), not from the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/fehler.h"
#include "core/finder/suche.h"
#include "core/finder/tabelle.h"

namespace tarvolin {
namespace {

// A 125: 130/70-17 (1928 mm around), 14/47, primary 3,0, top gear 1,000, red zone 10500, 3 % slip,
// a 132-link chain of 1,27 cm, sag 3. Its axle distance is 50,4317 links (64,05 cm).
SuchEingabe Achtelliter(int ritzel, int kettenrad) {
    SuchEingabe e;
    e.ritzel = 14, e.kettenrad = 47;
    e.umfang = 1928;
    e.primaer = 3.0;
    e.letzterGang = 1.0L;
    e.roterBereich = 10500;
    e.schlupf = 3;
    e.kette = HeutigeKette{132, 1.27, 3};
    e.ziel = 0;
    e.ritzelVon = e.ritzelBis = ritzel;
    e.kettenradVon = e.kettenradBis = kettenrad;
    return e;
}

struct Kettenfall {
    const char* name;
    int ritzel, kettenrad;
    Achsraum raum;  // mm forward, backward
    double noetig;  // links needed at today's distance, from the model
    // Cells "Kette (Glieder)", "Glieder +/-", "Achse (mm)", "Hinweis".
    std::vector<std::string> zellen;
};

class Kettenvorschlag : public ::testing::TestWithParam<Kettenfall> {};

TEST_P(Kettenvorschlag, ProposesTheNearestEvenChainAndTheAxleWithIt) {
    const Kettenfall& f = GetParam();
    SuchEingabe e = Achtelliter(f.ritzel, f.kettenrad);
    e.achsraum = f.raum;
    const SuchErgebnis ergebnis = RitzelSuchen(e);
    ASSERT_EQ(ergebnis.treffer.size(), 1u);
    const Treffer& t = ergebnis.treffer.front();
    ASSERT_TRUE(t.kette && t.kette->noetig);
    EXPECT_NEAR(*t.kette->noetig, f.noetig, 5e-4);
    const std::vector<std::string> zeile = Trefferzeile(t, f.raum, ',');
    EXPECT_EQ(std::vector<std::string>(zeile.begin() + 7, zeile.end()), f.zellen);
}

INSTANTIATE_TEST_SUITE_P(
    Achtelliter, Kettenvorschlag,
    ::testing::Values(
        // Same tooth total as today: 131,94 links needed, today's 132 fit, the wheel 0,41 mm back
        // (130 links would pull it 12,36 mm forward).
        Kettenfall{"GleicheZaehnesumme", 15, 46, {20, 20}, 131.9360, {"132", "0", "0", ""}},
        // One tooth more: 132,47 needed; 132 leave the wheel 2,99 mm forward, 134 9,79 mm back.
        Kettenfall{"EinZahnMehr", 15, 47, {20, 20}, 132.4678, {"132", "0", "-3", ""}},
        // One tooth less: 131,41 needed, rounded up to today's 132 (wheel 3,80 mm back) rather than
        // down to 130 (8,97 mm forward).
        Kettenfall{"EinZahnWeniger", 15, 45, {20, 20}, 131.4053, {"132", "0", "+4", ""}},
        // Four teeth more: today's chain leaves the wheel 12,36 mm forward; its own two links more
        // put it 0,41 mm back, with no warning even at a 10 mm limit.
        Kettenfall{"ZweiGliederMehr", 17, 48, {10, 10}, 133.9360, {"134", "+2", "0", ""}},
        // A 3 mm limit: neither 132 (+3,80 mm) nor 130 (-8,97 mm) is within it; the nearer is
        // proposed and flagged.
        Kettenfall{"KeineKetteInnerhalbDerGrenze", 15, 45, {3, 3}, 131.4053, {"132", "0", "+4", "Achse über 3 mm nach hinten"}},
        // Each side has its own room: 2,99 mm forward is beyond 2 mm forward, however much room
        // lies behind; within 5 mm forward it is fine, however little room lies behind.
        Kettenfall{"VorneUeberDerGrenze", 15, 47, {2, 20}, 132.4678, {"132", "0", "-3", "Achse über 2 mm nach vorne"}},
        Kettenfall{"VorneInnerhalb", 15, 47, {5, 1}, 132.4678, {"132", "0", "-3", ""}},
        // 3,80 mm back: within 5 mm back with 1 mm forward, beyond 3,5 mm back with 20 forward.
        Kettenfall{"HintenInnerhalb", 15, 45, {1, 5}, 131.4053, {"132", "0", "+4", ""}},
        Kettenfall{"HintenUeberDerGrenze", 15, 45, {20, 3.5}, 131.4053, {"132", "0", "+4", "Achse über 3,5 mm nach hinten"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Kettenvorschlag, KeepingTodaysChainShowsOnlyPairsItFitsWithItsShift) {
    SuchEingabe e = Achtelliter(14, 47);
    e.ritzelListe = {14, 15, 16, 17};
    e.kettenradListe = {45, 46, 47, 48};
    e.achsraum = {4, 4};
    e.ketteBehalten = true;
    const SuchErgebnis ergebnis = RitzelSuchen(e);
    EXPECT_EQ(ergebnis.geprueft, 16);
    // With 132 links the model puts the wheel within 4 mm for these pairs only (mm, + back):
    // 14/46 +3,40, 14/47 0, 14/48 -3,41, 15/45 +3,80, 15/46 +0,41, 15/47 -2,99, 16/45 +0,80,
    // 16/46 -2,59, 17/45 -2,21. All others lie 5,59 mm or more away.
    std::vector<std::string> paare;
    for (const Treffer& t : ergebnis.treffer) {
        paare.push_back(std::to_string(t.ritzel) + "/" + std::to_string(t.kettenrad));
        ASSERT_TRUE(t.kette && t.kette->glieder);
        EXPECT_EQ(*t.kette->glieder, 132.0);
        EXPECT_EQ(*t.kette->mehrGlieder, 0.0);
        EXPECT_EQ(t.kette->verschiebungMm, t.kette->verschiebungHeuteMm);
    }
    std::sort(paare.begin(), paare.end());
    EXPECT_EQ(paare, (std::vector<std::string>{"14/46", "14/47", "14/48", "15/45", "15/46", "15/47", "16/45",
                                               "16/46", "17/45"}));
    EXPECT_EQ(ergebnis.treffer.front().ritzel, 14);  // today's pair is the 0 % target itself
    EXPECT_EQ(ergebnis.treffer.front().kettenrad, 47);
    for (const Treffer& t : ergebnis.treffer) {
        if (t.ritzel == 16 && t.kettenrad == 45) {
            EXPECT_EQ(Trefferzeile(t, Achsraum{4, 4}, ',')[9], "+1");  // 0,80 mm back
        }
    }

    // The two sides apart: 3 mm forward and 3,5 mm back drop 14/48 (3,41 mm forward) and 15/45
    // (3,80 mm back); 4 mm forward and 3,5 mm back drop 15/45 alone.
    const auto paareMit = [&e](Achsraum raum) {
        SuchEingabe mit = e;
        mit.achsraum = raum;
        std::vector<std::string> p;
        for (const Treffer& t : RitzelSuchen(mit).treffer) p.push_back(std::to_string(t.ritzel) + "/" + std::to_string(t.kettenrad));
        std::sort(p.begin(), p.end());
        return p;
    };
    EXPECT_EQ(paareMit({3, 3.5}),
              (std::vector<std::string>{"14/46", "14/47", "15/46", "15/47", "16/45", "16/46", "17/45"}));
    EXPECT_EQ(paareMit({4, 3.5}),
              (std::vector<std::string>{"14/46", "14/47", "14/48", "15/46", "15/47", "16/45", "16/46", "17/45"}));

    // A limit no pair but today's can meet beyond: 14/47 alone; none at all without it.
    e.achsraum = {0.1, 0.1};
    EXPECT_EQ(RitzelSuchen(e).treffer.size(), 1u);
    e.ritzelListe = {15};
    e.kettenradListe = {48};
    const SuchErgebnis keins = RitzelSuchen(e);
    EXPECT_TRUE(keins.treffer.empty());
    EXPECT_EQ(SuchmeldungFuer(e, keins, ',').text,
              "Die heutige Kette passt zu keinem Paar des Suchbereichs (Achse höchstens 0,1 mm nach vorne und 0,1 mm "
              "nach hinten verschoben).");
    EXPECT_TRUE(SuchmeldungFuer(e, keins, ',').warnung);

    e.kette.reset();
    EXPECT_THROW(RitzelSuchen(e), Fehler);
}

// Top speed, its change and the engine speed at 130 km/h, worked out by hand: overall ratio
// 3,0 x kettenrad / ritzel to 3 decimals; Vmax = 10500 / g x 1928 mm x 60e-6 x 0,97;
// rpm = 130 / (1928 mm x 60e-6) x g x 1,03, to 10 rpm.
TEST(Kettenvorschlag, TopSpeedChangeAndCruisingEngineSpeed) {
    struct Fall {
        int ritzel, kettenrad;
        std::vector<std::string> zellen;  // "Vmax (km/h)", "Vmax +/-", "U/min bei 130"
    };
    const Fall faelle[] = {
        {14, 47, {"117", "0", "11660"}},    // 10,071: 116,99 km/h, 11657 rpm
        {15, 46, {"128", "+11", "10650"}},  // 9,200: 128,07 km/h, 10649 rpm
        {15, 47, {"125", "+8", "10880"}},   // 9,400: 125,34 km/h, 10880,5 rpm
        {17, 48, {"139", "+22", "9810"}},   // 8,471: 139,09 km/h, 9805 rpm
    };
    for (const Fall& f : faelle) {
        const SuchErgebnis ergebnis = RitzelSuchen(Achtelliter(f.ritzel, f.kettenrad));
        EXPECT_EQ(ergebnis.vmaxHeute, 117);
        const std::vector<std::string> zeile = Trefferzeile(ergebnis.treffer.front(), Achsraum{}, ',');
        EXPECT_EQ(std::vector<std::string>(zeile.begin() + 4, zeile.begin() + 7), f.zellen)
            << f.ritzel << "/" << f.kettenrad;
    }
    // At 100 km/h 14/47 turns 100 / 0,11568 x 10,071 x 1,03 = 8967 rpm.
    SuchEingabe e = Achtelliter(14, 47);
    e.reisetempo = 100;
    EXPECT_EQ(RitzelSuchen(e).treffer.front().drehzahlReise, 8970);
    e.reisetempo = -1;
    EXPECT_THROW(RitzelSuchen(e), Fehler);
}

// A five-speed box: the finder works with gear 5 as the last gear (what the window hands it).
// 14/47 with gear 5 at 1,136: 3,0 x 47/14 x 1,136 = 11,4411 -> 11,441; Vmax = 10500 / 11,441 x
// 1928 x 60e-6 x 0,97 = 102,98 km/h; 130 km/h = 13243 rpm.
TEST(Kettenvorschlag, FiveSpeedBoxUsesItsFifthGear) {
    SuchEingabe e = Achtelliter(14, 47);
    e.letzterGang = 1.136L;
    const Treffer t = RitzelSuchen(e).treffer.front();
    EXPECT_EQ(t.vmax, 103);
    EXPECT_EQ(t.drehzahlReise, 13240);
}

struct Zielfall {
    const char* name;
    Zielart art;
    double ziel;
    bool ausserhalb;
    const char* meldung;
};

class Zielbereich : public ::testing::TestWithParam<Zielfall> {};

// The built-in drive 17/38 over 12-20 and 30-60 teeth reaches 30/20 : 38/17 - 1 = -32,89 % to
// 60/12 : 38/17 - 1 = +123,68 %, and 12000 rpm in the top gear 20/30 (1,84 x 1,5 = 2,760):
// 494,13 km/h down to 12/60 (9,200): 148,24 km/h.
TEST_P(Zielbereich, TargetOutsideTheRangeIsSaidWithTheClosestPair) {
    const Zielfall& f = GetParam();
    SuchEingabe e;
    e.zielart = f.art;
    e.ziel = f.ziel;
    const SuchErgebnis ergebnis = RitzelSuchen(e);
    EXPECT_EQ(ergebnis.ausserhalb, f.ausserhalb);
    const Suchmeldung m = SuchmeldungFuer(e, ergebnis, ',');
    EXPECT_EQ(m.text, f.meldung);
    EXPECT_EQ(m.warnung, f.ausserhalb);
}

INSTANTIATE_TEST_SUITE_P(
    Ziele, Zielbereich,
    ::testing::Values(
        Zielfall{"MinusHundertProzent", Zielart::Aenderung, -100, true,
                 "Das Ziel liegt außerhalb des Suchbereichs: die Paare reichen von -32,89 % bis +123,68 %. Am "
                 "nächsten kommt 20/30 mit -32,89 %."},
        Zielfall{"ZehntausendProzent", Zielart::Aenderung, 10000, true,
                 "Das Ziel liegt außerhalb des Suchbereichs: die Paare reichen von -32,89 % bis +123,68 %. Am "
                 "nächsten kommt 12/60 mit +123,68 %."},
        Zielfall{"NullKmh", Zielart::Vmax, 0, true,
                 "Das Ziel liegt außerhalb des Suchbereichs: die Paare reichen von 148 km/h bis 494 km/h. Am "
                 "nächsten kommt 12/60 mit 148 km/h."},
        Zielfall{"HunderttausendKmh", Zielart::Vmax, 100000, true,
                 "Das Ziel liegt außerhalb des Suchbereichs: die Paare reichen von 148 km/h bis 494 km/h. Am "
                 "nächsten kommt 20/30 mit 494 km/h."},
        Zielfall{"Erreichbar", Zielart::Aenderung, 3, false, "279 Paare geprüft, die 12 nächsten gezeigt."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Zahnliste, ListsOfTeethTakeThePlaceOfTheRanges) {
    EXPECT_EQ(ZahnListeLesen("15,16,17", "Ritzel, die ich habe"), (std::vector<int>{15, 16, 17}));
    EXPECT_EQ(ZahnListeLesen(" 43-45; 47 ", "x"), (std::vector<int>{43, 44, 45, 47}));
    EXPECT_TRUE(ZahnListeLesen("", "x").empty());
    EXPECT_TRUE(ZahnListeLesen(" , ", "x").empty());
    const auto meldung = [](const std::string& text) {
        try {
            ZahnListeLesen(text, "Kettenräder, die ich habe");
        } catch (const Fehler& f) {
            return std::string(f.what());
        }
        return std::string();
    };
    EXPECT_EQ(meldung("43,x"), "Kettenräder, die ich habe: „x“ ist keine Zähnezahl.");
    EXPECT_EQ(meldung("47-43"), "Kettenräder, die ich habe: „47-43“ ist keine Zähnezahl.");
    EXPECT_EQ(meldung("4,5"), "");  // two teeth counts under a decimal comma

    SuchEingabe e;
    e.ritzelListe = {17, 16, 15, 16};
    e.kettenradListe = {43, 45, 47};
    e.ziel = 0;
    const SuchErgebnis ergebnis = RitzelSuchen(e);
    EXPECT_EQ(ergebnis.geprueft, 9);  // duplicates count once
    for (const Treffer& t : ergebnis.treffer) {
        EXPECT_TRUE(t.ritzel >= 15 && t.ritzel <= 17);
        EXPECT_TRUE(t.kettenrad == 43 || t.kettenrad == 45 || t.kettenrad == 47);
    }
    e.ritzelListe = {0};
    EXPECT_THROW(RitzelSuchen(e), Fehler);
}

}  // namespace
}  // namespace tarvolin
