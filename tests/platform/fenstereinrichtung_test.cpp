// What every window gets from the desktop when it is created, and the program's icon.
#include "platform/fenstereinrichtung.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImageReader>
#include <QFile>
#include <QIcon>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "platform/fenstergroesse.h"
#include "platform/regional.h"

namespace tarvolin::test {
namespace {

TEST(FensterEinrichten, OnceAtCreationAndNeverAgainOverWhatWasLoaded) {
    Regionaleinstellungen punkt;
    punkt.dezimaltrenner = '.';
    plattform::setzeRegional(punkt);
    QDialog fenster;
    fenster.resize(209, 208);
    auto* gliedlaenge = new QLineEdit(QStringLiteral("1,56"), &fenster);
    auto* drucken = new QToolButton(&fenster);
    drucken->setToolTip(QStringLiteral("Drucken"));

    plattform::FensterEinrichten(fenster);
    EXPECT_EQ(gliedlaenge->text(), "1.56");
    EXPECT_EQ(plattform::Aussengroesse(fenster), QSize(209, 208));
    EXPECT_EQ(drucken->accessibleName(), "Drucken");

    // A file carried over from a comma system is loaded as it stands and reported by its parse.
    gliedlaenge->setText(QStringLiteral("1,56"));
    fenster.resize(300, 300);
    plattform::FensterEinrichten(fenster);
    EXPECT_EQ(gliedlaenge->text(), "1,56");
    EXPECT_EQ(plattform::Aussengroesse(fenster), QSize(209, 208));
    plattform::RegionalAusUmgebung();
}

TEST(FensterEinrichten, AWindowThatGaveItsOuterSizeKeepsIt) {
    QDialog fenster;
    plattform::Aussengroesse(fenster, QSize(215, 208));
    fenster.resize(100, 100);
    plattform::FensterEinrichten(fenster);
    EXPECT_EQ(plattform::Aussengroesse(fenster), QSize(215, 208));
}

TEST(AnwendungEinrichten, EveryWindowShowsTheSprocketIcon) {
    plattform::AnwendungEinrichten();
    QDialog fenster;
    const QPixmap bild = fenster.windowIcon().pixmap(32, 32);
    ASSERT_FALSE(bild.isNull());
    // A round sprocket: the corners stay clear, much of the square is covered.
    const QImage pixel = bild.toImage();
    EXPECT_EQ(qAlpha(pixel.pixel(0, 0)), 0);
    int gedeckt = 0;
    for (int y = 0; y < pixel.height(); ++y)
        for (int x = 0; x < pixel.width(); ++x) gedeckt += qAlpha(pixel.pixel(x, y)) > 0;
    EXPECT_GT(gedeckt, pixel.width() * pixel.height() / 3);
    EXPECT_EQ(fenster.windowIcon().availableSizes().size(), std::size(plattform::SymbolGroessen));
    EXPECT_EQ(QGuiApplication::desktopFileName(), "tarvolin");
    QGuiApplication::setWindowIcon(QIcon());
}

// The window icon's pictures are the desktop entry's drawing: rendered anew from the SVG, they
// differ by rounding at most.
TEST(AnwendungEinrichten, IconPicturesShowTheDesktopEntrysDrawing) {
    for (int seite : plattform::SymbolGroessen) {
        SCOPED_TRACE(seite);
        QImageReader svg(QStringLiteral(":/tarvolin/tarvolin.svg"));
        svg.setScaledSize(QSize(seite, seite));
        const QImage soll = svg.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(soll.isNull()) << "SVG support (libqt6svg6) missing?";
        const QImage ist =
            QImage(QStringLiteral(":/tarvolin/symbole/tarvolin-%1.png").arg(seite)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(ist.size(), soll.size());
        int abweichung = 0;
        for (int y = 0; y < seite; ++y)
            for (int x = 0; x < seite; ++x) {
                const QRgb a = ist.pixel(x, y), b = soll.pixel(x, y);
                abweichung = std::max({abweichung, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                       std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            }
        EXPECT_LE(abweichung, 8);
    }
}

}  // namespace
}  // namespace tarvolin::test
