// The fit's refusal of a line without times, the fitted values as the window shows them, and the
// engine-speed and gear channels: read from the file, and turned into the ratios of the gears beside
// the set-up's, by hand.
#include "core/strecke/anpassung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

#include "core/strecke/anpassungstexte.h"
#include "core/strecke/drehzahlkanal.h"

namespace tarvolin {
namespace {

std::string Datei(const std::string& name) {
    std::ifstream f(std::string(TARVOLIN_TEST_DATA) + "/strecke/" + name, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

Runde ErsteRunde(const std::string& inhalt) {
    auto r = RundenLesen(inhalt);
    if (const auto* fehler = std::get_if<std::string>(&r)) {
        ADD_FAILURE() << *fehler;
        return {};
    }
    const auto& g = std::get<GeleseneRunden>(r);
    return g.Runden[g.Vorauswahl];
}

Fahrmodell Modell() {
    Antrieb a;
    a.Umfang = 1950;
    a.GesUebers = {14, 11, 9, 7.8, 7, 6.4};
    return Fahrmodell({{{3000, 40}, {9000, 60}, {13000, 55}}, Messort::Kurbelwelle}, Fahrzeug{}, a);
}

Antrieb Aufbau() {
    Antrieb a;
    a.Umfang = 1950;
    a.Schlupf = 2;
    a.GesUebers = {14, 11, 9, 7.8, 7, 6.4};
    return a;
}

TEST(Anpassung, GezeichneteLinieOhneZeitenWirdNichtAngepasst) {
    const Runde gezeichnet = ErsteRunde(Datei("ohne_zeit.gpx"));
    ASSERT_FALSE(gezeichnet.Punkte.empty());
    const auto mangel = AnpassungMangel(gezeichnet);
    ASSERT_TRUE(mangel);
    EXPECT_NE(mangel->find("weder Zeiten noch Geschwindigkeiten"), std::string::npos) << *mangel;
    const Streckenlinie linie = LinieAusPunkten(AufEbene(gezeichnet.Punkte), 10);
    const auto a = Anpassen(gezeichnet, linie, Modell(), {});
    ASSERT_TRUE(std::holds_alternative<std::string>(a));
    EXPECT_EQ(std::get<std::string>(a), *mangel);
    EXPECT_TRUE(TempoAufLinie(gezeichnet, linie, 10).empty());

    EXPECT_FALSE(AnpassungMangel(ErsteRunde(Datei("mit_zeit.gpx"))));
}

// Twelve points on a circle of about 100 m; the engine speed and gear columns under each name a
// logger gives them; a value that is no number leaves its point without it, the point kept.
struct Kanalname {
    const char* drehzahl;
    const char* gang;
};
class Kanaele : public ::testing::TestWithParam<Kanalname> {};

TEST_P(Kanaele, DrehzahlUndGangGelesen) {
    std::string csv = std::string("Time (s);Latitude;Longitude;Speed (km/h);") + GetParam().drehzahl + ";" +
                      GetParam().gang + "\n";
    for (int i = 0; i < 12; ++i) {
        const double w = 2 * std::numbers::pi * i / 12;
        std::ostringstream z;
        z.precision(9);
        z << i << ';' << 48 + 0.0009 * std::sin(w) << ';' << 11 + 0.0013 * std::cos(w) << ";72;";
        z << (i == 5 ? "abc" : std::to_string(8000 + 100 * i)) << ';' << (i == 7 ? "N" : std::to_string(1 + i % 6));
        csv += z.str() + "\n";
    }
    const Runde r = ErsteRunde(csv);
    ASSERT_EQ(r.Punkte.size(), 12u);
    // The gear at a place along the line: that of the nearest point, round the start too; point 7's
    // "N" gives way to its engine speed, 8700 U/min at 20 m/s: 8700 x 1,95 / 1200 = 14,14, first gear.
    const Streckenlinie linie = LinieAusPunkten(AufEbene(r.Punkte), 0);
    const double schritt = linie.Laenge / 12;
    const auto gaenge = GaengeBei(r, linie, Aufbau(), {3 * schritt + 1, 7 * schritt, 11.8 * schritt});
    EXPECT_EQ(gaenge, (std::vector<std::optional<int>>{4, 1, 1}));
    for (std::size_t i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        if (i == 5) EXPECT_FALSE(r.Punkte[i].Drehzahl);
        else EXPECT_EQ(r.Punkte[i].Drehzahl, 8000.0 + 100.0 * static_cast<double>(i));
        if (i == 7) EXPECT_FALSE(r.Punkte[i].Gang);
        else EXPECT_EQ(r.Punkte[i].Gang, 1 + static_cast<int>(i) % 6);
    }
}

INSTANTIATE_TEST_SUITE_P(Namen, Kanaele,
                         ::testing::Values(Kanalname{"RPM", "Gear"}, Kanalname{"U/min", "Gang"},
                                           Kanalname{"Drehzahl", "gang"}, Kanalname{"Engine Speed", "GEAR"},
                                           Kanalname{"Engine RPM", "Gear"}));

// Set-up: 1950 mm, slip 2 % (gears 4 to 6), overall ratios 14 / 11 / 9 / 7,8 / 7 / 6,4. A bike in
// gears 3, 4 and 5 at 30, 40 and 50 m/s, 20 points each; its engine turns at
// n = 60 v i / (U q) with its own tyre U, q = 0,98 in gears 4 and 5, and in gear 4 a ratio
// `vierter` times the set-up's.
Runde Aufgezeichnet(double umfangMm, double vierter, bool mitGangspalte) {
    const double ges[] = {9, 7.8 / 0.98 * vierter, 7 / 0.98};
    const double tempo[] = {30, 40, 50};
    Runde r;
    for (int g = 0; g < 3; ++g)
        for (int i = 0; i < 20; ++i) {
            Rundenpunkt p;
            p.Breite = 48 + 1e-5 * (20 * g + i);
            p.Laenge = 11;
            p.Tempo = tempo[g];
            p.Drehzahl = 60 * tempo[g] * ges[g] / (umfangMm / 1000);
            if (mitGangspalte) p.Gang = 3 + g;
            r.Punkte.push_back(p);
        }
    return r;
}


TEST(Drehzahlkanal, ReifenZweiProzentGroesserNenntDenUmfang) {
    for (bool spalte : {false, true}) {
        const auto a = DrehzahlAuswerten(Aufgezeichnet(1989, 1, spalte), Aufbau(), ',');
        ASSERT_TRUE(a);
        ASSERT_EQ(a->Gaenge.size(), 3u);
        for (const GangImKanal& g : a->Gaenge) EXPECT_NEAR(g.Abweichung, 1950.0 / 1989 - 1, 1e-9);
        ASSERT_TRUE(a->Umfang);
        EXPECT_NEAR(*a->Umfang, 1989, 1e-6);
        ASSERT_EQ(a->Saetze.size(), 1u);
        EXPECT_EQ(a->Saetze[0], "Reifenumfang laut Aufzeichnung 1989 mm statt 1950 mm");
    }
}

// Gear 4 three per cent shorter than the set-up's: 7,8 / 0,98 = 7,959 becomes 8,198.
TEST(Drehzahlkanal, EinGangWeichtAbUndWirdGenannt) {
    const auto a = DrehzahlAuswerten(Aufgezeichnet(1950, 1.03, false), Aufbau(), ',');
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->Umfang);
    ASSERT_EQ(a->Saetze.size(), 1u);
    EXPECT_EQ(a->Saetze[0], "Übersetzung im 4. Gang laut Aufzeichnung 8,198 statt 7,959 (+3,0 %)");
    EXPECT_EQ(DrehzahlAuswerten(Aufgezeichnet(1950, 1.03, false), Aufbau(), '.')->Saetze[0],
              "Übersetzung im 4. Gang laut Aufzeichnung 8.198 statt 7.959 (+3.0 %)");
}

TEST(Drehzahlkanal, PassendeAufzeichnungSagtNichts) {
    const auto a = DrehzahlAuswerten(Aufgezeichnet(1950, 1, false), Aufbau(), ',');
    ASSERT_TRUE(a);
    ASSERT_EQ(a->Gaenge.size(), 3u);
    EXPECT_EQ(a->Gaenge[0].Gang, 3);
    EXPECT_EQ(a->Gaenge[2].Gang, 5);
    EXPECT_NEAR(a->Gaenge[1].Erwartet, 7.8 / 0.98, 1e-12);
    EXPECT_TRUE(a->Saetze.empty());
    EXPECT_FALSE(a->Umfang);

    const auto gaenge = AufgezeichneteGaenge(Aufgezeichnet(1989, 1, false), Aufbau());
    ASSERT_EQ(gaenge.size(), 60u);
    EXPECT_EQ(gaenge[0], 3);
    EXPECT_EQ(gaenge[25], 4);
    EXPECT_EQ(gaenge[59], 5);

    Runde ohne = Aufgezeichnet(1950, 1, false);
    for (Rundenpunkt& p : ohne.Punkte) p.Drehzahl.reset();
    EXPECT_FALSE(DrehzahlAuswerten(ohne, Aufbau(), ','));
}

TEST(Anpassungstexte, GefahreneWerteMitIhrenTiteln) {
    Anpassung a;
    a.Bremsverzoegerung = 0.8049;
    a.Vortrieb = 0.90276;
    a.Abweichung = 0.5;  // m/s: 1,8 km/h
    Kurvenanpassung k;
    k.Nummer = 2;
    k.Schraeglage = 43.96;
    a.Kurven.push_back(k);
    const auto z = Anpassungszeilen(a, ',');
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[0].Titel, std::string("Bremsverzögerung gefahren (g)"));
    EXPECT_EQ(z[0].Wert, "0,80");
    EXPECT_EQ(z[1].Titel, std::string("Vortrieb gefahren (%)"));
    EXPECT_EQ(z[1].Wert, "90,3");
    EXPECT_EQ(z[2].Titel, std::string("Abweichung zur Aufzeichnung (km/h)"));
    EXPECT_EQ(z[2].Wert, "1,8");
    EXPECT_EQ(GefahreneLage(a, 2, '.'), "44.0");
    EXPECT_FALSE(GefahreneLage(a, 1, ','));
    a.Bremsverzoegerung.reset();
    EXPECT_EQ(Anpassungszeilen(a, ',')[0].Wert, "–");
}

}  // namespace
}  // namespace tarvolin
