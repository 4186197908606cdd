#include "tools/umrechner.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "fenster/fenster.h"
#include "fenster/hauptfenster.h"
#include "platform/regional.h"
#include "platform/steuerelemente.h"
#include "platform/tastatur.h"
#include "platform/zugaenglichkeit.h"

using namespace tarvolin;

Umrechner::Umrechner(Fenster& fenster, Umrechnung umrechnung, QWidget* parent)
    : QDialog(parent), fenster_(fenster), umrechnung_(umrechnung) {}

Umrechner::~Umrechner() = default;

void Umrechner::verbinden(Zeile zeile1, Zeile zeile2, QPushButton* schliessen) {
    // The stand-in for the narrow system font of the original layout: the captions fit their places.
    QFont schrift = font();
    schrift.setStretch(QFont::Condensed);
    setFont(schrift);
    zeile1_ = zeile1;
    zeile2_ = zeile2;
    // A result is read with what it converts; its text stays the value.
    for (const Zeile& z : {zeile1_, zeile2_})
        plattform::ErgebnisBenennen(*z.panel, QStringLiteral("Ergebnis ") + z.feld->accessibleName());
    // Title bar with system menu and close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(size());
    // Enter in a field must not close the window through the button.
    schliessen->setAutoDefault(false);
    using plattform::Ereignis;
    Ereignis(zeile1_.feld, &QLineEdit::textChanged, this, &Umrechner::Rechnen);
    Ereignis(zeile2_.feld, &QLineEdit::textChanged, this, &Umrechner::Rechnen);
    Ereignis(schliessen, &QPushButton::clicked, this, &Umrechner::Button_SchliessenClick);
    plattform::HilfeTaste(*this, [this] { fenster_.Hilfe("Umrechner"); });
}

void Umrechner::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only the program's own showing counts, not the window system restoring a minimised window.
    if (event->spontaneous()) return;
    if (QWidget* rahmen = fenster_.Haupt ? fenster_.Haupt->Rahmen() : nullptr) {
        const QRect haupt = rahmen->frameGeometry();
        move(haupt.center() - QPoint(width() / 2, height() / 2));
    }
    plattform::Schutz([this] { Rechnen(); });
}

void Umrechner::Rechnen() {
    if (zeile1_.feld->text().isEmpty() || zeile2_.feld->text().isEmpty()) return;
    const char trenner = plattform::Regional().dezimaltrenner;
    // Row 1 is shown before row 2 is read: a bad text in row 2 leaves row 1 updated.
    zeile1_.panel->setText(
        QString::fromStdString(umrechnung_.Zeile1(zeile1_.feld->text().toStdString(), trenner)));
    zeile2_.panel->setText(
        QString::fromStdString(umrechnung_.Zeile2(zeile2_.feld->text().toStdString(), trenner)));
}

void Umrechner::Button_SchliessenClick() {
    hide();
    if (fenster_.Haupt) fenster_.Haupt->DiagrammLoeschen();
}
