// The comparison sees the main window only through what it offers tool windows: a stand-in main
// window drives it here, with no TForm1 made at all.
#include <QTest>

#include "fenster/fenster.h"
#include "fenster/hauptfenster.h"
#include "compare/vergleich.h"
#include "support/fenster_test.h"
#include "ui_vergleich.h"

namespace tarvolin::test {
namespace {

class Haupt : public Hauptfenster {
public:
    Aufbau aufbau;
    int geloescht = 0;

    Haupt() {
        aufbau.Titel = "Stand-in";
        aufbau.Felge = {"17", 17};
        aufbau.Breite = {"190", 190};
        aufbau.Hoehe = {"50", 50};
        aufbau.Schlupf = {"3", 3};
        aufbau.Umfang = {"1954", 1954};
        aufbau.Ritzel = {"17", 17};
        aufbau.Kettenrad = {"38", 38};
        aufbau.Primaer = {"1,84", 1.84};
        const char* gaenge[] = {"2,67", "1,93", "1,50", "1,23", "1,09", "1,00"};
        for (std::size_t i = 0; i < 6; ++i) aufbau.Gaenge[i] = Kommazahlfeld(gaenge[i], ',');
        aufbau.GangSichtbar.fill(true);
        aufbau.Schaltpunkt = {"7000", 7000};
        aufbau.RoterBereich = {"11000", 11000};
    }
    Aufbau AktuellerAufbau() const override { return aufbau; }
    void DiagrammLoeschen() override { ++geloescht; }
    void RitzelUebernehmen(int, int) override {}
    QWidget* Rahmen() override { return nullptr; }
};

class VergleichAnbindung : public FensterTest {
protected:
    QString zelle(int z, int s) { return vergleich->ui->Tabelle->item(z, s)->text(); }

    Haupt haupt;
    std::unique_ptr<TVergleich> vergleich;
};

TEST_F(VergleichAnbindung, ChangedSetUpArrivesThroughTheSignalAlone) {
    fenster = std::make_unique<Fenster>();
    fenster->Haupt = &haupt;
    vergleich = std::make_unique<TVergleich>(*fenster);
    vergleich->show();
    EXPECT_EQ(vergleich->ui->P_TitelA->text(), "Stand-in");
    // 1,84 × 38/17 × 2,67 = 10,982; gear 6: 1,84 × 38/17 × 1,00 = 4,113.
    EXPECT_EQ(zelle(0, 1), "10,982");
    EXPECT_EQ(zelle(5, 1), "4,113");

    // A change the window is not told of stays unseen.
    haupt.aufbau.Ritzel = {"16", 16};
    haupt.aufbau.Kettenrad = {"40", 40};
    haupt.aufbau.Titel = "16/40";
    EXPECT_EQ(zelle(0, 1), "10,982");

    emit haupt.AufbauGeaendert();
    EXPECT_EQ(vergleich->ui->P_TitelA->text(), "16/40");
    // 1,84 × 40/16 × 2,67 = 12,282; gear 6: 1,84 × 2,5 = 4,600.
    EXPECT_EQ(zelle(0, 1), "12,282");
    EXPECT_EQ(zelle(5, 1), "4,600");

    // Closing a window that stays beside the main one leaves the main chart alone.
    QTest::mouseClick(vergleich->ui->B_Schliessen, Qt::LeftButton);
    EXPECT_EQ(haupt.geloescht, 0);
    vergleich.reset();
}

}  // namespace
}  // namespace tarvolin::test
