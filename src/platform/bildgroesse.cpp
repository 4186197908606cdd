#include "platform/bildgroesse.h"

#include "ui_bildgroesse.h"

namespace tarvolin::plattform {

TBildgroesse::TBildgroesse(const QString& titel, QSize vorgabe, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TBildgroesse>()) {
    ui->setupUi(this);
    setWindowTitle(titel);
    ui->Breite->setValue(vorgabe.width());
    ui->Hoehe->setValue(vorgabe.height());
    connect(ui->Knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->Knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    ui->Breite->selectAll();
}

TBildgroesse::~TBildgroesse() = default;

QSize TBildgroesse::Groesse() const { return {ui->Breite->value(), ui->Hoehe->value()}; }

}  // namespace tarvolin::plattform
