// Built-in reals take the system's decimal separator; every other text stays as it is.
#include "platform/eingebaute_zahlen.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QWidget>

#include "platform/regional.h"

namespace tarvolin::test {
namespace {

struct Fall {
    const char* text;
    char trenner;
    const char* erwartet;
};

class EingebauteZahl : public ::testing::TestWithParam<Fall> {
protected:
    // EingebauteZahl receives only the text, so the separator has to reach it through the shared
    // regional settings, set here before each case.
    void SetUp() override {
        Regionaleinstellungen r;
        r.dezimaltrenner = GetParam().trenner;
        plattform::setzeRegional(r);
    }
    // Puts the environment's settings back, so that no case hands its separator on to the next
    // test.
    void TearDown() override { plattform::RegionalAusUmgebung(); }
};

TEST_P(EingebauteZahl, CommaRealsOnlyTakeTheSystemSeparator) {
    const Fall& f = GetParam();
    EXPECT_EQ(plattform::EingebauteZahl(f.text), std::string(f.erwartet));
    EXPECT_EQ(plattform::EingebauteZahl(QString::fromUtf8(f.text)), QString::fromUtf8(f.erwartet));
}

// With '.' set, a comma becomes the separator when digits stand on both sides and at most one sign
// leads: "+12,50" gives "+12.50". A missing digit side, a second sign or comma, or other
// characters leave the text alone; "1.84" under ',' shows that a point is not turned into a comma.
INSTANTIATE_TEST_SUITE_P(
    Texte, EingebauteZahl,
    ::testing::Values(Fall{"1,84", '.', "1.84"}, Fall{"1,84", ',', "1,84"}, Fall{"-0,5", '.', "-0.5"},
                      Fall{"+12,50", '.', "+12.50"}, Fall{"17", '.', "17"}, Fall{"", '.', ""},
                      Fall{"1,5x", '.', "1,5x"}, Fall{"1,2,3", '.', "1,2,3"}, Fall{",5", '.', ",5"},
                      Fall{"12,5 bar", '.', "12,5 bar"}, Fall{"Reifen 1,84", '.', "Reifen 1,84"},
                      Fall{"1.84", ',', "1.84"}, Fall{"5,", '.', "5,"}, Fall{"-,5", '.', "-,5"},
                      Fall{"+-1,5", '.', "+-1,5"}));

TEST(EingebauteZahlenAnpassen, RewritesTheWindowsFieldsWithoutFiringTheirChangeEvents) {
    Regionaleinstellungen punkt;
    punkt.dezimaltrenner = '.';
    plattform::setzeRegional(punkt);
    QWidget fenster;
    auto* real = new QLineEdit(QStringLiteral("1,56"), &fenster);
    auto* text = new QLineEdit(QStringLiteral("Kette 1,56"), &fenster);
    auto* ganz = new QLineEdit(QStringLiteral("110"), &fenster);
    // Connected before the call under test, so a textChanged sent during the rewrite would be
    // counted.
    QSignalSpy aenderungen(real, &QLineEdit::textChanged);
    plattform::EingebauteZahlenAnpassen(fenster);
    EXPECT_EQ(real->text(), "1.56");
    EXPECT_EQ(text->text(), "Kette 1,56");
    EXPECT_EQ(ganz->text(), "110");
    EXPECT_EQ(aenderungen.count(), 0);
    // There is no fixture to reset the settings here, so the test does it itself.
    plattform::RegionalAusUmgebung();
}

}  // namespace
}  // namespace tarvolin::test
