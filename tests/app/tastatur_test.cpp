// The main window by keyboard: the arrow keys step the spinners' fields as their buttons do,
// the focus starts on "&Berechnen" and Tab walks the controls in the order of the layout.
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "support/fenster_test.h"

namespace tarvolin::test {
namespace {

using Tastatur = FensterTest;

// A step starts from the number in the field and ends at the bound: 15800 + 500 would be 16300 and
// becomes 16000, while 4321 goes to 4821 without snapping to a multiple of 500. A number beyond
// the bounds is first brought to its bound, so 17000 counts as 16000 and Down gives 15500, in one
// change of text and thus one recomputation.
TEST_F(Tastatur, ArrowKeysStepTheFieldLikeItsSpinnerButtonsWithinBounds) {
    struct Fall {
        QLineEdit* feld;
        QString start;
        Qt::Key taste;
        QString erwartet;
        int rechnungen;  // each change of the field's text recomputes once
    };
    // The case table below takes its field pointers from ui(), so the start comes first.
    starten();
    const Fall faelle[] = {
        {ui().Edit14, "15800", Qt::Key_Up, "16000", 1},
        {ui().Edit14, "16000", Qt::Key_Up, "16000", 0},
        {ui().Edit14, "4500", Qt::Key_Down, "4000", 1},
        {ui().Edit13, "1", Qt::Key_Down, "1", 0},
        {ui().Edit13, "4", Qt::Key_Up, "5", 1},
        {ui().E_Schlupf, "10", Qt::Key_Up, "10", 0},
        {ui().E_Schlupf, "0", Qt::Key_Up, "1", 1},
        {ui().EditMarke, "0", Qt::Key_Down, "0", 0},
        {ui().EditMarke, "7000", Qt::Key_Up, "7500", 1},
        {ui().EditRotBereich, "11000", Qt::Key_Down, "10500", 1},
        {ui().Edit14, "4321", Qt::Key_Up, "4821", 1},      // from the number in the field
        {ui().Edit14, "17000", Qt::Key_Down, "15500", 1},  // a number beyond the bounds is taken at its bound
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.feld->objectName().toStdString() + " from " + f.start.toStdString());
        f.feld->setText(f.start);
        // Created after setText(), which recomputes by itself in these fields; a spy set up
        // earlier would count that drawing too. A new spy for each row starts again at zero.
        QSignalSpy zeichnungen(ui().PaintBox1, &plattform::TPaintBox::gezeichnet);
        QTest::keyClick(f.feld, f.taste);
        EXPECT_EQ(f.feld->text(), f.erwartet);
        EXPECT_EQ(zeichnungen.count(), f.rechnungen);
    }
}

TEST_F(Tastatur, ArrowKeysGiveTheSameTextsAsTheButtons) {
    starten();
    const std::pair<QLineEdit*, plattform::TUpDown*> paare[] = {
        {ui().Edit13, ui().UpDown1}, {ui().Edit14, ui().UpDown2}, {ui().EditMarke, ui().UpDown3},
        {ui().EditRotBereich, ui().UpDown4}, {ui().E_Schlupf, ui().UpDown5}};
    for (const auto& [feld, spinner] : paare) {
        for (const bool hoch : {true, false}) {
            // From 4500 to 16000 takes 23 steps of 500, so 40 steps also cover repeated presses at
            // the upper bound before the way down begins.
            for (int schritte = 0; schritte < 40; ++schritte) {
                const QString vorher = feld->text();
                QTest::mouseClick(hoch ? spinner->knopfHoch() : spinner->knopfRunter(), Qt::LeftButton);
                const QString perKnopf = feld->text();
                // The key must start from the same text as the button did, so the button's step is
                // undone first. The key's result then stays in the field and is the start of the
                // next round.
                feld->setText(vorher);
                QTest::keyClick(feld, hoch ? Qt::Key_Up : Qt::Key_Down);
                ASSERT_EQ(feld->text(), perKnopf) << feld->objectName().toStdString() << " from " << vorher.toStdString();
            }
        }
    }
}

TEST_F(Tastatur, OtherKeysAndModifiedArrowsLeaveTheFieldToItself) {
    starten();
    ui().Edit14->setText("4500");
    ui().Edit14->setCursorPosition(2);
    QTest::keyClick(ui().Edit14, Qt::Key_PageUp);
    QTest::keyClick(ui().Edit14, Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(ui().Edit14, Qt::Key_Left);
    EXPECT_EQ(ui().Edit14->text(), "4500");
    // The cursor was set to 2 and Left moved it to 1, so neither Page Up nor Shift+Up shifted it
    // on the way.
    EXPECT_EQ(ui().Edit14->cursorPosition(), 1);
    QTest::keyClick(ui().Edit1, Qt::Key_Up);  // a field without spinner
    EXPECT_EQ(ui().Edit1->text(), "17");
}

// The list is treated as a ring of 29 stops. E_Umfang is not in it because it is disabled while
// CB_Umfangedit is unticked, and Tab passes over disabled widgets.
TEST_F(Tastatur, FocusStartsOnBerechnenAndTabFollowsTheLayout) {
    starten();
    form1().show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form1()));
    EXPECT_EQ(QApplication::focusWidget(), ui().B_Berechnen);
    // Left column from top to bottom, then the button, the chart's marks, the title and the chart.
    const QWidget* reihenfolge[] = {
        ui().Edit1,     ui().Edit2,         ui().Edit3,     ui().E_Schlupf, ui().CB_Umfangedit, ui().Edit4,
        ui().Edit5,     ui().Edit6,         ui().Edit7,     ui().CheckBox1, ui().Edit8,         ui().CheckBox2,
        ui().Edit9,     ui().CheckBox3,     ui().Edit10,    ui().CheckBox4, ui().Edit11,        ui().CheckBox5,
        ui().Edit12,    ui().CheckBox6,     ui().Edit13,    ui().Edit14,    ui().B_Berechnen,   ui().CBMarke,
        ui().EditMarke, ui().CBRotBereich,  ui().EditRotBereich, ui().Edit15, ui().PaintBox1};
    const int anzahl = static_cast<int>(std::size(reihenfolge));
    // The walk begins where the focus is, at index 22. The search has no end check and relies on
    // B_Berechnen being in the list.
    int start = 0;
    while (reihenfolge[start] != ui().B_Berechnen) ++start;
    for (int i = 1; i <= anzahl; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The index wraps at the end: tab 6 reaches PaintBox1 at 28, tab 7 gives (22 + 7) % 29 =
        // 0, which is Edit1, and tab 29 is back on the button.
        const QWidget* erwartet = reihenfolge[(start + i) % anzahl];
        // Stopping at the first mismatch also guarantees that the next key has a focused widget to
        // go to.
        ASSERT_EQ(QApplication::focusWidget(), erwartet)
            << "tab " << i << ": " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none")
            << " instead of " << erwartet->objectName().toStdString();
    }
}

}  // namespace
}  // namespace tarvolin::test
