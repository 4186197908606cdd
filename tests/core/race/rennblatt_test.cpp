/*
 * Checks how a race sheet is turned into a flat list of entries, each with section, key and value,
 * and how the note lines are joined into a single value. The first test fixes the whole list and
 * its order with a sheet whose fields hold their own names. The second replaces captions to show
 * which keys follow them and which stay fixed. The last covers the joining rule, whose result is
 * also the value of the final entry in the list.
 */
#include "core/race/rennblatt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvolin {
namespace {

// Every field holds its control's name, so that a value written under the wrong key shows.
Rennblatt Namensblatt() {
    // A default sheet would not do here: its empty values would look alike under any key.
    Rennblatt b;
    b.Edit5 = "Edit5";
    b.Edit6 = "Edit6", b.Edit7 = "Edit7", b.Edit8 = "Edit8", b.Edit9 = "Edit9", b.Edit10 = "Edit10";
    b.Edit11 = "Edit11", b.Edit12 = "Edit12", b.Edit13 = "Edit13", b.Edit14 = "Edit14", b.Edit15 = "Edit15";
    b.Edit16 = "Edit16", b.Edit17 = "Edit17", b.Edit18 = "Edit18", b.Edit19 = "Edit19", b.Edit20 = "Edit20";
    b.Edit21 = "Edit21", b.Edit22 = "Edit22", b.Edit23 = "Edit23", b.Edit24 = "Edit24", b.Edit25 = "Edit25";
    b.Edit26 = "Edit26", b.Edit27 = "Edit27", b.Edit28 = "Edit28", b.Edit29 = "Edit29";
    b.Edit30 = "Edit30", b.Edit31 = "Edit31", b.Edit32 = "Edit32";
    b.Edit35 = "Edit35", b.Edit36 = "Edit36", b.Edit37 = "Edit37";
    b.Edit38 = "Edit38", b.Edit39 = "Edit39", b.Edit40 = "Edit40", b.Edit41 = "Edit41";
    b.Edit1 = "Edit1", b.Edit2 = "Edit2", b.Edit3 = "Edit3", b.CBox_Witterung = "CBox_Witterung";
    b.Edit4 = "Edit4", b.Edit34 = "Edit34";
    b.Panel1 = "Panel1";
    // The notes are a list of lines, so their entry reads "Memo1 " with the blank that joining
    // adds.
    b.Memo1 = {"Memo1"};
    return b;
}

TEST(RennblattEintraege, FortyFourEntriesInTheirSectionsKeysAndOrder) {
    // The same key occurs in several sections, such as "Typ" for the motorcycle and for both
    // tyres, so an entry is identified by section and key together. The first and last entries
    // have an empty key. Keys taken from captions keep their colon and blank, as in "Ritzel (Z):
    // ". In the rear suspension Edit22 comes before Edit21, because preload stands before spring
    // rate.
    const std::vector<Rennblatteintrag> erwartet = {
        {"Programm", "", "Pistora"},
        {"Motorrad", "Typ", "Edit5"},
        {"Reifen vorn", "Groesse", "Edit6"},
        {"Reifen vorn", "Hersteller", "Edit7"},
        {"Reifen vorn", "Typ", "Edit8"},
        {"Reifen vorn", "Mischung", "Edit9"},
        {"Reifen vorn", "Druck", "Edit10"},
        {"Reifen hinten", "Groesse", "Edit11"},
        {"Reifen hinten", "Hersteller", "Edit12"},
        {"Reifen hinten", "Typ", "Edit13"},
        {"Reifen hinten", "Mischung", "Edit14"},
        {"Reifen hinten", "Druck", "Edit15"},
        {"Motor", "Vergaser: ", "Edit26"},
        {"Motor", "Hauptdüse: ", "Edit27"},
        {"Motor", "Nadelposition: ", "Edit28"},
        {"Motor", "Luftfilter: ", "Edit29"},
        {"Motor", "Einspritzung: ", "Edit30"},
        {"Motor", "Eprom: ", "Edit31"},
        {"Motor", "Mapping: ", "Edit32"},
        {"Fahrwerk vorn", "Vorspannung", "Edit16"},
        {"Fahrwerk vorn", "Federrate", "Edit17"},
        {"Fahrwerk vorn", "Druckst. low/high", "Edit18"},
        {"Fahrwerk vorn", "Zugstufe", "Edit19"},
        {"Fahrwerk vorn", "Höhe/Niveau", "Edit20"},
        {"Fahrwerk hinten", "Vorspannung", "Edit22"},
        {"Fahrwerk hinten", "Federrate", "Edit21"},
        {"Fahrwerk hinten", "Druckst. low/high", "Edit23"},
        {"Fahrwerk hinten", "Zugstufe", "Edit24"},
        {"Fahrwerk hinten", "Höhe/Niveau", "Edit25"},
        {"Uebersetzung", "Ritzel (Z): ", "Edit35"},
        {"Uebersetzung", "Kettenrad (Z): ", "Edit36"},
        {"Uebersetzung", "Primär: ", "Edit37"},
        {"Bremsen vorn", "Scheibe", "Edit38"},
        {"Bremsen vorn", "Beläge", "Edit39"},
        {"Bremsen hinten", "Scheibe", "Edit40"},
        {"Bremsen hinten", "Beläge", "Edit41"},
        {"Strecke", "Name: ", "Edit1"},
        {"Strecke", "Lufttemperatur (°C): ", "Edit2"},
        {"Strecke", "Streckentemperatur (°C): ", "Edit3"},
        {"Strecke", "Witterung: ", "CBox_Witterung"},
        {"Strecke", "Datum: ", "Edit4"},
        {"Strecke", "Rundenzeit: ", "Edit34"},
        {"Sonstiges", "tvn-Datei: ", "Panel1"},
        {"Sonstiges", "", "Memo1 "},
    };
    const auto eintraege = Eintraege(Namensblatt());
    // The loop indexes by the expected size; a shorter list has to end the test here.
    ASSERT_EQ(eintraege.size(), erwartet.size());
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        // Counted from one, so entry 13 in a failure message is index 12 in the test below.
        SCOPED_TRACE(testing::Message() << "entry " << i + 1);
        EXPECT_EQ(eintraege[i].abschnitt, erwartet[i].abschnitt);
        EXPECT_EQ(eintraege[i].schluessel, erwartet[i].schluessel);
        EXPECT_EQ(eintraege[i].wert, erwartet[i].wert);
    }
}

