// The sprocket finder's ranking by the time on the straight: offered while the riding-performance
// window has a usable torque curve, the hits then ordered fastest first with their times; without
// a curve the table stays as it was. Times worked out by hand for constant thrust.
#include <QFile>
#include <QSet>
#include <QTest>
#include <cmath>

#include "finder/ritzelsuche.h"
#include "support/fenster_test.h"
#include "ui_ritzelsuche.h"

namespace tarvolin::test {
namespace {

// 20 Nm at the rear wheel, 250 kg, no air or rolling resistance, no shift time; 50 m from 60 km/h.
const char FlacheKurve[] =
    "[Fahrzeug]\r\nMasse=250\r\nCwA=0\r\nRollwiderstand=0\r\nSchaltzeit=0\r\n[Strecke]\r\nEinfahrt=60\r\n"
    "Laenge=50\r\n[Motorkurve]\r\nBezug=Hinterrad\r\nPunkt1=3000;20\r\nPunkt2=12000;20\r\n";

class RitzelsucheGerade : public FensterTest {
protected:
    Ui::TRitzelsuche& r() { return *fenster->Ritzelsuche->ui; }

    void einstellungen() {
        QFile ini(datei("fahrleistung.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(FlacheKurve);
    }
    // The main window with gear 1 only, the finder open with a target of +5 %.
    void suchen() {
        starten();
        for (QLineEdit* gang : {ui().Edit8, ui().Edit9, ui().Edit10, ui().Edit11, ui().Edit12}) gang->setText("0");
        ui().Ritzelsuche1->trigger();
        ASSERT_TRUE(fenster->Ritzelsuche->isVisible());
        r().E_Aenderung->setText("5");
    }
    QStringList paare() {
        QStringList p;
        for (int z = 0; z < r().TB_Treffer->rowCount(); ++z)
            p << r().TB_Treffer->item(z, 0)->text() + "/" + r().TB_Treffer->item(z, 1)->text();
        return p;
    }
    // One gear, constant thrust F = 20 Nm x G x 2 pi / 1,953 m on 250 kg from 16,667 m/s over
    // 50 m: t = (sqrt(v0^2 + 2 a s) - v0) / a, G = 2,67 x 1,84 x k / r as the main window shows it.
    static double zeit(int ritzel, int kettenrad) {
        const double g = std::round(2.67 * 1.84 * kettenrad / ritzel * 1000) / 1000;
        const double a = 20 * g * 2 * M_PI / 1.953 / 250;
        const double v0 = 60 / 3.6;
        return (std::sqrt(v0 * v0 + 2 * a * 50) - v0) / a;
    }
    static double endtempo(int ritzel, int kettenrad) {
        const double g = std::round(2.67 * 1.84 * kettenrad / ritzel * 1000) / 1000;
        const double a = 20 * g * 2 * M_PI / 1.953 / 250;
        const double v0 = 60 / 3.6;
        return std::sqrt(v0 * v0 + 2 * a * 50);
    }
};

TEST_F(RitzelsucheGerade, WithoutACurveTheOptionIsOffAndTheTableAsFound) {
    suchen();
    EXPECT_FALSE(r().CB_Gerade->isEnabled());
    EXPECT_EQ(r().CB_Gerade->text(), "schnellste Zeit auf der Geraden zuerst");
    EXPECT_LE(r().CB_Gerade->sizeHint().width(), r().CB_Gerade->width()) << "the text fits";
    const QStringList gefunden = paare();
    ASSERT_FALSE(gefunden.isEmpty());
    r().CB_Gerade->setChecked(true);  // ticked without a curve: nothing changes
    EXPECT_EQ(paare(), gefunden);
    EXPECT_EQ(r().TB_Treffer->columnCount(), 11);
}

// With one gear and no resistance the pair with the highest secondary ratio pushes hardest and is
// fastest; every pair of the search range is ranked, the times following the closed form above.
TEST_F(RitzelsucheGerade, TickedEveryPairOfTheRangeComesFastestFirstWithItsTime) {
    einstellungen();
    suchen();
    ASSERT_TRUE(r().CB_Gerade->isEnabled());
    const QStringList gefunden = paare();
    ASSERT_GE(gefunden.size(), 3);
    EXPECT_EQ(r().TB_Treffer->columnCount(), 11);

    r().CB_Gerade->setChecked(true);
    fenster->Ritzelsuche->RangfolgeAbwarten();
    ASSERT_EQ(r().TB_Treffer->columnCount(), 12);
    EXPECT_EQ(r().TB_Treffer->horizontalHeaderItem(11)->text(), "Gerade (s)");
    const QStringList geordnet = paare();
    // Every pair of the search range 12-20 x 30-60, not only the nearest twelve.
    EXPECT_EQ(geordnet.size(), 9 * 31);
    const QSet<QString> alle(geordnet.begin(), geordnet.end());
    EXPECT_EQ(alle.size(), 9 * 31);
    for (const QString& p : gefunden) EXPECT_TRUE(alle.contains(p)) << p.toStdString();
    double vorher = 0;
    int unbegrenzt = 0;
    for (int z = 0; z < r().TB_Treffer->rowCount(); ++z) {
        const int ritzel = r().TB_Treffer->item(z, 0)->text().toInt();
        const int kettenrad = r().TB_Treffer->item(z, 1)->text().toInt();
        const double t = zeit(ritzel, kettenrad);
        const double gezeigt = r().TB_Treffer->item(z, 11)->text().replace(',', '.').toDouble();
        SCOPED_TRACE(geordnet[z].toStdString());
        // The only gear is the last: the table's Vmax is its speed at the red zone (whole km/h).
        const double grenze = r().TB_Treffer->item(z, 4)->text().toDouble() / 3.6;
        if (endtempo(ritzel, kettenrad) < grenze - 0.2) {
            EXPECT_EQ(r().TB_Treffer->item(z, 11)->text(), QString::number(t, 'f', 2).replace('.', ','));
            ++unbegrenzt;
        } else {
            // The short pairs reach the rev limit before the end: slower than without a limit.
            EXPECT_GE(gezeigt, t - 0.005);
        }
        EXPECT_GE(gezeigt, vorher);
        vorher = gezeigt;
    }
    EXPECT_GE(unbegrenzt, 100) << "most pairs stay below the rev limit";
    // The rows and what a double click hands over stay together.
    QTableWidget& t = *r().TB_Treffer;
    const QRect feld = t.visualRect(t.model()->index(0, 0));
    QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, feld.center());
    QTest::mouseDClick(t.viewport(), Qt::LeftButton, {}, feld.center());
    EXPECT_EQ(ui().Edit4->text() + "/" + ui().Edit5->text(), geordnet[0]);
    desktop.nimmFehler();  // the main window's own box when it computes a box of gear 1 only

    r().CB_Gerade->setChecked(false);
    EXPECT_EQ(r().TB_Treffer->columnCount(), 11);
}

}  // namespace
}  // namespace tarvolin::test
