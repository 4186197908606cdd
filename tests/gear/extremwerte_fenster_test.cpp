// Fields that drive a speed to the ends of the 64-bit range, typed into the main window: the
// chart and the printed page draw the lines clipped at the edge, and nothing fails.
#include <QFile>
#include <QPrinter>
#include <QTest>

#include "platform/drucker.h"
#include "support/fenster_test.h"
#include "support/pdf_seite.h"
#include "support/pixel.h"

namespace tarvolin::test {
namespace {

const QRgb Rot = qRgb(255, 0, 0);

struct Feldsatz {
    const char* name;
    QString schlupf, umfang, gang4, drehzahl;
};

class ExtremwerteFenster : public FensterTest {};

TEST_F(ExtremwerteFenster, ChartAndPageShowTheSteepLinesAtTheLeftEdgeWithoutAnyError) {
    const Feldsatz faelle[] = {
        {"gear 4 near the largest speed", "-2147483648", "2147483647", "0,005", "4500"},
        {"gear 4 near the most negative speed", "-2133547354", "1805773494", "-0,004", "4500"},
        {"operating point near the most negative speed", "-98", "1444940496", "0,001", "-2127739761"},
    };
    starten();
    int nummer = 0;
    for (const Feldsatz& f : faelle) {
        SCOPED_TRACE(f.name);
        ui().CB_Umfangedit->setChecked(true);  // "Ändern"
        ui().E_Umfang->setText(f.umfang);
        ui().Edit4->setText("1");
        ui().Edit5->setText("1");
        ui().Edit6->setText("1");
        ui().Edit10->setText(f.gang4);
        ui().Edit13->setText("4");
        ui().E_Schlupf->setText(f.schlupf);
        ui().Edit14->setText(f.drehzahl);
        desktop.nimmFehler();  // of the computations while the fields were half typed
        QTest::mouseClick(ui().B_Berechnen, Qt::LeftButton);
        EXPECT_EQ(desktop.nimmFehler(), QStringList{});

        // Gear 6 ends more than 350 km/h up in every case: drawn last, it runs up the left edge.
        const QImage& bild = ui().PaintBox1->Bild();
        EXPECT_GT(Anzahl(bild, QRect(0, 0, 2, 351), Rot), 300);

        const QString pdf = datei(QStringLiteral("extrem%1.pdf").arg(++nummer));
        const plattform::Druckerwahl wahl = plattform::PdfDrucker(pdf);
        const QPoint rand = wahl.drucker->pageLayout().paintRectPixels(plattform::Druckaufloesung).topLeft();
        desktop.druckAntworten.push_back(wahl);
        ui().Drucken2->trigger();
        EXPECT_EQ(desktop.nimmMeldungen(), QStringList{});
        ASSERT_TRUE(QFile::exists(pdf));
        // Above the grid, beside its left edge at x 300, only the steep gear lines can be.
        const QImage oben = PdfSeiteAlsBild(pdf, plattform::Druckaufloesung, QRect(rand + QPoint(290, 0), QSize(20, 560)));
        ASSERT_FALSE(oben.isNull());
        EXPECT_GT(Anzahl(oben, oben.rect(), Rot), 400);
    }
}

}  // namespace
}  // namespace tarvolin::test
