#include "platform/steuerelemente.h"

#include <QApplication>
#include <QPalette>

namespace tarvolin::plattform {

void FeldAktiv(QLineEdit* feld, bool aktiv) {
    feld->setEnabled(aktiv);
    QPalette palette = feld->palette();
    const QPalette standard = QApplication::palette(feld);
    const QColor grund = aktiv ? standard.color(QPalette::Active, QPalette::Base)
                               : standard.color(QPalette::Active, QPalette::Button);
    for (auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(gruppe, QPalette::Base, grund);
    feld->setPalette(palette);
}

}  // namespace tarvolin::plattform
