/*
 * Steps a number and writes it into the bound field. Button clicks and the arrow keys caught by
 * the event filter both end in schritt(), which takes the field's number over position_ when there
 * is one.
 */
#include "platform/updown.h"

#include <QKeyEvent>
#include <QToolButton>
#include <algorithm>

namespace tarvolin::plattform {

TUpDown::TUpDown(QWidget* parent)
    : QWidget(parent), hoch_(new QToolButton(this)), runter_(new QToolButton(this)) {
    for (auto* knopf : {hoch_, runter_}) {
        knopf->setArrowType(knopf == hoch_ ? Qt::UpArrow : Qt::DownArrow);
        knopf->setAutoRepeat(true);
        // Clicking a button leaves the focus where it was, such as in the field.
        knopf->setFocusPolicy(Qt::NoFocus);
    }
    hoch_->setAccessibleName(QStringLiteral("höher"));
    runter_->setAccessibleName(QStringLiteral("tiefer"));
    connect(hoch_, &QToolButton::clicked, this, &TUpDown::hoch);
    connect(runter_, &QToolButton::clicked, this, &TUpDown::runter);
}

void TUpDown::setAssociate(QLineEdit* feld) {
    if (feld_) feld_->removeEventFilter(this);
    feld_ = feld;
    if (!feld_) return;
    // Binding overwrites the field's text with the current position.
    feld_->setText(QString::number(position_));
    feld_->installEventFilter(this);
}

bool TUpDown::eventFilter(QObject* objekt, QEvent* ereignis) {
    // The type first: a field being destroyed still sends events, and is no QLineEdit any more.
    if (ereignis->type() != QEvent::KeyPress || objekt != feld_.get() || !isEnabled()) return false;
    const auto* taste = static_cast<QKeyEvent*>(ereignis);
    // Arrow keys on the numeric keypad carry this modifier and must still count as plain ones.
    const Qt::KeyboardModifiers andere = taste->modifiers() & ~Qt::KeypadModifier;
    if (andere != Qt::NoModifier) return false;
    if (taste->key() == Qt::Key_Up) {
        hoch();
        return true;
    }
    if (taste->key() == Qt::Key_Down) {
        runter();
        return true;
    }
    return false;
}

void TUpDown::resizeEvent(QResizeEvent*) {
    const int oben = height() / 2;
    hoch_->setGeometry(0, 0, width(), oben);
    // The lower button takes the odd pixel: a height of 21 splits into 10 and 11.
    runter_->setGeometry(0, oben, width(), height() - oben);
}

void TUpDown::schritt(int richtung) {
    // Like the system spinner, start from the number the field shows if it holds one.
    if (feld_) {
        bool ok = false;
        const int imFeld = feld_->text().trimmed().toInt(&ok);
        // Clamped before stepping: 250 with a maximum of 100 steps down to 99. Text that is no
        // number leaves the last position as the start.
        if (ok) position_ = std::clamp(imFeld, min_, max_);
    }
    // Computed in long long, as the sum could overflow int before it is clamped.
    const long long neu = static_cast<long long>(position_) + static_cast<long long>(richtung) * increment_;
    position_ = static_cast<int>(std::clamp<long long>(neu, min_, max_));
    if (feld_) feld_->setText(QString::number(position_));
}

}  // namespace tarvolin::plattform
