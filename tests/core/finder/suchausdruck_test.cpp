// The sprocket finder's page: the window's line under the target, a long one in two lines, and
// the column titles in two lines.
#include "core/finder/suchausdruck.h"

#include <gtest/gtest.h>

#include <string>

#include "core/canvas/aufzeichnung.h"
#include "core/finder/tabelle.h"

namespace tarvolin {
namespace {

SuchAusdruck Seite(std::string meldung) {
    SuchAusdruck a;
    a.Titel = "125";
    a.Eingaben = {{"Ritzel (Z):", "14"}};
    a.Ziel = "Ziel: Vmax im letzten Gang (km/h) 0";
    a.Meldung = std::move(meldung);
    for (const std::string& t : Suchspaltentitel("130")) a.Spaltentitel.push_back(t);
    a.Zeilen = {{"12", "60"}};
    return a;
}

int Hoehe(const AufzeichnungsCanvas& c, std::string_view text) {
    const Aufruf* a = c.TextSuchen(text);
    return a ? a->y1 : -1;
}

TEST(SuchAusdruck, LongLineUnderTheTargetGoesOntoTwoLines) {
    AufzeichnungsCanvas lang;
    SuchSeiteZeichnen(lang, Seite("Das Ziel liegt außerhalb des Suchbereichs: die Paare reichen von 148 km/h bis 494 km/h. "
                                  "Am nächsten kommt 12/60 mit 148 km/h."));
    // Input at 500, target at 550, the line at 600 and 650, titles at 700 and 750, the row at 800.
    EXPECT_EQ(Hoehe(lang, "Das Ziel liegt außerhalb des Suchbereichs: die Paare reichen von 148 km/h bis 494 km/h."), 600);
    EXPECT_EQ(Hoehe(lang, "Am nächsten kommt 12/60 mit 148 km/h."), 650);
    EXPECT_EQ(Hoehe(lang, "Vmax"), 700);
    EXPECT_EQ(Hoehe(lang, "bei 130"), 750);
    EXPECT_EQ(Hoehe(lang, "60"), 800);

    AufzeichnungsCanvas kurz;
    SuchSeiteZeichnen(kurz, Seite("279 Paare geprüft, die 12 nächsten gezeigt."));
    EXPECT_EQ(Hoehe(kurz, "279 Paare geprüft, die 12 nächsten gezeigt."), 600);
    EXPECT_EQ(Hoehe(kurz, "Vmax"), 650);
    EXPECT_EQ(Hoehe(kurz, "60"), 750);
    ASSERT_TRUE(kurz.TextSuchen("Rot (km/h)"));
    EXPECT_EQ(kurz.TextSuchen("Rot (km/h)")->x1, SuchDruckSpalten[4]);
}

// The lines on the columns come between the target and the titles: which top speed, the sign of
// the axle column (+ = back), and the chain rule, whose long line goes on after its parenthesis.
TEST(SuchAusdruck, ColumnNotesStandAboveTheTitles) {
    for (const bool echt : {false, true}) {
        SCOPED_TRACE(echt);
        SuchAusdruck a = Seite("279 Paare geprüft, die 12 nächsten gezeigt.");
        a.Spaltentitel.clear();
        for (const std::string& t : Suchspaltentitel("130", echt)) a.Spaltentitel.push_back(t);
        a.Erklaerung = Spaltenerklaerung(echt);
        AufzeichnungsCanvas c;
        SuchSeiteZeichnen(c, a);
        EXPECT_EQ(Hoehe(c, echt ? "Vmax echt: Höchstgeschwindigkeit mit Luft- und Rollwiderstand aus dem Fenster "
                                  "„Fahrleistung“."
                                : "Vmax Rot: Tempo im letzten Gang am roten Bereich (ohne Luftwiderstand)."),
                  650);
        EXPECT_EQ(Hoehe(c, "Achse (mm): + = nach hinten (das Hinterrad wandert zurück), - = nach vorne."), 700);
        EXPECT_EQ(Hoehe(c, "Kette: von den zwei geraden Gliederzahlen um die nötige die, bei der die Achse ihrem "
                           "heutigen Platz am nächsten bleibt"),
                  750);
        EXPECT_EQ(Hoehe(c, "(Zirkola kürzt auf die nächste gerade Zahl darunter)."), 800);
        EXPECT_EQ(Hoehe(c, "Vmax"), 850);
        EXPECT_EQ(Hoehe(c, echt ? "echt (km/h)" : "Rot (km/h)"), 900);
    }
}

}  // namespace
}  // namespace tarvolin
