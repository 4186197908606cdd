// The chart on a high-density screen: drawn at the window's device pixel ratio, exported exactly
// as at ratio 1. The tests at ratio 2 run under QT_SCALE_FACTOR=2 (ctest: ui_tests_verhaeltnis2)
// and are skipped otherwise; the export comparison starts a ratio-1 run of this program.
#include <QFile>
#include <QProcess>
#include <QTest>

#include "support/fenster_test.h"
#include "support/pixel.h"

namespace tarvolin::test {
namespace {

const QRgb Weiss = qRgb(255, 255, 255);
const char* const ExportOrdner = "TARVOLIN_TEST_EXPORTORDNER";

class DiagrammBildschirm : public FensterTest {
protected:
    void oeffnen() {
        starten();
        form1().show();
        // The export's region follows the window's width, and the offscreen frame taken off the
        // outer size is not the same in logical pixels at both ratios: both runs get one width.
        form1().resize(791, 596);
        QTest::mouseClick(ui().B_Berechnen, Qt::LeftButton);
    }
    QByteArray exportieren() {
        ui().Edit15->setText("Vergleich");
        ui().DiagrammalsBitmapspeichern1->trigger();
        EXPECT_EQ(desktop.nimmMeldungen(), QStringList{"Vergleich.bmp wurde gespeichert."});
        QFile datei(QDir(arbeitsordner.path()).filePath("Vergleich.bmp"));
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }
};

class DiagrammVerhaeltnis2 : public DiagrammBildschirm {
protected:
    void SetUp() override {
        DiagrammBildschirm::SetUp();
        if (qApp->devicePixelRatio() != 2.0) GTEST_SKIP() << "runs under QT_SCALE_FACTOR=2";
        oeffnen();
        ASSERT_EQ(ui().PaintBox1->devicePixelRatioF(), 2.0);
    }
};

TEST_F(DiagrammVerhaeltnis2, ChartPictureHasTwiceThePixelsAndLinesTwoPixelsWide) {
    const QImage& bild = ui().PaintBox1->Bild();
    ASSERT_EQ(bild.size(), QSize(1142, 702));
    EXPECT_EQ(bild.devicePixelRatio(), 2.0);
    // The horizontal grid line y 25 and the vertical one at x 18, away from other lines.
    EXPECT_EQ(Anzahl(bild, QRect(2 * 5, 2 * 25, 2 * 10, 2), Weiss), 2 * 10 * 2);
    EXPECT_EQ(Anzahl(bild, QRect(2 * 5, 2 * 25 - 1, 2 * 10, 1), Weiss), 0);
    EXPECT_EQ(Anzahl(bild, QRect(2 * 5, 2 * 26, 2 * 10, 1), Weiss), 0);
    EXPECT_EQ(Anzahl(bild, QRect(2 * 18, 2 * 5, 2, 2 * 15), Weiss), 2 * 2 * 15);
    EXPECT_EQ(Anzahl(bild, QRect(2 * 18 - 1, 2 * 5, 1, 2 * 15), Weiss), 0);
    EXPECT_EQ(Anzahl(bild, QRect(2 * 19, 2 * 5, 1, 2 * 15), Weiss), 0);

    // The same area drawn at ratio 1, as the bitmap export draws it.
    QImage eins(571, 351, QImage::Format_RGB32);
    ui().PaintBox1->render(&eins);
    EXPECT_EQ(eins.pixel(161, 249), qRgb(255, 255, 0)) << "operating point at ratio 1";
    EXPECT_LT(AbweichungenImRaster(bild, eins, 2), 571 * 351 / 200) << "scaled down: at most 0.5 % differ";
}

TEST_F(DiagrammVerhaeltnis2, ExportedBitmapIsByteIdenticalToTheOneAtRatio1) {
    const QByteArray doppelt = exportieren();
    ASSERT_EQ(doppelt.size(), 54 + 371 * 1716);

    QTemporaryDir ziel;
    QProcess eins;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove("QT_SCALE_FACTOR");
    umgebung.insert(ExportOrdner, ziel.path());
    eins.setProcessEnvironment(umgebung);
    eins.start(QCoreApplication::applicationFilePath(),
               {"--gtest_filter=DiagrammVerhaeltnis1.*", "--gtest_also_run_disabled_tests"});
    ASSERT_TRUE(eins.waitForFinished(60000));
    ASSERT_EQ(eins.exitCode(), 0) << eins.readAll().toStdString();
    QFile datei(QDir(ziel.path()).filePath("Vergleich.bmp"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_TRUE(datei.readAll() == doppelt) << "the bitmap differs from the one saved at ratio 1";
}

// The ratio-1 half of the comparison above, run by it alone.
class DiagrammVerhaeltnis1 : public DiagrammBildschirm {};

TEST_F(DiagrammVerhaeltnis1, DISABLED_SavesTheBitmapForTheComparisonAtRatio2) {
    ASSERT_EQ(qApp->devicePixelRatio(), 1.0);
    oeffnen();
    const QByteArray bitmap = exportieren();
    QFile datei(QDir(qEnvironmentVariable(ExportOrdner)).filePath("Vergleich.bmp"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    ASSERT_EQ(datei.write(bitmap), bitmap.size());
}

}  // namespace
}  // namespace tarvolin::test
