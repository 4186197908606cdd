// The sprocket finder: which pairs come closest to a target, and the chain each needs.
#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <utility>
#include <vector>

#include "core/chain/rechnung.h"
#include "core/fehler.h"
#include "core/finder/suche.h"
#include "core/finder/tabelle.h"
#include "core/numeric/konvertierung.h"

namespace tarvolin {
namespace {

using Paar = std::pair<int, int>;

// The built-in drive of the main window (17/38, 1953 mm, primary 1,84, top gear 1,00, 12000 rpm,
// 3 % slip) with a 110-link chain of 1,56 cm and sag 2.
SuchEingabe Heute(Zielart art, double ziel) {
    SuchEingabe e;
    e.kette = HeutigeKette{110, 1.56, 2};
    e.zielart = art;
    e.ziel = ziel;
    return e;
}

std::vector<Paar> Paare(const SuchErgebnis& ergebnis) {
    std::vector<Paar> paare;
    for (const Treffer& t : ergebnis.treffer) paare.emplace_back(t.ritzel, t.kettenrad);
    return paare;
}

struct Rangfall {
    const char* name;
    SuchEingabe eingabe;
    std::vector<Paar> erste;  // the first rows, in order
};

class Rangfolge : public ::testing::TestWithParam<Rangfall> {};

TEST_P(Rangfolge, ClosestPairsComeFirstInOrder) {
    const SuchErgebnis ergebnis = RitzelSuchen(GetParam().eingabe);
    ASSERT_EQ(ergebnis.treffer.size(), static_cast<std::size_t>(Trefferzahl));
    EXPECT_EQ(ergebnis.geprueft, 9 * 31);
    const std::vector<Paar> paare = Paare(ergebnis);
    const std::vector<Paar>& erwartet = GetParam().erste;
    EXPECT_EQ(std::vector<Paar>(paare.begin(), paare.begin() + static_cast<long>(erwartet.size())), erwartet);
    for (std::size_t i = 1; i < ergebnis.treffer.size(); ++i)
        EXPECT_LE(ergebnis.treffer[i - 1].abstand, ergebnis.treffer[i].abstand);
}

SuchEingabe Mit(SuchEingabe e, int ritzel, int kettenrad) {
    e.ritzel = ritzel;
    e.kettenrad = kettenrad;
    return e;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Rangfolge,
    ::testing::Values(
        // 0 %: today's pair, then 18/40 (-0,58 %), then the two 2,25 pairs with the smaller chain change first.
        Rangfall{"NullProzentGibtDenHeutigenAntrieb", Heute(Zielart::Aenderung, 0),
                 {{17, 38}, {18, 40}, {16, 36}, {20, 45}, {14, 31}}},
        // +3 % on 17/38 wants 2,3024: 20/46 (+2,89), 13/30 (+3,24), 17/39 (+2,63), 16/37 (+3,45), 19/44 (+3,60).
        Rangfall{"DreiProzentKuerzer", Heute(Zielart::Aenderung, 3),
                 {{20, 46}, {13, 30}, {17, 39}, {16, 37}, {19, 44}, {14, 32}}},
        // 16/40 +5 % is exactly 16/42.
        Rangfall{"ExakterTreffer", Mit(Heute(Zielart::Aenderung, 5), 16, 40), {{16, 42}}},
        // 300 km/h: 17/42 (299,96), 19/47, 15/37, 13/32, ...; the five 2,5 pairs tie and are
        // ordered by the change of their proposed chain: 16/40 needs 110,58 links (110), 14/35
        // 107,00 (108, 7,830 mm against 7,831 for 106), 18/45 114,18 (114), 12/30 103,43 (104),
        // 20/50 117,78 (118): 0, 2, 4, 6, 8 links.
        Rangfall{"VmaxImLetztenGang", Heute(Zielart::Vmax, 300),
                 {{17, 42}, {19, 47}, {15, 37}, {13, 32}, {20, 49}, {18, 44},
                  {16, 40}, {14, 35}, {18, 45}, {12, 30}, {20, 50}, {16, 39}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Ritzelsuche, FiguresOfTodaysPairMatchTheMainWindow) {
    const SuchErgebnis ergebnis = RitzelSuchen(Heute(Zielart::Aenderung, 0));
    const Treffer& heute = ergebnis.treffer.front();
    EXPECT_EQ(heute.vmax, 332);  // P_Vmax6 with the built-in values and 12000 rpm
    EXPECT_EQ(heute.aenderung, 0.0);
    ASSERT_TRUE(heute.kette);
    EXPECT_EQ(heute.kette->glieder, 110.0);
    EXPECT_EQ(heute.kette->mehrGlieder, 0.0);
    EXPECT_EQ(heute.kette->verschiebungMm, 0.0);
    EXPECT_FALSE(heute.kette->schliesstNicht);
    EXPECT_FALSE(heute.kette->zuWeit);
    EXPECT_EQ(heute.vmaxAenderung, 0);
    // 130 km/h in the top gear: 130 / (1953 mm x 60e-6) x 4,113 x 1,03 = 4699,9 rpm.
    EXPECT_EQ(Trefferzeile(heute, Achsraum{}, ','),
              (std::vector<std::string>{"17", "38", "2,235", "0,00", "332", "0", "4700", "110", "0", "0", ""}));
}

TEST(Ritzelsuche, RowsShowSignsAndMarkAShiftBeyondTheLimit) {
    const SuchErgebnis ergebnis = RitzelSuchen(Heute(Zielart::Aenderung, 3));
    // 20/46 needs 115,65 links at today's distance: 116 links (six more) put the wheel 2,8 mm back,
    // 114 would put it 12,9 mm forward. 10 km/h less at the top; 4,232 x 1109,4 x 1,03 = 4836 rpm.
    EXPECT_EQ(Trefferzeile(ergebnis.treffer[0], Achsraum{}, ','),
              (std::vector<std::string>{"20", "46", "2,300", "+2,89", "322", "-10", "4840", "116", "+6", "+3", ""}));
    // 17/39 needs 110,53 links: today's chain, the wheel 4,1 mm forward.
    EXPECT_EQ(Trefferzeile(ergebnis.treffer[2], Achsraum{}, ','),
              (std::vector<std::string>{"17", "39", "2,294", "+2,63", "323", "-9", "4820", "110", "0", "-4", ""}));
    // 16/37 with a decimal point and a limit of 7,5 mm: it needs 109,0 links, 110 put the wheel
    // 7,83 mm back and 108 7,83 mm forward (a hair more): both beyond the limit, the nearer one shown.
    SuchEingabe e = Heute(Zielart::Aenderung, 3);
    e.achsraum = {7.5, 7.5};
    const Treffer t = RitzelSuchen(e).treffer[3];
    EXPECT_EQ(Trefferzeile(t, Achsraum{7.5, 7.5}, '.'),
              (std::vector<std::string>{"16", "37", "2.313", "+3.45", "321", "-11", "4860", "110", "0", "+8",
                                        "Achse über 7.5 mm nach hinten"}));
}

// The finder's chain figures agree with the chain tool given the proposed chain as the new one: its
// SOLL length (rounded down to even) is the proposal or two links less, and the shift of its first
// paragraph is the finder's.
TEST(Ritzelsuche, ChainLengthsAgreeWithTheChainTool) {
    struct Antrieb {
        int ritzel, kettenrad;
        double glieder;
    };
    for (const Antrieb heute : {Antrieb{17, 38, 110}, Antrieb{16, 42, 110}, Antrieb{15, 45, 118}, Antrieb{17, 40, 112}}) {
        SuchEingabe e = Mit(Heute(Zielart::Aenderung, 0), heute.ritzel, heute.kettenrad);
        e.kette->glieder = heute.glieder;
        for (double ziel : {-8.0, 0.0, 6.0}) {
            e.ziel = ziel;
            for (const Treffer& t : RitzelSuchen(e).treffer) {
                SCOPED_TRACE(std::to_string(heute.ritzel) + "/" + std::to_string(heute.kettenrad) + " -> " +
                             std::to_string(t.ritzel) + "/" + std::to_string(t.kettenrad));
                ASSERT_TRUE(t.kette && t.kette->glieder && t.kette->verschiebungMm);
                const std::string n = FormatFixed(heute.glieder, 0, ',');
                const KettenErgebnis kette = KetteBerechnen(
                    {n, FormatFixed(*t.kette->glieder, 0, ','), "1,56", std::to_string(heute.ritzel),
                     std::to_string(heute.kettenrad), std::to_string(t.ritzel), std::to_string(t.kettenrad), "2"},
                    Regionaleinstellungen{});
                ASSERT_EQ(kette.ausgang, KettenAusgang::Fertig);
                const std::string soll = kette.panels.Kettenlaenge_soll;
                EXPECT_TRUE(FormatFixed(*t.kette->glieder * 1.56L, 2, ',') == soll ||
                            FormatFixed((*t.kette->glieder - 2) * 1.56L, 2, ',') == soll)
                    << soll;
                EXPECT_LE(std::fabs(*t.kette->glieder - *t.kette->noetig), 1.0);
                const double mm = *t.kette->verschiebungMm;
                // Where the axles stay, the chain tool says so instead of naming 0 mm.
                const std::string betrag = FormatFixed(mm < 0 ? -mm : mm, 0, ',');
                const bool bleibt = kette.memo[1].find(" mm nach ") == std::string::npos;
                EXPECT_TRUE(bleibt ? betrag == "0" : kette.memo[1].find("um " + betrag + " mm") != std::string::npos)
                    << kette.memo[1];
                if (mm != 0) {
                    EXPECT_NE(kette.memo[1].find(mm > 0 ? "hinten" : "vorne"), std::string::npos);
                }
            }
        }
    }
}

TEST(Ritzelsuche, PairThatTodaysChainCannotCloseAroundGetsTheChainItNeeds) {
    // A 60-link chain barely reaches around 17/38 (15,83 links apart); on 20/60 it cannot close,
    // but 74 links (74,40 needed) put the wheel 3,3 mm forward.
    SuchEingabe e = Heute(Zielart::Aenderung, 0);
    e.kette->glieder = 60;
    e.ritzelVon = e.ritzelBis = 20;
    e.kettenradVon = e.kettenradBis = 60;
    SuchErgebnis ergebnis = RitzelSuchen(e);
    ASSERT_EQ(ergebnis.treffer.size(), 1u);
    const Treffer& t = ergebnis.treffer[0];
    ASSERT_TRUE(t.kette);
    EXPECT_FALSE(t.kette->verschiebungHeuteMm);
    EXPECT_FALSE(t.kette->schliesstNicht);
    const std::vector<std::string> zeile = Trefferzeile(t, Achsraum{}, ',');
    EXPECT_EQ(std::vector<std::string>(zeile.begin() + 7, zeile.end()),
              (std::vector<std::string>{"74", "+14", "-3", ""}));
    // Kept, today's chain fits no pair of that range.
    e.ketteBehalten = true;
    EXPECT_TRUE(RitzelSuchen(e).treffer.empty());
}

TEST(Ritzelsuche, PairThatNoChainFitsAtTodaysDistanceIsMarkedNotHidden) {
    // 12/120 differ by 17,19 links in radius, more than the 15,83 links between the axles.
    SuchEingabe e = Heute(Zielart::Aenderung, 0);
    e.kette->glieder = 60;
    e.ritzelVon = e.ritzelBis = 12;
    e.kettenradVon = e.kettenradBis = 120;
    const SuchErgebnis ergebnis = RitzelSuchen(e);
    ASSERT_EQ(ergebnis.treffer.size(), 1u);
    const Treffer& t = ergebnis.treffer[0];
    ASSERT_TRUE(t.kette);
    EXPECT_TRUE(t.kette->schliesstNicht);
    EXPECT_FALSE(t.kette->verschiebungMm);
    EXPECT_EQ(Trefferzeile(t, Achsraum{}, ',')[10], "Kette schließt nicht");
}

TEST(Ritzelsuche, WithoutChainTheChainColumnsStayEmpty) {
    SuchEingabe e = Heute(Zielart::Aenderung, 3);
    e.kette.reset();
    const SuchErgebnis ergebnis = RitzelSuchen(e);
    EXPECT_EQ(Paare(ergebnis).front(), Paar(20, 46));
    EXPECT_FALSE(ergebnis.achsabstandHeute);
    const std::vector<std::string> zeile = Trefferzeile(ergebnis.treffer.front(), Achsraum{}, ',');
    EXPECT_EQ(std::vector<std::string>(zeile.begin() + 7, zeile.end()), std::vector<std::string>(4, ""));
}

TEST(Ritzelsuche, SmallRangesGiveFewerRows) {
    SuchEingabe e = Heute(Zielart::Aenderung, 0);
    e.ritzelVon = 15, e.ritzelBis = 16, e.kettenradVon = 40, e.kettenradBis = 42;
    EXPECT_EQ(RitzelSuchen(e).treffer.size(), 6u);
}

TEST(Ritzelsuche, InputThatIsNoDriveIsRefusedWithAMessage) {
    const auto fehler = [](SuchEingabe e) {
        try {
            RitzelSuchen(e);
        } catch (const EMathError& f) {
            return std::string("Rechenfehler: ") + f.what();
        } catch (const Fehler& f) {
            return std::string(f.what());
        }
        return std::string();
    };
    SuchEingabe e = Heute(Zielart::Aenderung, 0);
    SuchEingabe falsch = e;
    falsch.ritzelVon = 21;
    EXPECT_NE(fehler(falsch).find("Bereich Ritzel"), std::string::npos);
    falsch = e;
    falsch.kettenradBis = 201;
    EXPECT_NE(fehler(falsch).find("Bereich Kettenrad"), std::string::npos);
    falsch = e;
    falsch.ritzel = 0;
    EXPECT_EQ(fehler(falsch), "Ritzel und Kettenrad brauchen mindestens einen Zahn.");
    falsch = e;
    falsch.kette->glieder = 30;
    EXPECT_EQ(fehler(falsch), "Die heutige Kette schließt nicht um Ritzel und Kettenrad: Kettenlänge prüfen.");
    falsch = e;
    falsch.letzterGang = 0;
    EXPECT_EQ(fehler(falsch), "Rechenfehler: Gleitkommadivision durch Null");
}

TEST(Ritzelsuche, TextsAreParsedWithTheDecimalSeparator) {
    SuchTexte t;
    t.Ziel = "3,5";
    t.Glieder = "110";
    SuchEingabe e = SuchEingabeLesen(t, Regionaleinstellungen{','});
    EXPECT_EQ(e.ziel, 3.5);
    EXPECT_EQ(e.primaer, 1.84);
    ASSERT_TRUE(e.kette);
    EXPECT_EQ(e.kette->gliedlaenge, 1.56);

    t.Glieder = "0";  // the chain tool's untouched field
    EXPECT_FALSE(SuchEingabeLesen(t, Regionaleinstellungen{','}).kette);
    try {
        SuchEingabeLesen(t, Regionaleinstellungen{'.'});
        FAIL();
    } catch (const EConvertError& f) {
        EXPECT_STREQ(f.what(), "'1,84' ist kein gültiger Gleitkommawert");
    }
    t.Ziel = " ";
    EXPECT_THROW(SuchEingabeLesen(t, Regionaleinstellungen{','}), KeinZiel);
}

TEST(Ritzelsuche, WordBesideThePercentageFollowsTheSign) {
    const std::vector<std::pair<const char*, const char*>> faelle = {
        {"3", "kürzer"}, {"-2,5", "länger"}, {"0", ""}, {"-", ""}, {"", ""}, {"abc", ""}};
    for (const auto& [text, wort] : faelle) EXPECT_EQ(Aenderungswort(text, ','), wort) << text;
}

}  // namespace
}  // namespace tarvolin