TEST(RennblattEintraege, KeysFromTheEngineOnFollowTheWindowsCaptions) {
    Rennblatt b;
    // The caption becomes the key as it is, including the colon and the blank at its end.
    b.beschriftung.Vergaser = "Vergaser (neu): ";
    b.beschriftung.Belaege = "Belag";
    // All fields are empty here, but the list keeps its full length: an empty value still gives an
    // entry. The indexes are therefore those of the table above.
    const auto eintraege = Eintraege(b);
    EXPECT_EQ(eintraege[12].schluessel, "Vergaser (neu): ");
    // One caption supplies the key in both brake sections, front at index 33 and rear at 35.
    EXPECT_EQ(eintraege[33].schluessel, "Belag");
    EXPECT_EQ(eintraege[35].schluessel, "Belag");
    EXPECT_EQ(eintraege[2].schluessel, "Groesse") << "tyre keys are fixed words";
}

// One list of note lines and the single value expected from it.
struct Notizenfall {
    const char* beschreibung;
    std::vector<std::string> zeilen;
    std::string wert;
};

TEST(RennblattNotizen, EachLineFollowedByOneBlank) {
    // The blank also follows the last line, so no lines give "" but one empty line gives " ". With
    // "oben", "", "unten" the empty line adds only its blank, which leaves two in a row. Blanks
    // typed by the user are kept beside the added ones: " a " and "b  " become " a  b   ". Line
    // ends are not marked in any other way, so "a b" as one line and "a", "b" as two give the same
    // value.
    const Notizenfall faelle[] = {
        {"no lines", {}, ""},
        {"the initial line", {"Weitere Notizen"}, "Weitere Notizen "},
        {"three lines", {"Reifen neu", "Kette gespannt", "Regen ab 14 Uhr"},
         "Reifen neu Kette gespannt Regen ab 14 Uhr "},
        {"an empty line inside", {"oben", "", "unten"}, "oben  unten "},
        {"one empty line", {""}, " "},
        {"blanks stay", {" a ", "b  "}, " a  b   "},
    };
    for (const Notizenfall& f : faelle) {
        SCOPED_TRACE(f.beschreibung);
        EXPECT_EQ(Notizenwert(f.zeilen), f.wert);
    }
}

}  // namespace
}  // namespace tarvolin
