#include "chain/zirkola.h"

#include "ui_zirkola.h"

TForm6::TForm6(Fenster& fenster, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TForm6>()), fenster_(fenster) {
    ui->setupUi(this);
}

TForm6::~TForm6() = default;
