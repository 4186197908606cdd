#pragma once
// The design the three unit converters share: two rows, each converting its own field's number
// into the other unit, worked out whenever the window is shown and whenever either field changes.
#include <QDialog>

#include "core/numeric/umrechnung.h"

class QLabel;
class QLineEdit;
class QPushButton;
struct Fenster;

class Umrechner : public QDialog {
    Q_OBJECT

public:
    ~Umrechner() override;

    // Handlers.
    void Rechnen();
    void Button_SchliessenClick();

protected:
    // One row: the field read in the row's first unit and the panel showing the other unit.
    struct Zeile {
        QLineEdit* feld;
        QLabel* panel;
    };

    Umrechner(Fenster& fenster, tarvolin::Umrechnung umrechnung, QWidget* parent);
    // Wires the events; each window calls it once its layout is set up.
    void verbinden(Zeile zeile1, Zeile zeile2, QPushButton* schliessen);
    void showEvent(QShowEvent* event) override;

private:
    Fenster& fenster_;
    tarvolin::Umrechnung umrechnung_;
    Zeile zeile1_{};
    Zeile zeile2_{};
};
