// The sprocket finder's top speed: with a torque curve in the riding-performance window the Vmax
// column and target are the real, drag-limited top speed, and the title and caption say so;
// without one they stay the speed in the last gear at the red zone. Figures worked out by hand.
#include <QFile>
#include <QTest>
#include <cmath>

#include "core/finder/tabelle.h"
#include "finder/ritzelsuche.h"
#include "support/fenster_test.h"
#include "ui_ritzelsuche.h"

namespace tarvolin::test {
namespace {

// 20 Nm at the rear wheel, 250 kg, ρ 1,20 x cwA 2 / 2 = 1,2, no rolling resistance.
const char FlacheKurve[] =
    "[Fahrzeug]\r\nMasse=250\r\nCwA=2\r\nRollwiderstand=0\r\nSchaltzeit=0\r\n[Strecke]\r\nEinfahrt=60\r\n"
    "Laenge=50\r\n[Motorkurve]\r\nBezug=Hinterrad\r\nPunkt1=3000;20\r\nPunkt2=12000;20\r\n";

class RitzelsucheVmax : public FensterTest {
protected:
    Ui::TRitzelsuche& r() { return *fenster->Ritzelsuche->ui; }

    void kurveSetzen() {
        QFile ini(datei("fahrleistung.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(FlacheKurve);
    }
    // The main window with gear 1 (2,67) only and the red zone at 12000, the finder open with a Vmax target.
    void suchen(const char* vmax) {
        starten();
        ui().EditRotBereich->setText("12000");
        for (QLineEdit* gang : {ui().Edit8, ui().Edit9, ui().Edit10, ui().Edit11, ui().Edit12}) gang->setText("0");
        ui().Ritzelsuche1->trigger();
        ASSERT_TRUE(fenster->Ritzelsuche->isVisible());
        QTest::keyClicks(r().E_Vmax, vmax);
        ASSERT_TRUE(r().RB_Vmax->isChecked());
        desktop.nimmFehler();  // the main window's own box when it computes a box of gear 1 only
    }
    // Constant thrust F = 20 x G x 2π / 1,953 m against 1,2 v²: v = √(F / 1,2), unless the rev
    // limit, 12000 / G x 1,953 / 60 m/s (no slip in first gear), comes first. G = 2,67 x 1,84 x
    // kettenrad / ritzel to 3 decimals, as the main window shows it.
    static double echteVmax(int ritzel, int kettenrad, double roterBereich = 12000) {
        const double g = std::round(2.67 * 1.84 * kettenrad / ritzel * 1000) / 1000;
        const double luft = std::sqrt(20 * g * 2 * M_PI / 1.953 / 1.2);
        const double drehzahl = roterBereich / g * 1.953 / 60;
        return std::min(luft, drehzahl) * 3.6;
    }
};

// The finder's own red-zone field counts for the real top speed as it does without a curve: 8000
// typed there while the main window keeps 12000. Today's 17/38 (G 10,982) then ends at the rev
// limit, 8000 / 10,982 x 1,953 / 60 x 3,6 = 85,4 km/h, below its drag limit of 87,4 km/h.
TEST_F(RitzelsucheVmax, WithACurveTheFindersRedZoneFieldCounts) {
    kurveSetzen();
    suchen("85");
    r().E_RotBereich->setText("8000");
    ASSERT_EQ(ui().EditRotBereich->text(), "12000");
    ASSERT_EQ(r().TB_Treffer->rowCount(), 12);
    int kuerzer = 0;
    for (int z = 0; z < 12; ++z) {
        const int ritzel = r().TB_Treffer->item(z, 0)->text().toInt();
        const int kettenrad = r().TB_Treffer->item(z, 1)->text().toInt();
        SCOPED_TRACE(std::to_string(ritzel) + "/" + std::to_string(kettenrad));
        EXPECT_EQ(r().TB_Treffer->item(z, 4)->text().toInt(), std::lround(echteVmax(ritzel, kettenrad, 8000)));
        if (std::lround(echteVmax(ritzel, kettenrad, 8000)) < std::lround(echteVmax(ritzel, kettenrad))) ++kuerzer;
    }
    EXPECT_GT(kuerzer, 0) << "some pairs end at the finder's red zone";
    EXPECT_EQ(std::lround(echteVmax(17, 38, 8000)), 85);
}

TEST_F(RitzelsucheVmax, WithACurveColumnAndTargetAreTheRealTopSpeed) {
    kurveSetzen();
    suchen("100");
    EXPECT_EQ(r().TB_Treffer->horizontalHeaderItem(4)->text(), "Vmax echt (km/h)");
    EXPECT_EQ(r().RB_Vmax->text(), QString::fromUtf8(VmaxZielEcht));
    EXPECT_LE(r().RB_Vmax->sizeHint().width(), r().RB_Vmax->width()) << "the caption fits";
    EXPECT_TRUE(r().L_Erklaerung->text().startsWith("Vmax echt: Höchstgeschwindigkeit mit Luft- und Rollwiderstand"));
    ASSERT_EQ(r().TB_Treffer->rowCount(), 12);
    double vorher = 0;
    int luftbegrenzt = 0;
    for (int z = 0; z < 12; ++z) {
        const int ritzel = r().TB_Treffer->item(z, 0)->text().toInt();
        const int kettenrad = r().TB_Treffer->item(z, 1)->text().toInt();
        SCOPED_TRACE(std::to_string(ritzel) + "/" + std::to_string(kettenrad));
        const double v = echteVmax(ritzel, kettenrad);
        EXPECT_EQ(r().TB_Treffer->item(z, 4)->text().toInt(), std::lround(v));
        // closest to 100 km/h first
        EXPECT_GE(std::fabs(v - 100) + 1e-9, vorher);
        vorher = std::fabs(v - 100);
        const double g = std::round(2.67 * 1.84 * kettenrad / ritzel * 1000) / 1000;
        if (v < 12000 / g * 1.953 / 60 * 3.6 - 0.1) ++luftbegrenzt;
    }
    EXPECT_GT(luftbegrenzt, 0) << "some pairs end by the drag, not the rev limit";
    // Today's 17/38: G 10,982, drag-limited at 24,27 m/s = 87,4 km/h (the red zone would give 124).
    EXPECT_EQ(std::lround(echteVmax(17, 38)), 87);
    const int heute = 87;
    for (int z = 0; z < 12; ++z) {
        const int gezeigt = r().TB_Treffer->item(z, 4)->text().toInt();
        const int aenderung = gezeigt - heute;
        EXPECT_EQ(r().TB_Treffer->item(z, 5)->text(),
                  aenderung == 0 ? QString("0") : (aenderung > 0 ? "+" : "-") + QString::number(std::abs(aenderung)));
    }
}

TEST_F(RitzelsucheVmax, WithoutACurveTheyStayTheRedZoneSpeed) {
    suchen("124");
    EXPECT_EQ(r().TB_Treffer->horizontalHeaderItem(4)->text(), "Vmax Rot (km/h)");
    EXPECT_EQ(r().RB_Vmax->text(), QString::fromUtf8(VmaxZielRot));
    EXPECT_LE(r().RB_Vmax->sizeHint().width(), r().RB_Vmax->width()) << "the caption fits";
    EXPECT_TRUE(r().L_Erklaerung->text().startsWith("Vmax Rot: Tempo im letzten Gang am roten Bereich"));
    // 17/38 in the last (and only) gear at 12000: 12000 / 10,982 x 1953 mm x 60e-6 x 0,97 = 124,2.
    ASSERT_GE(r().TB_Treffer->rowCount(), 1);
    bool heute = false;
    for (int z = 0; z < r().TB_Treffer->rowCount(); ++z)
        if (r().TB_Treffer->item(z, 0)->text() == "17" && r().TB_Treffer->item(z, 1)->text() == "38") {
            EXPECT_EQ(r().TB_Treffer->item(z, 4)->text(), "124");
            heute = true;
        }
    EXPECT_TRUE(heute);
}

}  // namespace
}  // namespace tarvolin::test
