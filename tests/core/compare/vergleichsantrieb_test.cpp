// The drive of a comparison side for its riding performance: the side's own tyre and ratios, the
// main window's slip and the side's own circumference, checked against figures worked out by hand.
#include "core/compare/vergleichsantrieb.h"

#include <gtest/gtest.h>

namespace tarvolin {
namespace {

// 16/40 on 180/55 R17: diameter 17 x 25,4 + 2 x 180 x 0,55 = 629,8 mm, circumference
// pi x 629,8 = 1978,6 -> 1979 mm; gear 1 2,67 x 1,84 x 40/16 = 12,282, gear 6 1,84 x 2,5 = 4,600.
VergleichsSeite Seite16() {
    VergleichsSeite s;
    s.Felge = "17";
    s.Breite = "180";
    s.Hoehe = "55";
    s.Ritzel = "16";
    s.Kettenrad = "40";
    s.Primaer = "1,84";
    s.Gaenge = {"2,67", "1,93", "1,50", "1,23", "1,09", "1,00"};
    s.RoterBereich = "11500";
    return s;
}

Aufbau Haupt() {
    Aufbau h;
    h.Schlupf = Ganzzahlfeld("3");
    h.Umfang = Ganzzahlfeld("1953");  // the main window's own tyre: not the side's
    return h;
}

TEST(VergleichsAntrieb, SideDrivesOnItsOwnTyreWithTheMainWindowsSlip) {
    const auto r = AntriebAusSeite(Seite16(), Haupt(), ',');
    ASSERT_TRUE(std::holds_alternative<Antrieb>(r)) << std::get<std::string>(r);
    const Antrieb& a = std::get<Antrieb>(r);
    EXPECT_EQ(a.Umfang, 1979);
    EXPECT_EQ(a.Schlupf, 3);
    EXPECT_DOUBLE_EQ(a.GesUebers[0], 12.282);
    EXPECT_DOUBLE_EQ(a.GesUebers[2], 6.9);  // 1,50 x 4,6
    EXPECT_DOUBLE_EQ(a.GesUebers[5], 4.6);
    EXPECT_EQ(a.RoterBereich, 11500);
}

// A circumference typed in the main window is not the side's: only one the side carries counts.
TEST(VergleichsAntrieb, OnlyTheSidesOwnTypedCircumferenceCounts) {
    Aufbau h = Haupt();
    h.UmfangGetippt = true;
    h.Umfang = Ganzzahlfeld("2000");
    const struct {
        const char* umfang;
        double erwartet;
    } faelle[] = {{"", 1979}, {"2000", 2000}};
    for (const auto& f : faelle) {
        VergleichsSeite s = Seite16();
        s.Umfang = f.umfang;
        const auto r = AntriebAusSeite(s, h, ',');
        ASSERT_TRUE(std::holds_alternative<Antrieb>(r));
        EXPECT_EQ(std::get<Antrieb>(r).Umfang, f.erwartet) << f.umfang;
    }
}

TEST(VergleichsAntrieb, PointSeparatorAndAMissingGearAndNoRedZone) {
    VergleichsSeite s = Seite16();
    s.Primaer = "1.84";
    s.Gaenge = {"2.67", "1.93", "1.50", "1.23", "1.09", "0"};
    s.RoterBereich = "0";
    const auto r = AntriebAusSeite(s, Haupt(), '.');
    ASSERT_TRUE(std::holds_alternative<Antrieb>(r));
    EXPECT_DOUBLE_EQ(std::get<Antrieb>(r).GesUebers[0], 12.282);
    EXPECT_EQ(std::get<Antrieb>(r).GesUebers[5], 0);
    EXPECT_EQ(std::get<Antrieb>(r).RoterBereich, std::nullopt);
}

TEST(VergleichsAntrieb, SideThatCannotBeDrivenSaysWhy) {
    const struct {
        void (*aendern)(VergleichsSeite&);
    } faelle[] = {
        {[](VergleichsSeite& s) { s.Ritzel = "x"; }},
        {[](VergleichsSeite& s) { s.Breite = ""; }},
        {[](VergleichsSeite& s) { s.Primaer = "1,8,4"; }},
        {[](VergleichsSeite& s) { s.Gaenge = {"0", "0", "0", "0", "0", "0"}; }},
    };
    for (const auto& f : faelle) {
        VergleichsSeite s = Seite16();
        f.aendern(s);
        const auto r = AntriebAusSeite(s, Haupt(), ',');
        ASSERT_TRUE(std::holds_alternative<std::string>(r));
        EXPECT_FALSE(std::get<std::string>(r).empty());
    }
}

}  // namespace
}  // namespace tarvolin
