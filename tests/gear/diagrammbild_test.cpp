// "Diagramm exportieren...": the chart as PNG or SVG at a size the user picks, with its title and
// both axes, the chart scaled to the picture; Ctrl+C on the chart copies the same picture.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <cmath>

#include "core/canvas/canvas.h"
#include "core/gear/diagrammexport.h"
#include "support/fenster_test.h"
#include "support/pixel.h"

namespace tarvolin::test {
namespace {

// The preset: a chart of the window's 571 x 351 with the margins for the texts.
const QSize Fenstergroesse(619, 407);

QRgb Rgb(Farbe f) { return qRgb(f.r, f.g, f.b); }

// Whether a pixel shows the colour over the background with at least half its strength: an
// antialiasing renderer (Qt's SVG reader, rsvg) blends a thin line into its neighbours.
bool Zeigt(QRgb pixel, QRgb farbe, QRgb grund) {
    const int kanal[3][3] = {{qRed(pixel), qRed(farbe), qRed(grund)},
                             {qGreen(pixel), qGreen(farbe), qGreen(grund)},
                             {qBlue(pixel), qBlue(farbe), qBlue(grund)}};
    // pixel = grund + a * (farbe - grund): a by least squares, then how far the pixel lies off.
    double zaehler = 0, nenner = 0;
    for (const auto& k : kanal) {
        zaehler += double(k[0] - k[2]) * (k[1] - k[2]);
        nenner += double(k[1] - k[2]) * (k[1] - k[2]);
    }
    if (nenner == 0) return false;
    const double a = zaehler / nenner;
    double rest = 0;
    for (const auto& k : kanal) rest = std::max(rest, std::abs(k[2] + a * (k[1] - k[2]) - k[0]));
    return a >= 0.5 && rest <= 24;
}

// Pixels of the box in `a` showing the colour that have no pixel showing it within a pixel in `b`.
int OhneGegenstueck(const QImage& a, const QImage& b, const QRect& box, QRgb farbe, QRgb grund) {
    const auto zeigt = [&](const QImage& bild, int x, int y) {
        return bild.rect().contains(x, y) && Zeigt(bild.pixel(x, y), farbe, grund);
    };
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            if (!zeigt(a, x, y)) continue;
            bool gefunden = false;
            for (int dy = -1; dy <= 1 && !gefunden; ++dy)
                for (int dx = -1; dx <= 1 && !gefunden; ++dx) gefunden = zeigt(b, x + dx, y + dy);
            n += !gefunden;
        }
    return n;
}

class Diagrammbild : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        starten();
        form1().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form1()));
        ui().EditRotBereich->setText("11000");
    }
    QString imArbeitsordner(const QString& name) const { return QDir(arbeitsordner.path()).filePath(name); }
    void exportieren(const std::optional<QString>& datei, const std::optional<QSize>& groesse) {
        desktop.dateiAntworten.push_back(datei);
        if (datei) desktop.groessenAntworten.push_back(groesse);
        ui().Diagrammexportieren1->trigger();
    }
    QImage svgGerendert(const QString& datei, QSize groesse) {
        QSvgRenderer leser(datei);
        EXPECT_TRUE(leser.isValid());
        EXPECT_EQ(leser.defaultSize(), groesse);
        QImage bild(groesse, QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter painter(&bild);
        leser.render(&painter);
        return bild;
    }
};

// Dark text pixels in a box of the picture's margin.
int Schrift(const QImage& bild, const QRect& box) {
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) n += qGray(bild.pixel(x, y)) < 80;
    return n;
}

TEST_F(Diagrammbild, PngPresetHoldsTheWindowsChartSizeWithTitleAndAxes) {
    exportieren(imArbeitsordner("diagramm"), Fenstergroesse);
    EXPECT_EQ(desktop.dialoge, QStringList{"Diagramm exportieren ..."});
    EXPECT_EQ(desktop.letzterDialog.standardEndung, "png");
    EXPECT_TRUE(desktop.letzterDialog.ueberschreibenBestaetigen);
    EXPECT_EQ(desktop.groessenVorgaben, QList<QSize>{Fenstergroesse}) << "the window's chart with margins is offered";
    QImage png;
    ASSERT_TRUE(png.load(imArbeitsordner("diagramm.png"), "PNG")) << "the ending is added";
    EXPECT_EQ(png.size(), Fenstergroesse);
    const Exportlage lage = ExportlageFuer(619, 407);
    EXPECT_EQ(QRect(lage.links, lage.oben, lage.breite, lage.hoehe), QRect(36, 22, 571, 351));
    for (const Farbe& f : Gangfarben) EXPECT_GT(Anzahl(png, png.rect(), Rgb(f)), 100) << "every gear's line";
    // The picture reads on its own: the title above, the km/h scale left, the rpm scale and its title below.
    EXPECT_GT(Schrift(png, QRect(36, 0, 571, 20)), 40) << "title";
    EXPECT_GT(Schrift(png, QRect(0, 22, 34, 351)), 60) << "km/h scale";
    EXPECT_GT(Schrift(png, QRect(30, 375, 580, 14)), 40) << "rpm scale";
    EXPECT_GT(Schrift(png, QRect(480, 390, 139, 17)), 30) << "rpm title";
}

