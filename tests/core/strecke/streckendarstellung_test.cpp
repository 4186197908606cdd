// What the window "Strecke" draws and writes of a lap, apart from the lap model: the result texts,
// the table in riding order, the chart and map inside their boxes with the corners numbered at
// their slowest points, and the section [Runde] of fahrleistung.ini. The lap result is set by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/canvas/aufzeichnung.h"
#include "core/storage/inifile.h"
#include "core/strecke/rundenini.h"
#include "core/strecke/streckendiagramm.h"
#include "core/strecke/streckentexte.h"

namespace tarvolin {
namespace {

// A square of 100 m sides, one point per metre (400 points), corners at 0, 100, 200 and 300 m.
Streckenlinie Quadrat() {
    Streckenlinie l;
    for (int i = 0; i < 400; ++i) {
        const int seite = i / 100, s = i % 100;
        const Ebenenpunkt p[4] = {{double(s), 0}, {100, double(s)}, {100 - double(s), 100}, {0, 100 - double(s)}};
        l.Punkte.push_back(p[seite]);
        l.Kruemmung.push_back(0);
    }
    l.Laenge = 400;
    return l;
}

Rundenergebnis Ergebnis() {
    Rundenergebnis r;
    r.Rundenzeit = 12.346;
    r.Laenge = 400.4;
    r.Hoechsttempo = 30;  // 108 km/h
    r.Kurven = {{1, 95, 105, 100, 10, 1, 4321}, {2, 195, 205, 200, 12.5, 2, 6006}};
    r.Geraden = {{1, 105, 180, 25, 9876, 3, 84.6}, {2, 205, 280, 20, 8000, 3, 0.2}};
    r.Tempo.assign(400, 20);
    r.Drehzahl.assign(400, 8000);
    r.Gang.assign(400, 2);
    for (int i = 150; i < 250; ++i) r.Gang[static_cast<std::size_t>(i)] = 3;
    return r;
}

TEST(StreckenTexte, ResultsWithTheirCaptionsAndRecordedTimeOnlyWhereThereIsOne) {
    const auto mit = Rundenzeilen(Ergebnis(), 13.456, ',');
    ASSERT_EQ(mit.size(), 4u);
    EXPECT_EQ(mit[0].Titel, "Rundenzeit (s)");
    EXPECT_EQ(mit[0].Wert, "12,35");  // 12,346 s: two decimals
    EXPECT_EQ(mit[1].Wert, "13,46");
    EXPECT_EQ(mit[2].Titel, "Streckenlänge (m)");
    EXPECT_EQ(mit[2].Wert, "400");
    EXPECT_EQ(mit[3].Titel, "Höchstgeschwindigkeit auf der Runde (km/h)");
    EXPECT_EQ(mit[3].Wert, "108");  // 30 m/s x 3,6
    EXPECT_EQ(Rundenzeilen(Ergebnis(), std::nullopt, '.')[1].Wert, "–");
}

TEST(StreckenTexte, CornersAndStraightsInRidingOrderWithTheRevLimiter) {
    const auto z = Abschnittszeilen(Ergebnis());
    ASSERT_EQ(z.size(), 4u);
    EXPECT_EQ(z[0], (std::array<std::string, 6>{"Kurve 1", "100", "36", "1", "4320", ""}));
    EXPECT_EQ(z[1], (std::array<std::string, 6>{"Gerade 1", "180", "90", "3", "9880", "im Begrenzer 85 m"}));
    EXPECT_EQ(z[2][0], "Kurve 2");
    EXPECT_EQ(z[2][2], "45");  // 12,5 m/s
    EXPECT_EQ(z[3][0], "Gerade 2");
    EXPECT_EQ(z[3][5], "") << "0,2 m at the limiter is none";
}

TEST(StreckenTexte, LapsToPickNameTheirTimeAndWhetherTheyAreComplete) {
    Runde r;
    r.Nummer = 3;
    r.AufgezeichneteZeit = 88.349;
    EXPECT_EQ(Rundenauswahl(r, ','), "Runde 3: 88,35 s");
    r.Vollstaendig = false;
    r.AufgezeichneteZeit.reset();
    EXPECT_EQ(Rundenauswahl(r, ','), "Runde 3: ohne Zeit (unvollständig)");
}

TEST(StreckenKarte, StaysInItsBoxWithEachCornerNumberedBesideItsSlowestPoint) {
    AufzeichnungsCanvas c;
    const Streckenlage l = StreckenkarteBildschirm(300, 300);
    StreckenkarteZeichnen(c, l, Quadrat(), Ergebnis());
    for (const Aufruf& a : c.Zeichnungen()) {
        EXPECT_GE(std::min(a.x1, a.x2), 0);
        EXPECT_LE(std::max(a.x1, a.x2), 300);
        EXPECT_GE(std::min(a.y1, a.y2), 0);
        EXPECT_LE(std::max(a.y1, a.y2), 300);
    }
    // North up: the square's corner (100, 0) lies bottom right, (100, 100) top right.
    const auto texte = c.Alle(Aufrufart::Text);
    ASSERT_EQ(texte.size(), 2u);
    EXPECT_EQ(texte[0].text, "1");
    EXPECT_GT(texte[0].x1, 150);
    EXPECT_GT(texte[0].y1, 150);
    EXPECT_EQ(texte[1].text, "2");
    EXPECT_GT(texte[1].x1, 150);
    EXPECT_LT(texte[1].y1, 150);
}

TEST(StreckenDiagramm, StaysInItsAreaAndMarksTheGearChanges) {
    AufzeichnungsCanvas c;
    const Streckenlage l = StreckendiagrammBildschirm(700, 330);
    StreckendiagrammZeichnen(c, l, Ergebnis(), {{0, 19}, {200, 21}, {399, 19}});
    for (const Aufruf& a : c.Zeichnungen()) {
        EXPECT_GE(std::min(a.x1, a.x2), 0);
        EXPECT_LE(std::max(a.x1, a.x2), 700);
        EXPECT_GE(std::min(a.y1, a.y2), 0);
        EXPECT_LE(std::max(a.y1, a.y2), 330);
    }
    // 2 → 3 at 150 m and 3 → 2 at 250 m: the new gear's number above the box.
    std::vector<std::string> gaenge;
    for (const Aufruf& a : c.Alle(Aufrufart::Text))
        if (a.y1 < l.oben && a.y1 > l.oben - 2 * l.zeile && (a.text == "2" || a.text == "3")) gaenge.push_back(a.text);
    EXPECT_EQ(gaenge, (std::vector<std::string>{"3", "2"}));
    EXPECT_FALSE(c.Linien(farben::Grau).empty()) << "the recorded speed";
}

TEST(RundenIni, DefaultsWithoutTheSectionAndEveryKeyBackAsWritten) {
    const auto datei = std::filesystem::temp_directory_path() / "strecke_rundenini_test.ini";
    std::filesystem::remove(datei);
    {
        std::ofstream f(datei);
        f << "[Motorkurve]\nPunkt1=3000;50\n[Runde]\nSchraeglage=80\nGlaettung=abc\n";
    }
    Rundenwahl standard = RundenwahlLesen(TMemIniFile(datei));
    EXPECT_EQ(standard.Einstellungen, (Rundeneinstellungen{48, 1.0, std::nullopt})) << "80° and 'abc' fall back";
    EXPECT_EQ(standard.Datei, "");

    TMemIniFile ini(datei);
    RundenwahlSchreiben(ini, {"/tmp/meine runde.csv", 4, {45.5, 1.2, 0}});
    ini.UpdateFile();
    const Rundenwahl w = RundenwahlLesen(TMemIniFile(datei));
    EXPECT_EQ(w, (Rundenwahl{"/tmp/meine runde.csv", 4, {45.5, 1.2, 0}}));
    EXPECT_EQ(TMemIniFile(datei).ReadString("Runde", "Schraeglage", ""), "45,5");
    EXPECT_EQ(TMemIniFile(datei).ReadString("Motorkurve", "Punkt1", ""), "3000;50");
    std::filesystem::remove(datei);
}

}  // namespace
// Opening and closing the window without touching a field: the lap's Cyrillic name comes back, and
// a lean angle the window could not use keeps its text; a changed field replaces it.
TEST(RundenIni, AForeignFileNameAndAnUnusableNumberSurviveASave) {
    const auto datei = std::filesystem::temp_directory_path() / "strecke_rundenini_fremd_test.ini";
    std::filesystem::remove(datei);
    {
        std::ofstream f(datei);
        f << "[Runde]\nSchraeglage=70\nGlaettung=12\n";
    }
    const Rundenwahl geladen = RundenwahlLesen(TMemIniFile(datei));
    EXPECT_EQ(UnbrauchbareEintraege(TMemIniFile(datei), Rundenzahlen()),
              (std::vector<UnbrauchbarerEintrag>{{"Schraeglage", "70", "erlaubt sind 10 bis 65"}}));
    Rundenwahl w = geladen;
    w.Datei = "/home/ich/Трасса/круг.csv";
    {
        TMemIniFile ini(datei);
        RundenwahlSchreiben(ini, w, &geladen);
        ini.UpdateFile();
    }
    EXPECT_EQ(RundenwahlLesen(TMemIniFile(datei)).Datei, w.Datei);
    EXPECT_EQ(TMemIniFile(datei).ReadString("Runde", "Schraeglage", ""), "70");
    EXPECT_EQ(TMemIniFile(datei).ReadString("Runde", "Datei", ""),
              "file:///home/ich/%D0%A2%D1%80%D0%B0%D1%81%D1%81%D0%B0/%D0%BA%D1%80%D1%83%D0%B3.csv");

    w.Einstellungen.Schraeglage = 50;
    {
        TMemIniFile ini(datei);
        RundenwahlSchreiben(ini, w, &geladen);
        ini.UpdateFile();
    }
    EXPECT_EQ(TMemIniFile(datei).ReadString("Runde", "Schraeglage", ""), "50");
    std::filesystem::remove(datei);
}

}  // namespace tarvolin
