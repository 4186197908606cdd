#include "tools/hilfe.h"

#include "ui_hilfe.h"

TForm5::TForm5(Fenster& fenster, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TForm5>()), fenster_(fenster) {
    ui->setupUi(this);
}

TForm5::~TForm5() = default;

void TForm5::ThemaWaehlen(int index) {
    if (index >= 0 && index < ui->ListBox1->count()) ui->ListBox1->setCurrentRow(index);
}
