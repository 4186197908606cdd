/*
 * Sets up the centimetre and inch rows; the layout must exist before verbinden reads its widgets
 * and size.
 */
#include "tools/metrzoll.h"

#include "ui_metrzoll.h"

TForm10::TForm10(Fenster& fenster, QWidget* parent)
    : Umrechner(fenster, tarvolin::Umrechnung{tarvolin::CmjeZoll}, parent), ui(std::make_unique<Ui::TForm10>()) {
    ui->setupUi(this);
    verbinden({ui->Edit_cm, ui->Panel_zoll}, {ui->Edit_zoll, ui->Panel_cm}, ui->Button_Schliessen);
}

TForm10::~TForm10() = default;
