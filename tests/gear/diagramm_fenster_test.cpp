// The gear chart in the main window: when it is cleared and drawn, what the check boxes switch,
// and the pixels that show the drawing reached the window's picture.
#include <QSignalSpy>
#include <QTest>

#include <QPainter>

#include "core/gear/diagramm.h"
#include "platform/qpainter_canvas.h"
#include "support/fenster_test.h"
#include "support/pixel.h"

namespace tarvolin::test {
namespace {

const QRgb Aqua = qRgb(0, 255, 255), Maroon = qRgb(128, 0, 0), Gelb = qRgb(255, 255, 0),
           Lime = qRgb(0, 255, 0), Rot = qRgb(255, 0, 0), Weiss = qRgb(255, 255, 255);

// Inside the red zone below every gear line (gear 6 is red too).
const QRect Unterhalb(400, 240, 171, 100);


class DiagrammFenster : public FensterTest {
protected:
    const QImage& bild() { return ui().PaintBox1->Bild(); }
    QRgb grund() { return ui().PaintBox1->palette().color(QPalette::Button).rgb(); }
    bool leer() { return Anzahl(bild(), bild().rect(), grund()) == bild().width() * bild().height(); }
    void berechnen() { QTest::mouseClick(ui().B_Berechnen, Qt::LeftButton); }

