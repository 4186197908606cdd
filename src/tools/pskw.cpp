/*
 * Pairs each PS or kW field with its result panel; the shared base does the arithmetic.
 */
#include "tools/pskw.h"

#include "ui_pskw.h"

TForm3::TForm3(Fenster& fenster, QWidget* parent)
    : Umrechner(fenster, tarvolin::Umrechnung{tarvolin::PSjekW}, parent), ui(std::make_unique<Ui::TForm3>()) {
    ui->setupUi(this);
    verbinden({ui->Edit_PS, ui->Panel_kW}, {ui->Edit_kW, ui->Panel_PS}, ui->Button_Schliessen);
}

TForm3::~TForm3() = default;
