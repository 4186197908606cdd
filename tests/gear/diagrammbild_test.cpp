// "Diagramm exportieren...": the chart as PNG or SVG at a size the user picks, drawn by the same
// calls as on screen; Ctrl+C on the chart copies it as a picture.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <cmath>

#include "core/canvas/canvas.h"
#include "support/fenster_test.h"
#include "support/pixel.h"

namespace tarvolin::test {
namespace {

const QSize Fenstergroesse(571, 351);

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

TEST_F(Diagrammbild, PngAtTheWindowsSizeIsTheChartAsTheScreenShowsIt) {
    exportieren(imArbeitsordner("diagramm"), Fenstergroesse);
    EXPECT_EQ(desktop.dialoge, QStringList{"Diagramm exportieren ..."});
    EXPECT_EQ(desktop.letzterDialog.standardEndung, "png");
    EXPECT_TRUE(desktop.letzterDialog.ueberschreibenBestaetigen);
    EXPECT_EQ(desktop.groessenVorgaben, QList<QSize>{Fenstergroesse}) << "the window's size is offered";
    QImage png;
    ASSERT_TRUE(png.load(imArbeitsordner("diagramm.png"), "PNG")) << "the ending is added";
    const QImage bildschirm = ui().PaintBox1->Bild().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), bildschirm);
    for (const Farbe& f : Gangfarben) EXPECT_GT(Anzahl(png, png.rect(), Rgb(f)), 100) << "every gear's line";
}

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
    const QRect links(0, 0, 240, Fenstergroesse.height());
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
    const QImage kopiert = QApplication::clipboard()->image();
    ASSERT_FALSE(kopiert.isNull());
    EXPECT_EQ(kopiert.convertToFormat(QImage::Format_RGB32),
              ui().PaintBox1->Bild().convertToFormat(QImage::Format_RGB32));

    // In a field Ctrl+C stays the field's own copy of its text.
    ui().Edit15->setFocus();
    ui().Edit15->selectAll();
    QTest::keyClick(ui().Edit15, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), ui().Edit15->text());
}

}  // namespace
}  // namespace tarvolin::test
