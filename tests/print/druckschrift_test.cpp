// The gear print-out in Liberation Sans, 8 points: the texts that the page places side by side at
// fixed dots keep apart.
#include <QFile>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <map>

#include "platform/drucker.h"
#include "support/fenster_test.h"
#include "support/pdf_seite.h"

namespace tarvolin::test {
namespace {

using Druckschrift = FensterTest;

QString PdfSchriften(const QString& pdf) {
    QProcess pdffonts;
    pdffonts.start(QStringLiteral("pdffonts"), {pdf});
    if (!pdffonts.waitForFinished(20000) || pdffonts.exitCode() != 0) {
        ADD_FAILURE() << "pdffonts failed";
        return {};
    }
    return QString::fromUtf8(pdffonts.readAllStandardOutput());
}

TEST_F(Druckschrift, GearPageIsPrintedInLiberationSansWithoutOverlappingTexts) {
    starten();
    ui().EditRotBereich->setText("11000");
    // Long values where the page is tightest: the overall ratios beside the top speeds.
    ui().Edit7->setText("12,345");
    QTest::mouseClick(ui().B_Berechnen, Qt::LeftButton);
    const QString pdf = datei("getriebe.pdf");
    desktop.druckAntworten.push_back(plattform::PdfDrucker(pdf, 300));
    ui().Drucken2->trigger();
    ASSERT_TRUE(QFile::exists(pdf));

    const QString schriften = PdfSchriften(pdf);
    EXPECT_TRUE(schriften.contains(QStringLiteral("LiberationSans"))) << schriften.toStdString();
    EXPECT_FALSE(schriften.contains(QStringLiteral("DejaVu"))) << schriften.toStdString();

    const auto seite = PdfTextLesen(pdf);
    ASSERT_TRUE(seite);
    // Words by line (their tops within half a point), then from left to right.
    std::map<int, std::vector<PdfWort>> zeilen;
    for (const PdfWort& w : seite->woerter) zeilen[static_cast<int>(std::lround(w.yMin * 2))].push_back(w);
    int geprueft = 0;
    for (auto& [y, woerter] : zeilen) {
        std::sort(woerter.begin(), woerter.end(), [](const PdfWort& a, const PdfWort& b) { return a.xMin < b.xMin; });
        for (std::size_t i = 1; i < woerter.size(); ++i, ++geprueft)
            EXPECT_LT(woerter[i - 1].xMax, woerter[i].xMin)
                << "'" << woerter[i - 1].text.toStdString() << "' runs into '" << woerter[i].text.toStdString() << "'";
    }
    EXPECT_GT(geprueft, 40);

    // The tightest pair of the page keeps a clear gap: more than a blank's width, in dots.
    const auto wort = [&](const QString& text) {
        return *std::find_if(seite->woerter.begin(), seite->woerter.end(), [&](const PdfWort& w) { return w.text == text; });
    };
    const double luecke = (wort(QStringLiteral("Vmax")).xMin - wort(QStringLiteral("Gesamtübersetzung:")).xMax) * 300 / 72;
    EXPECT_GT(luecke, 20.0);
}

}  // namespace
}  // namespace tarvolin::test
