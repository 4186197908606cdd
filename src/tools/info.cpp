#include "tools/info.h"

#include <QScreen>
#include <QShowEvent>

#include "fenster/fenster.h"
#include "fenster/hauptfenster.h"
#include "core/version.h"
#include "platform/desktop.h"
#include "platform/steuerelemente.h"
#include "platform/tastatur.h"
#include "tools/verweise.h"
#include "ui_info.h"

using namespace tarvolin;

TForm2::TForm2(Fenster& fenster, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TForm2>()), fenster_(fenster) {
    ui->setupUi(this);
    // The stand-in for the narrow system font of the original layout: the captions fit their places.
    QFont schrift = font();
    schrift.setStretch(QFont::Condensed);
    setFont(schrift);
    // Title bar with system menu and close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(size());
    ui->Label8->setzen(QString::fromUtf8(KontaktEmail), QStringLiteral("Email senden"));
    ui->Label47->setzen(HomepageLink(), HomepageHinweis());
    // Enter dismisses the window, as in any dialog; the links open on a click or on Enter while
    // one of them has the focus.
    ui->Button1->setDefault(true);

    using plattform::Ereignis;
    Ereignis(ui->Label8, &QLabel::linkActivated, this, &TForm2::Label8Click);
    Ereignis(ui->Label47, &QLabel::linkActivated, this, &TForm2::Label47Click);
    Ereignis(ui->Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    plattform::HilfeTaste(*this, [this] { fenster_.Hilfe("Hinweise"); });
}

TForm2::~TForm2() = default;

void TForm2::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    if (ui->Button1->isVisible()) ui->Button1->setFocus(Qt::OtherFocusReason);
    if (const QScreen* bildschirm = screen())
        move(bildschirm->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void TForm2::GelesenZeigen() { ui->Button1->setVisible(true); }

void TForm2::Label8Click() { plattform::desktop().LinkOeffnen(MailLink()); }

void TForm2::Label47Click() { plattform::desktop().LinkOeffnen(HomepageLink()); }

void TForm2::Button1Click() {
    hide();
    if (fenster_.Haupt) fenster_.Haupt->DiagrammLoeschen();
}
