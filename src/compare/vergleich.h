#pragma once
// The comparison of two set-ups: the main window's data set as A against a data set file (or a
// kept copy of A) as B, in a table per ticked gear and an overlay chart, printable on one page.
// It stays open beside the main window and compares its set-up afresh as the user types there.
#include <QDialog>
#include <memory>
#include <optional>

#include "core/compare/vergleich.h"

namespace Ui {
class TVergleich;
}
struct Fenster;

class TVergleich : public QDialog {
    Q_OBJECT

public:
    explicit TVergleich(Fenster& fenster, QWidget* parent = nullptr);
    ~TVergleich() override;

    std::unique_ptr<Ui::TVergleich> ui;

    // Shows the window beside the main window without blocking it, or brings it to the front.
    void Zeigen();

    // Handlers.
    void FormShow();
    void FormClose();
    void Rechnen();
    void B_OeffnenClick();
    void B_AalsBClick();
    void B_DruckenClick();
    void B_SchliessenClick();
    // The main window's set-up changed: read A again and compare.
    void HauptfensterGeaendert();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AEinlesen();
    void TitelZeigen();
    // A changed side makes the last comparison void until the next one is complete.
    void Leeren();
    void TabelleFuellen(const tarvolin::VergleichsErgebnis& ergebnis);
    // Why the typed speeds give no values, beside the fields, in red; empty when they do.
    void HinweisZeigen(const tarvolin::VergleichsErgebnis& ergebnis);
    // Reads a data set file as B: the reason in German when it cannot be compared.
    std::optional<tarvolin::VergleichsSeite> BLesen(const QString& datei);

    Fenster& fenster_;
    tarvolin::VergleichsEingabe eingabe_;
    std::optional<tarvolin::VergleichsErgebnis> ergebnis_;  // what the table and chart show
};
