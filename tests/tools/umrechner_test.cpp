// The three unit converters: one design, three configurations, the same behaviours checked for each.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>

#include "support/fenster_test.h"
#include "diagramm_leer.h"
#include "tools/kmmph.h"
#include "tools/metrzoll.h"
#include "tools/pskw.h"
#include "ui_kmmph.h"

namespace tarvolin::test {
namespace {

// Everything that differs between the converters: how to reach the window, the object names of its
// controls, and the expected texts. The test bodies stay free of special cases.
struct Rechner {
    const char* name;
    // A plain function pointer, so the lambdas in the table must capture nothing and must name
    // Umrechner* as their return type; otherwise they would return the derived window's pointer
    // and not convert.
    Umrechner* (*fenster)(Fenster&);
    QString titel;
    QSize groesse;
    const char *feld1, *panel1, *feld2, *panel2;
    QString vorgabe1, vorgabe2;
    QString ergebnis1, ergebnis2;          // at the defaults
    // The entries belong to the field contents "1", "10" and "100" in that order.
    std::array<const char*, 3> getippt;    // row 1 while "100" is typed into the emptied field
    // Five significant digits with trailing zeros dropped. In the kmhmph row 50 gives 80,45, a
    // factor of 1,609; 123456 times that is about 198640,7, shown as 1,9864E5.
    const char* exponent;                  // row 2 for 123456
};

void PrintTo(const Rechner& r, std::ostream* os) { *os << r.name; }

// The expected numbers use a decimal comma, so they hold only while the regional setting does.
const Rechner Rechnerliste[] = {
    {"PSkW", [](Fenster& f) -> Umrechner* { return f.Form3.get(); }, "PS - kW Rechner", {209, 208},
     "Edit_PS", "Panel_kW", "Edit_kW", "Panel_PS", "50", "50", "36,76", "68,00", {"0,74", "7,35", "73,53"},
     "1,679E5"},
    {"kmhmph", [](Fenster& f) -> Umrechner* { return f.Form4.get(); }, "km/h - mph Rechner", {215, 208},
     "Edit_kmh", "Panel_mph", "Edit_mph", "Panel_kmh", "50", "50", "31,08", "80,45", {"0,62", "6,22", "62,15"},
     "1,9864E5"},
    {"cmZoll", [](Fenster& f) -> Umrechner* { return f.Form10.get(); }, "Metrisch-Zoll Rechner", {215, 208},
     "Edit_cm", "Panel_zoll", "Edit_zoll", "Panel_cm", "10", "17", "3,94", "43,18", {"0,39", "3,94", "39,37"},
     "3,1358E5"},
};

class UmrechnerFenster : public FensterTest, public testing::WithParamInterface<Rechner> {
protected:
    // The three windows have different generated Ui classes, so the controls are looked up by
    // object name. This lets one fixture serve them all.
    void SetUp() override {
        FensterTest::SetUp();
        starten();
        const Rechner& r = GetParam();
        w = r.fenster(*fenster);
        feld1 = w->findChild<QLineEdit*>(r.feld1);
        feld2 = w->findChild<QLineEdit*>(r.feld2);
        panel1 = w->findChild<QLabel*>(r.panel1);
        panel2 = w->findChild<QLabel*>(r.panel2);
        schliessen = w->findChild<QPushButton*>("Button_Schliessen");
        // A misspelt name in the table ends up as a null pointer here. The fatal failure in SetUp
        // keeps the test body from running with it.
        ASSERT_TRUE(feld1 && feld2 && panel1 && panel2 && schliessen);
    }
    void TearDown() override {
        if (w) w->hide();
        FensterTest::TearDown();
    }
    // Row 1 first, then row 2; the expected lists follow this order.
    QStringList panels() const { return {panel1->text(), panel2->text()}; }

