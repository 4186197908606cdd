#include "platform/rahmenstil.h"

#include <QFrame>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QWidget>

namespace tarvolin::plattform {

void Rahmenstil::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    const auto* rahmen = qstyleoption_cast<const QStyleOptionFrame*>(option);
    const bool panel = element == CE_ShapedFrame && rahmen && rahmen->frameShape == QFrame::Panel &&
                       rahmen->lineWidth == 1 && (rahmen->state & (State_Sunken | State_Raised));
    if (!panel) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // Light on the top and left edges and dark on the bottom and right of a raised panel,
    // the other way round for a sunken one, each edge as the toolkit draws it at ratio 1.
    const QRect r = rahmen->rect;
    const bool versenkt = rahmen->state & State_Sunken;
    const QColor hell = rahmen->palette.light().color(), dunkel = rahmen->palette.dark().color();
    const QColor& obenLinks = versenkt ? dunkel : hell;
    const QColor& untenRechts = versenkt ? hell : dunkel;
    painter->fillRect(QRect(r.x(), r.y(), r.width() - 1, 1), obenLinks);
    painter->fillRect(QRect(r.x(), r.y(), 1, r.height() - 1), obenLinks);
    painter->fillRect(QRect(r.x(), r.bottom(), r.width(), 1), untenRechts);
    painter->fillRect(QRect(r.right(), r.y(), 1, r.height() - 1), untenRechts);
}

void RahmenInGanzenPixeln(QObject* owner, std::initializer_list<QWidget*> widgets) {
    auto* stil = new Rahmenstil;
    stil->setParent(owner);
    for (QWidget* w : widgets) w->setStyle(stil);
}

}  // namespace tarvolin::plattform
