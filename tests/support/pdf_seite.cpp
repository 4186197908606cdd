/*
 * Turns a PDF into data a test can compare, by running poppler's command-line tools and reading
 * their output. PdfTextLesen parses the words and boxes once into a PdfText; TextPosition,
 * TexteAnIhrenOrten and WoerterDahinter then search that list through Anfang without running a
 * tool again. PdfSeiteAlsBild goes its own way through a temporary PNG. Boxes stay in points, 72
 * to the inch, until TextPosition converts them to printer dots.
 */
#include "pdf_seite.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <cmath>

namespace tarvolin::test {
namespace {

std::optional<QByteArray> Ausfuehren(const QString& programm, const QStringList& argumente) {
    QProcess prozess;
    prozess.start(programm, argumente);
    // waitForFinished() is also false when the program could not be started, so a missing tool
    // ends here like a timeout of 30 s. The exit status is checked before the exit code, which
    // means nothing after a crash.
    if (!prozess.waitForFinished(30000) || prozess.exitStatus() != QProcess::NormalExit ||
        prozess.exitCode() != 0) {
        ADD_FAILURE() << programm.toStdString() << " failed (installed by scripts/setup.sh?): "
                      << prozess.errorString().toStdString() << " "
                      << prozess.readAllStandardError().toStdString();
        return std::nullopt;
    }
    return prozess.readAllStandardOutput();
}

// &amp; has to come last: the text "&lt;" arrives as "&amp;lt;", and replacing &amp; first would
// turn it into "<".
QString Entschluesseln(QString s) {
    s.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'");
    return s.replace("&amp;", "&");
}

// Index of the first word of the first match. Words must be equal as a whole and start within 1
// point of the first word's height, so a text broken over two lines is not found. An empty or
// blank text gives nothing.
std::optional<std::size_t> Anfang(const PdfText& seite, const QString& text) {
    const QStringList gesucht = text.split(' ', Qt::SkipEmptyParts);
    if (gesucht.isEmpty()) return std::nullopt;
    const auto& w = seite.woerter;
    // Written as a sum because w.size() is unsigned: subtracting a longer search text from it
    // would wrap round.
    for (std::size_t i = 0; i + gesucht.size() <= w.size(); ++i) {
        bool passt = true;
        for (qsizetype k = 0; passt && k < gesucht.size(); ++k)
            passt = w[i + k].text == gesucht[k] && std::abs(w[i + k].yMin - w[i].yMin) < 1.0;
        if (passt) return i;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PdfText> PdfTextLesen(const QString& pdf) {
    const auto html = Ausfuehren("pdftotext", {"-bbox", pdf, "-"});
    if (!html) return std::nullopt;
    const QString s = QString::fromUtf8(*html);
    PdfText seite;
    static const QRegularExpression seitenMuster(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
    for (auto it = seitenMuster.globalMatch(s); it.hasNext();) {
        const auto m = it.next();
        // Each page is counted, but only the first sets the size; the words of all pages go into
        // one list.
        if (seite.seiten++ == 0) {
            seite.breite = m.captured(1).toDouble();
            seite.hoehe = m.captured(2).toDouble();
        }
    }
    static const QRegularExpression wortMuster(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (auto it = wortMuster.globalMatch(s); it.hasNext();) {
        const auto m = it.next();
        seite.woerter.push_back(PdfWort{Entschluesseln(m.captured(5)), m.captured(1).toDouble(),
                                        m.captured(2).toDouble(), m.captured(3).toDouble(),
                                        m.captured(4).toDouble()});
    }
    return seite;
}

void TexteAnIhrenOrten(const PdfText& seite, QPoint rand, std::span<const TextOrt> erwartet) {
    constexpr int toleranz = 2;
    for (const TextOrt& t : erwartet) {
        SCOPED_TRACE(t.text.toStdString());
        const auto ort = TextPosition(seite, t.text, 300, rand);
        // Ends the check at the first missing text, since there is no position to compare; a text
        // merely out of place lets the loop go on.
        ASSERT_TRUE(ort) << "not on the page";
        EXPECT_NEAR(ort->x(), t.ort.x(), toleranz);
        EXPECT_NEAR(ort->y(), t.ort.y(), toleranz);
    }
}

std::optional<QPoint> TextPosition(const PdfText& seite, const QString& text, int dpi, QPoint rand) {
    const auto i = Anfang(seite, text);
    if (!i) return std::nullopt;
    const PdfWort& w = seite.woerter[*i];
    const double punkteJeZoll = 72.0;
    // Example: xMin 36 at 300 dpi is 36 * 300 / 72 = 150 dots from the paper's edge, and with a
    // margin of 50 dots the result is 100.
    return QPoint(static_cast<int>(std::lround(w.xMin * dpi / punkteJeZoll)) - rand.x(),
                  static_cast<int>(std::lround(w.yMin * dpi / punkteJeZoll)) - rand.y());
}

std::vector<PdfWort> WoerterDahinter(const PdfText& seite, const QString& text) {
    std::vector<PdfWort> dahinter;
    const auto i = Anfang(seite, text);
    if (!i) return dahinter;
    const PdfWort& erstes = seite.woerter[*i];
    // At least 1, because Anfang finds nothing for a blank text, so the index of the last word
    // below stays valid.
    const auto anzahl = static_cast<std::size_t>(text.split(' ', Qt::SkipEmptyParts).size());
    const PdfWort& letztes = seite.woerter[*i + anzahl - 1];
    // Goes through the whole list and judges by position alone, so the result does not depend on
    // the order in which pdftotext lists the words.
    for (const PdfWort& w : seite.woerter)
        if (std::abs(w.yMin - erstes.yMin) < 1.0 && w.xMin > letztes.xMax) dahinter.push_back(w);
    return dahinter;
}

QImage PdfSeiteAlsBild(const QString& pdf, int dpi, const QRect& ausschnitt) {
    QTemporaryDir ordner;
    const QString basis = ordner.filePath("seite");
    const auto zahl = [](int n) { return QString::number(n); };
    // Without smoothing, so a one-dot line stays one pixel of its own colour.
    const QStringList argumente{"-png", "-singlefile", "-aa", "no", "-aaVector", "no", "-r", zahl(dpi),
                                "-x", zahl(ausschnitt.x()), "-y", zahl(ausschnitt.y()),
                                "-W", zahl(ausschnitt.width()), "-H", zahl(ausschnitt.height()), pdf, basis};
    if (!Ausfuehren("pdftoppm", argumente)) return {};
    // With -singlefile the name is the base plus ".png", without a page number. The picture is
    // loaded into memory here, before the temporary folder is deleted on return.
    QImage bild(basis + ".png");
    EXPECT_FALSE(bild.isNull()) << "pdftoppm wrote no picture";
    return bild;
}

}  // namespace tarvolin::test
