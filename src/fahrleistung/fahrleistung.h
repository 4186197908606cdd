#pragma once
// The riding performance of the main window's set-up: the engine's torque curve (typed or read
// from a dyno's text file), vehicle and road, and from them the best shift points, the top speed,
// times from standstill and on a straight, the chart "Zugkraft" and a gearing hint. The window
// stays open beside the main window and follows it as the user types there.
#include <QDialog>
#include <memory>
#include <optional>
#include <vector>

#include "core/fahrleistung/fahrleistung.h"
#include "core/fahrleistung/fahrleistungsdatei.h"

namespace Ui {
class TFahrleistung;
}
struct Fenster;
class QLineEdit;
class QTableWidgetItem;

class TFahrleistung : public QDialog {
    Q_OBJECT

public:
    explicit TFahrleistung(Fenster& fenster, QWidget* parent = nullptr);
    ~TFahrleistung() override;

    std::unique_ptr<Ui::TFahrleistung> ui;

    // Handlers.
    void FormShow();
    void FormClose();
    void HauptfensterGeaendert();
    void Rechnen();
    void KurveZelleGeaendert(QTableWidgetItem* zelle);
    void B_ZeileNeuClick();
    void B_ZeileWegClick();
    void B_SortierenClick();
    void B_ImportierenClick();
    void B_ExportierenClick();
    void B_DruckenClick();
    void B_HilfeClick();
    void B_SchliessenClick();
    void BezugGeaendert();

    // Routines.
    void LoadIni();
    void SaveIni();
    // Fills the curve table (engine speed, torque, power) from points.
    void KurveZeigen(const std::vector<tarvolin::Kurvenpunkt>& punkte);
    // The input and result the window shows; nothing while an input is not usable.
    const std::optional<tarvolin::Fahrleistungseingabe>& Eingabe() const { return eingabe_; }
    const std::optional<tarvolin::Fahrleistungsergebnis>& Ergebnis() const { return ergebnis_; }
    // Curve, vehicle and road as the window holds them, for other windows; nothing while the
    // curve in the table is not usable. Vehicle and road are their last usable values.
    std::optional<tarvolin::Fahrleistungseinstellungen> Einstellungen() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Kurvenlesung {
        std::vector<tarvolin::Kurvenpunkt> punkte;  // the rows that read as numbers
        std::optional<std::string> fehler;          // the first bad cell or why the curve is unusable
    };
    Kurvenlesung KurveLesen();
    std::optional<std::string> FelderLesen(tarvolin::Fahrzeug& fahrzeug, tarvolin::Strecke& strecke);
    // The sprocket finder's ranges and the chain tool's chain for the hint, where those are open.
    void FinderUndKette(tarvolin::Fahrleistungseingabe& e);
    void ErgebnisLeeren();
    // The chart of torque and power over engine speed; empty for a curve that is not usable.
    void MotorkurveZeigen(const std::vector<tarvolin::Kurvenpunkt>& punkte);
    void ErgebnisZeigen(const tarvolin::Fahrleistungseingabe& e, const tarvolin::Fahrleistungsergebnis& r);
    void LeistungNachfuehren(int zeile);
    void MomentAusLeistung(int zeile);
    void FeldMarkieren(QLineEdit* feld, const std::optional<std::string>& fehler);
    // The efficiency field: disabled with a note while the curve is measured at the rear wheel.
    void WirkungsgradFreigeben();

    Fenster& fenster_;
    tarvolin::Fahrleistungseinstellungen gespeichert_;  // the last usable values, kept at close
    tarvolin::Fahrleistungseinstellungen geladen_;      // as read when the window opened
    std::vector<tarvolin::UnbrauchbarerEintrag> unbrauchbar_;  // stored numbers it could not use
    std::optional<tarvolin::Fahrleistungseingabe> eingabe_;
    std::optional<tarvolin::Fahrleistungsergebnis> ergebnis_;
    bool kurveGueltig_ = false;  // the curve in the table is usable
    // What the last import read and noted; shown below the curve until the curve is edited.
    QString importNotiz_;
    bool fuellen_ = false;  // the table being filled: no recomputation per cell
};