// The chart spreads over the picture whatever its size: 0 to 16000 rpm across the chart's width W,
// so the red zone (11000 rpm) begins at W x 11000 / 16000 and the gear lines end at the right edge.
// Expected places worked out by hand: chart = picture less 36 + 12 across and 22 + 34 down, margins
// grown by f = min(width / 619, height / 407) where that exceeds 1 (1200 x 800: f = 1,9386, margins
// 70 + 23 across and 43 + 66 down); the first gear's line (170 km/h at 15960 rpm) meets the right
// edge at 170 x 16000 / 15960 km/h, (H - 1) / 350 pixels per km/h up from the bottom row.
struct Exportgroesse {
    QSize bild;
    int rotAb;         // left + round(W x 11000 / 16000)
    int letzteSpalte;  // left + W - 1
    int gang1Y;        // top + (H - 1) - round(170.43 x (H - 1) / 350)
    int oben;          // the chart's top row
    int unten;         // its bottom row: top + H - 1
};

class DiagrammbildGroessen : public Diagrammbild, public ::testing::WithParamInterface<Exportgroesse> {};

TEST_P(DiagrammbildGroessen, ChartScalesToThePicture) {
    const Exportgroesse& g = GetParam();
    ui().CheckBox6->setChecked(false);  // sixth gear's line has the red zone's colour
    exportieren(imArbeitsordner("bild.png"), g.bild);
    QImage png;
    ASSERT_TRUE(png.load(imArbeitsordner("bild.png"), "PNG"));
    png = png.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(png.size(), g.bild);
    const int oben = g.oben, unten = g.unten;
    const auto spalte = [&](int x, QRgb farbe) { return Anzahl(png, QRect(x, oben, 1, unten - oben + 1), farbe); };
    // The red zone's black left edge runs down the whole chart; left of it no red hatch.
    EXPECT_GT(spalte(g.rotAb, qRgb(0, 0, 0)), (unten - oben) * 9 / 10) << "red zone edge";
    EXPECT_EQ(Anzahl(png, QRect(g.rotAb - 30, oben, 29, unten - oben + 1), Rgb(farben::Rot)), 0);
    EXPECT_GT(Anzahl(png, QRect(g.rotAb + 1, oben, g.letzteSpalte - g.rotAb, unten - oben + 1), Rgb(farben::Rot)), 20);
    // The first gear's line reaches the chart's right edge at its end speed (its last pixel lies
    // under the red zone's frame in the last column, as on screen), and not the margin.
    QString wo;
    // A hatch line may cover a single pixel of it: the three columns before the frame.
    for (int y = oben; y <= unten; ++y)
        for (int x = g.letzteSpalte - 3; x < g.letzteSpalte; ++x)
            if (png.pixel(x, y) == Rgb(Gangfarben[0])) wo += QString("%1,%2 ").arg(x).arg(y);
    EXPECT_GE(Anzahl(png, QRect(g.letzteSpalte - 3, g.gang1Y - 2, 3, 5), Rgb(Gangfarben[0])), 1)
        << "line end; aqua before the last column at " << wo.toStdString();
    EXPECT_EQ(spalte(g.letzteSpalte + 1, Rgb(Gangfarben[0])), 0) << "nothing beyond the chart";
    EXPECT_GT(Schrift(png, QRect(36, 0, g.bild.width() - 48, 20)), 40) << "title";
}

INSTANTIATE_TEST_SUITE_P(DreiGroessen, DiagrammbildGroessen,
                         ::testing::Values(Exportgroesse{QSize(619, 407), 429, 606, 202, 22, 372},
                                           Exportgroesse{QSize(1200, 800), 831, 1176, 397, 43, 733},
                                           Exportgroesse{QSize(400, 300), 278, 387, 147, 22, 265}));

TEST_F(Diagrammbild, PngHasTheRequestedSizeWithTheChartSpreadOverIt) {
    exportieren(imArbeitsordner("gross.png"), QSize(1200, 700));
    QImage png;
    ASSERT_TRUE(png.load(imArbeitsordner("gross.png"), "PNG"));
    EXPECT_EQ(png.size(), QSize(1200, 700));
    // Sixth gear (red) reaches its end speed at the right edge, as on screen.
    EXPECT_GT(Anzahl(png, QRect(1100, 0, 100, 700), Rgb(Gangfarben[5])), 5);
    EXPECT_GT(Anzahl(png, png.rect(), Rgb(Gangfarben[0])), 200);
}

