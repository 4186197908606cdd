// The chain tool's line with the finder's chain for its old and new drive: the even length that
// leaves the axle nearest today's place, how many links that is against today, and the shift.
//
// The expected figures come from a separate model of the open chain drive, bisection on the
// open-belt length (kette_unabhaengig.py beside this file, run as a test of its own), not from
// the program:
//   118 links of 1,5875 cm, sag 2, 16/40 → 16/40 needs 118,0002: 118, shift 0
//                                       → 17/40 needs 118,4736: 118, shift −3,772 mm
//                                       → 16/43 needs 119,5868: 120, shift +3,298 mm
//   112 links of 1,905 cm, sag 2, 15/38 → 15/36 needs 110,9477: 110, shift −9,059 mm
//   120 links of 1,27 cm, sag 3, 15/45 → 14/47 needs 120,6080: 120, shift −3,888 mm
#include <gtest/gtest.h>

#include <string>

#include "core/finder/kettenzeile.h"

namespace tarvolin {
namespace {

struct Zeilenfall {
    const char* name;
    KettenEingabe eingabe;  // as the chain tool's fields hold them
    char trenner;
    std::string zeile;
};

const std::string Regel = " (die gerade Länge, bei der die Achse am wenigsten wandert).";

KettenEingabe Antrieb(const char* glieder, const char* laenge, const char* durchhang, const char* ra, const char* ka,
                      const char* rn, const char* kn) {
    return {glieder, glieder, laenge, ra, ka, rn, kn, durchhang};
}

class Suchkette : public ::testing::TestWithParam<Zeilenfall> {};

TEST_P(Suchkette, SaysTheFindersEvenChainAndTheAxleShift) {
    const Zeilenfall& f = GetParam();
    Regionaleinstellungen regional;
    regional.dezimaltrenner = f.trenner;
    EXPECT_EQ(Suchkettenzeile(f.eingabe, regional), f.zeile);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Suchkette,
    ::testing::Values(
        Zeilenfall{"SameDrive", Antrieb("118", "1,5875", "2", "16", "40", "16", "40"), ',',
                   "Ritzelsuche: 118 Glieder wie heute, Achse bleibt an ihrem Platz" + Regel},
        Zeilenfall{"BiggerFrontKeepsTheChain", Antrieb("118", "1,5875", "2", "16", "40", "17", "40"), ',',
                   "Ritzelsuche: 118 Glieder wie heute, Achse 4 mm nach vorne" + Regel},
        Zeilenfall{"BiggerRearRoundsUp", Antrieb("118", "1.5875", "2", "16", "40", "16", "43"), '.',
                   "Ritzelsuche: 120 Glieder (2 mehr), Achse 3 mm nach hinten" + Regel},
        Zeilenfall{"SmallerRearTakesTwoOut", Antrieb("112", "1,905", "2", "15", "38", "15", "36"), ',',
                   "Ritzelsuche: 110 Glieder (2 weniger), Achse 9 mm nach vorne" + Regel},
        Zeilenfall{"BothChanged", Antrieb("120", "1,27", "3", "15", "45", "14", "47"), ',',
                   "Ritzelsuche: 120 Glieder wie heute, Achse 4 mm nach vorne" + Regel},
        // Nothing to say where the chain tool itself computes nothing or reports a fault.
        Zeilenfall{"ZeroField", Antrieb("0", "1,56", "2", "16", "42", "15", "42"), ',', ""},
        Zeilenfall{"NoNumber", Antrieb("110", "1,56", "2", "16", "42", "15", "x"), ',', ""},
        Zeilenfall{"EqualOldSprockets", Antrieb("110", "1,56", "2", "40", "40", "15", "42"), ',', ""},
        // A rear sprocket wider than today's axle distance: no chain runs on it there.
        Zeilenfall{"NewPairCannotRun", Antrieb("110", "1,56", "2", "16", "42", "16", "300"), ',',
                   "Ritzelsuche: keine gerade Kettenlänge schließt um das neue Paar."},
        Zeilenfall{"ChainCannotClose", Antrieb("30", "1,56", "2", "16", "42", "15", "42"), ',', ""}),
    [](const ::testing::TestParamInfo<Zeilenfall>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvolin
