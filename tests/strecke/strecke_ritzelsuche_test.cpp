// The lap time in the finder and the comparison: the finder's option "schnellste Runde zuerst"
// offered while a lap and a curve are set, ranking every pair of the search range, its times the
// lap times the window "Strecke" shows for the same pair; the comparison's row "Rundenzeit (s)".
#include <QFile>
#include <QTest>

#include "compare/vergleich.h"
#include "fenster/hauptfenster.h"
#include "finder/ritzelsuche.h"
#include "fenster/rundendaten.h"
#include "strecke/strecke.h"
#include "support/fenster_test.h"
#include "ui_ritzelsuche.h"
#include "ui_strecke.h"
#include "ui_vergleich.h"

namespace tarvolin::test {
namespace {

const char Kurve[] =
    "[Fahrzeug]\r\nMasse=200\r\n[Motorkurve]\r\nBezug=Kurbelwelle\r\nPunkt1=3000;60\r\nPunkt2=6000;90\r\n"
    "Punkt3=9000;110\r\nPunkt4=11000;105\r\nPunkt5=13000;90\r\n";

class StreckeRangfolge : public FensterTest {
protected:
    Ui::TRitzelsuche& r() { return *fenster->Ritzelsuche->ui; }

    void ini(bool kurve, bool runde) {
        QFile f(datei("fahrleistung.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        if (kurve) f.write(Kurve);
        if (runde) f.write("[Runde]\r\nDatei=" TARVOLIN_TEST_DATA "/strecke/fenster_runde.csv\r\n");
    }
    void suchen() {
        starten();
        ui().Ritzelsuche1->trigger();
        r().E_Aenderung->setText("5");
        r().E_RitzelVon->setText("15");
        r().E_RitzelBis->setText("17");
        r().E_KettenradVon->setText("40");
        r().E_KettenradBis->setText("45");
        // the lap remembered in fahrleistung.ini is read off the thread
        fenster->Runde.Abwarten();
    }
    // The lap time the window "Strecke" shows for a pair in the main window.
    QString rundenzeit(int ritzel, int kettenrad) {
        fenster->Haupt->RitzelUebernehmen(ritzel, kettenrad);
        fenster->Strecke->Rechnen();
        fenster->Strecke->Abwarten();
        return panel();
    }
    // The lap time as the window shows it, without the "≈ " of a lap that strays from its recording.
    QString panel() { return fenster->Strecke->ui->P_Rundenzeit->text().remove(QStringLiteral("≈ ")); }
};

struct Angebot {
    bool kurve, runde, angeboten;
};

class StreckeAngebot : public StreckeRangfolge, public ::testing::WithParamInterface<Angebot> {};

TEST_P(StreckeAngebot, TheLapOptionNeedsALapAndACurve) {
    ini(GetParam().kurve, GetParam().runde);
    suchen();
    EXPECT_EQ(r().CB_Runde->text(), "schnellste Runde zuerst");
    EXPECT_LE(r().CB_Runde->sizeHint().width(), r().CB_Runde->width()) << "the text fits";
    EXPECT_EQ(r().CB_Runde->isEnabled(), GetParam().angeboten);
    EXPECT_EQ(r().CB_Gerade->isEnabled(), GetParam().kurve);
}

INSTANTIATE_TEST_SUITE_P(Faelle, StreckeAngebot,
                         ::testing::Values(Angebot{false, false, false}, Angebot{true, false, false},
                                           Angebot{false, true, false}, Angebot{true, true, true}));

TEST_F(StreckeRangfolge, EveryPairOfTheRangeComesFastestLapFirstWithTheWindowsLapTime) {
    ini(true, true);
    suchen();
    r().CB_Runde->setChecked(true);
    fenster->Ritzelsuche->RangfolgeAbwarten();
    QTableWidget& t = *r().TB_Treffer;
    ASSERT_EQ(t.columnCount(), 12);
    EXPECT_EQ(t.horizontalHeaderItem(11)->text(), "Runde (s)");
    ASSERT_EQ(t.rowCount(), 3 * 6) << "every pair of 15-17 and 40-45, not the nearest twelve";
    double vorher = 0;
    QSet<QString> paare;
    for (int z = 0; z < t.rowCount(); ++z) {
        const double zeit = t.item(z, 11)->text().replace(',', '.').toDouble();
        EXPECT_GE(zeit, vorher);
        vorher = zeit;
        paare << t.item(z, 0)->text() + "/" + t.item(z, 1)->text();
    }
    EXPECT_EQ(paare.size(), 18);
    EXPECT_TRUE(r().L_Meldung->text().contains("Rundenzeit")) << r().L_Meldung->text().toStdString();
    // Every column in view without scrolling sideways.
    int breite = 0;
    for (int s = 0; s < t.columnCount(); ++s) breite += t.columnWidth(s);
    EXPECT_LE(breite, t.viewport()->width() + 1);
    EXPECT_EQ(t.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // The first and the last row's times are the lap times of the window "Strecke" for that pair.
    const QString erste = t.item(0, 11)->text(), letzte = t.item(17, 11)->text();
    const int r0 = t.item(0, 0)->text().toInt(), k0 = t.item(0, 1)->text().toInt();
    const int r1 = t.item(17, 0)->text().toInt(), k1 = t.item(17, 1)->text().toInt();
    ui().Strecke1->trigger();
    fenster->Strecke->Abwarten();
    EXPECT_EQ(rundenzeit(r0, k0), erste);
    EXPECT_EQ(rundenzeit(r1, k1), letzte);

    // Ticking the straight unticks the lap, and ranks every pair as well.
    r().CB_Gerade->setChecked(true);
    EXPECT_FALSE(r().CB_Runde->isChecked());
    fenster->Ritzelsuche->RangfolgeAbwarten();
    EXPECT_EQ(t.horizontalHeaderItem(11)->text(), "Gerade (s)");
    EXPECT_EQ(t.rowCount(), 18);
}

TEST_F(StreckeRangfolge, WithoutATargetEveryPairIsRankedAllTheSame) {
    ini(true, true);
    suchen();
    r().E_Aenderung->clear();
    EXPECT_EQ(r().TB_Treffer->rowCount(), 0) << "no target, no order: nothing to show";
    r().CB_Runde->setChecked(true);
    fenster->Ritzelsuche->RangfolgeAbwarten();
    EXPECT_EQ(r().TB_Treffer->rowCount(), 3 * 6);
    EXPECT_EQ(r().L_Meldung->text(), "Geordnet nach der Rundenzeit, die schnellste zuerst: alle 18 Paare des Suchbereichs.");
}

TEST_F(StreckeRangfolge, AStaleRankingIsDroppedWhileTheUserTypes) {
    ini(true, true);
    suchen();
    r().CB_Runde->setChecked(true);
    // Narrowed before the first ranking could arrive: only the narrow range is shown.
    r().E_KettenradBis->setText("41");
    fenster->Ritzelsuche->RangfolgeAbwarten();
    QTest::qWait(50);
    EXPECT_EQ(r().TB_Treffer->rowCount(), 3 * 2);
}

TEST_F(StreckeRangfolge, TheComparisonShowsTheLapTimeOfAAndB) {
    ini(true, true);
    starten();
    ui().Strecke1->trigger();
    fenster->Strecke->Abwarten();
    const QString a = panel();
    ui().Vergleich1->trigger();
    QTest::mouseClick(fenster->Vergleich->ui->B_AalsB, Qt::LeftButton);
    ui().Edit5->selectAll();
    QTest::keyClicks(ui().Edit5, "30");
    fenster->Strecke->Abwarten();
    const QString b = panel();
    QTableWidget& t = *fenster->Vergleich->ui->T_Fahrleistung;
    int zeile = -1;
    for (int z = 0; z < t.rowCount(); ++z)
        if (t.item(z, 0)->text() == "Rundenzeit (s)") zeile = z;
    ASSERT_GE(zeile, 0);
    // A is the main window now (rear 30), B the kept copy (rear 38).
    EXPECT_EQ(t.item(zeile, 1)->text(), b);
    EXPECT_EQ(t.item(zeile, 2)->text(), a);
    // the kept copy is the set-up before the change: A − B
    const double d = QString(b).replace(',', '.').toDouble() - QString(a).replace(',', '.').toDouble();
    EXPECT_EQ(t.item(zeile, 3)->text(), QString::number(d, 'f', 2).replace('.', ',').prepend(d > 0 ? "+" : ""));
    // Every row in view.
    EXPECT_LE(t.horizontalHeader()->height() + t.rowCount() * t.rowHeight(0), t.height());
}

}  // namespace
}  // namespace tarvolin::test
