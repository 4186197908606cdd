#include "core/compare/vergleichsausdruck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/canvas/aufzeichnung.h"
#include "core/version.h"

namespace tarvolin {
namespace {

VergleichsErgebnis Beispiel() {
    VergleichsEingabe e;
    e.A.Name = "-Kein Kommentar gefunden-";
    e.A.Datei = "tl1000s.tvn";
    VergleichsSeite b = e.A;
    b.Name = "Fünfgang";
    b.Datei = "fuenf.tvn";
    b.Ritzel = "18";
    b.Gaenge[5] = "0";
    e.B = b;
    e.GangSichtbar = {true, true, false, true, true, true};
    return Vergleichen(e, Regionaleinstellungen{});
}

struct TextOrt {
    int x, y;
    std::string text;
};

TEST(VergleichsSeite, HeaderTitlesTableNotesChartAndFooterInPlace) {
    AufzeichnungsCanvas c;
    VergleichsSeiteZeichnen(c, Beispiel(), "15.12.2026", "14:07:09");
    const std::vector<TextOrt> erwartet = {
        {200, 300, "15.12.2026"},
        {500, 300, "14:07:09"},
        {1000, 300, "TARVOLIN 2.2"},
        {200, 400, "A: -Kein Kommentar gefunden-"},
        {250, 450, "Datei: tl1000s.tvn"},
        {200, 500, "B: Fünfgang"},
        {250, 550, "Datei: fuenf.tvn"},
        {200, 650, "Gang"},
        {330, 650, "Ges.übers. A"},
        {810, 650, "Änderung"},
        {1840, 650, "Abfall B"},
        // Rows of the ticked gears 1, 2, 4, 5, 6.
        {200, 700, "1"},
        {570, 700, "10,371"},
        {810, 700, "-5,6 %"},
        {200, 850, "5"},
        {200, 900, "6"},
        {570, 900, "–"},
        {1500, 900, "–"},
        {200, 1030, "Vmax: km/h bei Beginn des roten Bereichs, A 11000 U/min, B 11000 U/min, Gänge 4 bis 6 mit 3% Schlupf"},
        {200, 1080, "U/min: Drehzahl bei 100 km/h, auf 10 U/min gerundet"},
        {225, 1230, "km/h"},
        {1992, 2720, "Drehzahl x 1000"},
        {450, 2800, "A: -Kein Kommentar gefunden-"},
        {450, 2850, "B: Fünfgang"},
        {200, 3050, std::string("Download: ") + Homepage},
        {200, 3100, std::string("Kontakt: ") + KontaktEmail},
    };
    for (const TextOrt& t : erwartet) {
        SCOPED_TRACE(t.text);
        bool gefunden = false;
        for (const Aufruf& a : c.Texte())
            if (a.text == t.text && a.x1 == t.x && a.y1 == t.y) gefunden = true;
        EXPECT_TRUE(gefunden);
    }
    // Nothing between the notes and the chart's top label; no text between the legend and the footer.
    for (const Aufruf& a : c.Zeichnungen()) EXPECT_FALSE(a.y1 > 1130 && a.y1 < 1230) << a.text;
    for (const Aufruf& a : c.Texte()) EXPECT_FALSE(a.y1 > 2850 && a.y1 < 3000) << a.text;
}

TEST(VergleichsSeite, WithoutBTheBLinesStayEmpty) {
    VergleichsEingabe e;
    e.A.Name = "nur A";
    AufzeichnungsCanvas c;
    VergleichsSeiteZeichnen(c, Vergleichen(e, Regionaleinstellungen{}), "", "");
    ASSERT_TRUE(c.TextSuchen("B: "));
    EXPECT_EQ(c.TextSuchen("B: ")->y1, 500);
    EXPECT_EQ(c.TextSuchen("Datei: ")->y1, 450);
    EXPECT_EQ(c.Rechtecke().size(), 1u) << "only A's red zone";
}

}  // namespace
}  // namespace tarvolin
