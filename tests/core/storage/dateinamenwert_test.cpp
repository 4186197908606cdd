#include "core/storage/dateinamenwert.h"

#include <gtest/gtest.h>

#include "core/storage/cp1252.h"
#include "core/storage/inifile.h"
#include "testordner.h"

namespace tarvolin {
namespace {

struct Namensfall {
    const char* name;
    std::string wert;  // worked out by hand: UTF-8 bytes of each letter, percent-encoded
};

class DateinameAlsWertFall : public ::testing::TestWithParam<Namensfall> {};

TEST_P(DateinameAlsWertFall, IsWrittenReadablyOrAsUrlAndComesBackByteForByte) {
    const Namensfall& f = GetParam();
    const std::string wert = DateinameAlsWert(f.name);
    EXPECT_EQ(wert, f.wert);
    EXPECT_EQ(Cp1252NachUtf8(Utf8NachCp1252(wert)), wert) << "the settings file holds the value unchanged";
    EXPECT_EQ(DateinameAusWert(wert), f.name);
}

// The last name looks like a URL itself. Stored plainly it would be decoded on reading, so it is
// encoded too, its colon as %3A.
INSTANTIATE_TEST_SUITE_P(
    Namen, DateinameAlsWertFall,
    ::testing::Values(Namensfall{"/home/ich/Runden/hockenheim.csv", "/home/ich/Runden/hockenheim.csv"},
                      Namensfall{"/home/jörg/Straße €.gpx", "/home/jörg/Straße €.gpx"},
                      Namensfall{"/круг.csv", "file:///%D0%BA%D1%80%D1%83%D0%B3.csv"},
                      Namensfall{"/Łódź.csv", "file:///%C5%81%C3%B3d%C5%BA.csv"},
                      Namensfall{"/ř", "file:///%C5%99"},
                      Namensfall{"/Ωμέγα", "file:///%CE%A9%CE%BC%CE%AD%CE%B3%CE%B1"},
                      Namensfall{"/赛道 1.csv", "file:///%E8%B5%9B%E9%81%93%201.csv"},
                      Namensfall{"/a\tb", "file:///a%09b"},
                      Namensfall{"/caf\xE9.csv", "file:///caf%E9.csv"},
                      Namensfall{"file:///x", "file://file%3A///x"}));

TEST(DateinameAusWert, TakesAPercentWithoutTwoHexDigitsAsItStands) {
    EXPECT_EQ(DateinameAusWert("file:///100%.csv"), "/100%.csv");
    EXPECT_EQ(DateinameAusWert("file:///a%4"), "/a%4");
    EXPECT_EQ(DateinameAusWert("file:///a%zz"), "/a%zz");
    EXPECT_EQ(DateinameAusWert("/100%41.csv"), "/100%41.csv") << "a plain name is no URL";
}

TEST(DateinameAlsWert, ACyrillicNameSurvivesTheSettingsFile) {
    test::Testordner ordner;
    const auto datei = ordner.pfad() / "fahrleistung.ini";
    const std::string name = "/home/ich/Трасса/круг.csv";
    {
        // The writer lives only in this block, so the value below comes from the file and not from
        // its memory.
        TMemIniFile ini(datei, IniZugriff::Aendern);
        ini.WriteString("Runde", "Datei", DateinameAlsWert(name));
        ini.UpdateFile();
    }
    EXPECT_EQ(DateinameAusWert(TMemIniFile(datei).ReadString("Runde", "Datei", "")), name);
}

}  // namespace
}  // namespace tarvolin
