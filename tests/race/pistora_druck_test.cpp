// The race sheet's print-out through the print dialog: the page on a real PDF printer, a
// cancelled dialog and a printer that cannot start.
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>

#include "core/version.h"
#include "pistora_fixture.h"
#include "platform/drucker.h"
#include "support/pdf_seite.h"

namespace tarvolin::test {
namespace {

// Prints the race sheet by clicking its button with a prepared dialog answer, then checks
// messages, printer state and the PDF itself. Each test starts the program and opens the sheet
// first, and pushes the answer before the click, since the dialog takes it from
// desktop.druckAntworten. The page tests fill fields, print at 300 dpi and look up the texts at
// their dot positions.
class PistoraDruck : public PistoraTest {
protected:
    void drucken() { QTest::mouseClick(blatt().B_Drucken, Qt::LeftButton); }
};

TEST_F(PistoraDruck, CancelledDialogPrintsNothing) {
    starten();
    oeffnen();
    desktop.druckAntworten.push_back(std::nullopt);
    drucken();
    EXPECT_EQ(desktop.druckDialoge, 1);
    EXPECT_FALSE(plattform::Printer().Printing());
}

TEST_F(PistoraDruck, PrinterThatCannotStartGivesTheMessageAndTheNextJobStarts) {
    starten();
    oeffnen();
    // The missing folder makes the job fail at its start. The second job below then shows that the
    // failure left no half-open print job behind that would block the next one.
    desktop.druckAntworten.push_back(plattform::PdfDrucker(datei("fehlt/seite.pdf")));
    drucken();
    EXPECT_EQ(desktop.nimmMeldungen(), QStringList{"Druckerinstallation kontrollieren."});
    EXPECT_FALSE(plattform::Printer().Printing());
    desktop.druckAntworten.push_back(plattform::PdfDrucker(datei("seite.pdf")));
    drucken();
    EXPECT_TRUE(QFile::exists(datei("seite.pdf")));
}

TEST_F(PistoraDruck, PageOnAPdfPrinterCarriesEveryLineAtItsDotPosition) {
    starten();
    oeffnen();
    blatt().Edit1->setText("Assen");
    blatt().Edit29->setText("K&N");
    blatt().Edit22->setText("12");
    // The notice is switched on by hand, without an export, so that the check after printing can
    // tell whether the job hid it.
    blatt().Label28->setVisible(true);
    const QString pdf = datei("pistora.pdf");
    const plattform::Druckerwahl wahl = plattform::PdfDrucker(pdf, 300);
    const QPoint rand = wahl.drucker->pageLayout().paintRectPixels(300).topLeft();
    desktop.druckAntworten.push_back(wahl);
    drucken();
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(hinweisSichtbar()) << "printing leaves the notice alone";

    auto seite = PdfTextLesen(pdf);
    ASSERT_TRUE(seite);
    EXPECT_EQ(seite->seiten, 1);
    // The face sets "fi" as one ligature glyph, which pdftotext gives back as such.
    for (PdfWort& w : seite->woerter) w.text = w.text.normalized(QString::NormalizationForm_KC);
    // Fields left empty still print their captions, so "Druck vorn: ; hinten:" ends after the
    // colon. The three typed values return in their lines: "Assen" after "Name:", "K&N" after
    // "Luftfilter:" and "12" as the rear value of "Vorspannung".
    const TextOrt erwartet[] = {
        {"15.12.2026", {200, 300}},
        {"14:07:09", {500, 300}},
        {"TARVOLIN 2.2", {1000, 300}},
        {"Pistora -Kein Kommentar gefunden-", {200, 400}},
        {"Reifen", {200, 500}},
        {"Größe vorn: ; hinten: 190/50-17", {250, 550}},
        {"Druck vorn: ; hinten:", {250, 750}},
        {"Übersetzung", {200, 800}},
        {"Primär: 1,84", {250, 950}},
        {"Beläge vorn: ; hinten:", {250, 1100}},
        {"Vergaser:", {200, 1150}},
        {"Luftfilter: K&N", {250, 1300}},
        {"Einspritzung:", {200, 1350}},
        {"Mapping:", {250, 1450}},
        {"Fahrwerk", {200, 1550}},
        {"Vorspannung vorn: ; hinten: 12", {250, 1600}},
        {"Höhe/Niveau vorn: ; hinten:", {250, 1800}},
        {"Name: Assen", {250, 1900}},
        {"Streckentemperatur (°C):", {250, 2000}},
        {"Rundenzeit:", {250, 2150}},
        {"Sonstiges", {200, 2200}},
        {"tvn-Datei:", {250, 2250}},
        {"Weitere Notizen", {250, 2300}},
        {QStringLiteral("Download: ") + Homepage, {200, 3050}},
        {QStringLiteral("Kontakt: ") + KontaktEmail, {200, 3100}},
    };
    TexteAnIhrenOrten(*seite, rand, erwartet);
    // The air filter's second line, below the map.
    int luftfilter = 0;
    // The comparison adds 1 for each matching word and 0 otherwise. Counting is needed because the
    // position list names only the first of the two lines.
    for (const PdfWort& w : seite->woerter) luftfilter += w.text == "Luftfilter:";
    EXPECT_EQ(luftfilter, 2);
    EXPECT_TRUE(WoerterDahinter(*seite, "tvn-Datei:").empty());
}

TEST_F(PistoraDruck, NoteLinesAreTheLinesTheFieldShows) {
    starten();
    oeffnen();
    // The text ends in a line break, so the field has an empty last line after the two that are
    // checked.
    blatt().Memo1->setPlainText("Kette neu\nReifen warm fahren\n");
    const QString pdf = datei("notizen.pdf");
    const plattform::Druckerwahl wahl = plattform::PdfDrucker(pdf, 300);
    const QPoint rand = wahl.drucker->pageLayout().paintRectPixels(300).topLeft();
    desktop.druckAntworten.push_back(wahl);
    drucken();
    const auto seite = PdfTextLesen(pdf);
    ASSERT_TRUE(seite);
    const auto erste = TextPosition(*seite, "Kette neu", 300, rand);
    const auto zweite = TextPosition(*seite, "Reifen warm fahren", 300, rand);
    ASSERT_TRUE(erste && zweite);
    // The first note takes the row at 2300 and the second follows 50 dots lower at 2350. The
    // tolerance of 2 dots is about half a point, far less than a line.
    EXPECT_NEAR(erste->y(), 2300, 2);
    EXPECT_NEAR(zweite->y(), 2350, 2);
    EXPECT_NEAR(zweite->x(), 250, 2);
}

}  // namespace
}  // namespace tarvolin::test
