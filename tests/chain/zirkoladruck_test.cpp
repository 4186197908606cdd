// The chain tool's print button: the print dialog, the page on a real PDF printer read back, and
// the message when the printer fails.
#include <QFile>
#include <QPrinter>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

#include "chain/zirkola.h"
#include "core/version.h"
#include "platform/drucker.h"
#include "support/fenster_test.h"
#include "support/pdf_seite.h"
#include "ui_zirkola.h"

namespace tarvolin::test {
namespace {

// Drives the chain tool's print button through the real dialog path and reads the resulting PDF
// back as positioned words. Each test calls starten() and then oeffnen() first, because the
// fixture's accessors dereference the window pointers without a check. The printer choice is
// queued in desktop.druckAntworten before the click, which takes it as the dialog's answer.
// Positions are compared in 300-dpi dots counted from the printable area's corner, so drucken()
// hands back that corner together with the page.
const QString Druckermeldung = QStringLiteral("Druckerinstallation kontrollieren.");

class ZirkolaDruck : public FensterTest {
protected:
    TForm6& form6() { return *fenster->Form6; }
    Ui::TForm6& z() { return *fenster->Form6->ui; }

    void oeffnen() {
        // This name, typed in the main window, comes back on the page as "Zirkola Suzuki TL 1000
        // S".
        ui().Edit15->setText("Suzuki TL 1000 S");
        form6().show();
    }
    void beispielRechnen() {
        z().E_Glieder_alt->setText("110");
        z().E_Ritzel_alt->setText("16");
        z().E_Kettenrad_alt->setText("42");
        z().E_Ritzel_neu->setText("15");
        z().E_Kettenrad_neu->setText("42");
        QTest::mouseClick(z().B_Berechnen, Qt::LeftButton);
    }
    // Prints on a 300-dpi PDF printer and reads the page back; `rand` is where its printable area begins.
    std::optional<PdfText> drucken(const QString& name, QPoint& rand) {
        const QString pdf = datei(name);
        const plattform::Druckerwahl wahl = plattform::PdfDrucker(pdf, 300);
        // The program draws relative to the printable area while the PDF reader measures from the
        // paper's edge, so this offset has to be subtracted from every word read back.
        rand = wahl.drucker->pageLayout().paintRectPixels(300).topLeft();
        // Must be queued before the click, since the dialog is answered during it.
        desktop.druckAntworten.push_back(wahl);
        QTest::mouseClick(z().B_Drucken, Qt::LeftButton);
        if (!QFile::exists(pdf)) {
            // A non-fatal failure, because googletest's ASSERT macros cannot be used in a function
            // that returns a value; callers stop at their own ASSERT_TRUE on the empty optional.
            ADD_FAILURE() << "nothing printed";
            return std::nullopt;
        }
        return PdfTextLesen(pdf);
    }
};

// The words that start on the line at the text's dot height, from its x on, in reading order from
// left to right; pdftotext's boxes land on the drawn dot up to rounding (see the gear print-out).
QString WoerterAb(const PdfText& seite, QPoint rand, const TextOrt& t, int anzahl) {
    // Pointers into seite.woerter, so the page must outlive this list; sorting moves only the
    // pointers.
    std::vector<const PdfWort*> zeile;
    for (const PdfWort& w : seite.woerter) {
        // PDF points are 1/72 inch: with a margin of 50 dots, a word at 60 points lies at 60 x 300
        // / 72 - 50 = 200 dots.
        const double x = w.xMin * 300 / 72 - rand.x(), y = w.yMin * 300 / 72 - rand.y();
        // Several texts can share a line: looking for the time at x 500 keeps words from 498 on
        // and so drops the date at 200. Lines are at least 50 dots apart, so 2 dots of tolerance
        // cannot mix them.
        if (std::abs(y - t.ort.y()) <= 2 && x >= t.ort.x() - 2) zeile.push_back(&w);
    }
    std::sort(zeile.begin(), zeile.end(), [](const PdfWort* a, const PdfWort* b) { return a->xMin < b->xMin; });
    // The first word must itself start at the expected x; otherwise the same text drawn too far
    // right would pass. The empty result then fails the caller's comparison.
    if (zeile.empty() || std::abs(zeile.front()->xMin * 300 / 72 - rand.x() - t.ort.x()) > 2) return {};
    QStringList woerter;
    // Stops at the expected word count, so a neighbour further right on the line is left out; a
    // line with too few words gives a shorter string and a mismatch.
    for (int i = 0; i < anzahl && i < static_cast<int>(zeile.size()); ++i) woerter << zeile[i]->text;
    return woerter.join(' ');
}

// Splits and rejoins each expected text on single spaces, so wording, word order and position
// count but the width of gaps does not. The trace names the text that failed, and the loop carries
// on to the rest.
void PositionenPruefen(const PdfText& seite, QPoint rand, const std::vector<TextOrt>& erwartet) {
    for (const TextOrt& t : erwartet) {
        SCOPED_TRACE(t.text.toStdString());
        const QStringList woerter = t.text.split(' ', Qt::SkipEmptyParts);
        EXPECT_EQ(WoerterAb(seite, rand, t, static_cast<int>(woerter.size())), woerter.join(' '));
    }
}

TEST_F(ZirkolaDruck, WorkedExampleOnAPdfPrinterEveryLineAtItsDot) {
    starten();
    oeffnen();
    beispielRechnen();
    QPoint rand;
    const auto seite = drucken("zirkola.pdf", rand);
    ASSERT_TRUE(seite);
    EXPECT_EQ(seite->seiten, 1);
    // The figures hang together: 110 links x 1,56 cm = 171,60 and 108 x 1,56 = 168,48, hence two
    // links fewer; 63,18 - 62,81 = 0,37 cm gives the 4 mm to the rear.
    PositionenPruefen(*seite, rand,
                      {
                          {"15.12.2026", {200, 300}},
                          {"14:07:09", {500, 300}},
                          {"TARVOLIN 2.2", {1000, 300}},
                          {"Zirkola Suzuki TL 1000 S", {200, 400}},
                          {QStringLiteral("Download: ") + Homepage, {200, 3050}},
                          {QStringLiteral("Kontakt: ") + KontaktEmail, {200, 3100}},
                          {"Bisheriger Antrieb", {200, 500}},
                          {"Soll-Durchhang der Kette (cm): 2", {250, 550}},
                          {"aktuelle Kettenlänge (Glieder): 110", {250, 600}},
                          {"Länge eines Kettengliedes (cm): 1,56", {250, 650}},
                          {"Ritzel (Z): 16", {250, 700}},
                          {"Kettenrad (Z): 42", {250, 750}},
                          {"aktuelle Kettenlänge (cm): 171,60", {250, 800}},
                          {"aktueller Achsabstand (cm): 62,81", {250, 850}},
                          {"Neuer Antrieb", {200, 1000}},
                          {"Ritzel (Z): 15", {250, 1050}},
                          {"Kettenrad (Z): 42", {250, 1100}},
                          {"Kettenlänge (Glieder): 110", {250, 1150}},
                          {"IST - Kettenlänge (cm): 171,60", {250, 1200}},
                          {"SOLL - Kettenlänge (cm): 168,48", {250, 1250}},
                          {"SOLL - Achsabstand (cm): 63,18", {250, 1300}},
                          {"Ergebnis:", {200, 1450}},
                          {"Es ist entweder eine Verkürzung der Kette um 2 Glied(er) nötig, oder eine", {250, 1500}},
                          {"Verschiebung des Kettenrades um 4 mm nach hinten.", {250, 1550}},
                          {"Bei einer Verkürzung der Kette um 2 Glieder ist eine Verschiebung des", {250, 1650}},
                          {"Kettenrades um 12 mm nach vorne nötig.", {250, 1700}},
                      });
    EXPECT_TRUE(desktop.meldungen.isEmpty());
    EXPECT_FALSE(plattform::Printer().Printing());
}

TEST_F(ZirkolaDruck, BeforeAnyCalculationThePanelsPrintTheirCaptionsAloneAndNothingFollowsErgebnis) {
    starten();
    oeffnen();
    QPoint rand;
    const auto seite = drucken("leer.pdf", rand);
    ASSERT_TRUE(seite);
    for (const char* beschriftung : {"aktuelle Kettenlänge (cm):", "aktueller Achsabstand (cm):",
                                     "IST - Kettenlänge (cm):", "SOLL - Kettenlänge (cm):",
                                     "SOLL - Achsabstand (cm):"}) {
        SCOPED_TRACE(beschriftung);
        // The caption has to be found too, so that nothing behind it means a missing value and not
        // a missing caption.
        EXPECT_TRUE(TextPosition(*seite, beschriftung, 300, rand));
        EXPECT_TRUE(WoerterDahinter(*seite, beschriftung).empty());
    }
    const auto ergebnis = TextPosition(*seite, "Ergebnis:", 300, rand);
    ASSERT_TRUE(ergebnis);
    for (const PdfWort& w : seite->woerter) {
        const double y = w.yMin * 300 / 72 - rand.y();
        // The band starts 10 dots below the heading to leave out its own line, and ends at 2900,
        // above the download and contact lines at 3050 and 3100. Result text would fall inside it,
        // from 1500 on.
        EXPECT_FALSE(y > ergebnis->y() + 10 && y < 2900) << "below Ergebnis: " << w.text.toStdString();
    }
}

TEST_F(ZirkolaDruck, CancelledDialogPrintsNothing) {
    starten();
    oeffnen();
    desktop.druckAntworten.push_back(std::nullopt);
    QTest::mouseClick(z().B_Drucken, Qt::LeftButton);
    // Shows that the click did reach the dialog, so the idle printer is due to the cancel.
    EXPECT_EQ(desktop.druckDialoge, 1);
    EXPECT_FALSE(plattform::Printer().Printing());
}

TEST_F(ZirkolaDruck, PrinterThatCannotStartGivesTheMessageAndTheNextJobPrints) {
    starten();
    oeffnen();
    // Nothing here creates the folder, so the PDF cannot be written and the job fails at its
    // start.
    const QString kaputt = datei("fehlt/seite.pdf");
    desktop.druckAntworten.push_back(plattform::PdfDrucker(kaputt));
    QTest::mouseClick(z().B_Drucken, Qt::LeftButton);
    // Taking the messages also empties the list, which the last check of this test relies on.
    EXPECT_EQ(desktop.nimmMeldungen(), QStringList{Druckermeldung});
    EXPECT_FALSE(QFile::exists(kaputt));
    // A failed start must not leave the shared printer marked as printing, as the next job goes
    // through it.
    EXPECT_FALSE(plattform::Printer().Printing());

    QPoint rand;
    EXPECT_TRUE(drucken("danach.pdf", rand));
    EXPECT_TRUE(desktop.meldungen.isEmpty());
}

}  // namespace
}  // namespace tarvolin::test
