// The comparison's riding-performance rows: shown below the table while the riding-performance
// window has a usable torque curve (from its settings file or as it holds it now), hidden without.
// Figures worked out by hand for a flat curve without air or rolling resistance.
#include <QFile>
#include <QTest>

#include "compare/vergleich.h"
#include "fahrleistung/fahrleistung.h"
#include "platform/drucker.h"
#include "support/fenster_test.h"
#include "support/pdf_seite.h"
#include "ui_fahrleistung.h"
#include "ui_vergleich.h"

namespace tarvolin::test {
namespace {

// 100 Nm at the rear wheel from 3000 to 12000 U/min, 250 kg, no air or rolling resistance.
const char FlacheKurve[] =
    "[Fahrzeug]\r\nMasse=250\r\nCwA=0\r\nRollwiderstand=0\r\n[Motorkurve]\r\nBezug=Hinterrad\r\n"
    "Punkt1=3000;100\r\nPunkt2=12000;100\r\n";

class VergleichFahrleistung : public FensterTest {
protected:
    Ui::TVergleich& v() { return *fenster->Vergleich->ui; }

    void einstellungen(const char* text) {
        QFile ini(datei("fahrleistung.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(text);
    }
    void zeigen() {
        ui().Vergleich1->trigger();
        ASSERT_TRUE(fenster->Vergleich->isVisible());
    }
    void bOeffnen(const QString& datei) {
        desktop.dateiAntworten.push_back(datei);
        QTest::mouseClick(v().B_Oeffnen, Qt::LeftButton);
    }
    QStringList zeile(int z) {
        QStringList zellen;
        for (int s = 0; s < v().T_Fahrleistung->columnCount(); ++s) {
            const QTableWidgetItem* zelle = v().T_Fahrleistung->item(z, s);
            zellen << (zelle ? zelle->text() : QStringLiteral("<leer>"));
        }
        return zellen;
    }
};

TEST_F(VergleichFahrleistung, WithoutACurveNoRows) {
    starten();
    zeigen();
    EXPECT_TRUE(v().T_Fahrleistung->isHidden());
    EXPECT_EQ(v().T_Fahrleistung->rowCount(), 0);
}

// Top speed at the red zone in gear 6 with 3 % slip: A 11000 / 4,113 x 1953 mm x 60e-6 x 0,97 =
// 304 km/h; B (16/40 on 180/55, 1979 mm, red zone 11500) 11500 / 4,600 x 1979 x 60e-6 x 0,97 = 288.
// 0-100 in gear 1 at constant thrust F = 100 Nm x G x 2 pi / U: A 100 x 10,982 x 2 pi / 1,953 m =
// 3533 N, t = 250 x 27,778 / 3533 = 1,97 s; B 100 x 12,880 x 2 pi / 1,979 = 4089 N, 1,70 s.
TEST_F(VergleichFahrleistung, RowsForAAndBFromTheSettingsFile) {
    einstellungen(FlacheKurve);
    starten();
    zeigen();
    ASSERT_FALSE(v().T_Fahrleistung->isHidden());
    QStringList titel;
    for (int s = 0; s < 4; ++s) titel << v().T_Fahrleistung->horizontalHeaderItem(s)->text();
    EXPECT_EQ(titel, (QStringList{"Fahrleistung", "A", "B", "Differenz B − A"}));
    ASSERT_EQ(v().T_Fahrleistung->rowCount(), 5);
    EXPECT_EQ(zeile(0), (QStringList{"Höchstgeschwindigkeit (km/h)", "304", "", ""}));
    EXPECT_EQ(zeile(1), (QStringList{"0–100 km/h (s)", "1,97", "", ""}));

    bOeffnen(QString(TARVOLIN_TEST_DATA) + "/vergleich/ritzel16.tvn");
    EXPECT_EQ(zeile(0), (QStringList{"Höchstgeschwindigkeit (km/h)", "304", "288", "-16"}));
    EXPECT_EQ(zeile(1), (QStringList{"0–100 km/h (s)", "1,97", "1,70", "-0,27"}));
    EXPECT_EQ(zeile(2)[0], "0–200 km/h (s)");
    EXPECT_EQ(zeile(3)[0], "400 m aus dem Stand (s)");
    EXPECT_EQ(zeile(4)[0], "Gerade: Zeit (s)");

    // A the main window cannot drive: its column is dashes, B's stays.
    ui().Edit4->setText("0");
    EXPECT_EQ(zeile(0), (QStringList{"Höchstgeschwindigkeit (km/h)", "–", "288", "–"}));
    desktop.nimmFehler();
}

// A remembered B is the set-up before the change: the difference reads A − B, as the change
// column does. A on 17/40 instead of 17/38: gear 6 4,113 x 40/38 = 4,330, 11000 / 4,330 x 1953 x
// 60e-6 x 0,97 = 289 km/h; gear 1 10,982 x 40/38 = 11,560, F = 100 x 11,560 x 2 pi / 1,953 m =
// 3719 N, t = 250 x 27,778 / 3719 = 1,87 s.
TEST_F(VergleichFahrleistung, ARememberedBReadsTheDifferenceAsTheNewSetUpAgainstIt) {
    einstellungen(FlacheKurve);
    starten();
    zeigen();
    QTest::mouseClick(v().B_AalsB, Qt::LeftButton);
    ui().Edit5->selectAll();
    QTest::keyClicks(ui().Edit5, "40");
    ASSERT_EQ(ui().Edit5->text(), "40");
    EXPECT_EQ(v().T_Fahrleistung->horizontalHeaderItem(3)->text(), "Differenz A − B");
    EXPECT_EQ(zeile(0), (QStringList{"Höchstgeschwindigkeit (km/h)", "289", "304", "-15"}));
    EXPECT_EQ(zeile(1), (QStringList{"0–100 km/h (s)", "1,87", "1,97", "-0,10"}));
}

// With the riding-performance window opened, its values count as they stand, and the rows follow
// as the user types there.
TEST_F(VergleichFahrleistung, FollowsTheRidingPerformanceWindow) {
    einstellungen(FlacheKurve);
    starten();
    ui().Fahrleistung1->trigger();
    zeigen();
    ASSERT_EQ(v().T_Fahrleistung->rowCount(), 5);
    EXPECT_EQ(zeile(1)[1], "1,97");
    Ui::TFahrleistung& f = *fenster->Fahrleistung->ui;
    f.E_Masse->setText("500");  // twice the mass, twice the time: 3,93 s
    EXPECT_EQ(zeile(1)[1], "3,93");
    // A curve no longer usable there: no rows.
    f.T_Kurve->item(1, 0)->setText("2000");
    EXPECT_TRUE(v().T_Fahrleistung->isHidden());
    f.T_Kurve->item(1, 0)->setText("12000");
    EXPECT_FALSE(v().T_Fahrleistung->isHidden());
    EXPECT_EQ(zeile(1)[1], "3,93");
}

// The page carries the rows the window shows, headings first, under the notes (five notes from
// y 1010 every 36 dots end at 1190); the figures as worked out above.
TEST_F(VergleichFahrleistung, PrintedPageCarriesTheRows) {
    einstellungen(FlacheKurve);
    starten();
    zeigen();
    bOeffnen(QString(TARVOLIN_TEST_DATA) + "/vergleich/ritzel16.tvn");
    ASSERT_EQ(v().T_Fahrleistung->rowCount(), 5);
    const QString pdf = datei("vergleich.pdf");
    const plattform::Druckerwahl wahl = plattform::PdfDrucker(pdf, 300);
    const QPoint rand = wahl.drucker->pageLayout().paintRectPixels(300).topLeft();
    desktop.druckAntworten.push_back(wahl);
    QTest::mouseClick(v().B_Drucken, Qt::LeftButton);
    const auto seite = PdfTextLesen(pdf);
    ASSERT_TRUE(seite);
    const TextOrt erwartet[] = {
        {"Fahrleistung", {200, 1210}},
        {"Differenz B − A", {1400, 1210}},
        {"Höchstgeschwindigkeit (km/h)", {200, 1250}},
        {"-16", {1400, 1250}},  // 304 and 288 stand in the table above as well
        {"1,97", {900, 1290}},
        {"0–100 km/h (s)", {200, 1290}},
        {"1,70", {1150, 1290}},
        {"Gerade: Zeit (s)", {200, 1410}},
    };
    TexteAnIhrenOrten(*seite, rand, erwartet);
    EXPECT_TRUE(desktop.meldungen.isEmpty());
}

}  // namespace
}  // namespace tarvolin::test
