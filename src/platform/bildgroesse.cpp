/*
 * Shows the dialog for a picture size and lets it close with OK only once both fields hold an
 * allowed number. The constructor fills the fields from the caller's preset, accept() judges them
 * and either refuses with a hint or closes, and Groesse() reads the same fields afterwards.
 */
#include "platform/bildgroesse.h"

#include "ui_bildgroesse.h"

namespace tarvolin::plattform {

TBildgroesse::TBildgroesse(const QString& titel, QSize vorgabe, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TBildgroesse>()) {
    ui->setupUi(this);
    setWindowTitle(titel);
    ui->Bereich->setText(QStringLiteral("Erlaubt: %1 bis %2 Pixel für Breite und Höhe.").arg(Kleinste).arg(Groesste));
    ui->Breite->setValue(vorgabe.width());
    ui->Hoehe->setValue(vorgabe.height());
    // QDialog::accept is virtual, so this connection runs the override below and its range check.
    connect(ui->Knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->Knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    ui->Breite->selectAll();
}

// Defined here because unique_ptr needs the complete Ui type to delete it, and the header only
// declares it.
TBildgroesse::~TBildgroesse() = default;

void TBildgroesse::accept() {
    // A spin box keeps its last good value behind a text it cannot take (empty, too many digits):
    // that text is what the user sees, so it is what is judged.
    for (QSpinBox* feld : {ui->Breite, ui->Hoehe}) {
        const bool zahl = feld->hasAcceptableInput();
        // Both ends are allowed: 10000 passes, 10001 is refused. The first bad field ends the
        // check, so a wrong width is reported before a wrong height.
        if (zahl && feld->value() >= Kleinste && feld->value() <= Groesste) continue;
        const QString name = feld == ui->Breite ? QStringLiteral("Breite") : QStringLiteral("Höhe");
        const QString text = feld->text().trimmed();
        ui->Hinweis->setText(text.isEmpty() ? QStringLiteral("Bitte eine %1 eingeben.").arg(name)
                                            : QStringLiteral("%1 %2 Pixel geht nicht: erlaubt sind %3 bis %4 Pixel.")
                                                  .arg(name, text)
                                                  .arg(Kleinste)
                                                  .arg(Groesste));
        feld->setFocus();
        feld->selectAll();
        return;
    }
    QDialog::accept();
}

QSize TBildgroesse::Groesse() const { return {ui->Breite->value(), ui->Hoehe->value()}; }

}  // namespace tarvolin::plattform
