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
    EXPECT_EQ(kurz.TextSuchen("(km/h)")->x1, SuchDruckSpalten[4]);
}

}  // namespace
}  // namespace tarvolin
