#include "chain/chainhelp.h"

#include "ui_chainhelp.h"

TForm8::TForm8(Fenster& fenster, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TForm8>()), fenster_(fenster) {
    ui->setupUi(this);
}

TForm8::~TForm8() = default;
