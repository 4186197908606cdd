/*
 * Builds the info window from its form, locks its size and gives it a fixed starting position.
 */
#include "race/racehelp.h"

#include "ui_racehelp.h"

TForm9::TForm9(Fenster& fenster, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TForm9>()), fenster_(fenster) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    move(238, 17);
}

TForm9::~TForm9() = default;
