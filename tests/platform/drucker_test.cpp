// The printer object: jobs that cannot start, jobs dropped halfway, and the pen and brush the
// surface keeps from one job to the next.
#include "platform/drucker.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <functional>

#include "support/pdf_seite.h"

namespace tarvolin::plattform {
namespace {

// Where the printable area begins on the paper, in dots: the painter's origin.
QPoint Rand(const Druckerwahl& wahl) {
    // Taken at the printer's own resolution, so that the offset is in the same dots as the canvas
    // coordinates.
    return wahl.drucker->pageLayout().paintRectPixels(wahl.drucker->resolution()).topLeft();
}

void EinText(Canvas& c) { c.TextOut(200, 300, "ganz"); }

// Gives each test a temporary folder of its own, removed with everything printed into it when the
// test ends.
class DruckerTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test prints into a
    // folder that was never created.
    void SetUp() override { ASSERT_TRUE(ordner.isValid()); }
    QString datei(const QString& name) const { return ordner.filePath(name); }

    // One job: begin, draw, end; false when the printer refused it.
    bool Drucken(Drucker& drucker, const Druckerwahl& wahl, const std::function<void(Canvas&)>& malen) {
        try {
            drucker.BeginDoc(wahl);
            malen(drucker.Zeichenflaeche());
            drucker.EndDoc();
            return true;
        } catch (const Druckfehler&) {
            // Reached when BeginDoc refused as well as when drawing or EndDoc threw a Druckfehler;
            // other exception types are not caught here.
            drucker.Abort();
            return false;
        }
    }

