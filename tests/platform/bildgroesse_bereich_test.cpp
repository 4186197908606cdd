// The export size dialog names its range and refuses a size outside it in the dialog, saying why,
// instead of exporting some other size without a word.
#include "platform/bildgroesse.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QDialogButtonBox>
#include <QTest>

namespace tarvolin::plattform {
namespace {

// Drives the real size dialog through its widgets, one run per table row. A row's texts are typed
// into the two number fields, OK is clicked, and the row says whether the dialog must accept and
// close or stay open with a given message. The fields and labels are found by object name, so
// renaming them in the dialog breaks the test.
struct Groessenfall {
    const char* name;
    const char* breite;  // typed
    const char* hoehe;
    bool angenommen;
    QString hinweis;  // shown in the dialog when refused
};

// GoogleTest prints a parameter through this overload; without it a failure would show the
// struct's raw bytes.
void PrintTo(const Groessenfall& f, std::ostream* os) { *os << f.name; }

class Bildgroesse : public ::testing::TestWithParam<Groessenfall> {};

TEST_P(Bildgroesse, TakesSizesInItsRangeAndRefusesTheRestSayingWhy) {
    const Groessenfall& f = GetParam();
    TBildgroesse dialog(QStringLiteral("Diagramm exportieren"), QSize(571, 351));
    dialog.show();
    auto* breite = dialog.findChild<QSpinBox*>("Breite");
    auto* hoehe = dialog.findChild<QSpinBox*>("Hoehe");
    auto* hinweis = dialog.findChild<QLabel*>("Hinweis");
    ASSERT_TRUE(breite && hoehe && hinweis);
    EXPECT_EQ(dialog.findChild<QLabel*>("Bereich")->text(), "Erlaubt: 16 bis 10000 Pixel für Breite und Höhe.");
    for (const auto& [feld, text] : {std::pair{breite, f.breite}, std::pair{hoehe, f.hoehe}}) {
        feld->selectAll();
        // Emptying the field first matters for the "Empty" row: keyClicks with an empty text sends
        // nothing, and the starting height of 351 would remain.
        QTest::keyClick(feld, Qt::Key_Delete);
        QTest::keyClicks(feld, text);
    }
    dialog.findChild<QDialogButtonBox*>("Knoepfe")->button(QDialogButtonBox::Ok)->click();
    // A dialog that has not been closed still has result 0, which equals Rejected.
    EXPECT_EQ(dialog.result() == QDialog::Accepted, f.angenommen);
    EXPECT_EQ(dialog.isVisible(), !f.angenommen) << "a refused size keeps the dialog open";
    EXPECT_EQ(hinweis->text(), f.hinweis);
    if (f.angenommen) {
        EXPECT_EQ(dialog.Groesse(), QSize(QString(f.breite).toInt(), QString(f.hoehe).toInt()));
    }
}

// Where both numbers are out of range, as with 1 x 1, the message names the width, so the width is
// judged first; "Zero" has a good width of 800 and so gets the message about the height.
INSTANTIATE_TEST_SUITE_P(
    Eingaben, Bildgroesse,
    ::testing::Values(
        Groessenfall{"Smallest", "16", "16", true, ""},
        Groessenfall{"Largest", "10000", "10000", true, ""},
        Groessenfall{"Ordinary", "1920", "1080", true, ""},
        Groessenfall{"OnePixel", "1", "1", false, "Breite 1 Pixel geht nicht: erlaubt sind 16 bis 10000 Pixel."},
        Groessenfall{"Zero", "800", "0", false, "Höhe 0 Pixel geht nicht: erlaubt sind 16 bis 10000 Pixel."},
        Groessenfall{"Negative", "-5", "-5", false, "Breite -5 Pixel geht nicht: erlaubt sind 16 bis 10000 Pixel."},
        Groessenfall{"Empty", "640", "", false, "Bitte eine Höhe eingeben."},
        Groessenfall{"TooLarge", "100000", "100000", false,
                     "Breite 100000 Pixel geht nicht: erlaubt sind 16 bis 10000 Pixel."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvolin::plattform
