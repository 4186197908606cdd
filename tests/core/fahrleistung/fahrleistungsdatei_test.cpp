// fahrleistung.ini: read, written back with foreign keys kept, bad values fall back to defaults.
#include "core/fahrleistung/fahrleistungsdatei.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tarvolin {
namespace {

// Each test gets its own temporary directory, so fahrleistung.ini does not exist until schreiben()
// or UpdateFile() creates it. Tests check either the settings read back through a new TMemIniFile
// or the raw bytes from lesen().
class Inidatei : public ::testing::Test {
protected:
    void SetUp() override {
        std::string muster = (std::filesystem::temp_directory_path() / "tarvolin-fl-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in place, so it needs the writable buffer of
        // muster. The path copies the returned name before muster goes out of scope.
        ordner_ = ::mkdtemp(muster.data());
    }
    void TearDown() override { std::filesystem::remove_all(ordner_); }
    std::filesystem::path datei() const { return ordner_ / "fahrleistung.ini"; }
    // Binary mode keeps the line ends exactly as the test gives them. The temporary stream closes
    // at the end of the statement, so the text is on disk before anything reads it.
    void schreiben(const std::string& text) const { std::ofstream(datei(), std::ios::binary) << text; }
    std::string lesen() const {
        std::ifstream ein(datei(), std::ios::binary);
        std::stringstream s;
        s << ein.rdbuf();
        return s.str();
    }

    std::filesystem::path ordner_;
};

TEST_F(Inidatei, AMissingFileGivesTheDefaultsAndAnEmptyCurve) {
    const Fahrleistungseinstellungen e = EinstellungenLesen(TMemIniFile(datei()));
    EXPECT_EQ(e, Fahrleistungseinstellungen{});
    EXPECT_DOUBLE_EQ(e.Fahrzeugdaten.Masse, 250);
    EXPECT_DOUBLE_EQ(e.Fahrzeugdaten.CwA, 0.35);
    EXPECT_DOUBLE_EQ(e.Gerade.Einfahrt, 60);
    EXPECT_DOUBLE_EQ(e.Gerade.Laenge, 800);
    EXPECT_TRUE(e.Kurve.Punkte.empty());
    EXPECT_FALSE(e.Fahrzeugdaten.Traktion);
}

TEST_F(Inidatei, RoundTripKeepsEveryValueAndAForeignKey) {
    // Masse is a known key and gets overwritten with 212.5, while Fremd in the same section and
    // the whole section Eigenes must survive the write.
    schreiben("[Fahrzeug]\r\nFremd=bleibt\r\nMasse=300\r\n[Eigenes]\r\nx=1\r\n");
    Fahrleistungseinstellungen e;
    e.Fahrzeugdaten = {212.5, 0.41, 0.02, 88, 1.15, 0.25, 1.2, 4500, 299};
    e.Gerade = {85.5, 1200};
    e.Kurve.Bezug = Messort::Hinterrad;
    e.Kurve.Punkte = {{3000, 40.5}, {8000, 62.25}, {12500, 51}};
    {
        // Changes stay in memory until UpdateFile() writes them out, so this has to happen before
        // lesen() looks at the file.
        TMemIniFile ini(datei());
        EinstellungenSchreiben(ini, e);
        ini.UpdateFile();
    }
    const std::string text = lesen();
    EXPECT_NE(text.find("Fremd=bleibt\r\n"), std::string::npos);
    EXPECT_NE(text.find("[Eigenes]\r\nx=1\r\n"), std::string::npos);
    // Points are numbered from 1, and a semicolon parts the two numbers because the comma is the
    // decimal mark: {8000, 62.25} becomes 8000;62,25.
    EXPECT_NE(text.find("Punkt2=8000;62,25\r\n"), std::string::npos);
    EXPECT_NE(text.find("CwA=0,41\r\n"), std::string::npos);
    EXPECT_NE(text.find("Bezug=Hinterrad\r\n"), std::string::npos);
    EXPECT_NE(text.find("Startdrehzahl=4500\r\n"), std::string::npos);
    EXPECT_NE(text.find("Tempobegrenzer=299\r\n"), std::string::npos);
    EXPECT_EQ(EinstellungenLesen(TMemIniFile(datei())), e);
}

TEST_F(Inidatei, WithoutTheOptionsTheFileHoldsNoKeysForThem) {
    Fahrleistungseinstellungen e;
    e.Kurve.Punkte = {{4000, 40}, {5000, 50}};
    {
        TMemIniFile ini(datei());
        EinstellungenSchreiben(ini, e);
        ini.UpdateFile();
    }
    EXPECT_EQ(lesen().find("Startdrehzahl"), std::string::npos);
    EXPECT_EQ(lesen().find("Tempobegrenzer"), std::string::npos);
    // A missing key reads back as an empty optional, not as a number.
    EXPECT_FALSE(EinstellungenLesen(TMemIniFile(datei())).Fahrzeugdaten.Startdrehzahl);
}

TEST_F(Inidatei, AShorterCurveDoesNotReadBackTheOldPoints) {
    // Three old points meet a curve of two. If Punkt3=3000;30 stayed in the file, it would come
    // back as a third point and the comparison would fail.
    schreiben("[Motorkurve]\nPunkt1=1000;10\nPunkt2=2000;20\nPunkt3=3000;30\n");
    Fahrleistungseinstellungen e;
    e.Kurve.Punkte = {{4000, 40}, {5000, 50}};
    {
        TMemIniFile ini(datei());
        EinstellungenSchreiben(ini, e);
        ini.UpdateFile();
    }
    EXPECT_EQ(EinstellungenLesen(TMemIniFile(datei())).Kurve.Punkte, e.Kurve.Punkte);
}

TEST_F(Inidatei, BadValuesFallBackToTheDefaults) {
    // The values fail in different ways: text, a negative number, one out of range, an empty one,
    // 1e999 beyond the range of double, a unit after the number, and a zero length.
    schreiben("[Fahrzeug]\nMasse=schwer\nCwA=-1\nRollwiderstand=0.02\nWirkungsgrad=250\nLuftdichte=\n"
              "Schaltzeit=1e999\nTraktion=abc\n[Strecke]\nEinfahrt=60km/h\nLaenge=0\n"
              "[Motorkurve]\nBezug=Mond\nPunkt1=3000;40\nPunkt2=kaputt\nPunkt3=9000;55,5\n");
    const Fahrleistungseinstellungen e = EinstellungenLesen(TMemIniFile(datei()));
    const Fahrleistungseinstellungen standard;
    EXPECT_EQ(e.Fahrzeugdaten.Masse, standard.Fahrzeugdaten.Masse);
    EXPECT_EQ(e.Fahrzeugdaten.CwA, standard.Fahrzeugdaten.CwA);
    EXPECT_DOUBLE_EQ(e.Fahrzeugdaten.Rollwiderstand, 0.02);  // a point is read as well
    EXPECT_EQ(e.Fahrzeugdaten.Wirkungsgrad, standard.Fahrzeugdaten.Wirkungsgrad);
    EXPECT_EQ(e.Fahrzeugdaten.Luftdichte, standard.Fahrzeugdaten.Luftdichte);
    EXPECT_EQ(e.Fahrzeugdaten.Schaltzeit, standard.Fahrzeugdaten.Schaltzeit);
    EXPECT_FALSE(e.Fahrzeugdaten.Traktion);
    EXPECT_EQ(e.Gerade, standard.Gerade);
    EXPECT_EQ(e.Kurve.Bezug, Messort::Kurbelwelle);
    // The unreadable Punkt2 is skipped without ending the list, so Punkt3 still follows, read with
    // its decimal comma as 55.5.
    EXPECT_EQ(e.Kurve.Punkte, (std::vector<Kurvenpunkt>{{3000, 40}, {9000, 55.5}}));
}

}  // namespace
}  // namespace tarvolin
