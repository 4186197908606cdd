// The main window: start, events that recompute, spinners, the error box, the clock, the menu.
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "support/fenster_test.h"

namespace tarvolin::test {
namespace {

using Hauptfenster = FensterTest;

// The values are read before show(), so starten() alone must have computed the circumference.
// E_Umfang starts disabled because its text is a result until CB_Umfangedit is ticked.
TEST_F(Hauptfenster, StartsWithCaptionComputedCircumferenceAndEmptyChart) {
    starten();
    EXPECT_EQ(form1().windowTitle(), "Tarvolin 2.2");
    EXPECT_EQ(ui().E_Umfang->text(), "1953");
    EXPECT_FALSE(ui().E_Umfang->isEnabled());
    EXPECT_EQ(form1().size(), QSize(795, 600));
    form1().show();
    // Qt reports a focus widget only while one of the program's windows is active, so the focus
    // check has to wait for activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form1()));
    EXPECT_EQ(QApplication::focusWidget(), ui().B_Berechnen);
    // 795 x 600 is the outer size: the frame the platform reports comes off the client area.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form1().frameGeometry().size() == QSize(795, 600); }))
        << form1().frameGeometry().width() << " x " << form1().frameGeometry().height();
    const QImage& bild = ui().PaintBox1->Bild();
    EXPECT_EQ(bild.size(), QSize(571, 351));
    // The corner pixel serves as the background colour, so the probes inside the chart hold
    // whatever colour is drawn.
    const QRgb grund = bild.pixel(0, 0);
    for (QPoint p : {QPoint(161, 249), QPoint(570, 180), QPoint(300, 100)})
        EXPECT_EQ(bild.pixel(p), grund) << "chart must be empty when the window opens";
}

// Worked through for first gear: 38/17 = 2,235 in Panel2, times primary 1,84 and gear 2,67 gives
// 10,982. The unrounded quotient goes into the product, as 2,235 itself would give 10,980. At
// 11000 rpm and 1,953 m the speed is 11000 / 10,982 × 1,953 × 0,06 = 117 km/h. Gears four to six
// come out three percent below that plain product: sixth would be 313 and is 304.
TEST_F(Hauptfenster, BerechnenShowsTheWorkedExampleInThePanels) {
    starten();
    ui().EditRotBereich->setText("11000");
    QTest::mouseClick(ui().B_Berechnen, Qt::LeftButton);
    EXPECT_EQ(ui().Panel2->text(), "2,235");
    const QStringList gesamt{"10,982", "7,938", "6,169", "5,059", "4,483", "4,113"};
    const QStringList vmax{"117", "162", "209", "247", "279", "304"};
    QLabel* g[] = {ui().Panel3, ui().Panel4, ui().Panel5, ui().Panel6, ui().Panel7, ui().Panel8};
    QLabel* v[] = {ui().P_Vmax1, ui().P_Vmax2, ui().P_Vmax3, ui().P_Vmax4, ui().P_Vmax5, ui().P_Vmax6};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(g[i]->text(), gesamt[i]) << "gear " << i + 1;
        EXPECT_EQ(v[i]->text(), vmax[i]) << "gear " << i + 1;
    }
    // Speed at the engine speed of 4500 in fourth gear: 4500 / 5,059 × 1,953 × 0,06 = 104, less
    // the same three percent = 101.
    EXPECT_EQ(ui().Panel9->text(), "101");
    EXPECT_EQ(ui().E_Umfang->text(), "1953");
}

TEST_F(Hauptfenster, EveryTypedCharacterInAListedFieldRecomputes) {
    starten();
    // The spy starts after starten(), so drawings made during the start are not counted.
    QSignalSpy zeichnungen(ui().PaintBox1, &plattform::TPaintBox::gezeichnet);
    ui().Edit14->setFocus();
    // With the old text selected, the first key replaces it. The field passes through "1" and
    // "12", which makes the two drawings expected below.
    ui().Edit14->selectAll();
    QTest::keyClicks(ui().Edit14, "12");
    EXPECT_EQ(ui().Edit14->text(), "12");
    EXPECT_EQ(zeichnungen.count(), 2);
    EXPECT_EQ(ui().Panel9->text(), "0");  // 12 rpm in fourth gear
}

// setText() emits textChanged whenever the text differs, so a connected recomputation would show
// up here as a drawing. Typing in Edit4 still reports a changed set-up; what must not happen is
// the computation.
TEST_F(Hauptfenster, FieldsWithoutChangeEventComputeNothing) {
    starten();
    QSignalSpy zeichnungen(ui().PaintBox1, &plattform::TPaintBox::gezeichnet);
    for (QLineEdit* feld : {ui().Edit1, ui().Edit4, ui().Edit6, ui().Edit7, ui().Edit15}) feld->setText("9");
    ui().Edit14->setText(ui().Edit14->text());  // the same text: no event
    EXPECT_EQ(zeichnungen.count(), 0);
}

TEST_F(Hauptfenster, SpinnersStepTheirFieldWithinBounds) {
    starten();
    struct Fall {
        plattform::TUpDown* spinner;
        QLineEdit* feld;
        QString start;
        bool hoch;
        QString erwartet;
    } faelle[] = {
        {ui().UpDown2, ui().Edit14, "4500", true, "5000"},
        {ui().UpDown2, ui().Edit14, "16000", true, "16000"},   // no wrap at the top
        {ui().UpDown1, ui().Edit13, "4", true, "5"},
        {ui().UpDown1, ui().Edit13, "1", false, "1"},          // nor at the bottom
        {ui().UpDown3, ui().EditMarke, "6000", false, "5500"},
        {ui().UpDown4, ui().EditRotBereich, "11000", true, "11500"},
        {ui().UpDown5, ui().E_Schlupf, "10", true, "10"},
    };
    // The rows share one window and several share a spinner, so each writes its own start text
    // first. The step has to begin at that text and not at where the last click left the spinner:
    // row two starts at 16000 although row one ended at 5000.
    for (const Fall& f : faelle) {
        f.feld->setText(f.start);
        QTest::mouseClick(f.hoch ? f.spinner->knopfHoch() : f.spinner->knopfRunter(), Qt::LeftButton);
        EXPECT_EQ(f.feld->text(), f.erwartet) << f.feld->objectName().toStdString() << " from " << f.start.toStdString();
    }
}

// A first valid run fills the panels. The second run then shows how far it gets: the circumference
// is written, the sprocket text fails to convert, and nothing after that is touched. That is why
// the new 1922 stands beside the old 2,235.
TEST_F(Hauptfenster, BadTextShowsTheConversionErrorAndStopsThere) {
    starten();
    ui().EditRotBereich->setText("11000");
    QTest::mouseClick(ui().B_Berechnen, Qt::LeftButton);
    ui().Edit4->setText("abc");
    ui().Edit2->setText("180");
    QTest::mouseClick(ui().B_Berechnen, Qt::LeftButton);
    EXPECT_EQ(desktop.nimmFehler(), QStringList{"'abc' ist kein gültiger Integerwert"});
    EXPECT_EQ(ui().E_Umfang->text(), "1922");  // updated before the sprockets were parsed
    EXPECT_EQ(ui().Panel2->text(), "2,235");    // later panels keep their texts
}

TEST_F(Hauptfenster, PointSeparatorRejectsACommaRatioAfterTheCircumference) {
    // The separator is set before the start because the built-in values are turned into text
    // there.
    regional('.');
    starten();
    EXPECT_EQ(ui().Edit6->text(), "1.84") << "built-in reals follow the system";
    ui().Edit6->setText("1,84");
    // Emptied so that a panel the failed run never reached can be told from one it filled again.
    // Panel2 stays empty although both sprockets are valid, so the ratios are parsed before it is
    // written.
    ui().Panel2->clear();
    ui().Edit2->setText("180");
    QTest::mouseClick(ui().B_Berechnen, Qt::LeftButton);
    EXPECT_EQ(desktop.nimmFehler(), QStringList{"'1,84' ist kein gültiger Gleitkommawert"});
    EXPECT_EQ(ui().E_Umfang->text(), "1922");
    EXPECT_EQ(ui().Panel2->text(), "");
}

// 1E308 still fits a double, but 1E308 × 1,84 × 2,235 = 4,1129E308 lies beyond its limit of about
// 1,8E308. The panel must show that product all the same, and the overflow is reported once.
TEST_F(Hauptfenster, RatioWhoseOverallRatioOverflowsReportsTheOverflowNotItsOwnPanel) {
    starten();
    ui().Edit7->setText("1E308");
    QTest::mouseClick(ui().B_Berechnen, Qt::LeftButton);
    EXPECT_EQ(desktop.nimmFehler(), QStringList{QStringLiteral("Gleitkommaüberlauf")});
    EXPECT_EQ(ui().Panel3->text(), "4,1129E308");
}

TEST_F(Hauptfenster, TypedCircumferenceIsUsedAndUntickingRestoresTheComputedOne) {
    starten();
    QTest::mouseClick(ui().CB_Umfangedit, Qt::LeftButton);
    EXPECT_TRUE(ui().E_Umfang->isEnabled());
    ui().E_Umfang->setText("2000");
    ui().Edit2->setText("180");  // not computed yet: unticking uses the stored tyre values
    QTest::mouseClick(ui().B_Berechnen, Qt::LeftButton);
    EXPECT_EQ(ui().E_Umfang->text(), "2000");
    // 4500 / 5,059 × 2,000 × 0,06 = 106,7, less three percent = 103,5, shown as 104.
    EXPECT_EQ(ui().Panel9->text(), "104");
    QTest::mouseClick(ui().CB_Umfangedit, Qt::LeftButton);
    EXPECT_FALSE(ui().E_Umfang->isEnabled());
    // The run with the box ticked kept the typed 2000 but still took in the new tyre width;
    // unticking therefore gives 1922 and not the 1953 from the start, without another click on the
    // button.
    EXPECT_EQ(ui().E_Umfang->text(), "1922");
}

TEST_F(Hauptfenster, TitleTakesSeventyTypedCharactersButKeepsALongerTextSetByTheProgram) {
    starten();
    ui().Edit15->clear();
    QTest::keyClicks(ui().Edit15, QString(75, 'x'));
    EXPECT_EQ(ui().Edit15->text().size(), 70);
    const QString lang(100, 'y');
    // QLineEdit's own maxLength would cut this text to 70 as well, so the limit has to act on
    // typed input alone.
    ui().Edit15->setText(lang);
    EXPECT_EQ(ui().Edit15->text(), lang);
    // The cursor goes to the end with nothing selected, so Backspace removes one character. 99
    // shows that editing a longer text does not trim it to 70.
    ui().Edit15->end(false);
    QTest::keyClick(ui().Edit15, Qt::Key_Backspace);
    EXPECT_EQ(ui().Edit15->text().size(), 99);
}

TEST_F(Hauptfenster, ClockShowsLongTimeAndShortDate) {
    starten();
    EXPECT_EQ(ui().Panel11->text(), "");
    // The tick is called directly instead of waiting for the timer; the panel is empty until the
    // first one.
    form1().Timer1Timer();
    EXPECT_EQ(ui().Panel11->text(), "14:07:09");
    EXPECT_EQ(ui().Panel12->text(), "15.12.2026");
}

TEST_F(Hauptfenster, ToolMenuShowsTheWindowsModally) {
    starten();
    ui().PSkWRechner1->trigger();
    ui().kmhmphRechner1->trigger();
    ui().metrischZollRechner1->trigger();
    ui().KettenlaengeRechner->trigger();
    ui().Pistora1->trigger();
    ui().HilfeHinweise1->trigger();
    ui().Info1->trigger();
    // The titles are compared in the order of the triggers, so a window that is left out, shown
    // twice or swapped fails.
    EXPECT_EQ(desktop.modalGezeigt,
              (QStringList{"PS - kW Rechner", "km/h - mph Rechner", "Metrisch-Zoll Rechner", "Zirkola",
                           "Pistora", "Hilfe und Hinweise", "TARVOLIN  Info"}));
}

}  // namespace
}  // namespace tarvolin::test