    // The chart of the window's present state drawn whole onto an empty picture with the
    // toolkit's pattern brush: what the area must show pixel for pixel.
    QImage frisch() {
        struct : DiagrammSteuerung {
            void MarkeAktiv(bool) override {}
            void RotBereichAktiv(bool) override {}
        } steuerung;
        DiagrammEingabe e;
        e.VDiagramm = form1().Zustand().VDiagramm;
        e.Geschwindigkeit = form1().Zustand().Geschwindigkeit;
        e.Drehzahl = ui().Edit14->text().toStdString();
        e.Schaltpunkt = ui().EditMarke->text().toStdString();
        e.RoterBereich = ui().EditRotBereich->text().toStdString();
        const QCheckBox* boxen[] = {ui().CheckBox1, ui().CheckBox2, ui().CheckBox3,
                                    ui().CheckBox4, ui().CheckBox5, ui().CheckBox6};
        for (int i = 0; i < 6; ++i) e.GangSichtbar[i] = boxen[i]->isChecked();
        e.Marke = ui().CBMarke->isChecked();
        e.RotBereich = ui().CBRotBereich->isChecked();
        QImage b(571, 351, QImage::Format_RGB32);
        b.fill(grund());
        QPainter painter(&b);
        plattform::QPainterCanvas canvas(&painter);
        DiagrammZeichnen(canvas, e, steuerung);
        return b;
    }
};

// The picture is brought up to date only where the drawing changed: after any sequence of
// recomputations it is the chart drawn afresh, pixel for pixel.
TEST_F(DiagrammFenster, PictureAfterEveryChangeIsTheChartDrawnAfresh) {
    starten();
    form1().show();
    berechnen();
    ASSERT_EQ(bild(), frisch());
    const std::pair<QLineEdit*, const char*> eingaben[] = {
        {ui().Edit14, "450"},        {ui().Edit14, "4500"},  {ui().Edit14, "16000"},
        {ui().Edit14, "0"},          {ui().Edit13, "1"},     {ui().EditMarke, "7500"},
        {ui().EditMarke, "15900"},   {ui().EditRotBereich, "9000"}, {ui().EditRotBereich, "16000"},
        {ui().E_Schlupf, "9"},       {ui().Edit14, "12500"}, {ui().EditRotBereich, "500"}};
    for (const auto& [feld, text] : eingaben) {
        feld->setText(text);
        EXPECT_EQ(bild(), frisch()) << feld->objectName().toStdString() << " " << text;
    }
    for (QCheckBox* box : {ui().CheckBox3, ui().CBRotBereich, ui().CBMarke, ui().CheckBox6, ui().CBRotBereich}) {
        box->toggle();
        EXPECT_EQ(bild(), frisch()) << box->objectName().toStdString();
    }
}

// Built-in inputs after a start without settings file: 4500 rpm in fourth gear (101 km/h), shift
// mark at 7000 rpm (x 250), red zone from 11000 rpm (x 393).
TEST_F(DiagrammFenster, CompleteComputationDrawsLinesPointMarkAndSeeThroughRedZone) {
    starten();
    berechnen();
    const QImage& b = bild();
    ASSERT_EQ(b.size(), QSize(571, 351));
    // Gear 1 ends at (570, 180), gear 2 at (570, 114): their colours lie on those lines.
    EXPECT_GT(Anzahl(b, QRect(284, 264, 3, 4), Aqua), 0) << "gear 1 near (285, 265.5)";
    EXPECT_GT(Anzahl(b, QRect(99, 307, 3, 5), Maroon), 0) << "gear 2 near (100, 309.4)";
    EXPECT_EQ(b.pixel(161, 249), Gelb) << "operating point";
    EXPECT_EQ(b.pixel(160, 248), Gelb);
    EXPECT_GT(Anzahl(b, QRect(248, 0, 4, 351), Lime), 0) << "shift mark band x 248..251";
    EXPECT_EQ(Anzahl(b, QRect(240, 0, 8, 351), Lime) + Anzahl(b, QRect(252, 0, 8, 351), Lime), 0);
    // Below every gear line inside the red zone: the grid column x 409 stays white between the
    // hatch lines, and a column without grid line shows the empty area between them.
    const QRect gitterspalte(409, 240, 1, 100), freieSpalte(400, 240, 1, 100);
    EXPECT_GT(Anzahl(b, gitterspalte, Weiss), 50);
    EXPECT_GT(Anzahl(b, gitterspalte, Rot), 0);
    EXPECT_GT(Anzahl(b, freieSpalte, grund()), 50);
    EXPECT_GT(Anzahl(b, freieSpalte, Rot), 0);
    EXPECT_EQ(Anzahl(b, QRect(300, 240, 93, 100), Rot), 0) << "the zone starts at x 393";
}

TEST_F(DiagrammFenster, EveryComputationStartsFromAnEmptyArea) {
    starten();
    berechnen();
    const QRect alterPunkt(156, 244, 11, 11);
    ASSERT_GT(Anzahl(bild(), alterPunkt, Gelb), 0);
    ui().Edit14->setText("9000");  // recomputes: the point moves to x 321
    EXPECT_EQ(Anzahl(bild(), alterPunkt, Gelb), 0) << "the old operating point must be gone";
    EXPECT_GT(Anzahl(bild(), QRect(318, 0, 7, 351), Gelb), 0);
}

TEST_F(DiagrammFenster, FailedComputationAndOtherWindowsLeaveTheAreaEmpty) {
    starten();
    berechnen();
    ASSERT_FALSE(leer());
    ui().Edit4->setText("abc");
    berechnen();
    EXPECT_EQ(desktop.nimmFehler(), QStringList{"'abc' ist kein gültiger Integerwert"});
    EXPECT_TRUE(leer()) << "cleared before the sprockets were parsed, never drawn";

    ui().Edit4->setText("17");
    berechnen();
    ASSERT_FALSE(leer());
    form1().DiagrammLoeschen();
    EXPECT_TRUE(leer());
}

TEST_F(DiagrammFenster, UntickingTheShiftMarkRecomputesWithoutBandAndDisablesItsField) {
    starten();
    berechnen();
    QSignalSpy zeichnungen(ui().PaintBox1, &plattform::TPaintBox::gezeichnet);
    ui().CBMarke->setChecked(false);
    EXPECT_EQ(zeichnungen.count(), 1);
    EXPECT_EQ(Anzahl(bild(), bild().rect(), Lime), 0);
    EXPECT_GT(Anzahl(bild(), Unterhalb, Rot), 0) << "the red zone is still drawn";
    EXPECT_FALSE(ui().EditMarke->isEnabled());
    EXPECT_FALSE(ui().LabelBei->isEnabled());
    EXPECT_TRUE(ui().UpDown3->isEnabled()) << "the spinner stays usable";
    EXPECT_TRUE(ui().EditRotBereich->isEnabled());
    EXPECT_TRUE(ui().LabelAb->isEnabled());

    ui().CBMarke->setChecked(true);
    EXPECT_TRUE(ui().EditMarke->isEnabled());
    EXPECT_TRUE(ui().LabelBei->isEnabled());
    EXPECT_GT(Anzahl(bild(), QRect(248, 0, 4, 351), Lime), 0);
}

TEST_F(DiagrammFenster, UnparsableShiftMarkKeepsWhatWasDrawnBeforeIt) {
    starten();
    berechnen();
    ui().CBMarke->setChecked(false);
    ui().EditMarke->setText("7x");  // the field is parsed even while the mark is hidden
    EXPECT_EQ(desktop.nimmFehler(), QStringList{"'7x' ist kein gültiger Integerwert"});
    EXPECT_EQ(bild().pixel(161, 249), Gelb) << "operating point drawn before the mark";
    EXPECT_GT(Anzahl(bild(), bild().rect(), Aqua), 0);
    EXPECT_EQ(Anzahl(bild(), Unterhalb, Rot), 0) << "red zone comes after the mark";
    EXPECT_FALSE(ui().EditMarke->isEnabled()) << "switches are left as they were";
}

}  // namespace
}  // namespace tarvolin::test
