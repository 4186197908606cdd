/*
 * Runs a print job in two stages: while the job is open, drawing calls are only recorded, and
 * EndDoc replays them onto the real printer. BeginDoc checks the chosen printer and opens the
 * recording surface, Zeichenflaeche hands that surface out, and EndDoc or Abort closes the job.
 * Whether seite_ is set decides if a job is running. JobBeenden is the shared way out, which
 * carries pen and brush over to the next job.
 */
#include "platform/drucker.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>
#include <cstdio>
#include <vector>

#include "platform/qpainter_canvas.h"

namespace tarvolin::plattform {
namespace {

// An existing target must itself be a writable file; for a new one the folder must exist and be
// writable. Nothing is opened, so the check leaves no empty file behind.
bool Beschreibbar(const QString& datei) {
    const QFileInfo info(datei);
    if (info.exists()) return info.isFile() && info.isWritable();
    const QFileInfo ordner(info.absolutePath());
    return ordner.isDir() && ordner.isWritable();
}

// Runs before BeginDoc changes a member, so a refused printer leaves no half-started job.
void Pruefen(const QPrinter& drucker) {
    if (!drucker.isValid()) throw Druckfehler("kein gültiger Drucker");
    if (drucker.outputFormat() == QPrinter::PdfFormat) {
        if (drucker.outputFileName().isEmpty()) throw Druckfehler("keine Ausgabedatei");
        if (!Beschreibbar(drucker.outputFileName()))
            throw Druckfehler("nicht beschreibbar: " + drucker.outputFileName().toStdString());
    } else if (QPrinterInfo::printerInfo(drucker.printerName()).isNull()) {
        throw Druckfehler("unbekannter Drucker: " + drucker.printerName().toStdString());
    }
}

void Abspielen(const std::vector<Aufruf>& aufrufe, Canvas& c) {
    for (const Aufruf& a : aufrufe) {
        switch (a.art) {
            case Aufrufart::StiftFarbe: c.StiftFarbe(a.stift); break;
            case Aufrufart::PinselFarbe: c.PinselFarbe(a.pinsel); break;
            case Aufrufart::PinselStil: c.PinselStil(a.stil); break;
            case Aufrufart::MoveTo: c.MoveTo(a.x1, a.y1); break;
            // Only the end point is passed: the line starts where the previous MoveTo or LineTo
            // left the canvas, so the calls must be replayed complete and in order.
            case Aufrufart::Linie: c.LineTo(a.x2, a.y2); break;
            case Aufrufart::Rechteck: c.Rectangle(a.x1, a.y1, a.x2, a.y2); break;
            case Aufrufart::Ellipse: c.Ellipse(a.x1, a.y1, a.x2, a.y2); break;
            case Aufrufart::Text: c.TextOut(a.x1, a.y1, a.text); break;
        }
    }
}

}  // namespace

Druckerwahl PdfDrucker(const QString& datei, int dpi) {
    auto drucker = std::make_shared<QPrinter>();
    drucker->setOutputFormat(QPrinter::PdfFormat);
    drucker->setOutputFileName(datei);
    drucker->setResolution(dpi);
    return Druckerwahl{drucker};
}

QFont DruckschriftAus(const QStringList& familien, QString* hinweis) {
    const QString liberation = QString::fromLatin1(DruckschriftFamilie);
    QFont schrift;
    if (familien.contains(liberation, Qt::CaseInsensitive)) {
        schrift.setFamily(liberation);
    } else {
        schrift.setFamily(QStringLiteral("Sans Serif"));
        if (hinweis)
            *hinweis = QStringLiteral("Tarvolin: Schrift \"%1\" fehlt (Paket fonts-liberation2), "
                                      "gedruckt wird mit der Standardschrift.").arg(liberation);
    }
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPointSize(8);
    return schrift;
}

QFont Druckschrift() {
    // Chosen at the first call and kept, so the application object must exist by then.
    static const QFont schrift = [] {
        QString hinweis;
        QFont gewaehlt = DruckschriftAus(QFontDatabase::families(), &hinweis);
        if (!hinweis.isEmpty()) std::fputs((hinweis + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
        return gewaehlt;
    }();
    return schrift;
}

Drucker::Drucker() = default;
Drucker::~Drucker() = default;

void Drucker::BeginDoc(const Druckerwahl& wahl) {
    if (Printing()) throw Druckfehler("es läuft schon ein Druckauftrag");
    if (!wahl.drucker) throw Druckfehler("kein Drucker gewählt");
    Pruefen(*wahl.drucker);
    // Shared ownership keeps the printer alive until the job ends, even if the caller drops its
    // choice.
    drucker_ = wahl.drucker;
    seite_ = std::make_unique<AufzeichnungsCanvas>(stift_, pinsel_, stil_);
}

Canvas& Drucker::Zeichenflaeche() {
    if (!Printing()) throw Druckfehler("kein Druckauftrag");
    return *seite_;
}

void Drucker::EndDoc() {
    if (!Printing()) throw Druckfehler("kein Druckauftrag");
    // Ends the job on every way out, throws included. Declared before the painter, it is destroyed
    // after it, so the painter never outlives the job's hold on the printer.
    struct Ende {
        Drucker& drucker;
        ~Ende() { drucker.JobBeenden(); }
    } ende{*this};

    QPainter painter;
    if (!painter.begin(drucker_.get())) throw Druckfehler("der Druckauftrag lässt sich nicht beginnen");
    painter.setFont(Druckschrift());
    // Starts with the same pen and brush as the recording did; JobBeenden changes them only
    // afterwards.
    QPainterCanvas flaeche(&painter, stift_, pinsel_, stil_);
    Abspielen(seite_->Aufrufe(), flaeche);
    // Ended explicitly because the painter's destructor would swallow the result.
    if (!painter.end() || drucker_->printerState() == QPrinter::Error)
        throw Druckfehler("der Drucker meldet einen Fehler");
}

void Drucker::Abort() noexcept { JobBeenden(); }

void Drucker::JobBeenden() noexcept {
    if (!seite_) return;
    // The surface keeps the pen and brush the page left, printed or not.
    const auto& aufrufe = seite_->Aufrufe();
    // A page without calls leaves pen and brush as they were.
    if (!aufrufe.empty()) {
        stift_ = aufrufe.back().stift;
        pinsel_ = aufrufe.back().pinsel;
        stil_ = aufrufe.back().stil;
    }
    // Comes last, since aufrufe may refer into the page.
    seite_.reset();
    drucker_.reset();
}

Drucker& Printer() {
    static Drucker drucker;
    return drucker;
}

}  // namespace tarvolin::plattform