TEST_F(Diagrammbild, SvgIsAVectorDrawingWithTheSameLinesAsTheBitmap) {
    exportieren(imArbeitsordner("diagramm.png"), Fenstergroesse);
    exportieren(imArbeitsordner("diagramm.svg"), Fenstergroesse);
    QImage png;
    ASSERT_TRUE(png.load(imArbeitsordner("diagramm.png"), "PNG"));
    QFile datei(imArbeitsordner("diagramm.svg"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray svg = datei.readAll();
    EXPECT_TRUE(svg.startsWith("<?xml")) << svg.left(80).toStdString();
    EXPECT_FALSE(svg.contains("<image")) << "lines, not a picture";
    EXPECT_TRUE(svg.contains("<title>" + ui().Edit15->text().toUtf8() + "</title>")) << "named after the title";

    const QImage gerendert = svgGerendert(imArbeitsordner("diagramm.svg"), Fenstergroesse);
    // The gear lines over the plain background, left of shift mark and red zone: every line pixel of the
    // bitmap has its twin at most a pixel away in the rendered drawing, and back.
    const QRgb grund = png.pixel(2, 2);
    // Inside the chart, where no text stands.
    const QRect links(36, 22, 240, 351);
    for (const Farbe& f : Gangfarben) {
        const QRgb farbe = Rgb(f);
        const int imPng = Anzahl(png, links, farbe);
        ASSERT_GT(imPng, 100);
        EXPECT_LE(OhneGegenstueck(png, gerendert, links, farbe, grund), imPng / 50) << f.r << "," << f.g << "," << f.b;
        EXPECT_LE(OhneGegenstueck(gerendert, png, links, farbe, grund), imPng / 50) << f.r << "," << f.g << "," << f.b;
    }
    // The red zone's hatch stays inside its box: the top left, where no line runs, shows none of it.
    int rot = 0;
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 150; ++x) rot += Zeigt(gerendert.pixel(x, y), Rgb(farben::Rot), grund);
    EXPECT_EQ(rot, 0);
}

TEST_F(Diagrammbild, SvgAtAnotherSizeScalesTheDrawingNotThePixels) {
    exportieren(imArbeitsordner("breit.svg"), QSize(1000, 400));
    const QImage gerendert = svgGerendert(imArbeitsordner("breit.svg"), QSize(1000, 400));
    EXPECT_GT(Anzahl(gerendert, QRect(900, 0, 100, 400), Rgb(Gangfarben[5])), 5);
}

TEST_F(Diagrammbild, CancelledDialogsWriteNothing) {
    exportieren(std::nullopt, std::nullopt);
    EXPECT_TRUE(desktop.groessenVorgaben.isEmpty()) << "no size asked for after a cancelled file dialog";
    exportieren(imArbeitsordner("nein.svg"), std::nullopt);
    EXPECT_TRUE(QDir(arbeitsordner.path()).isEmpty());
}

TEST_F(Diagrammbild, FileThatCannotBeCreatedIsReportedAndLeavesNothing) {
    const QString datei = imArbeitsordner("fehlt/diagramm.svg");
    exportieren(datei, Fenstergroesse);
    EXPECT_EQ(desktop.nimmFehler(), QStringList{"Datei " + datei + " kann nicht erstellt werden"});
    EXPECT_TRUE(QDir(arbeitsordner.path()).isEmpty());
}

TEST_F(Diagrammbild, CtrlCOnTheChartCopiesItAsAPicture) {
    QApplication::clipboard()->clear();
    QTest::mouseClick(ui().PaintBox1, Qt::LeftButton, {}, QPoint(100, 100));
    ASSERT_EQ(QApplication::focusWidget(), ui().PaintBox1);
    QTest::keyClick(ui().PaintBox1, Qt::Key_C, Qt::ControlModifier);
    const QImage kopiert = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(kopiert.isNull());
    // The same picture as the export at its preset, title and axes included.
    exportieren(imArbeitsordner("vorgabe.png"), Fenstergroesse);
    QImage png;
    ASSERT_TRUE(png.load(imArbeitsordner("vorgabe.png"), "PNG"));
    EXPECT_EQ(kopiert, png.convertToFormat(QImage::Format_RGB32));

    // In a field Ctrl+C stays the field's own copy of its text.
    ui().Edit15->setFocus();
    ui().Edit15->selectAll();
    QTest::keyClick(ui().Edit15, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), ui().Edit15->text());
}

}  // namespace
}  // namespace tarvolin::test
