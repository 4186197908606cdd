#pragma once
// Reads a printed PDF back with poppler's tools: every word with its box (pdftotext -bbox), and
// the page as pixels (pdftoppm). Positions come back in the printer's dots, as the page drew them.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>
#include <span>
#include <vector>

namespace tarvolin::test {

struct PdfWort {
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // points from the paper's top-left corner
};

struct PdfText {
    int seiten = 0;
    double breite = 0, hoehe = 0;  // of the first page, in points
    std::vector<PdfWort> woerter;  // in pdftotext's reading order
};

// Runs pdftotext -bbox; a failure is reported as a test failure and gives nothing.
std::optional<PdfText> PdfTextLesen(const QString& pdf);

// Where a text stands on the page: the top-left corner of the first run of words that spells it
// (words separated by single blanks), in dots of a printer of `dpi` whose printable area begins
// `rand` dots from the paper's corner. Nothing when no run of words spells it.
std::optional<QPoint> TextPosition(const PdfText& seite, const QString& text, int dpi, QPoint rand);

// A text and the dot (of a 300-dpi printer) where the page put its top-left corner.
struct TextOrt {
    QString text;
    QPoint ort;
};

// Checks that every text stands at its dot within two dots: pdftotext gives a word's box from its
// pen position (x) and the font's ascent above the baseline (y); the page put the baseline one
// ascent below the text's top, so both land on the dot up to the rounding of points to dots and
// of Qt's ascent to whole dots.
void TexteAnIhrenOrten(const PdfText& seite, QPoint rand, std::span<const TextOrt> erwartet);

// The words that start on the same line as a text (within a few dots) after it, for checking
// that nothing follows a text.
std::vector<PdfWort> WoerterDahinter(const PdfText& seite, const QString& text);

// The first page rasterised by pdftoppm at `dpi`; `ausschnitt` in pixels of the paper, from its
// corner. A null image after a test failure when pdftoppm fails.
QImage PdfSeiteAlsBild(const QString& pdf, int dpi, const QRect& ausschnitt);

}  // namespace tarvolin::test
