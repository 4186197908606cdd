/*
 * Checks pixel by pixel what the canvas puts on a raster image: lines, rectangles, ellipses,
 * hatching and text, then a whole gear chart. Most tests hand a drawing function to one helper,
 * which runs it on a fresh image of a known ground colour, and then count exact colours in chosen
 * areas of the result. Shapes are half-open, so start pixels are drawn and end pixels, right edges
 * and bottom edges are not; nearly every expected count follows from that. Hatching exists in two
 * variants that must agree, and device pixel ratios above 1 are covered as well.
 */
#include "platform/qpainter_canvas.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QtMath>
#include <array>
#include <cstdlib>
#include <functional>
#include <ostream>

#include "core/gear/diagramm.h"
#include "support/pixel.h"

namespace tarvolin::plattform {
namespace {

using test::Anzahl;

// Differs from every colour the tests draw with, so a pixel that still has this value counts as
// untouched.
const QRgb Grund = qRgb(240, 240, 240);  // button face beneath the chart
const QRgb SchwarzPx = qRgb(0, 0, 0);

QRgb Px(Farbe f) { return qRgb(f.r, f.g, f.b); }

// The size is given in logical pixels; the image gets that size times the ratio, rounded up, so
// 100 x 60 at 1.25 becomes 125 x 75. The ratio is set before the painter is opened, which lets the
// drawing function keep using logical coordinates at any ratio. Unless the function changes them,
// the pen is black and the brush solid white.
QImage Malen(int w, int h, const std::function<void(Canvas&)>& malen, Schraffur schraffur = Schraffur::Muster,
             qreal verhaeltnis = 1.0) {
    QImage bild(qCeil(w * verhaeltnis), qCeil(h * verhaeltnis), QImage::Format_RGB32);
    bild.setDevicePixelRatio(verhaeltnis);
    bild.fill(Grund);
    QPainter painter(&bild);
    QPainterCanvas canvas(&painter, farben::Schwarz, farben::Weiss, Pinselstil::Voll, schraffur);
    malen(canvas);
    return bild;
}

struct LinienFall {
    const char* name;
    int x1, y1, x2, y2;
};

// GoogleTest finds this overload by the argument's type and prints the end points in failure
// messages instead of raw bytes.
void PrintTo(const LinienFall& f, std::ostream* os) {
    *os << f.name << " (" << f.x1 << "," << f.y1 << ")-(" << f.x2 << "," << f.y2 << ")";
}

class QPainterCanvasLinie : public testing::TestWithParam<LinienFall> {};

// The omitted pixel must be the one the line runs to, not the one on a fixed side. The count is
// therefore the longer of the two distances: (0,35) to (35,20) gives 35 pixels, and (8,8) to (7,8)
// gives just the start pixel.
TEST_P(QPainterCanvasLinie, DrawsTheStartPixelLeavesOutTheEndPixelInEveryDirection) {
    const LinienFall& f = GetParam();
    const QImage bild = Malen(40, 40, [&](Canvas& c) {
        c.StiftFarbe(farben::Rot);
        c.MoveTo(f.x1, f.y1);
        c.LineTo(f.x2, f.y2);
    });
    EXPECT_EQ(bild.pixel(f.x1, f.y1), Px(farben::Rot));
    EXPECT_EQ(bild.pixel(f.x2, f.y2), Grund);
    // One pixel per step along the longer axis, none more.
    EXPECT_EQ(Anzahl(bild, bild.rect(), Px(farben::Rot)), std::max(std::abs(f.x2 - f.x1), std::abs(f.y2 - f.y1)));
}

// Flat, steep and diagonal lines appear in opposite directions too, because a rasteriser that
// drops a fixed end passes one direction and fails the other.
INSTANTIATE_TEST_SUITE_P(
    Richtungen, QPainterCanvasLinie,
    testing::Values(LinienFall{"Rechts", 2, 5, 30, 5}, LinienFall{"Links", 30, 5, 2, 5},
                    LinienFall{"Runter", 5, 2, 5, 30}, LinienFall{"Hoch", 5, 30, 5, 2},
                    LinienFall{"FlachRechtsHoch", 0, 35, 35, 20}, LinienFall{"FlachLinksRunter", 35, 20, 0, 35},
                    LinienFall{"SteilRechtsHoch", 10, 39, 20, 0}, LinienFall{"SteilLinksRunter", 20, 0, 10, 39},
                    LinienFall{"DiagonaleRechtsHoch", 5, 35, 35, 5}, LinienFall{"DiagonaleLinksHoch", 35, 35, 5, 5},
                    LinienFall{"EinSchrittLinks", 8, 8, 7, 8}),
    [](const auto& info) { return std::string(info.param.name); });

// The start is also the end here, and the end is left out, so all 10 x 10 pixels keep the ground
// colour.
TEST(QPainterCanvasLinie, LineToTheCurrentPositionDrawsNothing) {
    const QImage bild = Malen(10, 10, [](Canvas& c) {
        c.MoveTo(4, 4);
        c.LineTo(4, 4);
    });
    EXPECT_EQ(Anzahl(bild, bild.rect(), Grund), 100);
}

// Guards the painter state around a line drawn from right to left: the caller's clip must still
// hold during the line, and whatever keeps the end pixel out must be gone afterwards.
TEST(QPainterCanvasLinie, BackwardLineKeepsThePaintersClipAndLeavesNoClipBehind) {
    QImage bild(20, 10, QImage::Format_RGB32);
    bild.fill(Grund);
    {
        QPainter painter(&bild);
        painter.setClipRect(QRect(0, 0, 10, 10));
        QPainterCanvas c(&painter);
        c.MoveTo(15, 2);
        c.LineTo(1, 2);  // leaves out (1, 2); only x 2..9 lie inside the clip
        c.MoveTo(0, 2);
        c.LineTo(2, 2);  // the previous end point is drawable again
    }
    // The first line gives x 2 to 9, eight pixels, and the second gives x 0 and 1. An exclusion of
    // (1, 2) left over from the first line would make this 9.
    EXPECT_EQ(Anzahl(bild, QRect(0, 2, 10, 1), SchwarzPx), 10);
    EXPECT_EQ(Anzahl(bild, QRect(10, 0, 10, 10), SchwarzPx), 0);
}

// Corners (2,3) and (8,9) cover x 2 to 7 and y 3 to 8, outline included: 6 x 6 = 36 pixels changed
// out of 400.
TEST(QPainterCanvasRechteck, LeavesOutRightAndBottomEdgesWhateverTheCornerOrder) {
    const QImage vorwaerts = Malen(20, 20, [](Canvas& c) {
        c.PinselFarbe(farben::Rot);
        c.Rectangle(2, 3, 8, 9);
    });
    EXPECT_EQ(vorwaerts.pixel(2, 3), SchwarzPx);
    EXPECT_EQ(vorwaerts.pixel(7, 8), SchwarzPx);
    EXPECT_EQ(vorwaerts.pixel(5, 6), Px(farben::Rot));
    EXPECT_EQ(Anzahl(vorwaerts, QRect(8, 0, 1, 20), Grund), 20);  // right edge x2
    EXPECT_EQ(Anzahl(vorwaerts, QRect(0, 9, 20, 1), Grund), 20);  // bottom edge y2
    EXPECT_EQ(Anzahl(vorwaerts, vorwaerts.rect(), Grund), 400 - 36);

    // The three other ways to name the same two opposite corners must give an identical image, so
    // the omitted edges are the larger x and y, not the second corner's.
    for (auto [x1, y1, x2, y2] : {std::array{8, 9, 2, 3}, std::array{2, 9, 8, 3}, std::array{8, 3, 2, 9}}) {
        const QImage andersherum = Malen(20, 20, [&](Canvas& c) {
            c.PinselFarbe(farben::Rot);
            c.Rectangle(x1, y1, x2, y2);
        });
        EXPECT_EQ(andersherum, vorwaerts) << x1 << "," << y1 << " " << x2 << "," << y2;
    }
}

// The corners run upwards, from y 20 to y 0, on a surface 20 high. Columns 8 to 11 and rows 0 to
// 19 are covered, so the black side outlines stand at x 8 and x 11 and column 12 stays free.
TEST(QPainterCanvasRechteck, BandFromBottomToTopCoversFourColumnsAndTheFullHeight) {
    const QImage bild = Malen(30, 20, [](Canvas& c) {
        c.PinselFarbe(farben::Lime);
        c.PinselStil(Pinselstil::Kreuzschraffur);
        c.Rectangle(8, 20, 12, 0);
    });
    EXPECT_EQ(Anzahl(bild, QRect(8, 0, 1, 20), SchwarzPx), 20);
    EXPECT_EQ(Anzahl(bild, QRect(11, 0, 1, 20), SchwarzPx), 20);
    EXPECT_EQ(Anzahl(bild, QRect(12, 0, 1, 20), Grund), 20);
    EXPECT_EQ(Anzahl(bild, QRect(0, 0, 8, 20), Grund), 8 * 20);
}

// With the far edges left out, equal x or equal y values enclose no pixel, and no outline may
// appear as a stray line either.
TEST(QPainterCanvasRechteck, NoWidthOrNoHeightDrawsNothing) {
    const QImage bild = Malen(20, 20, [](Canvas& c) {
        c.Rectangle(5, 2, 5, 15);
        c.Rectangle(2, 7, 15, 7);
        c.Ellipse(9, 9, 9, 12);
    });
    EXPECT_EQ(Anzahl(bild, bild.rect(), Grund), 400);
}

TEST(QPainterCanvasSchraffur, HatchLinesInBrushColourWithTheGroundShowingBetween) {
    const QImage bild = Malen(40, 40, [](Canvas& c) {
        c.StiftFarbe(farben::Weiss);
        c.MoveTo(0, 20);
        c.LineTo(40, 20);
        c.StiftFarbe(farben::Schwarz);
        c.PinselFarbe(farben::Rot);
        c.PinselStil(Pinselstil::Kreuzschraffur);
        c.Rectangle(4, 4, 36, 36);
    });
    // The rectangle covers 4 to 35 in both directions; taking one pixel off each side removes the
    // black outline and leaves 30 x 30.
    const QRect innen(5, 5, 30, 30);
    const int rot = Anzahl(bild, innen, Px(farben::Rot));
    const int grund = Anzahl(bild, innen, Grund);
    const int weiss = Anzahl(bild, innen, Px(farben::Weiss));
    EXPECT_GT(rot, 0);
    EXPECT_GT(grund, rot);  // see-through: most of the ground stays
    EXPECT_GT(weiss, 15);   // the grid line shows between the hatch lines
    // The three colours together must account for every inner pixel, which rules out blended
    // shades from smoothed hatch lines.
    EXPECT_EQ(rot + grund + weiss, 30 * 30);
    // The pattern repeats every 8 pixels from the surface's origin.
    for (int y = 8; y < 16; ++y)
        for (int x = 8; x < 16; ++x) {
            EXPECT_EQ(bild.pixel(x, y), bild.pixel(x + 8, y)) << x << "," << y;
            // Compared 16 rows down instead of 8, because rows 16 to 23 contain the white line at
            // y 20, which shows through the gaps.
            EXPECT_EQ(bild.pixel(x, y), bild.pixel(x, y + 16)) << x << "," << y;
        }
}

// The screen's own hatch lines must give exactly the pixels of the toolkit's pattern brush.
TEST(QPainterCanvasSchraffur, OwnHatchLinesGiveThePatternBrushPixels) {
    // Covers corners outside the 60 x 50 surface, reversed corners, and shapes so narrow that
    // little or no interior is left, such as {1, 2, 3, 4} with 2 x 2 pixels of outline. Different
    // offsets also show whether the hatch stays tied to the surface's origin instead of the
    // rectangle's corner.
    const std::array<int, 4> rechtecke[] = {
        {4, 4, 36, 36}, {0, 0, 60, 50}, {-7, -3, 61, 53}, {3, 50, 7, 0},  // band, 4 wide, bottom to top
        {9, 9, 12, 40}, {5, 17, 58, 21}, {1, 2, 3, 4},  {20, 50, 61, 0},  // zone to the right edge
        {13, 6, 14, 30}, {-40, -40, 100, 100}};
    for (const auto& r : rechtecke) {
        // The white line goes under the hatching so that a variant that fills its gaps is noticed
        // too.
        const auto malen = [&](Canvas& c) {
            c.StiftFarbe(farben::Weiss);
            c.MoveTo(0, 25);
            c.LineTo(60, 25);
            c.StiftFarbe(farben::Schwarz);
            c.PinselFarbe(farben::Rot);
            c.PinselStil(Pinselstil::Kreuzschraffur);
            c.Rectangle(r[0], r[1], r[2], r[3]);
        };
        EXPECT_EQ(Malen(60, 50, malen, Schraffur::Linien), Malen(60, 50, malen, Schraffur::Muster))
            << r[0] << "," << r[1] << " " << r[2] << "," << r[3];
    }
}

// At device pixel ratio 2 every logical pixel is a block of 2 x 2: lines, outlines and fills of
// whole pixels land on their blocks exactly.
TEST(QPainterCanvasVerhaeltnis, AtRatio2ALogicalPixelIsATwoByTwoBlock) {
    const QImage bild = Malen(
        30, 20,
        [](Canvas& c) {
            c.StiftFarbe(farben::Weiss);
            c.MoveTo(2, 5);
            c.LineTo(20, 5);  // x 2..19
            c.MoveTo(25, 18);
            c.LineTo(25, 1);  // y 18 down to 2
            c.StiftFarbe(farben::Schwarz);
            c.PinselFarbe(farben::Gelb);
            c.Rectangle(3, 8, 9, 14);
        },
        Schraffur::Linien, 2.0);
    ASSERT_EQ(bild.size(), QSize(60, 40));
    EXPECT_EQ(bild.devicePixelRatio(), 2.0);
    EXPECT_EQ(Anzahl(bild, QRect(4, 10, 36, 2), Px(farben::Weiss)), 36 * 2) << "two device rows";
    // The horizontal line has 18 logical pixels and the vertical one 17, y 18 down to 2. They do
    // not cross, so their device pixels simply add up: 36 * 2 + 2 * 34.
    EXPECT_EQ(Anzahl(bild, bild.rect(), Px(farben::Weiss)), 36 * 2 + 2 * 34);
    EXPECT_EQ(Anzahl(bild, QRect(50, 4, 2, 34), Px(farben::Weiss)), 2 * 34) << "two device columns";
    // Corners (3,8) and (9,14) cover 6 x 6 logical pixels, a device square of 12 x 12 at (6,16). A
    // two-pixel outline leaves 8 x 8 inside, so 144 - 64 = 80 are black.
    EXPECT_EQ(Anzahl(bild, QRect(6, 16, 12, 12), SchwarzPx), 12 * 12 - 8 * 8) << "outline two pixels wide";
    EXPECT_EQ(Anzahl(bild, QRect(8, 18, 8, 8), Px(farben::Gelb)), 8 * 8);
    // Counted over the whole image, this shows that no black or yellow lies outside the square.
    EXPECT_EQ(Anzahl(bild, bild.rect(), SchwarzPx) + Anzahl(bild, bild.rect(), Px(farben::Gelb)), 12 * 12);
}

// Fractional ratios: the grid's lines have no gaps and nothing strays between them.
TEST(QPainterCanvasVerhaeltnis, FractionalRatiosDrawTheGridWithoutGapsOrSeams) {
    for (const qreal verhaeltnis : {1.25, 1.5, 1.75}) {
        SCOPED_TRACE(verhaeltnis);
        const QImage bild = Malen(
            100, 60,
            [](Canvas& c) {
                c.StiftFarbe(farben::Weiss);
                // The lines run to 60 and 100, one past the last pixel, because LineTo leaves its
                // end out; ending at 59 would leave a gap at the border.
                for (int x = 0; x < 100; x += 18) c.MoveTo(x, 0), c.LineTo(x, 60);
                for (int y = 0; y < 60; y += 25) c.MoveTo(0, y), c.LineTo(100, y);
            },
            Schraffur::Linien, verhaeltnis);
        ASSERT_EQ(bild.size(), QSize(qCeil(100 * verhaeltnis), qCeil(60 * verhaeltnis)));
        for (int x = 0; x < 100; x += 18) {
            // The device column that holds the centre of logical pixel x: for x 18 at 1.25, 18.5 *
            // 1.25 = 23.125 gives column 23.
            const int spalte = qFloor((x + 0.5) * verhaeltnis);
            EXPECT_EQ(Anzahl(bild, QRect(spalte, 0, 1, bild.height()), Px(farben::Weiss)), bild.height()) << x;
        }
        // A device column that is white off the horizontal lines is white all the way down: no
        // seam between cells, no partial line.
        const int zwischenzeile = qCeil(1 * verhaeltnis);
        // The probe row comes to 2 for all three ratios, the first device row wholly below the
        // grid line at y 0. White found there can only come from a vertical line, which must then
        // fill its column from top to bottom.
        for (int sx = 0; sx < bild.width(); ++sx) {
            if (Anzahl(bild, QRect(sx, zwischenzeile, 1, 1), Px(farben::Weiss)) == 0) continue;
            EXPECT_EQ(Anzahl(bild, QRect(sx, 0, 1, bild.height()), Px(farben::Weiss)), bild.height()) << "column " << sx;
        }
    }
}

// The box 4 to 15 is half-open like a rectangle's, so the ellipse reaches x and y 14 at most, and
// column 15 and row 15 stay free.
TEST(QPainterCanvasEllipse, SolidYellowInsideBlackOutlineWithinTheBox) {
    const QImage bild = Malen(20, 20, [](Canvas& c) {
        c.PinselFarbe(farben::Gelb);
        c.Ellipse(4, 4, 15, 15);
    });
    EXPECT_EQ(bild.pixel(9, 9), Px(farben::Gelb));
    EXPECT_EQ(bild.pixel(9, 4), SchwarzPx);
    EXPECT_EQ(bild.pixel(4, 4), Grund);  // corner of the box stays free
    EXPECT_EQ(Anzahl(bild, QRect(15, 0, 5, 20), Grund), 5 * 20);
    EXPECT_EQ(Anzahl(bild, QRect(0, 15, 20, 5), Grund), 20 * 5);
    EXPECT_EQ(Anzahl(bild, QRect(0, 0, 4, 20), Grund), 4 * 20);
}

TEST(QPainterCanvasText, TopLeftPlacementOnTheSolidBrushColour) {
    int hoehe = 0, breite = 0;
    const QImage bild = Malen(120, 40, [&](Canvas& c) {
        c.StiftFarbe(farben::Rot);  // the pen does not colour text
        c.PinselFarbe(farben::Gelb);
        c.TextOut(10, 12, "Hinterrad:");
    });
    {
        // Only the metrics of a painter's default font are wanted, so one pixel is enough.
        // Measuring keeps the expected cell independent of the font installed.
        QImage messen(1, 1, QImage::Format_RGB32);
        QPainter p(&messen);
        hoehe = p.fontMetrics().height();
        breite = p.fontMetrics().horizontalAdvance("Hinterrad:");
    }
    EXPECT_EQ(bild.pixel(10, 12), Px(farben::Gelb));  // the cell starts at the given corner
    EXPECT_EQ(Anzahl(bild, QRect(0, 0, 120, 12), Grund), 120 * 12);
    EXPECT_EQ(Anzahl(bild, QRect(0, 0, 10, 40), Grund), 10 * 40);
    EXPECT_EQ(Anzahl(bild, QRect(0, 12 + hoehe, 120, 40 - 12 - hoehe), Grund), 120 * (40 - 12 - hoehe));
    // Glyphs cover less than half of their cell, so more than half must show the brush colour.
    EXPECT_GT(Anzahl(bild, QRect(10, 12, breite, hoehe), Px(farben::Gelb)), breite * hoehe / 2);
    EXPECT_GT(Anzahl(bild, QRect(10, 12, breite, hoehe), SchwarzPx), 0);
    EXPECT_EQ(Anzahl(bild, bild.rect(), Px(farben::Rot)), 0);
}

// A hatched brush has no solid colour to lay behind the text, so only the glyphs may appear and
// the brush's yellow nowhere.
TEST(QPainterCanvasText, TransparentWhileTheBrushIsHatched) {
    const QImage bild = Malen(120, 40, [](Canvas& c) {
        c.PinselFarbe(farben::Gelb);
        c.PinselStil(Pinselstil::Kreuzschraffur);
        c.TextOut(10, 12, "Hinterrad:");
    });
    EXPECT_EQ(Anzahl(bild, bild.rect(), Px(farben::Gelb)), 0);
    EXPECT_GT(Anzahl(bild, bild.rect(), SchwarzPx), 0);
    EXPECT_EQ(Anzahl(bild, QRect(0, 0, 120, 12), Grund), 120 * 12);
}

TEST(QPainterCanvasText, Utf8UmlautsComeOutAsThoseCharacters) {
    const QImage ueberCanvas = Malen(200, 30, [](Canvas& c) { c.TextOut(0, 0, "Gangübersetzungen: Ä Ö ß"); });
    QImage direkt(200, 30, QImage::Format_RGB32);
    direkt.fill(Grund);
    {
        QPainter p(&direkt);
        p.setBackgroundMode(Qt::OpaqueMode);
        p.setBackground(Qt::white);
        // drawText places the baseline while TextOut places the top left corner; adding the ascent
        // makes both start at row 0. The opaque white background stands for the canvas's solid
        // white brush. Bytes taken as single characters would turn each umlaut into two and change
        // the image.
        p.drawText(QPoint(0, p.fontMetrics().ascent()), QStringLiteral(u"Gangübersetzungen: Ä Ö ß"));
    }
    EXPECT_EQ(ueberCanvas, direkt);
}

// Not even a background cell may appear, although the default brush is solid.
TEST(QPainterCanvasText, EmptyTextDrawsNothing) {
    const QImage bild = Malen(20, 20, [](Canvas& c) { c.TextOut(2, 2, ""); });
    EXPECT_EQ(Anzahl(bild, bild.rect(), Grund), 400);
}

// Drawing the chart requires a receiver for these two notifications; the tests look at pixels
// only, so both are dropped.
struct KeineSteuerung : DiagrammSteuerung {
    void MarkeAktiv(bool) override {}
    void RotBereichAktiv(bool) override {}
};

DiagrammEingabe Beispiel() {
    DiagrammEingabe e;
    e.VDiagramm = {170, 236, 303, 359, 405, 441};
    e.Geschwindigkeit = 101;
    e.Drehzahl = "4500";
    e.Schaltpunkt = "7000";
    e.RoterBereich = "11000";
    return e;
}

QImage Diagramm(Schraffur schraffur, qreal verhaeltnis = 1.0) {
    KeineSteuerung steuerung;
    return Malen(571, 351, [&](Canvas& c) { DiagrammZeichnen(c, Beispiel(), steuerung); }, schraffur, verhaeltnis);
}

class QPainterCanvasDiagramm : public testing::Test {
protected:
    void SetUp() override { bild = Diagramm(Schraffur::Muster); }
    QImage bild;
};

// The fixture's chart uses the pattern brush, so equality here extends the agreement of the two
// hatch variants to a complete drawing.
TEST_F(QPainterCanvasDiagramm, ScreenHatchLinesDrawTheSameChart) { EXPECT_EQ(Diagramm(Schraffur::Linien), bild); }

// At ratio 2 the chart is 1142 x 702 device pixels; scaled down by 2 it is the ratio-1 chart up
// to the pixels along the diagonals and the circle, which the finer raster places differently.
TEST_F(QPainterCanvasDiagramm, AtRatio2ScaledDownItMatchesRatio1) {
    const QImage doppelt = Diagramm(Schraffur::Linien, 2.0);
    ASSERT_EQ(doppelt.size(), QSize(1142, 702));
    // Integer division makes the limit 1002 of the chart's 200421 pixels.
    EXPECT_LT(test::AbweichungenImRaster(doppelt, bild, 2), 571 * 351 / 200) << "at most 0.5 % of the pixels";
    // The grid and the outlines lie exactly on their blocks.
    EXPECT_EQ(Anzahl(doppelt, QRect(2 * 36, 2 * 10, 2, 2 * 5), Px(farben::Weiss)), 2 * 2 * 5);
    // The grid line at x 36 owns device columns 72 and 73; column 70 belongs to the logical pixel
    // on its left and must hold no white.
    EXPECT_EQ(Anzahl(doppelt, QRect(2 * 35, 2 * 10, 1, 2 * 5), Px(farben::Weiss)), 0);
    EXPECT_EQ(Anzahl(doppelt, QRect(2 * 248, 2 * 210, 2, 2), SchwarzPx), 4) << "shift mark outline";
    EXPECT_EQ(doppelt.pixel(2 * 161, 2 * 249), Px(farben::Gelb));
}

TEST_F(QPainterCanvasDiagramm, EachGearLineInItsColourAlongItsCourse) {
    // Each end height is 350 less the gear's VDiagramm value in Beispiel: 350 - 170 = 180 and 350
    // - 441 = -91. Negative heights mean that the line leaves the chart at the top before x 570.
    const int endY[] = {180, 114, 47, -9, -55, -91};
    for (int i = 0; i < 6; ++i) {
        for (int x : {60, 120, 300}) {
            SCOPED_TRACE(testing::Message() << "gear " << i + 1 << " at x " << x);
            // Height on the straight line from (0, 351) to (570, endY): for the first gear at x
            // 60, 351 - 171 * 60 / 570 = 333. The five rows searched around it absorb rounding
            // differences.
            const int y = 351 + (endY[i] - 351) * x / 570;
            EXPECT_GT(Anzahl(bild, QRect(x, y - 2, 1, 5), Px(Gangfarben[i])), 0);
        }
    }
}

TEST_F(QPainterCanvasDiagramm, GridShowsThroughTheRedZoneBetweenHatchLines) {
    const QRect gitterzeile(400, 100, 160, 1);  // horizontal grid line y 100 inside the zone
    // More than half of the 160 pixels on the grid line must stay white, so the zone may cover the
    // grid only with its hatch lines.
    EXPECT_GT(Anzahl(bild, gitterzeile, Px(farben::Weiss)), 80);
    EXPECT_GT(Anzahl(bild, gitterzeile, Px(farben::Rot)), 0);
    const QRect feld(410, 101, 16, 24);  // between grid lines
    EXPECT_GT(Anzahl(bild, feld, Grund), 0);
    EXPECT_GT(Anzahl(bild, feld, Px(farben::Rot)), 0);
    EXPECT_EQ(bild.pixel(393, 330), SchwarzPx);  // the zone's outline from x 393
    EXPECT_NE(bild.pixel(392, 330), Px(farben::Rot));
}

TEST_F(QPainterCanvasDiagramm, ShiftMarkBandOverX248To251) {
    EXPECT_EQ(bild.pixel(248, 210), SchwarzPx);
    EXPECT_EQ(bild.pixel(251, 210), SchwarzPx);
    EXPECT_EQ(bild.pixel(247, 210), Grund);
    EXPECT_EQ(bild.pixel(252, 210), Grund);
    // Between the outlines at 248 and 251 only two columns are left for the hatching, hence a low
    // minimum instead of an exact count.
    EXPECT_GT(Anzahl(bild, QRect(249, 0, 2, 351), Px(farben::Lime)), 20);
}

TEST_F(QPainterCanvasDiagramm, OperatingPointYellowAt161And249) {
    // The height 249 is 350 less the Geschwindigkeit of 101, the same offset as for the gear
    // lines' ends. The outline lies three rows above, at 246.
    EXPECT_EQ(bild.pixel(161, 249), Px(farben::Gelb));
    EXPECT_EQ(bild.pixel(161, 246), SchwarzPx);
}

}  // namespace
}  // namespace tarvolin::plattform
