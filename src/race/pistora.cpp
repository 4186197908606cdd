#include "race/pistora.h"

#include "ui_pistora.h"

TForm7::TForm7(Fenster& fenster, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TForm7>()), fenster_(fenster) {
    ui->setupUi(this);
}

TForm7::~TForm7() = default;