    Umrechner* w = nullptr;
    QLineEdit *feld1 = nullptr, *feld2 = nullptr;
    QLabel *panel1 = nullptr, *panel2 = nullptr;
    QPushButton* schliessen = nullptr;
};

TEST_P(UmrechnerFenster, ShowingWorksOutBothRowsFromTheDefaults) {
    const Rechner& r = GetParam();
    EXPECT_EQ(w->windowTitle(), r.titel);
    EXPECT_EQ(w->size(), r.groesse);
    EXPECT_EQ(feld1->text(), r.vorgabe1);
    EXPECT_EQ(feld2->text(), r.vorgabe2);
    EXPECT_EQ(panels(), (QStringList{"", ""})) << "nothing is worked out before the first showing";
    w->show();
    EXPECT_EQ(panels(), (QStringList{r.ergebnis1, r.ergebnis2}));
}

TEST_P(UmrechnerFenster, TypingIntoTheEmptiedFirstFieldShowsEachStep) {
    const Rechner& r = GetParam();
    w->show();
    feld1->setFocus();
    feld1->selectAll();
    QTest::keyClick(feld1, Qt::Key_Backspace);
    ASSERT_EQ(feld1->text(), "");
    // Clearing the field is no error and no zero: the old result stays until a digit arrives.
    EXPECT_EQ(panels(), (QStringList{r.ergebnis1, r.ergebnis2})) << "an empty field leaves both panels";
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(feld1, i == 0 ? '1' : '0');
        EXPECT_EQ(panels(), (QStringList{r.getippt[static_cast<std::size_t>(i)], r.ergebnis2}))
            << "after typing " << feld1->text().toStdString();
    }
}

TEST_P(UmrechnerFenster, EmptySecondFieldLeavesBothPanelsWhateverTheFirstHolds) {
    const Rechner& r = GetParam();
    w->show();
    feld2->clear();
    feld1->setText("7");
    EXPECT_EQ(panels(), (QStringList{r.ergebnis1, r.ergebnis2}));
    // Refilling the second field makes both rows count again, so the next change of the first one
    // reaches its panel.
    feld2->setText(r.vorgabe2);
    feld1->setText("100");
    EXPECT_EQ(panels(), (QStringList{r.getippt[2], r.ergebnis2}));
}

TEST_P(UmrechnerFenster, BadTextReportsAtEveryChangeAndKeepsWhatRow1AlreadyShowed) {
    const Rechner& r = GetParam();
    w->show();
    feld2->setText("12.5");
    // nimmFehler empties the record as it returns it, so every comparison sees just the messages
    // since the previous one. The point is rejected because the decimal separator is a comma here.
    EXPECT_EQ(desktop.nimmFehler(), QStringList{"'12.5' ist kein gültiger Gleitkommawert"});
    EXPECT_EQ(panels(), (QStringList{r.ergebnis1, r.ergebnis2}));

    feld1->setText("100");  // row 1 is shown before row 2 fails again
    EXPECT_EQ(desktop.nimmFehler(), QStringList{"'12.5' ist kein gültiger Gleitkommawert"});
    EXPECT_EQ(panels(), (QStringList{r.getippt[2], r.ergebnis2}));

    feld1->setText("-");  // a bad first row stops before anything is shown
    // A single message although the second field still holds "12.5": work ends at the first row
    // that fails.
    EXPECT_EQ(desktop.nimmFehler(), QStringList{"'-' ist kein gültiger Gleitkommawert"});
    EXPECT_EQ(panels(), (QStringList{r.getippt[2], r.ergebnis2}));
}

TEST_P(UmrechnerFenster, SixDigitResultIsShownInExponentForm) {
    const Rechner& r = GetParam();
    w->show();
    feld2->setText("123456");
    EXPECT_EQ(panel2->text(), r.exponent);
}

TEST_P(UmrechnerFenster, ShowingWithABadTextReportsItAndShowsTheOldPanels) {
    const Rechner& r = GetParam();
    w->show();
    w->hide();
    feld1->setText("x");
    // The change is reported even while the window is hidden. Taking that message here leaves the
    // next check with the one from the showing alone.
    ASSERT_EQ(desktop.nimmFehler(), QStringList{"'x' ist kein gültiger Gleitkommawert"});
    w->show();
    EXPECT_EQ(desktop.nimmFehler(), QStringList{"'x' ist kein gültiger Gleitkommawert"});
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(panels(), (QStringList{r.ergebnis1, r.ergebnis2}));
}

TEST_P(UmrechnerFenster, SchliessenHidesAndClearsTheChartTheCloseBoxOnlyHides) {
    // Draws a chart first, so that leaving it and clearing it can be told apart below.
    QTest::mouseClick(ui().B_Berechnen, Qt::LeftButton);
    ASSERT_FALSE(DiagrammLeer(ui()));
    w->show();
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(DiagrammLeer(ui())) << "the close box leaves the chart";

    w->show();
    QTest::mouseClick(schliessen, Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(DiagrammLeer(ui()));
}

TEST_P(UmrechnerFenster, EnterInAFieldDoesNotCloseTheWindow) {
    w->show();
    feld1->setFocus();
    // Qt dialogs can pass Return from a line edit on to a default button; in these windows that
    // must not trigger closing.
    QTest::keyClick(feld1, Qt::Key_Return);
    EXPECT_TRUE(w->isVisible());
}

// The table's name becomes the suffix of the test name, so names must be unique and hold only
// characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Alle, UmrechnerFenster, testing::ValuesIn(Rechnerliste),
                         [](const testing::TestParamInfo<Rechner>& info) { return std::string(info.param.name); });

using KmhMph = FensterTest;

// Switches the separator while the window stays open, so the setting must be picked up at each
// calculation and not once at the start.
TEST_F(KmhMph, ReadsNumbersWithTheSystemsDecimalSeparator) {
    starten();
    TForm4& w = *fenster->Form4;
    w.show();
    w.ui->Edit_kmh->setText("12,5");
    EXPECT_EQ(w.ui->Panel_mph->text(), "7,77");
    w.ui->Edit_kmh->setText("12.5");
    EXPECT_EQ(desktop.nimmFehler(), QStringList{"'12.5' ist kein gültiger Gleitkommawert"});
    regional('.');
    // The text has to differ from the "12.5" already in the field, because QLineEdit reports no
    // change for equal text and nothing would be worked out.
    w.ui->Edit_kmh->setText("12.50");
    EXPECT_EQ(w.ui->Panel_mph->text(), "7.77");
    // The second field was not touched, yet its panel changes from "80,45" to "80.45": a change in
    // one field refreshes both rows.
    EXPECT_EQ(w.ui->Panel_kmh->text(), "80.45");
    w.hide();
}

}  // namespace
}  // namespace tarvolin::test
