#include "core/canvas/koordinaten.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "core/canvas/aufzeichnung.h"
#include "core/gear/berechnung.h"
#include "core/gear/diagramm.h"
#include "core/print/getriebeausdruck.h"

namespace tarvolin {
namespace {

constexpr int G = Koordinatengrenze;
constexpr auto Int64Min = std::numeric_limits<std::int64_t>::min();
constexpr auto Int64Max = std::numeric_limits<std::int64_t>::max();

TEST(Koordinate, KeepsEveryValueInsideTheLimitAndClampsTheRest) {
    static_assert(Koordinate(0) == 0 && Koordinate(-351) == -351 && Koordinate(G) == G);
    static_assert(Koordinate(G + 1) == G && Koordinate(-G - 1) == -G);
    static_assert(Koordinate(Int64Min) == -G && Koordinate(Int64Max) == G);
    static_assert(Koordinate(std::numeric_limits<std::uint64_t>::max()) == G);
    static_assert(Koordinate(std::int32_t{-2147483647 - 1}) == -G);
}

TEST(Koordinate, RealValuesRoundHalvesToEvenAfterTheClamp) {
    struct Fall {
        long double wert;
        int erwartet;
    };
    const Fall faelle[] = {{0.5L, 0},          {1.5L, 2},           {-2.5L, -2},        {4500 / 28.0L, 161},
                           {600.5L, 600},      {601.5L, 602},       {17.8L * 3, 53},    {G + 0.5L, G},
                           {-1e30L, -G},       {1e4000L, G},        {std::numeric_limits<long double>::infinity(), G},
                           {-std::numeric_limits<long double>::infinity(), -G},
                           {std::numeric_limits<long double>::quiet_NaN(), 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<double>(f.wert));
        EXPECT_EQ(KoordinateGerundet(f.wert), f.erwartet);
    }
}

// Main window inputs that make a speed of the computation come near the ends of the 64-bit
// range, with the coordinates the screen chart and the page must then draw: clamped far outside
// the surface, where the unclamped arithmetic would overflow.
struct ExtremerFeldsatz {
    const char* name;
    const char* schlupf;
    const char* umfang;
    const char* gang4;
    const char* drehzahl;
    int bildschirmGang4Y;        // end of gear 4's line on the screen
    int seiteGang4Y;             // and on the page
    int punktX, punktY;          // centre of the operating point on the screen
};

void PrintTo(const ExtremerFeldsatz& f, std::ostream* os) { *os << f.name; }

class ExtremeFelder : public testing::TestWithParam<ExtremerFeldsatz> {};

TEST_P(ExtremeFelder, ChartAndPageDrawTheSpeedsClampedFarOutsideTheSurface) {
    const ExtremerFeldsatz& f = GetParam();
    TEingabe e;
    e.Schlupf = f.schlupf;
    e.CB_Edit = true;  // "Ändern"
    e.Umfang = f.umfang;
    e.Ritzel = "1";
    e.Kettenrad = "1";
    e.Primaer = "1";
    e.Gaenge[3] = f.gang4;
    e.Gang = "4";
    e.Drehzahl = f.drehzahl;
    TGetriebeZustand zustand;
    TErgebnisAnzeige anzeige;
    const TErgebnis r = Berechnen(e, zustand, Regionaleinstellungen{}, anzeige);

    DiagrammEingabe d;
    d.VDiagramm = r.VDiagramm;
    d.Geschwindigkeit = r.Geschwindigkeit;
    d.Drehzahl = e.Drehzahl;
    d.Schaltpunkt = "7000";
    d.RoterBereich = e.RoterBereich;
    struct : DiagrammSteuerung {
        void MarkeAktiv(bool) override {}
        void RotBereichAktiv(bool) override {}
    } steuerung;
    AufzeichnungsCanvas bildschirm;
    DiagrammZeichnen(bildschirm, d, steuerung);
    const auto linie = bildschirm.Linien(Gangfarben[3]);
    ASSERT_EQ(linie.size(), 1u);
    EXPECT_EQ(linie[0].y2, f.bildschirmGang4Y);
    const auto punkt = bildschirm.Ellipsen();
    ASSERT_EQ(punkt.size(), 1u);
    EXPECT_EQ(punkt[0].x1, f.punktX - 3);
    EXPECT_EQ(punkt[0].x2, f.punktX + 3);
    EXPECT_EQ(punkt[0].y1, f.punktY - 3);
    EXPECT_EQ(punkt[0].y2, f.punktY + 3);

    GetriebeAusdruck a;
    a.VDiagramm = r.VDiagramm;
    a.Schaltpunkt = "7000";
    a.RoterBereich = e.RoterBereich;
    AufzeichnungsCanvas seite;
    GetriebeSeiteZeichnen(seite, a);
    const auto papier = seite.Linien(Gangfarben[3]);
    ASSERT_EQ(papier.size(), 1u);
    EXPECT_EQ(papier[0].y2, f.seiteGang4Y);
}

INSTANTIATE_TEST_SUITE_P(
    Feldsaetze, ExtremeFelder,
    testing::Values(
        // gear 4 at about 8.8e18 km/h: 4 x speed on the page passed the 64-bit range
        ExtremerFeldsatz{"Gang4NaheInt64Max", "-2147483648", "2147483647", "0,005", "4500", 350 - G,
                         1970 - 4 * G, 161, 350 + 5400},
        // gear 4 at the most negative speed plus 236: 350 - speed on the screen passed it
        ExtremerFeldsatz{"Gang4NaheInt64Min", "-2133547354", "1805773494", "-0,004", "4500", 350 + G,
                         1970 + 4 * G, 161, 350 - 5713},
        // the operating point at the most negative speed plus 7: so did 347 - speed
        ExtremerFeldsatz{"BetriebspunktNaheInt64Min", "-98", "1444940496", "0,001", "-2127739761",
                         350 - G, 1970 - 4 * G, -G, 350 + G}),
    [](const testing::TestParamInfo<ExtremerFeldsatz>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvolin
