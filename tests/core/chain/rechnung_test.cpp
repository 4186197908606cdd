// The chain tool's calculation from the eight input texts: figures, result text, the inputs that
// stop it silently and the failures with their message.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/chain/rechnung.h"

namespace tarvolin {

void PrintTo(const KettenEingabe& e, std::ostream* os) {
    *os << e.Glieder_alt << " links, " << e.Ritzel_alt << "/" << e.Kettenrad_alt << " teeth, sag " << e.Solldurchhang;
}

namespace {

using testing::ElementsAreArray;

Regionaleinstellungen Trenner(char dezimaltrenner) {
    Regionaleinstellungen r;
    r.dezimaltrenner = dezimaltrenner;
    return r;
}

// Old drive 110 links, 16 and 42 teeth; new drive 15 and 42 teeth, 110 links; 1,56 cm; sag 2.
KettenEingabe Beispiel() { return {"110", "110", "1,56", "16", "42", "15", "42", "2"}; }

struct Fall {
    const char* name;
    KettenEingabe eingabe;
    KettenPanels panels;
    std::vector<std::string> memo;
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

class Ergebnis : public testing::TestWithParam<Fall> {};

TEST_P(Ergebnis, ShowsTheFiguresAndTheResultTextToTheLastBlank) {
    const Fall& f = GetParam();
    const KettenErgebnis e = KetteBerechnen(f.eingabe, Trenner(','));
    ASSERT_EQ(e.ausgang, KettenAusgang::Fertig) << e.meldung;
    EXPECT_EQ(e.panels.Kettenlaenge_alt, f.panels.Kettenlaenge_alt);
    EXPECT_EQ(e.panels.Achsabstand_alt, f.panels.Achsabstand_alt);
    EXPECT_EQ(e.panels.Kettenlaenge_ist, f.panels.Kettenlaenge_ist);
    EXPECT_EQ(e.panels.Kettenlaenge_soll, f.panels.Kettenlaenge_soll);
    EXPECT_EQ(e.panels.Achsabstand_neu, f.panels.Achsabstand_neu);
    EXPECT_THAT(e.memo, ElementsAreArray(f.memo));
}

INSTANTIATE_TEST_SUITE_P(
    Antriebe, Ergebnis,
    testing::Values(
        // Needed 109.53 links, cut to 108: two links off, or the wheel 4 mm back; with 108 links
        // the wheel goes 12 mm forward.
        Fall{"SmallerFrontSprocket",
             Beispiel(),
             {"171,60", "62,81", "171,60", "168,48", "63,18"},
             {"Es ist entweder eine Verkürzung der Kette um 2 Glied(er) nötig, oder eine ",
              "Verschiebung des Kettenrades um 4 mm nach hinten. ", "",
              "Bei einer Verkürzung der Kette um 2 Glieder ist eine Verschiebung des ",
              "Kettenrades um 12 mm nach vorne nötig."}},
        // Nothing changes, and the text says so in whole words; no second paragraph.
        Fall{"SameDrive",
             {"110", "110", "1,56", "16", "42", "16", "42", "2"},
             {"171,60", "62,81", "171,60", "171,60", "62,81"},
             {"Kette und Kettenrad passen: Es ist weder eine Änderung der Kette noch eine ",
              "Verschiebung des Kettenrades nötig. "}},
        // The same drive with an odd chain: the axles stay, one link off makes the chain even,
        // and with 110 links the wheel goes 8 mm forward (40,262 instead of 40,765 links apart,
        // worked out by bisection on the length formula).
        Fall{"SameDriveOddChain",
             {"111", "111", "1,56", "16", "42", "16", "42", "2"},
             {"173,16", "63,59", "173,16", "171,60", "63,59"},
             {"Es ist entweder eine Verkürzung der Kette um 1 Glied(er) nötig, oder keine ",
              "Verschiebung des Kettenrades: Es bleibt, wo es ist. ", "",
              "Bei einer Verkürzung der Kette um 1 Glied ist eine Verschiebung des ",
              "Kettenrades um 8 mm nach vorne nötig."}},
        // Needed 110.47 links, cut to 110: the chain stays, the wheel would go 4 mm forward.
        Fall{"LargerFrontSprocket",
             {"110", "110", "1,56", "16", "42", "17", "42", "2"},
             {"171,60", "62,81", "171,60", "171,60", "62,44"},
             {"Es ist entweder eine Verlängerung der Kette um 0 Glied(er) nötig, oder eine ",
              "Verschiebung des Kettenrades um 4 mm nach vorne. "}},
        // An odd chain: one link off to reach 110, and the text says one link, in the singular.
        Fall{"OddChainOneLinkOff",
             {"111", "111", "1,56", "16", "42", "15", "42", "2"},
             {"173,16", "63,59", "173,16", "171,60", "63,96"},
             {"Es ist entweder eine Verkürzung der Kette um 1 Glied(er) nötig, oder eine ",
              "Verschiebung des Kettenrades um 4 mm nach hinten. ", "",
              "Bei einer Verkürzung der Kette um 1 Glied ist eine Verschiebung des ",
              "Kettenrades um 4 mm nach vorne nötig."}},
        // A negative sag is computed with: it enters squared.
        Fall{"NegativeSag",
             {"110", "110", "1,56", "16", "42", "15", "42", "-2"},
             {"171,60", "62,81", "171,60", "168,48", "63,18"},
             {"Es ist entweder eine Verkürzung der Kette um 2 Glied(er) nötig, oder eine ",
              "Verschiebung des Kettenrades um 4 mm nach hinten. ", "",
              "Bei einer Verkürzung der Kette um 2 Glieder ist eine Verschiebung des ",
              "Kettenrades um 12 mm nach vorne nötig."}}),
    [](const auto& info) { return std::string(info.param.name); });

// An unchanged drive with an even chain keeps its chain, whatever its size and sag: the chain the
// text asks for is judged by the same iteration that finds the axle distance.
class GleicherAntrieb : public testing::TestWithParam<KettenEingabe> {};

TEST_P(GleicherAntrieb, KeepsItsChainAndSaysNothingNeedsChanging) {
    const KettenErgebnis e = KetteBerechnen(GetParam(), Trenner(','));
    ASSERT_EQ(e.ausgang, KettenAusgang::Fertig) << e.meldung;
    EXPECT_EQ(e.panels.Kettenlaenge_soll, e.panels.Kettenlaenge_alt);
    EXPECT_EQ(e.panels.Achsabstand_neu, e.panels.Achsabstand_alt);
    EXPECT_THAT(e.memo, ElementsAreArray({"Kette und Kettenrad passen: Es ist weder eine Änderung der Kette noch eine ",
                                          "Verschiebung des Kettenrades nötig. "}));
}

INSTANTIATE_TEST_SUITE_P(
    Antriebe, GleicherAntrieb,
    testing::Values(
        // Sag of 15 links on a span of about 7 links: the length formula asked for 62 links.
        KettenEingabe{"60", "60", "1,56", "10", "50", "10", "50", "15"},
        KettenEingabe{"60", "60", "1,56", "50", "10", "50", "10", "15"},  // front sprocket larger
        // A sag of a thousandth of a link: the length formula came out a hair short, 48 links.
        KettenEingabe{"50", "50", "1,56", "15", "42", "15", "42", "0,001"},
        KettenEingabe{"20", "20", "1,56", "10", "12", "10", "12", "0,001"},
        KettenEingabe{"110", "110", "1,56", "16", "42", "16", "42", "2"},
        KettenEingabe{"10000000", "10000000", "1,56", "16", "42", "16", "42", "2"}));

TEST(KetteBerechnen, ReadsAndWritesTheSystemsDecimalSeparator) {
    KettenEingabe e = Beispiel();
    e.Gliedlaenge = "1.56";
    const KettenErgebnis punkt = KetteBerechnen(e, Trenner('.'));
    ASSERT_EQ(punkt.ausgang, KettenAusgang::Fertig);
    EXPECT_EQ(punkt.panels.Kettenlaenge_alt, "171.60");
    EXPECT_EQ(punkt.panels.Achsabstand_neu, "63.18");
    // The comma is no separator there.
    EXPECT_EQ(KetteBerechnen(Beispiel(), Trenner('.')).meldung, "Division durch 0.");
}

// A 0 in any field ends the calculation silently, before the fields after it are read.
class NullEingabe : public testing::TestWithParam<std::string KettenEingabe::*> {};

TEST_P(NullEingabe, EndsSilentlyWithoutReadingTheFieldsAfterIt) {
    KettenEingabe e = Beispiel();
    e.*GetParam() = "0";
    bool dahinter = false;
    for (std::string* feld : {&e.Glieder_alt, &e.Glieder_neu, &e.Gliedlaenge, &e.Ritzel_alt, &e.Kettenrad_alt,
                              &e.Ritzel_neu, &e.Kettenrad_neu, &e.Solldurchhang}) {
        if (dahinter) *feld = "keine Zahl";
        if (feld == &(e.*GetParam())) dahinter = true;
    }
    const KettenErgebnis ergebnis = KetteBerechnen(e, Trenner(','));
    EXPECT_EQ(ergebnis.ausgang, KettenAusgang::NichtsGetan);
    EXPECT_EQ(ergebnis.meldung, "");
    EXPECT_TRUE(ergebnis.memo.empty());
}

INSTANTIATE_TEST_SUITE_P(Felder, NullEingabe,
                         testing::Values(&KettenEingabe::Glieder_alt, &KettenEingabe::Glieder_neu,
                                         &KettenEingabe::Gliedlaenge, &KettenEingabe::Ritzel_alt,
                                         &KettenEingabe::Kettenrad_alt, &KettenEingabe::Ritzel_neu,
                                         &KettenEingabe::Kettenrad_neu, &KettenEingabe::Solldurchhang));

TEST(KetteBerechnen, ZeroWrittenAsARealIsZeroToo) {
    KettenEingabe e = Beispiel();
    e.Solldurchhang = "0,0";
    EXPECT_EQ(KetteBerechnen(e, Trenner(',')).ausgang, KettenAusgang::NichtsGetan);
}

struct FehlerFall {
    const char* name;
    KettenEingabe eingabe;
    std::string meldung;
};

void PrintTo(const FehlerFall& f, std::ostream* os) { *os << f.name; }

class Fehlschlag : public testing::TestWithParam<FehlerFall> {};

TEST_P(Fehlschlag, ReportsOneMessageAndNothingElse) {
    const FehlerFall& f = GetParam();
    const KettenErgebnis e = KetteBerechnen(f.eingabe, Trenner(','));
    EXPECT_EQ(e.ausgang, KettenAusgang::Fehlgeschlagen);
    EXPECT_EQ(e.meldung, f.meldung);
    EXPECT_TRUE(e.memo.empty());
    EXPECT_EQ(e.panels.Kettenlaenge_alt, "");
}

const std::string Division = "Division durch 0.";

INSTANTIATE_TEST_SUITE_P(
    Eingaben, Fehlschlag,
    testing::Values(
        FehlerFall{"ToothCountThatIsNoWholeNumber", {"110", "110", "1,56", "16,5", "42", "15", "42", "2"}, Division},
        FehlerFall{"EmptySag", {"110", "110", "1,56", "16", "42", "15", "42", ""}, Division},
        FehlerFall{"TextThatIsNoNumber", {"110", "hundert", "1,56", "16", "42", "15", "42", "2"}, Division},
        // 0/0 in the first round of the axle-distance iteration.
        FehlerFall{"EqualTeethOldDrive", {"110", "110", "1,56", "42", "42", "15", "42", "2"}, Division},
        FehlerFall{"EqualTeethNewDrive", {"110", "110", "1,56", "16", "42", "42", "42", "2"}, Division},
        // The new sprockets differ by more than the old axle distance: arcsine beyond 1.
        FehlerFall{"NewSprocketsWiderApartThanTheOldAxles", {"60", "300", "1,56", "15", "42", "15", "150", "2"},
                   Division},
        // A chain as long as the rear sprocket's teeth wraps it and nothing else.
        FehlerFall{"OldChainTooShort", {"42", "110", "1,56", "15", "42", "15", "42", "2"},
                   "Die Kette ist zu kurz: Mit 42 Gliedern lässt sie sich nicht um Ritzel und Kettenrad des "
                   "bisherigen Antriebs legen."},
        FehlerFall{"NewChainTooShort", {"110", "41", "1,56", "16", "42", "15", "42", "2"},
                   "Die Kette ist zu kurz: Mit 41 Gliedern lässt sie sich nicht um Ritzel und Kettenrad des "
                   "neuen Antriebs legen."},
        // A sag as long as a few links eats what little the chain has beyond the sprocket.
        FehlerFall{"ChainTooShortForItsSag", {"110", "33,5", "1,56", "16", "42", "25", "30", "6"},
                   "Die Kette ist zu kurz: Mit 33,5 Gliedern lässt sie sich nicht um Ritzel und Kettenrad des "
                   "neuen Antriebs legen."},
        // Past ten million links two links of chain no longer show in the axle distance.
        FehlerFall{"ChainTooLongToCountInLinks", {"110", "10000002", "1,56", "16", "42", "15", "42", "2"},
                   "Die Kette ist zu lang: Mit mehr als 10000000 Gliedern lässt sich nicht mehr auf ein Glied "
                   "genau rechnen."},
        // Negative teeth have no pitch circle; the even-chain search would wander off.
        FehlerFall{"NegativeTeeth", {"42", "617", "64", "-142211050", "38", "16", "40", "2"},
                   "Ritzel und Kettenrad brauchen eine Zähnezahl über 0."},
        FehlerFall{"NegativeTeethNewRearSprocket", {"110", "110", "1,56", "16", "42", "15", "-42", "2"},
                   "Ritzel und Kettenrad brauchen eine Zähnezahl über 0."},
        FehlerFall{"SingleLink", {"1", "110", "1,56", "15", "42", "15", "42", "2"},
                   "Die Kette ist zu kurz: Mit 1 Glied lässt sie sich nicht um Ritzel und Kettenrad des "
                   "bisherigen Antriebs legen."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KetteBerechnen, CountsTheRoundsOfItsThreeAxleDistances) {
    const KettenErgebnis e = KetteBerechnen(Beispiel(), Trenner(','));
    EXPECT_GE(e.runden, 3);
    EXPECT_LE(e.runden, 3 * 13);
}

}  // namespace
}  // namespace tarvolin
