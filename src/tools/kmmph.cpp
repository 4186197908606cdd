#include "tools/kmmph.h"

#include "ui_kmmph.h"

TForm4::TForm4(Fenster& fenster, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TForm4>()), fenster_(fenster) {
    ui->setupUi(this);
}

TForm4::~TForm4() = default;
