#include "tools/info.h"

#include "app/fenster.h"
#include "app/tform1.h"
#include "platform/steuerelemente.h"
#include "ui_info.h"

using namespace tarvolin;

TForm2::TForm2(Fenster& fenster, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TForm2>()), fenster_(fenster) {
    ui->setupUi(this);
    plattform::Ereignis(ui->Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
}

TForm2::~TForm2() = default;

void TForm2::GelesenZeigen() { ui->Button1->setVisible(true); }

void TForm2::Button1Click() {
    hide();
    fenster_.Form1->DiagrammLoeschen();
}
