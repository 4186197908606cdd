// "&Drucken...": the print dialog, the page on a real PDF printer, the message when printing fails,
// and the computation that runs afterwards in every case.
#include <QFile>
#include <QPrinter>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

#include "core/version.h"
#include "platform/drucker.h"
#include "support/fenster_test.h"
#include "support/pdf_seite.h"

namespace tarvolin::test {
namespace {

// Triggers the print menu entry with a prepared dialog answer and checks what follows: messages,
// the PDF file, the printer's state, the redrawn chart and the recomputed values. The answer has
// to be in desktop.druckAntworten before the trigger: nullopt for a cancelled dialog, or a
// PdfDrucker that writes to a test path. The last test reads the finished PDF back and compares
// its texts with their places.
const QString Druckermeldung = QStringLiteral("Überprüfen Sie die Druckerinstallation.");

class GetriebeDruck : public FensterTest {
protected:
    // Typed into the tyre width without a computation: only the one after printing shows it.
    void reifenbreiteOhneRechnen() { ui().Edit2->setText("180"); }
    // 1922 is the circumference for tyre width 180. The check proves a computation only if Edit2
    // was changed without one beforehand.
    bool neuGerechnet() { return ui().E_Umfang->text() == "1922"; }
};

TEST_F(GetriebeDruck, CancelledDialogPrintsNothingAndStillRecomputes) {
    starten();
    reifenbreiteOhneRechnen();
    desktop.druckAntworten.push_back(std::nullopt);
    // The spy is created after the start, so drawings made while the window came up are not
    // counted.
    QSignalSpy zeichnungen(ui().PaintBox1, &plattform::TPaintBox::gezeichnet);
    ui().Drucken2->trigger();
    EXPECT_EQ(desktop.druckDialoge, 1);
    EXPECT_FALSE(plattform::Printer().Printing());
    EXPECT_EQ(zeichnungen.count(), 1) << "the chart is drawn again";
    EXPECT_TRUE(neuGerechnet());
}

TEST_F(GetriebeDruck, PrinterThatCannotStartGivesTheMessageThenRecomputes) {
    starten();
    reifenbreiteOhneRechnen();
    // The folder "fehlt" is not created, so the PDF cannot be opened for writing and the job fails
    // at its start.
    const QString pdf = datei("fehlt/seite.pdf");
    desktop.druckAntworten.push_back(plattform::PdfDrucker(pdf));
    QSignalSpy zeichnungen(ui().PaintBox1, &plattform::TPaintBox::gezeichnet);
    ui().Drucken2->trigger();
    EXPECT_EQ(desktop.nimmMeldungen(), QStringList{Druckermeldung});
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(plattform::Printer().Printing());
    EXPECT_EQ(zeichnungen.count(), 1);
    EXPECT_TRUE(neuGerechnet());
}

// A band's engine speed is converted only while its box is ticked. The screen chart converts
// both texts always, so the computation after printing reports the bad text in every case.
struct BandFall {
    const char* name;
    bool marke, rotBereich;
    QString schaltpunkt, roterBereich;
    bool gedruckt;
};

// The bad text sits in one of the two fields and its band is ticked or not. With "abc" as shift
// mark and CBMarke off, the page is printed and only the later computation complains; with CBMarke
// on, the printer message comes as well and no file appears.
TEST_F(GetriebeDruck, BandTextThatIsNoWholeNumberStopsThePageOnlyWhileItsBandIsShown) {
    const BandFall faelle[] = {
        {"bad shift mark, shown", true, true, "abc", "11000", false},
        {"bad red zone, shown", false, true, "7000", "11000,5", false},
        {"bad shift mark, hidden", false, true, "abc", "11000", true},
        {"bad red zone, hidden", true, false, "7000", "11 000", true},
    };
    starten();
    int nummer = 0;
    for (const BandFall& f : faelle) {
        SCOPED_TRACE(f.name);
        ui().CBMarke->setChecked(f.marke);
        ui().CBRotBereich->setChecked(f.rotBereich);
        ui().EditMarke->setText(f.schaltpunkt);
        ui().EditRotBereich->setText(f.roterBereich);
        // Throws away errors raised while the fields were being filled, so that the check below
        // sees only those from printing and the computation after it.
        desktop.nimmFehler();
        // Each case gets its own file name; otherwise a page printed by an earlier case would
        // satisfy or spoil the check for the file.
        const QString pdf = datei(QStringLiteral("seite%1.pdf").arg(++nummer));
        desktop.druckAntworten.push_back(plattform::PdfDrucker(pdf));
        ui().Drucken2->trigger();
        // The shift mark is the bad text in the rows with "abc"; in the others it is the valid
        // "7000" and the red zone is at fault.
        const QString falsch = f.schaltpunkt == "abc" ? f.schaltpunkt : f.roterBereich;
        EXPECT_EQ(desktop.nimmFehler(), QStringList{"'" + falsch + "' ist kein gültiger Integerwert"})
            << "the computation after printing";
        EXPECT_EQ(desktop.nimmMeldungen(), f.gedruckt ? QStringList{} : QStringList{Druckermeldung});
        EXPECT_EQ(QFile::exists(pdf), f.gedruckt);
        EXPECT_FALSE(plattform::Printer().Printing());
    }
}

TEST_F(GetriebeDruck, PageOnAPdfPrinterCarriesEveryTextAtItsDotPosition) {
    starten();
    ui().EditRotBereich->setText("11000");
    // The page must show computed values, and the computation that printing sets off comes only
    // after the page.
    QTest::mouseClick(ui().B_Berechnen, Qt::LeftButton);
    const QString pdf = datei("getriebe.pdf");
    const plattform::Druckerwahl wahl = plattform::PdfDrucker(pdf, 300);
    // The margin is taken in pixels at 300 dpi, the resolution of the printer above. Both must
    // agree with the dot positions listed below, or every text would seem displaced.
    const QPoint rand = wahl.drucker->pageLayout().paintRectPixels(300).topLeft();
    desktop.druckAntworten.push_back(wahl);
    ui().Drucken2->trigger();
    ASSERT_TRUE(QFile::exists(pdf));

    const auto seite = PdfTextLesen(pdf);
    ASSERT_TRUE(seite);
    EXPECT_EQ(seite->seiten, 1);
    // Positions are dots at 300 to the inch. Neighbouring lines are 50 dots apart, as from 2200 to
    // 2250, which is 12 points and leaves room for the 8-point face. Date and time are literals,
    // so they match only while the program's clock is fixed to them.
    const TextOrt erwartet[] = {
        {"15.12.2026", {200, 300}},
        {"14:07:09", {500, 300}},
        {"TARVOLIN 2.2", {1000, 300}},
        {ui().Edit15->text(), {200, 400}},
        {"Datei:", {200, 450}},
        {"Hinterrad:", {200, 2200}},
        {"Felgendurchmesser (\"): 17", {350, 2250}},
        {"Übersetzungen:", {200, 2500}},
        {"Primär: 1,84", {350, 2650}},
        {"Sekundär: 2,235", {350, 2700}},
        {"Gangübersetzungen:", {1200, 2200}},
        {"6: 1,00", {1350, 2500}},
        {"Gesamtübersetzung:", {1200, 2600}},
        {"1: 10,982", {1350, 2650}},
        {"Vmax bei: 11000 U/min (roter Bereich)", {1550, 2600}},
        {"117 km/h", {1550, 2650}},
        {"304 km/h bei 3% Schlupf", {1550, 2900}},
        {"Drehzahl x 1000", {1992, 1990}},
        {"km/h", {225, 500}},
        {"350", {225, 550}},
        {QStringLiteral("Download: ") + Homepage, {200, 3050}},
        {QStringLiteral("Kontakt: ") + KontaktEmail, {200, 3100}},
    };
    TexteAnIhrenOrten(*seite, rand, erwartet);
    EXPECT_TRUE(WoerterDahinter(*seite, "Datei:").empty()) << "no file opened or saved yet";
    // 8 points: a word's box (ascent and descent of the sans-serif face) is about 1.15 em high,
    // 9.2 points; Qt's own printer default of 9 points would give 10.4.
    const auto hinterrad = std::find_if(seite->woerter.begin(), seite->woerter.end(),
                                        [](const PdfWort& w) { return w.text == "Hinterrad:"; });
    ASSERT_NE(hinterrad, seite->woerter.end());
    // 8 * 1.15 is 9.2, so heights from 8.8 to 9.6 pass and the 10.4 of a 9-point face fails.
    EXPECT_NEAR(hinterrad->yMax - hinterrad->yMin, 8 * 1.15, 0.4);
    EXPECT_TRUE(desktop.meldungen.isEmpty());
}

}  // namespace
}  // namespace tarvolin::test