    QTemporaryDir ordner;
};

TEST_F(DruckerTest, PdfPageIsOneA4PageWithTheTextWhereItWasDrawn) {
    Drucker drucker;
    const auto wahl = PdfDrucker(datei("seite.pdf"));
    ASSERT_TRUE(Drucken(drucker, wahl, [](Canvas& c) { c.TextOut(700, 1500, "Größe"); }));
    const auto seite = test::PdfTextLesen(datei("seite.pdf"));
    ASSERT_TRUE(seite);
    EXPECT_EQ(seite->seiten, 1);
    // A4 is 210 x 297 mm; at 72 points to 25.4 mm that is 595.3 x 841.9 points.
    EXPECT_NEAR(seite->breite, 595.3, 0.5);
    EXPECT_NEAR(seite->hoehe, 841.9, 0.5);
    // TextOut counts from the printable area and the PDF from the paper, so the margin is handed
    // in to get back to 700, 1500 within three dots.
    const auto ort = test::TextPosition(*seite, "Größe", Druckaufloesung, Rand(wahl));
    ASSERT_TRUE(ort);
    EXPECT_NEAR(ort->x(), 700, 3);
    EXPECT_NEAR(ort->y(), 1500, 3);
}

TEST_F(DruckerTest, UnusablePrinterIsRefusedAtTheStartAndTheNextJobStillPrints) {
    auto ohneDatei = std::make_shared<QPrinter>();
    ohneDatei->setOutputFormat(QPrinter::PdfFormat);
    ohneDatei->setOutputFileName({});
    ASSERT_TRUE(QDir(ordner.path()).mkdir("ordner"));
    const struct {
        const char* name;
        Druckerwahl wahl;
    } faelle[] = {
        {"folder does not exist", PdfDrucker(datei("fehlt/seite.pdf"))},
        {"file name is a folder", PdfDrucker(datei("ordner"))},
        {"no output file", Druckerwahl{ohneDatei}},
        {"no printer at all", Druckerwahl{}},
    };
    // The same object goes through all four refusals and then prints, so anything a refused job
    // left behind could show in the last one.
    Drucker drucker;
    for (const auto& f : faelle) {
        EXPECT_THROW(drucker.BeginDoc(f.wahl), Druckfehler) << f.name;
        EXPECT_FALSE(drucker.Printing()) << f.name;
        EXPECT_THROW(drucker.Zeichenflaeche(), Druckfehler) << f.name;
    }
    // A refusal must not create the missing folder on the way.
    EXPECT_FALSE(QFile::exists(datei("fehlt")));
    EXPECT_TRUE(Drucken(drucker, PdfDrucker(datei("danach.pdf")), EinText));
    EXPECT_TRUE(QFile::exists(datei("danach.pdf")));
}

TEST_F(DruckerTest, AbortedJobSendsNothingAndTheNextJobStarts) {
    Drucker drucker;
    drucker.BeginDoc(PdfDrucker(datei("abgebrochen.pdf")));
    drucker.Zeichenflaeche().TextOut(200, 300, "halbe Seite");
    EXPECT_THROW(drucker.BeginDoc(PdfDrucker(datei("zweiter.pdf"))), Druckfehler) << "one job at a time";
    drucker.Abort();
    EXPECT_FALSE(drucker.Printing());
    EXPECT_FALSE(QFile::exists(datei("abgebrochen.pdf")));
    // After Abort there is no open job, so EndDoc throws instead of finishing an empty one.
    EXPECT_THROW(drucker.EndDoc(), Druckfehler);

    // Prints with the same object that dropped "halbe Seite"; leftovers would add words to the
    // single "ganz" expected.
    ASSERT_TRUE(Drucken(drucker, PdfDrucker(datei("naechster.pdf")), EinText));
    const auto seite = test::PdfTextLesen(datei("naechster.pdf"));
    ASSERT_TRUE(seite);
    ASSERT_EQ(seite->woerter.size(), 1u);
    EXPECT_EQ(seite->woerter[0].text, "ganz") << "nothing of the dropped page";
}

TEST_F(DruckerTest, SurfaceKeepsPenAndBrushFromOneJobToTheNextPrintedOrNot) {
    Drucker drucker;
    EXPECT_EQ(drucker.StiftFarbe(), farben::Schwarz);
    EXPECT_EQ(drucker.PinselFarbe(), farben::Weiss);
    EXPECT_EQ(drucker.PinselStil(), Pinselstil::Voll);

    // Moves all three values away from their defaults, so that keeping them cannot be confused
    // with a reset.
    ASSERT_TRUE(Drucken(drucker, PdfDrucker(datei("band.pdf")), [](Canvas& c) {
        c.StiftFarbe(farben::Grau);
        c.PinselFarbe(farben::Rot);
        c.PinselStil(Pinselstil::Kreuzschraffur);
        c.Rectangle(0, 0, 100, 100);
    }));
    EXPECT_EQ(drucker.StiftFarbe(), farben::Grau);
    EXPECT_EQ(drucker.PinselFarbe(), farben::Rot);
    EXPECT_EQ(drucker.PinselStil(), Pinselstil::Kreuzschraffur);

    ASSERT_TRUE(Drucken(drucker, PdfDrucker(datei("text.pdf")), EinText));
    EXPECT_EQ(drucker.PinselFarbe(), farben::Rot) << "a text changes nothing";

    drucker.BeginDoc(PdfDrucker(datei("abgebrochen.pdf")));
    // Only the colour changes in the dropped job: green has to survive the Abort, while the
    // hatching still comes from band.pdf two jobs earlier.
    drucker.Zeichenflaeche().PinselFarbe(farben::Gruen);
    drucker.Abort();
    EXPECT_EQ(drucker.PinselFarbe(), farben::Gruen);
    EXPECT_EQ(drucker.PinselStil(), Pinselstil::Kreuzschraffur);
}

// A gray line through the middle of a text of blanks: an opaque text background covers it.
QImage LinieUnterText(Drucker& drucker, const QString& pdf) {
    const auto wahl = PdfDrucker(pdf);
    drucker.BeginDoc(wahl);
    Canvas& c = drucker.Zeichenflaeche();
    c.StiftFarbe(farben::Grau);
    c.MoveTo(0, 20);
    c.LineTo(600, 20);
    // Blanks leave no ink, so whatever changes on the line from x 100 onwards comes from the
    // text's background alone.
    c.TextOut(100, 0, "          ");
    drucker.EndDoc();
    // The image is cut from the printable origin at print resolution, so pixel (120, 20) is canvas
    // point (120, 20).
    const QPoint rand = Rand(wahl);
    return test::PdfSeiteAlsBild(pdf, Druckaufloesung, QRect(rand, QSize(600, 40)));
}

TEST_F(DruckerTest, TextBackgroundIsWhiteUntilAHatchedBandWasDrawnInAnyEarlierJob) {
    const QRgb grau = qRgb(128, 128, 128), weiss = qRgb(255, 255, 255);
    Drucker drucker;
    const QImage frisch = LinieUnterText(drucker, datei("frisch.pdf"));
    ASSERT_FALSE(frisch.isNull());
    // The text starts at x 100: pixel 50 shows that the line was drawn at all, pixel 120 whether
    // the background covers it.
    EXPECT_EQ(frisch.pixel(50, 20), grau) << "the line left of the text";
    EXPECT_EQ(frisch.pixel(120, 20), weiss) << "covered by the text's white background";

    // The hatching is set in a job of its own and LinieUnterText never touches the brush, so the
    // change seen afterwards must have been carried over by drucker.
    drucker.BeginDoc(PdfDrucker(datei("band.pdf")));
    drucker.Zeichenflaeche().PinselStil(Pinselstil::Kreuzschraffur);
    drucker.Zeichenflaeche().Rectangle(0, 0, 50, 50);
    drucker.EndDoc();

    const QImage danach = LinieUnterText(drucker, datei("danach.pdf"));
    ASSERT_FALSE(danach.isNull());
    EXPECT_EQ(danach.pixel(50, 20), grau);
    EXPECT_EQ(danach.pixel(120, 20), grau) << "seen through the transparent text background";
}

TEST(DruckschriftWahl, LiberationSansAtEightPointsOrTheDefaultSansWithANote) {
    QString hinweis;
    const QFont liberation = DruckschriftAus({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")}, &hinweis);
    EXPECT_EQ(liberation.family(), "Liberation Sans");
    EXPECT_EQ(liberation.pointSize(), 8);
    EXPECT_TRUE(hinweis.isEmpty());

    // hinweis was still empty after the first call, so the text checked below must come from this
    // one.
    const QFont ersatz = DruckschriftAus({QStringLiteral("DejaVu Sans")}, &hinweis);
    EXPECT_EQ(ersatz.styleHint(), QFont::SansSerif);
    EXPECT_EQ(ersatz.pointSize(), 8);
    EXPECT_NE(ersatz.family(), "Liberation Sans");
    EXPECT_TRUE(hinweis.contains("Liberation Sans") && hinweis.contains("fonts-liberation2")) << hinweis.toStdString();
    EXPECT_FALSE(hinweis.contains('\n')) << "one line";
}

}  // namespace
}  // namespace tarvolin::plattform
