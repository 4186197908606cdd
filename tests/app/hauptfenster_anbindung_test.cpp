// What the main window offers tool windows: its set-up as a value, and one change signal per
// recomputation or typed change, however many fields a step fills.
#include <QSignalSpy>
#include <QTest>

#include "fenster/hauptfenster.h"
#include "support/fenster_test.h"

namespace tarvolin::test {
namespace {

class Anbindung : public FensterTest {
protected:
    Hauptfenster& haupt() { return *fenster->Haupt; }
};

TEST_F(Anbindung, SetUpHoldsTheFieldTextsAndTheirValues) {
    starten();
    ui().Edit15->setText("R6 Rennstrecke");
    ui().Edit4->setText("16");
    ui().Edit6->setText("1,84");
    ui().Edit12->setText("0");
    ui().EditMarke->setText("x");  // no number: the text stays, the value is gone
    ui().CheckBox3->setChecked(false);

    const Aufbau a = haupt().AktuellerAufbau();
    EXPECT_EQ(a.Titel, "R6 Rennstrecke");
    EXPECT_EQ(a.Ritzel, (Feldwert{"16", 16.0}));
    EXPECT_EQ(a.Kettenrad, (Feldwert{"38", 38.0}));
    EXPECT_EQ(a.Primaer, (Feldwert{"1,84", 1.84}));
    EXPECT_EQ(a.Gaenge[0], (Feldwert{"2,67", 2.67}));
    EXPECT_EQ(a.Schaltpunkt, (Feldwert{"x", std::nullopt}));
    EXPECT_EQ(a.Felge.Wert, 17.0);
    EXPECT_EQ(a.Umfang.Text, ui().E_Umfang->text().toStdString());
    EXPECT_FALSE(a.GangSichtbar[2]);
    EXPECT_TRUE(a.GangSichtbar[3]);
    EXPECT_EQ(a.LetzterGang(), 5);  // gear 6 at 0 is a gear the box lacks
    EXPECT_EQ(haupt().Rahmen(), &form1());
    desktop.nimmFehler();  // the bad shift mark's box
}

TEST_F(Anbindung, PointSeparatorReadsRatiosWithAPoint) {
    regional('.');
    starten();
    ui().Edit6->setText("2.5");
    EXPECT_EQ(haupt().AktuellerAufbau().Primaer, (Feldwert{"2.5", 2.5}));
    ui().Edit6->setText("2,5");
    EXPECT_EQ(haupt().AktuellerAufbau().Primaer.Wert, std::nullopt);
}

TEST_F(Anbindung, OneSignalPerRecomputationOrTypedChange) {
    starten();
    QSignalSpy signale(&haupt(), &Hauptfenster::AufbauGeaendert);

    QTest::mouseClick(ui().B_Berechnen, Qt::LeftButton);
    EXPECT_EQ(signale.count(), 1) << "Berechnen";

    signale.clear();
    QTest::keyClicks(ui().Edit14, "0");  // a recomputing field: one recomputation, one signal
    EXPECT_EQ(signale.count(), 1) << "engine speed";

    signale.clear();
    QTest::keyClicks(ui().Edit4, "5");  // waits for Berechnen, still a change of the set-up
    EXPECT_EQ(signale.count(), 1) << "sprocket";

    signale.clear();
    haupt().RitzelUebernehmen(15, 45);  // two fields and a recomputation: one signal
    EXPECT_EQ(signale.count(), 1) << "pair taken over";
    EXPECT_EQ(haupt().AktuellerAufbau().Kettenrad.Wert, 45.0);

    signale.clear();
    desktop.dateiAntworten.push_back(QString(TARVOLIN_TEST_DATA) + "/vergleich/ritzel16.tvn");
    ui().Oeffnen->trigger();  // fifteen fields and three recomputations: one signal
    EXPECT_EQ(signale.count(), 1) << "data set opened";
    EXPECT_EQ(haupt().AktuellerAufbau().Datei, "ritzel16.tvn");
}

TEST_F(Anbindung, FailedRecomputationStillReportsTheChangeOnce) {
    starten();
    QSignalSpy signale(&haupt(), &Hauptfenster::AufbauGeaendert);
    QTest::keyClicks(ui().Edit14, "x");
    EXPECT_EQ(desktop.nimmFehler(), QStringList{"'4500x' ist kein gültiger Integerwert"});
    EXPECT_TRUE(signale.wait(1000));
    QCoreApplication::processEvents();
    EXPECT_EQ(signale.count(), 1);
}

}  // namespace
}  // namespace tarvolin::test
