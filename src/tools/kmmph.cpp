/*
 * Creates the km/h and mph widgets and passes each field with its result panel to the shared base.
 */
#include "tools/kmmph.h"

#include "ui_kmmph.h"

TForm4::TForm4(Fenster& fenster, QWidget* parent)
    : Umrechner(fenster, tarvolin::Umrechnung{tarvolin::KmhjeMph}, parent), ui(std::make_unique<Ui::TForm4>()) {
    ui->setupUi(this);
    verbinden({ui->Edit_kmh, ui->Panel_mph}, {ui->Edit_mph, ui->Panel_kmh}, ui->Button_Schliessen);
}

TForm4::~TForm4() = default;
