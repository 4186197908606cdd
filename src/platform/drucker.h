#pragma once
// The printer object: one page per job, drawn in the printer's device dots with no scaling, the
// origin at the top-left corner of the printable area. Like the window system's printer it keeps
// its pen and brush from one job to the next while the program runs.
#include <QFont>
#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>

#include "core/canvas/aufzeichnung.h"
#include "core/canvas/canvas.h"
#include "platform/desktop.h"

namespace tarvolin::plattform {

// Every job is laid out in dots of a 300-dpi printer: the page frame and the gear chart fit A4
// and Letter at that resolution.
inline constexpr int Druckaufloesung = 300;

// A job that could not be started or could not be put on paper.
class Druckfehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A printer that writes the page into a PDF file, for machines without printers and for tests.
Druckerwahl PdfDrucker(const QString& datei, int dpi = Druckaufloesung);

// The surface's default font, 8 points: Liberation Sans, whose letters are as wide as those of the
// common Windows sans faces, so that texts placed side by side at fixed dots keep apart. Without
// it the default sans face, with a one-line note on standard error (once per run).
QFont Druckschrift();
// The face chosen from the installed families; `hinweis` gets the note when it falls back.
QFont DruckschriftAus(const QStringList& familien, QString* hinweis);
inline constexpr const char* DruckschriftFamilie = "Liberation Sans";

class Drucker {
public:
    Drucker();
    ~Drucker();
    Drucker(const Drucker&) = delete;
    Drucker& operator=(const Drucker&) = delete;

    // Begins a one-page job on the chosen printer; throws Druckfehler when it cannot be used
    // (no printer, unknown printer, a PDF file that cannot be written, a job already running).
    void BeginDoc(const Druckerwahl& wahl);
    // The page of the running job; throws Druckfehler outside a job.
    Canvas& Zeichenflaeche();
    // Puts the page on paper; throws Druckfehler when the printer fails. The job is over either way.
    void EndDoc();
    // Drops the running job without printing anything; does nothing outside a job.
    void Abort() noexcept;
    bool Printing() const { return seite_ != nullptr; }

    // What the next job's surface starts with.
    Farbe StiftFarbe() const { return stift_; }
    Farbe PinselFarbe() const { return pinsel_; }
    Pinselstil PinselStil() const { return stil_; }

private:
    void JobBeenden() noexcept;

    std::shared_ptr<QPrinter> drucker_;
    // The page is collected and painted only when the job ends: Qt's printers cannot withdraw a
    // job once painting began (a system printer would get the half page), so an aborted job
    // sends nothing and leaves no file.
    std::unique_ptr<AufzeichnungsCanvas> seite_;
    Farbe stift_ = farben::Schwarz;
    Farbe pinsel_ = farben::Weiss;
    Pinselstil stil_ = Pinselstil::Voll;
};

// The program's one printer.
Drucker& Printer();

}  // namespace tarvolin::plattform
