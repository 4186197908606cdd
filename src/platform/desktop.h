#pragma once
// Everything modal that reaches the user goes through this interface, so tests can script it.
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QDialog;
class QPrinter;

namespace tarvolin::plattform {

struct DateiDialog {
    QString titel;
    QString filterBeschreibung;  // "Tarvolin [*.tvn]"
    QString filterMuster;        // "*.tvn"
    QString standardEndung;      // appended to a name typed without extension; empty for none
    bool ueberschreibenBestaetigen = false;
    QString vorgabe = {};  // the file the dialog starts with, its folder and name; empty: the dialog's own choice
};

// The printer chosen in the print dialog, set up with everything the user chose there
// (printer or PDF file, paper, copies). platform/drucker.h makes one for a PDF file.
struct Druckerwahl {
    std::shared_ptr<QPrinter> drucker;
};

// The answers to the question about unsaved changes.
enum class Antwort { Speichern, Verwerfen, Abbrechen };

class Desktop {
public:
    virtual ~Desktop() = default;
    // Plain message box with an OK button, captioned with the application title.
    virtual void Meldung(const QString& text) = 0;
    // The question before unsaved changes would be lost: "Speichern", "Verwerfen", "Abbrechen";
    // a box closed without a choice counts as "Abbrechen".
    virtual Antwort Speicherfrage(const QString& text) = 0;
    // The default error box for errors that no handler caught.
    virtual void Fehlerbox(const QString& text) = 0;
    // File dialogs: the chosen file's full name, or nothing when cancelled.
    virtual std::optional<QString> Oeffnen(const DateiDialog& dialog) = 0;
    virtual std::optional<QString> Speichern(const DateiDialog& dialog) = 0;
    // Shows a secondary window modally; returns when it is closed.
    virtual void ModalZeigen(QDialog& fenster) = 0;
    // The print dialog: copies preset to 1, no page range, no selection. Nothing when cancelled.
    virtual std::optional<Druckerwahl> DruckDialog() = 0;
    // Hands a web address or a "mailto:" link to the program the desktop opens it with; whether
    // that works is not reported back.
    virtual void LinkOeffnen(const QString& link) = 0;
    // Width and height of a picture to be written, `vorgabe` preset; nothing when cancelled.
    virtual std::optional<QSize> BildgroesseWaehlen(const QString& titel, QSize vorgabe) = 0;
};

// The desktop in force: the real one unless a test installed its own.
Desktop& desktop();
// Installs a replacement (tests); nullptr restores the real desktop.
void setzeDesktop(Desktop* ersatz);

}  // namespace tarvolin::plattform
