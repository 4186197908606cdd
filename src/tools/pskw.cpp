#include "tools/pskw.h"

#include "ui_pskw.h"

TForm3::TForm3(Fenster& fenster, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TForm3>()), fenster_(fenster) {
    ui->setupUi(this);
}

TForm3::~TForm3() = default;
