/*
 * Checks the printed race sheet by drawing it onto a recording canvas and comparing the recorded
 * texts with expected ones. A table of the 43 fixed lines with all fields empty serves as the
 * base; the notes follow it, one row each. Further tests fill the fields with different values, to
 * show which field stands behind which caption, and change captions, to show which words can be
 * replaced. Line numbers used as indexes follow the drawing order, in which the footer comes
 * before the body.
 */
#include "core/print/pistoraausdruck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/canvas/aufzeichnung.h"
#include "core/version.h"

namespace tarvolin {
namespace {

// An expected line, compared with the start point x1, y1 and the text of a recorded call.
struct TextZeile {
    int x, y;
    std::string text;
};

// Date and time go in as fixed texts, so the page is the same on every run. The canvas is returned
// by value; callers that need more than the texts keep it in a variable, the others take what they
// need from the temporary within one statement.
AufzeichnungsCanvas Drucken(const Rennblatt& b) {
    AufzeichnungsCanvas c;
    PistoraSeiteZeichnen(c, b, "15.12.2026", "14:07:09");
    return c;
}

void Vergleichen(const std::vector<Aufruf>& texte, const std::vector<TextZeile>& erwartet) {
    // Without this stop the loop would read past the end of the expected list when the page has
    // too many lines.
    ASSERT_EQ(texte.size(), erwartet.size());
    for (std::size_t i = 0; i < texte.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "line " << i + 1 << ": " << erwartet[i].text);
        EXPECT_EQ(texte[i].x1, erwartet[i].x);
        EXPECT_EQ(texte[i].y1, erwartet[i].y);
        EXPECT_EQ(texte[i].text, erwartet[i].text);
    }
}

// The 43 fixed lines with every field empty, in drawing order.
std::vector<TextZeile> LeereZeilen() {
    // After four head and three footer lines the body runs from 500 to 2250 in steps of 50 without
    // a gap, which makes 36 rows and 43 lines in all. Headings stand at x = 200 and values at 250;
    // the carburettor and injection rows at 200 are headings that carry a value of their own. An
    // empty field leaves its caption and separators standing, as in "vorn: ; hinten: ".
    return {
        {200, 300, "15.12.2026"},
        {500, 300, "14:07:09"},
        {1000, 300, "TARVOLIN 2.2"},
        {200, 400, "Pistora "},
        {200, 3000, ""},
        {200, 3050, std::string("Download: ") + Homepage},
        {200, 3100, std::string("Kontakt: ") + KontaktEmail},
        {200, 500, "Reifen"},
        {250, 550, "Größe vorn: ; hinten: "},
        {250, 600, "Hersteller vorn: ; hinten: "},
        {250, 650, "Typ vorn: ; hinten: "},
        {250, 700, "Mischung vorn: ; hinten: "},
        {250, 750, "Druck vorn: ; hinten: "},
        {200, 800, "Übersetzung"},
        {250, 850, "Ritzel (Z): "},
        {250, 900, "Kettenrad (Z): "},
        {250, 950, "Primär: "},
        {200, 1000, "Bremsen"},
        {250, 1050, "Scheibe vorn: ; hinten: "},
        {250, 1100, "Beläge vorn: ; hinten: "},
        {200, 1150, "Vergaser: "},
        {250, 1200, "Hauptdüse: "},
        {250, 1250, "Nadelposition: "},
        {250, 1300, "Luftfilter: "},
        {200, 1350, "Einspritzung: "},
        {250, 1400, "Eprom: "},
        {250, 1450, "Mapping: "},
        {250, 1500, "Luftfilter: "},
        {200, 1550, "Fahrwerk"},
        {250, 1600, "Vorspannung vorn: ; hinten: "},
        {250, 1650, "Federrate vorn: ; hinten: "},
        {250, 1700, "Druckst. low/high vorn: ; hinten: "},
        {250, 1750, "Zugstufe vorn: ; hinten: "},
        {250, 1800, "Höhe/Niveau vorn: ; hinten: "},
        {200, 1850, "Strecke"},
        {250, 1900, "Name: "},
        {250, 1950, "Lufttemperatur (°C): "},
        {250, 2000, "Streckentemperatur (°C): "},
        {250, 2050, "Witterung: "},
        {250, 2100, "Datum: "},
        {250, 2150, "Rundenzeit: "},
        {200, 2200, "Sonstiges"},
        {250, 2250, "tvn-Datei: "},
    };
}

TEST(PistoraSeite, AllFieldsEmptyPrintEveryLabelledLineAndNoNotes) {
    const auto c = Drucken(Rennblatt{});
    Vergleichen(c.Texte(), LeereZeilen());
    EXPECT_EQ(c.Aufrufe().size(), c.Texte().size()) << "no font, pen, brush or drawing besides the texts";
}

TEST(PistoraSeite, InitialNotesPrintTheirOneLineAt2300) {
    Rennblatt b;
    b.Memo1 = {"Weitere Notizen"};
    auto erwartet = LeereZeilen();
    // The notes have no heading; they follow the last fixed row at 2250 by one ordinary step.
    erwartet.push_back({250, 2300, "Weitere Notizen"});
    Vergleichen(Drucken(b).Texte(), erwartet);
}

TEST(PistoraSeite, EachValueStandsBehindItsCaption) {
    Rennblatt b;
    b.Edit5 = "TL 1000 S";
    // Tyre fields pair front and rear five numbers apart: Edit6 with Edit11 up to Edit10 with
    // Edit15. Front and rear get different values throughout, so a swapped pair would show.
    b.Edit6 = "120/70-17", b.Edit11 = "190/50-17";
    b.Edit7 = "Dunlop", b.Edit12 = "Pirelli";
    b.Edit8 = "D211", b.Edit13 = "SC1";
    b.Edit9 = "weich", b.Edit14 = "mittel";
    b.Edit10 = "2,1", b.Edit15 = "1,9";
    b.Edit35 = "17", b.Edit36 = "38", b.Edit37 = "1,84";
    // The brake fields pair differently: 38 and 40 are the discs front and rear, 39 and 41 the
    // pads.
    b.Edit38 = "320 mm", b.Edit40 = "220 mm", b.Edit39 = "Sinter", b.Edit41 = "organisch";
    // Edit29 is printed twice, as the air filter under the carburettor and again under the
    // injection.
    b.Edit26 = "Mikuni", b.Edit27 = "140", b.Edit28 = "3", b.Edit29 = "K&N";
    b.Edit30 = "keine", b.Edit31 = "Serie", b.Edit32 = "Map 2";
    // The rear fields cross over: preload is Edit16 and Edit22, but spring rate is Edit17 and
    // Edit21. From Edit18 on, front and rear are again five apart.
    b.Edit16 = "5", b.Edit22 = "12", b.Edit17 = "9,5", b.Edit21 = "95";
    b.Edit18 = "8/10", b.Edit23 = "12/2", b.Edit19 = "7", b.Edit24 = "14";
    b.Edit20 = "+2", b.Edit25 = "-1";
    b.Edit1 = "Oschersleben", b.Edit2 = "24", b.Edit3 = "38", b.CBox_Witterung = "sonnig";
    b.Edit4 = "14.07.", b.Edit34 = "1:42,3";
    b.Panel1 = "tl1000s.tvn";
    const std::vector<std::string> erwartet = {
        "15.12.2026", "14:07:09", "TARVOLIN 2.2", "Pistora TL 1000 S", "",
        std::string("Download: ") + Homepage, std::string("Kontakt: ") + KontaktEmail,
        "Reifen",
        "Größe vorn: 120/70-17; hinten: 190/50-17",
        "Hersteller vorn: Dunlop; hinten: Pirelli",
        "Typ vorn: D211; hinten: SC1",
        "Mischung vorn: weich; hinten: mittel",
        "Druck vorn: 2,1; hinten: 1,9",
        "Übersetzung", "Ritzel (Z): 17", "Kettenrad (Z): 38", "Primär: 1,84",
        "Bremsen",
        "Scheibe vorn: 320 mm; hinten: 220 mm",
        "Beläge vorn: Sinter; hinten: organisch",
        "Vergaser: Mikuni", "Hauptdüse: 140", "Nadelposition: 3", "Luftfilter: K&N",
        "Einspritzung: keine", "Eprom: Serie", "Mapping: Map 2", "Luftfilter: K&N",
        "Fahrwerk",
        "Vorspannung vorn: 5; hinten: 12",
        "Federrate vorn: 9,5; hinten: 95",
        "Druckst. low/high vorn: 8/10; hinten: 12/2",
        "Zugstufe vorn: 7; hinten: 14",
        "Höhe/Niveau vorn: +2; hinten: -1",
        "Strecke", "Name: Oschersleben", "Lufttemperatur (°C): 24", "Streckentemperatur (°C): 38",
        "Witterung: sonnig", "Datum: 14.07.", "Rundenzeit: 1:42,3",
        "Sonstiges", "tvn-Datei: tl1000s.tvn",
    };
    // const auto makes a copy of the list, which outlives the temporary canvas.
    const auto texte = Drucken(b).Texte();
    ASSERT_EQ(texte.size(), erwartet.size());
    // Only the wording is compared here; the positions are covered by the test with empty fields.
    for (std::size_t i = 0; i < texte.size(); ++i) EXPECT_EQ(texte[i].text, erwartet[i]) << "line " << i + 1;
}

TEST(PistoraSeite, NotesGoOnDownwardsOverTheFooterWithoutLimit) {
    Rennblatt b;
    for (int i = 1; i <= 17; ++i) b.Memo1.push_back("Notiz " + std::to_string(i));
    // The empty line goes in as the second of now 18 notes, so a page that skipped it would shift
    // the remaining rows and fail on both count and text.
    b.Memo1.insert(b.Memo1.begin() + 1, "");
    const auto texte = Drucken(b).Texte();
    ASSERT_EQ(texte.size(), 43u + 18u);
    // Note k stands at 2300 + 50 * k; the last one, k = 17, reaches 3150 and so lies below the
    // last footer line at 3100.
    for (std::size_t k = 0; k < 18; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(texte[43 + k].x1, 250);
        EXPECT_EQ(texte[43 + k].y1, 2300 + 50 * static_cast<int>(k));
        EXPECT_EQ(texte[43 + k].text, b.Memo1[k]) << "an empty note line keeps its place";
    }
    // k = 14 gives 2300 + 700 = 3000.
    EXPECT_EQ(texte[43 + 14].y1, 3000) << "the fifteenth line lands on the first footer line";
}

TEST(PistoraSeite, HeadingsAndCaptionsComeFromTheWindow) {
    Rennblatt b;
    b.beschriftung.Reifen = "Pneus";
    // One caption serves all front and rear rows; the size row stands for them below, with "Größe"
    // and "hinten" unchanged.
    b.beschriftung.vorn = "v: ";
    b.beschriftung.Luftfilter = "Filter: ";
    b.Edit29 = "K&N";
    const auto c = Drucken(b);
    EXPECT_NE(c.TextSuchen("Pneus"), nullptr);
    EXPECT_NE(c.TextSuchen("Größe v: ; hinten: "), nullptr);
    // Both air filter rows read the same, so a search by text could not prove that each is there.
    // Index 23 is the row under the carburettor, index 27 the one under the injection.
    EXPECT_EQ(c.Texte()[23].text, "Filter: K&N");
    EXPECT_EQ(c.Texte()[27].text, "Filter: K&N");
    EXPECT_NE(c.TextSuchen("Sonstiges"), nullptr) << "a fixed word";
}

}  // namespace
}  // namespace tarvolin
