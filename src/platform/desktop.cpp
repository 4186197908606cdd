/*
 * Puts the program's message boxes, file, print and size dialogs behind the Desktop interface,
 * with Qt widgets doing the work. Callers go through desktop(), which hands out the replacement
 * set by setzeDesktop, or else the one Qt implementation. The dialogs block until the user
 * answers, and a cancelled choice comes back as an empty optional or Antwort::Abbrechen.
 */
#include "platform/desktop.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>

#include "core/version.h"
#include "platform/bildgroesse.h"
#include "platform/drucker.h"

namespace tarvolin::plattform {
namespace {

QString titel() { return QString::fromUtf8(Anwendungstitel); }

// Shared by Oeffnen and Speichern, which differ only in the accept mode.
std::optional<QString> dateiDialog(const DateiDialog& d, QFileDialog::AcceptMode modus) {
    QFileDialog dialog(nullptr, d.titel);
    dialog.setAcceptMode(modus);
    // The open dialog does not insist that the file exist; the command reports it instead.
    dialog.setFileMode(QFileDialog::AnyFile);
    // The list shows the description alone ("Tarvolin [*.tvn]"); the pattern only filters.
    dialog.setNameFilter(d.filterBeschreibung + " (" + d.filterMuster + ")");
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setDefaultSuffix(d.standardEndung);
    // Qt's option is worded as a negative, hence the inversion: with ueberschreibenBestaetigen
    // true, Qt goes on asking before an existing file is chosen for saving.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !d.ueberschreibenBestaetigen);
    dialog.setOption(QFileDialog::ReadOnly, false);
    // The preset is split into folder and name: "/daten/rad.tvn" opens "/daten" with "rad.tvn"
    // filled in. A bare name leads to the current folder.
    if (!d.vorgabe.isEmpty()) {
        const QFileInfo vorgabe(d.vorgabe);
        dialog.setDirectory(vorgabe.absolutePath());
        dialog.selectFile(vorgabe.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front();
}

class QtDesktop : public Desktop {
public:
    void Meldung(const QString& text) override {
        QMessageBox box(QMessageBox::NoIcon, titel(), text, QMessageBox::Ok);
        box.exec();
    }
    Antwort Speicherfrage(const QString& text) override {
        QMessageBox box(QMessageBox::Question, titel(), text,
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        // The translation may lack them: the German captions named outright.
        box.button(QMessageBox::Save)->setText(QStringLiteral("&Speichern"));
        box.button(QMessageBox::Discard)->setText(QStringLiteral("&Verwerfen"));
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("Abbrechen"));
        box.setDefaultButton(QMessageBox::Save);
        // Escape and closing the box count as Cancel, so leaving without a choice never discards
        // anything.
        box.setEscapeButton(QMessageBox::Cancel);
        switch (box.exec()) {
            case QMessageBox::Save:
                return Antwort::Speichern;
            case QMessageBox::Discard:
                return Antwort::Verwerfen;
            default:
                return Antwort::Abbrechen;
        }
    }
    void Fehlerbox(const QString& text) override {
        QMessageBox box(QMessageBox::Critical, titel(), text, QMessageBox::Ok);
        box.exec();
    }
    std::optional<QString> Oeffnen(const DateiDialog& d) override {
        return dateiDialog(d, QFileDialog::AcceptOpen);
    }
    std::optional<QString> Speichern(const DateiDialog& d) override {
        return dateiDialog(d, QFileDialog::AcceptSave);
    }
    void ModalZeigen(QDialog& fenster) override { fenster.exec(); }
    std::optional<Druckerwahl> DruckDialog() override {
        // The dialog below only borrows this printer through a raw pointer, while the shared
        // pointer lets the result keep it after the dialog is gone.
        auto drucker = std::make_shared<QPrinter>();
        drucker->setDocName(QStringLiteral("Tarvolin"));
        drucker->setCopyCount(1);
        drucker->setResolution(Druckaufloesung);
        QPrintDialog dialog(drucker.get());
        QAbstractPrintDialog::PrintDialogOptions optionen =
            QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintCollateCopies;
#ifndef Q_OS_WIN
        // Without it Qt lists no PDF output, and a machine without printers could not print at all.
        optionen |= QAbstractPrintDialog::PrintToFile;
#endif
        dialog.setOptions(optionen);
        dialog.setPrintRange(QAbstractPrintDialog::AllPages);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        // Set a second time because the dialog works on this same printer object and may have
        // changed its resolution, for instance when another printer was picked.
        drucker->setResolution(Druckaufloesung);
        return Druckerwahl{drucker};
    }
    void LinkOeffnen(const QString& link) override { QDesktopServices::openUrl(QUrl(link)); }
    // The parameter hides the function titel() above, so this dialog bears the caller's title and
    // not the application's.
    std::optional<QSize> BildgroesseWaehlen(const QString& titel, QSize vorgabe) override {
        TBildgroesse dialog(titel, vorgabe);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.Groesse();
    }
};

// Not owned; null means that the Qt implementation answers.
Desktop* ersatzDesktop = nullptr;

}  // namespace

Desktop& desktop() {
    static QtDesktop echt;
    return ersatzDesktop ? *ersatzDesktop : echt;
}

// The replacement must outlive its use here, and passing nullptr brings the Qt implementation
// back. A reference fetched from desktop() earlier still points to the previous object.
void setzeDesktop(Desktop* ersatz) { ersatzDesktop = ersatz; }

}  // namespace tarvolin::plattform
