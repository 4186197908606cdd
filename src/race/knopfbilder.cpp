/*
 * Draws the small button pictures in code: each function hands its drawing steps to Bild, which
 * runs them on an empty 16 x 16 picture and returns it as an icon.
 */
#include "race/knopfbilder.h"

#include <QPainter>
#include <QPixmap>
#include <functional>

namespace {

QIcon Bild(const std::function<void(QPainter&)>& zeichnen) {
    QPixmap bild(16, 16);
    // A new pixmap starts with undefined content, so it has to be cleared before drawing.
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    zeichnen(p);
    return QIcon(bild);
}

}  // namespace

QIcon Druckerbild() {
    return Bild([](QPainter& p) {
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        // The outline adds one pixel each way: this covers x 4 to 12 and y 1 to 6, and the body
        // drawn next covers row 6.
        p.drawRect(4, 1, 8, 5);    // paper going in
        p.setBrush(QColor(192, 192, 192));
        p.drawRect(1, 6, 14, 6);   // body
        p.setBrush(Qt::white);
        p.drawRect(4, 10, 8, 5);   // paper coming out
        p.setPen(Qt::green);
        p.drawPoint(13, 8);
    });
}

QIcon Diskettenbild() {
    return Bild([](QPainter& p) {
        p.setPen(Qt::black);
        p.setBrush(QColor(0, 0, 128));
        p.drawRect(1, 1, 14, 14);
        p.setBrush(Qt::white);
        p.drawRect(4, 1, 8, 6);    // label
        p.setBrush(QColor(192, 192, 192));
        p.drawRect(4, 10, 8, 5);   // shutter
    });
}

QIcon Infobild() {
    return Bild([](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 160));
        p.drawEllipse(1, 1, 14, 14);
        p.setBrush(Qt::white);
        p.drawRect(7, 7, 2, 6);
        p.drawRect(7, 4, 2, 2);
    });
}
