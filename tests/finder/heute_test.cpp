// Today's drive is one for the finder and the chain tool: the pair that runs on today's chain. A
// pair typed or handed over in the main window is a trial and never changes it; a hand-over
// becomes the chain tool's new drive; a chain typed in either window shows in the other at once.
//
// Chain figures from a separate model of the open chain drive (tests/core/finder/kette_unabhaengig.py,
// bisection on the open-belt length, not the program's iteration): 118 links of 1,5875 cm, sag 2, 16/40 → 16/43 needs 119,5868
// links at today's axle distance; 120 links put the axle 3,298 mm back, 118 links further off.
#include <QTest>

#include "chain/zirkola.h"
#include "finder/ritzelsuche.h"
#include "support/fenster_test.h"
#include "ui_ritzelsuche.h"
#include "ui_zirkola.h"

namespace tarvolin::test {
namespace {

class HeutigerAntriebTest : public FensterTest {
protected:
    Ui::TRitzelsuche& r() { return *fenster->Ritzelsuche->ui; }
    Ui::TForm6& z() { return *fenster->Form6->ui; }

    void oeffnen() {
        ui().Ritzelsuche1->trigger();
        ASSERT_TRUE(fenster->Ritzelsuche->isVisible());
    }
    // The chain tool's old drive as the rider typed it last time: 16/40 on 118 links of 5/8".
    void heuteImKettenwerkzeug() {
        z().E_Ritzel_alt->setText("16");
        z().E_Kettenrad_alt->setText("40");
        z().E_Glieder_alt->setText("118");
        z().E_Gliedlaenge->setText("1,5875");
        z().E_Solldurchhang->setText("2");
    }
    static void tippen(QLineEdit* feld, const QString& text) {
        feld->selectAll();
        QTest::keyClicks(feld, text);
    }
    QStringList zeile(int i) {
        QStringList zellen;
        for (int s = 0; s < r().TB_Treffer->columnCount(); ++s) {
            const QTableWidgetItem* zelle = r().TB_Treffer->item(i, s);
            zellen << (zelle ? zelle->text() : QString());
        }
        return zellen;
    }
    // Pair, chain, links more or less, axle shift.
    QStringList kette(int i) {
        const QStringList z = zeile(i);
        return {z[0] + "/" + z[1], z[7], z[8], z[9]};
    }
};

TEST_F(HeutigerAntriebTest, ATrialPairInTheMainWindowLeavesTodaysPairAndItsChainRows) {
    starten();
    heuteImKettenwerkzeug();
    oeffnen();
    EXPECT_EQ(r().E_Ritzel->text(), "16");
    EXPECT_EQ(r().E_Kettenrad->text(), "40");
    EXPECT_EQ(r().E_Glieder->text(), "118");
    tippen(r().E_Aenderung, "7,5");  // 43/16 is 7,5 % shorter than 40/16
    ASSERT_EQ(kette(0), (QStringList{"16/43", "120", "+2", "+3"}));
    tippen(ui().Edit4, "17");
    EXPECT_EQ(r().E_Ritzel->text(), "16");
    EXPECT_EQ(z().E_Ritzel_alt->text(), "16");
    EXPECT_EQ(kette(0), (QStringList{"16/43", "120", "+2", "+3"}));
}

TEST_F(HeutigerAntriebTest, AHandOverBecomesTheChainToolsNewDriveAndItShowsTheFindersChain) {
    starten();
    heuteImKettenwerkzeug();
    oeffnen();
    tippen(r().E_Aenderung, "7,5");
    ASSERT_EQ(kette(0)[0], "16/43");
    QTableWidget& t = *r().TB_Treffer;
    const QPoint mitte = t.visualRect(t.model()->index(0, 0)).center();
    QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, mitte);
    QTest::mouseDClick(t.viewport(), Qt::LeftButton, {}, mitte);
    EXPECT_EQ(ui().Edit5->text(), "43");
    EXPECT_EQ(r().E_Kettenrad->text(), "40");
    EXPECT_EQ(z().E_Ritzel_neu->text(), "16");
    EXPECT_EQ(z().E_Kettenrad_neu->text(), "43");
    EXPECT_EQ(z().E_Kettenrad_alt->text(), "40");

    // The chain tool cuts to the even length below; the finder's choice stands on its own line.
    QTest::mouseClick(z().B_Berechnen, Qt::LeftButton);
    // 118 links on 16/43 sit 12,659 mm further forward (the same model).
    EXPECT_EQ(z().Ergebnismemo->toPlainText(),
              "Es ist entweder eine Verlängerung der Kette um 0 Glied(er) nötig, oder eine \n"
              "Verschiebung des Kettenrades um 13 mm nach vorne. ");
    EXPECT_EQ(z().L_Ritzelsuche->text(),
              "Ritzelsuche: 120 Glieder (2 mehr), Achse 3 mm nach hinten (die gerade Länge, bei der die Achse am "
              "wenigsten wandert).");
}

TEST_F(HeutigerAntriebTest, TodaysChainTypedInOneWindowShowsInTheOtherAtOnce) {
    starten();
    heuteImKettenwerkzeug();
    oeffnen();
    tippen(r().E_Aenderung, "7,5");
    // The chain tool over the open finder: its old chain reaches the finder's row as it is typed.
    tippen(z().E_Glieder_alt, "120");
    EXPECT_EQ(r().E_Glieder->text(), "120");
    EXPECT_EQ(kette(0)[0], "16/43");
    EXPECT_NE(kette(0)[1], "120") << "the row was measured from 118 links";
    tippen(r().E_Glieder, "116");
    tippen(r().E_Gliedlaenge, "1,27");
    EXPECT_EQ(z().E_Glieder_alt->text(), "116");
    EXPECT_EQ(z().E_Glieder_neu->text(), "116");
    EXPECT_EQ(z().E_Gliedlaenge->text(), "1,27");
    // and today's pair typed in the finder is the chain tool's old drive
    tippen(r().E_Ritzel, "15");
    EXPECT_EQ(z().E_Ritzel_alt->text(), "15");
}

TEST_F(HeutigerAntriebTest, WithoutAFittedPairTheMainWindowsPairIsTakenAsToday) {
    starten();
    oeffnen();
    EXPECT_EQ(r().E_Ritzel->text(), ui().Edit4->text());
    EXPECT_EQ(r().E_Kettenrad->text(), ui().Edit5->text());
    EXPECT_EQ(z().E_Ritzel_alt->text(), ui().Edit4->text());
    EXPECT_EQ(z().E_Kettenrad_alt->text(), ui().Edit5->text());
}

}  // namespace
}  // namespace tarvolin::test
