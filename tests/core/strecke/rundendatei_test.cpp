// Reading laps: the layouts loggers, phone apps and map programs write, and the files refused.
#include "core/strecke/rundendatei.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace tarvolin {
namespace {

// Returns the fixture's bytes as they stand. Binary mode matters because BOM and CRLF are part of
// what some fixtures test. A fixture that cannot be opened comes back as an empty string, so it
// shows up as the reader's message about a missing header, not as a file error.
std::string Datei(const std::string& name) {
    std::ifstream f(std::string(TARVOLIN_TEST_DATA) + "/strecke/" + name, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// For content that must be readable. A refusal is recorded as a failure together with its message,
// and the test goes on with an empty result, so callers assert the number of laps before they
// index.
GeleseneRunden Gelesen(const std::string& inhalt) {
    auto r = RundenLesen(inhalt);
    if (const auto* fehler = std::get_if<std::string>(&r)) ADD_FAILURE() << *fehler;
    return std::get_if<GeleseneRunden>(&r) ? std::get<GeleseneRunden>(r) : GeleseneRunden{};
}

// For content that must be refused. If it is read after all, the placeholder stands in for the
// message and the caller's comparison fails instead of std::get throwing.
std::string Fehler(const std::string& inhalt) {
    auto r = RundenLesen(inhalt);
    return std::get_if<std::string>(&r) ? std::get<std::string>(r) : std::string("(gelesen)");
}

// Every fixture is the same 20-point ellipse around 48 N 11 E, 2 s apart, at 20 m/s where a
// speed column is (72 km/h = 44.73873 mph = 20 m/s); the lap time is 19 steps plus one: 40 s.
struct Layout {
    const char* datei;
    bool mitTempo;
    // When false, both the points' times and the recorded lap time must be absent, not zero.
    bool mitZeit;
};
class EineRunde : public ::testing::TestWithParam<Layout> {};

TEST_P(EineRunde, LayoutGibtZwanzigPunkteUndVierzigSekunden) {
    const Layout l = GetParam();
    const GeleseneRunden g = Gelesen(Datei(l.datei));
    ASSERT_EQ(g.Runden.size(), 1u);
    const Runde& r = g.Runden[0];
    EXPECT_EQ(r.Nummer, 1);
    EXPECT_TRUE(r.Vollstaendig);
    ASSERT_EQ(r.Punkte.size(), 20u);
    EXPECT_DOUBLE_EQ(r.Punkte[0].Breite, 48.0);
    EXPECT_DOUBLE_EQ(r.Punkte[0].Laenge, 11.002688);
    EXPECT_DOUBLE_EQ(r.Punkte[1].Breite, 48.000278);
    EXPECT_DOUBLE_EQ(r.Punkte[19].Laenge, 11.002556);
    if (l.mitZeit) {
        ASSERT_TRUE(r.AufgezeichneteZeit);
        EXPECT_NEAR(*r.AufgezeichneteZeit, 40.0, 1e-9);
        ASSERT_TRUE(r.Punkte[3].Zeit);
        // Three steps of 2 s. Only the difference is compared, so it does not matter where a
        // layout's clock starts.
        EXPECT_NEAR(*r.Punkte[3].Zeit - *r.Punkte[0].Zeit, 6.0, 1e-9);
    } else {
        EXPECT_FALSE(r.AufgezeichneteZeit);
        EXPECT_FALSE(r.Punkte[3].Zeit);
    }
    for (const Rundenpunkt& p : r.Punkte) {
        // Checked in both directions: a layout without a speed column must leave the speed empty
        // on every point.
        EXPECT_EQ(p.Tempo.has_value(), l.mitTempo);
        if (p.Tempo) {
            // Looser than the times because the converted speeds are rounded in the file: 44.73873
            // mph x 0.44704 = 20.0000019 m/s.
            EXPECT_NEAR(*p.Tempo, 20.0, 1e-5);
        }
    }
    // Metadata lines, extra columns and a BOM are no skipped data and must not raise a hint.
    EXPECT_TRUE(g.Hinweise.empty());
}

INSTANTIATE_TEST_SUITE_P(Layouts, EineRunde,
                         ::testing::Values(Layout{"komma_punkt.csv", true, true},      // BOM, CRLF, extra column
                                           Layout{"semikolon_komma.csv", true, true},  // metadata lines, Länge
                                           Layout{"tab_mph.csv", true, true},          // tab, Lng, MPH
                                           Layout{"ms_ms.csv", true, true},            // GPS Time in ms, m/s
                                           Layout{"mit_zeit.gpx", false, true},        // ISO 8601 times
                                           Layout{"ohne_zeit.gpx", false, false}));    // drawn line, CRLF

// Out-lap (0) and in-lap (4) around three laps of 40, 38 and 42 s: lap 2 comes first.
TEST(Rundendatei, DreiRundenDieSchnellsteVollstaendigeVorgewaehlt) {
    const GeleseneRunden g = Gelesen(Datei("drei_runden.csv"));
    ASSERT_EQ(g.Runden.size(), 5u);
    const int nummern[] = {0, 1, 2, 3, 4};
    const bool vollstaendig[] = {false, true, true, true, false};
    // Four values for five laps: the in-lap's time is left unchecked.
    const double zeiten[] = {20, 40, 38, 42};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(g.Runden[i].Nummer, nummern[i]);
        EXPECT_EQ(g.Runden[i].Vollstaendig, vollstaendig[i]) << i;
        if (i < 4) {
            // A missing time turns into -1, which matches none of the expected values.
            EXPECT_NEAR(g.Runden[i].AufgezeichneteZeit.value_or(-1), zeiten[i], 1e-9) << i;
        }
    }
    EXPECT_EQ(g.Runden[1].Punkte.size(), 20u);
    // An index into Runden, not a lap number; the two agree here because the out-lap 0 comes
    // first. That out-lap is the shortest at 20 s but incomplete, so the 38 s lap wins.
    EXPECT_EQ(g.Vorauswahl, 2u);
}

TEST(Rundendatei, SchlechteZeileWirdMitNummerUebergangen) {
    const GeleseneRunden g = Gelesen(Datei("schlechte_zeile.csv"));
    ASSERT_EQ(g.Runden.size(), 1u);
    EXPECT_EQ(g.Runden[0].Punkte.size(), 20u);
    ASSERT_EQ(g.Hinweise.size(), 1u);
    // The quoted field is cut after 40 characters: "48.00x" and 34 digits, then the ellipsis.
    EXPECT_EQ(g.Hinweise[0], "Zeile 10 übergangen: „48.00x1234567890123456789012345678901234…“ ist keine gültige Breite.");
}

struct Kaputt {
    std::string inhalt;
    std::string meldung;
};
class Abgelehnt : public ::testing::TestWithParam<Kaputt> {};

TEST_P(Abgelehnt, DateiWirdMitMeldungAbgelehnt) { EXPECT_EQ(Fehler(GetParam().inhalt), GetParam().meldung); }

std::string Viele(const std::string& zeile, int anzahl) {
    std::string s;
    for (int i = 0; i < anzahl; ++i) s += zeile;
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Dateien, Abgelehnt,
    ::testing::Values(
        Kaputt{Datei("zu_wenige.csv"), "Die Runde hat zu wenige Punkte: 5, nötig sind mindestens 10."},
        Kaputt{"Zeit;Drehzahl\n1;2\n",
               "Keine Kopfzeile mit Breite und Länge gefunden (erwartet z. B. „Latitude“ und „Longitude“)."},
        Kaputt{"", "Keine Kopfzeile mit Breite und Länge gefunden (erwartet z. B. „Latitude“ und „Longitude“)."},
        // mostly bad lines: the first one is named
        Kaputt{"Lat,Lon\n48.1,11\n" + Viele("abc,11\n", 3), "Zeile 3: „abc“ ist keine gültige Breite."},
        Kaputt{"Lat,Lon\n" + Viele("48.1,200\n", 2), "Zeile 2: „200“ ist keine gültige Länge."},
        Kaputt{"Lat;Lon;Time\n" + Viele("48,1;11,2;12:xx\n", 2), "Zeile 2: „12:xx“ ist keine gültige Zeit."},
        Kaputt{"<gpx><trk><trkseg></trkseg></trk></gpx>", "Die GPX-Datei enthält keine Trackpunkte (trkpt)."},
        Kaputt{"<gpx>\n<trkpt lat=\"91\" lon=\"1\"/>\n", "Zeile 2: „<trkpt lat=\"91\" lon=\"1\"/>“ hat keine gültige Position."}));

// Many bad lines are named five at a time and then counted; positions 0/0 (no fix yet) counted.
TEST(Rundendatei, VieleSchlechteZeilenZusammengefasst) {
    std::string s = "Lat,Lon\n0,0\n0,0\n";
    // Thirty different positions: i = 27 gives 48.07,11.002.
    for (int i = 0; i < 30; ++i) s += "48.0" + std::to_string(i % 10) + ",11.00" + std::to_string(i / 10) + "\n";
    for (int i = 0; i < 8; ++i) s += "x,1\n";
    const GeleseneRunden g = Gelesen(s);
    ASSERT_EQ(g.Runden.size(), 1u);
    EXPECT_EQ(g.Runden[0].Punkte.size(), 30u);
    ASSERT_EQ(g.Hinweise.size(), 7u);
    EXPECT_EQ(g.Hinweise[0], "Zeile 34 übergangen: „x“ ist keine gültige Breite.");
    // Eight bad rows less the five named leave three.
    EXPECT_EQ(g.Hinweise[5], "… und 3 weitere Zeilen übergangen.");
    EXPECT_EQ(g.Hinweise[6], "2 Punkte ohne GPS-Position (0/0) übergangen.");
}

TEST(Rundendatei, ZuGrosseDateiUngelesenAbgelehnt) {
    // One byte over the bound. Blanks alone would also lack a header, so getting the size message
    // shows that the size is checked first.
    const std::string gross(RundendateiMax + 1, ' ');
    EXPECT_EQ(Fehler(gross), "Die Datei ist mit 64 MiB zu groß; höchstens 64 MiB werden gelesen.");
}

}  // namespace
}  // namespace tarvolin
