#include "tools/metrzoll.h"

#include "ui_metrzoll.h"

TForm10::TForm10(Fenster& fenster, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TForm10>()), fenster_(fenster) {
    ui->setupUi(this);
}

TForm10::~TForm10() = default;
