#include "chain/chainhelp.h"

#include "ui_chainhelp.h"

TForm8::TForm8(Fenster& fenster, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TForm8>()), fenster_(fenster) {
    ui->setupUi(this);
    // Title bar with the system menu and the close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    QFont schrift = font();
    schrift.setStretch(QFont::Condensed);
    setFont(schrift);
    setFixedSize(size());
    // The note is read and scrolled like any text; the button closes the window from the keyboard.
    connect(ui->B_Schliessen, &QPushButton::clicked, this, &QDialog::close);
}

TForm8::~TForm8() = default;
