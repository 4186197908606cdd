#pragma once
// The comparison of two set-ups: the main window's data set as A against a data set file (or a
// kept copy of A) as B, in a table per ticked gear and an overlay chart, printable on one page.
// It stays open beside the main window and compares its set-up afresh as the user types there.
#include <QDialog>
#include <memory>
#include <optional>
#include <vector>

#include "core/compare/vergleich.h"
#include "core/fahrleistung/fahrleistungsvergleich.h"
#include "core/gear/aufbau.h"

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
    // B from the data set file A was last opened from or saved to, read as "B öffnen..." reads it.
    void B_DateiVonAClick();
    void B_DruckenClick();
    // B on A's tyre, or on its own.
    void CB_UmfangAFuerBClick();
    void B_SchliessenClick();
    // The main window's set-up changed: read A again and compare.
    void HauptfensterGeaendert();
    // The riding-performance window read its curve or values again.
    void FahrleistungGeaendert();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AEinlesen();
    void TitelZeigen();
    // A changed side makes the last comparison void until the next one is complete.
    void Leeren();
    void TabelleFuellen(const tarvolin::VergleichsErgebnis& ergebnis);
    // The riding performance of A and B below the table while a torque curve is set; hidden without.
    void FahrleistungZeigen();
    // Hears of the riding-performance window's changes once that window exists.
    void FahrleistungVerbinden();
    // Why the typed speeds give no values, beside the fields, in red; empty when they do.
    void HinweisZeigen(const tarvolin::VergleichsErgebnis& ergebnis);
    // Reads a data set file as B: the reason in German when it cannot be compared.
    std::optional<tarvolin::VergleichsSeite> BLesen(const QString& datei);
    // Reads B from the file and compares; a file that cannot be compared leaves B as it was.
    void BAusDatei(const QString& datei, tarvolin::BHerkunft herkunft);

    Fenster& fenster_;
    tarvolin::VergleichsEingabe eingabe_;
    std::string dateiPfadA_;  // the file A came from, empty when none
    tarvolin::Aufbau aufbauA_;  // the main window's set-up A was read from
    bool fahrleistungVerbunden_ = false;
    bool rundeVerbunden_ = false;
    std::optional<tarvolin::VergleichsErgebnis> ergebnis_;  // what the table and chart show
    std::vector<tarvolin::FahrleistungsVergleichszeile> fahrleistung_;  // the rows shown below, for the page
};
