// The chain tool's page: every line at its dot position, in drawing order, and nothing but text.
#include "core/print/kettenausdruck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/canvas/aufzeichnung.h"
#include "core/version.h"

namespace tarvolin {
namespace {

// One expected or recorded line: the position in dots and the whole text, caption and value
// already joined. It stays a plain aggregate, so the tables below can list lines as brace triples.
struct TextZeile {
    int x, y;
    std::string text;
};

// The chain tool after the worked example of its calculation.
KettenAusdruck Beispiel() {
    // All fields are finished texts with a decimal comma, so the tests check the joining of
    // caption and value and no arithmetic.
    KettenAusdruck a;
    a.Datum = "15.12.2026";
    a.Zeit = "14:07:09";
    a.E_Mopped = "Suzuki TL 1000 S";
    a.E_Solldurchhang = "2", a.E_Glieder_alt = "110", a.E_Gliedlaenge = "1,56";
    a.E_Ritzel_alt = "16", a.E_Kettenrad_alt = "42";
    // The length belongs to the inputs above: 110 links of 1,56 cm give 171,60 cm.
    a.P_Kettenlaenge_alt = "171,60", a.P_Achsabstand_alt = "62,81";
    a.E_Ritzel_neu = "15", a.E_Kettenrad_neu = "42", a.E_Glieder_neu = "110";
    // The target of 168,48 cm is 108 links of 1,56 cm, which is why the result below speaks of
    // shortening 110 links by 2.
    a.P_Kettenlaenge_ist = "171,60", a.P_Kettenlaenge_soll = "168,48", a.P_Achsabstand_neu = "63,18";
    // The trailing blanks and the empty third entry are part of the data. Each entry becomes a row
    // of its own, and the comparison is exact to the last blank.
    a.Ergebnis = {"Es ist entweder eine Verkürzung der Kette um 2 Glied(er) nötig, oder eine ",
                  "Verschiebung des Kettenrades um 4 mm nach hinten. ", "",
                  "Bei einer Verkürzung der Kette um 2 Glieder ist eine Verschiebung des ",
                  "Kettenrades um 12 mm nach vorne nötig."};
    return a;
}

// Draws the page onto a recording canvas and reduces each recorded text to position and wording.
// The checks in here use EXPECT because a gtest ASSERT needs a function returning void.
std::vector<TextZeile> Texte(const KettenAusdruck& a) {
    AufzeichnungsCanvas c;
    KettenSeiteZeichnen(c, a);
    // Texts count among the drawings and the calls as well, so equal sizes mean that nothing
    // besides texts was recorded.
    EXPECT_EQ(c.Zeichnungen().size(), c.Texte().size()) << "the page is text only";
    EXPECT_EQ(c.Aufrufe().size(), c.Texte().size()) << "no pen, brush or font is set";
    std::vector<TextZeile> zeilen;
    for (const Aufruf& t : c.Texte()) zeilen.push_back({t.x1, t.y1, t.text});
    return zeilen;
}

void Vergleichen(const std::vector<TextZeile>& ist, const std::vector<TextZeile>& soll) {
    // The loop indexes both lists by the expected size, so a shorter page has to stop here. ASSERT
    // leaves this function only; the calling test goes on.
    ASSERT_EQ(ist.size(), soll.size());
    for (std::size_t i = 0; i < soll.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + soll[i].text);
        EXPECT_EQ(ist[i].x, soll[i].x);
        EXPECT_EQ(ist[i].y, soll[i].y);
        EXPECT_EQ(ist[i].text, soll[i].text);
    }
}

// Lines 1 to 23 of the page with the given panel texts.
std::vector<TextZeile> Kopf(const std::string& alt, const std::string& achse, const std::string& ist,
                            const std::string& soll, const std::string& achseNeu) {
    // The order is that of drawing, not of height: the three footer lines at 3000 to 3100 come
    // fifth to seventh, before the first heading at 500. Tests that pick a line by index depend on
    // this, for example index 7 for the first heading and index 23 for the first result line.
    return {
        {200, 300, "15.12.2026"},
        {500, 300, "14:07:09"},
        {1000, 300, "TARVOLIN 2.2"},
        {200, 400, "Zirkola Suzuki TL 1000 S"},
        {200, 3000, ""},
        {200, 3050, std::string("Download: ") + Homepage},
        {200, 3100, std::string("Kontakt: ") + KontaktEmail},
        {200, 500, "Bisheriger Antrieb"},
        {250, 550, "Soll-Durchhang der Kette (cm): 2"},
        {250, 600, "aktuelle Kettenlänge (Glieder): 110"},
        {250, 650, "Länge eines Kettengliedes (cm): 1,56"},
        {250, 700, "Ritzel (Z): 16"},
        {250, 750, "Kettenrad (Z): 42"},
        {250, 800, "aktuelle Kettenlänge (cm): " + alt},
        {250, 850, "aktueller Achsabstand (cm): " + achse},
        {200, 1000, "Neuer Antrieb"},
        {250, 1050, "Ritzel (Z): 15"},
        {250, 1100, "Kettenrad (Z): 42"},
        {250, 1150, "Kettenlänge (Glieder): 110"},
        {250, 1200, "IST - Kettenlänge (cm): " + ist},
        {250, 1250, "SOLL - Kettenlänge (cm): " + soll},
        {250, 1300, "SOLL - Achsabstand (cm): " + achseNeu},
        {200, 1450, "Ergebnis:"},
    };
}

TEST(KettenSeite, WorkedExampleEveryLineAtItsPositionInDrawingOrder) {
    std::vector<TextZeile> soll = Kopf("171,60", "62,81", "171,60", "168,48", "63,18");
    soll.push_back({250, 1500, "Es ist entweder eine Verkürzung der Kette um 2 Glied(er) nötig, oder eine "});
    soll.push_back({250, 1550, "Verschiebung des Kettenrades um 4 mm nach hinten. "});
    // The empty result line is still drawn as an empty text and takes up its 50 dots, so the next
    // line stands at 1650.
    soll.push_back({250, 1600, ""});
    soll.push_back({250, 1650, "Bei einer Verkürzung der Kette um 2 Glieder ist eine Verschiebung des "});
    soll.push_back({250, 1700, "Kettenrades um 12 mm nach vorne nötig."});
    Vergleichen(Texte(Beispiel()), soll);
}

TEST(KettenSeite, BeforeAnyCalculationThePanelLinesEndInTheBlankAndNothingFollowsErgebnis) {
    KettenAusdruck a = Beispiel();
    // Only the calculated texts are emptied; the inputs keep their values. The expected lines
    // therefore end in the blank behind the colon, and the heading at 1450 is the last of the 23.
    a.P_Kettenlaenge_alt = a.P_Achsabstand_alt = a.P_Kettenlaenge_ist = a.P_Kettenlaenge_soll =
        a.P_Achsabstand_neu = "";
    a.Ergebnis.clear();
    Vergleichen(Texte(a), Kopf("", "", "", "", ""));
}

TEST(KettenSeite, MemoLinesGoOnDownOverTheFooterWithoutLimit) {
    KettenAusdruck a = Beispiel();
    // Result line k, counted from 0, stands at 1500 + 50 * k, so 40 lines reach from 1500 to 3450.
    a.Ergebnis.assign(40, "Notiz");
    const std::vector<TextZeile> zeilen = Texte(a);
    ASSERT_EQ(zeilen.size(), 23u + 40u);
    // Index 53 is result line k = 30: 1500 + 30 * 50 = 3000.
    EXPECT_EQ(zeilen[23 + 30].y, 3000) << "the thirty-first line lands on the first footer line";
    EXPECT_EQ(zeilen.back().y, 1500 + 39 * 50);
    EXPECT_EQ(zeilen.back().x, 250);
}

TEST(KettenSeite, CaptionsAreTakenAsTheWindowHoldsThem) {
    KettenAusdruck a = Beispiel();
    a.GroupBox2 = "Alt";
    // This caption has no blank at its end, yet the line reads "Vorne: 16": the page itself puts
    // the blank between caption and value.
    a.Label4 = "Vorne:";
    const std::vector<TextZeile> zeilen = Texte(a);
    EXPECT_EQ(zeilen[7].text, "Alt");
    EXPECT_EQ(zeilen[11].text, "Vorne: 16");
}

}  // namespace
}  // namespace tarvolin
