/*
 * Paints each button picture onto a transparent pixmap with fixed pixel coordinates and returns it
 * as an icon. Later shapes cover earlier ones, so the drawing order matters.
 */
#include "platform/knopfbilder.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tarvolin::plattform {

QIcon Druckerbild() {
    QPixmap bild(20, 20);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    // A one-pixel outline adds a pixel to width and height: this covers columns 5 to 14 and rows 1
    // to 8, and the body then hides the last two rows.
    p.drawRect(5, 1, 9, 7);    // paper going in
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(1, 7, 17, 8);   // body
    p.setBrush(Qt::white);
    p.drawRect(4, 12, 11, 6);  // paper coming out
    p.setPen(QColor(128, 128, 128));
    p.drawLine(6, 14, 13, 14);
    p.drawLine(6, 16, 11, 16);
    p.fillRect(15, 9, 2, 1, QColor(0, 160, 0));  // power lamp
    return QIcon(bild);
}

QIcon Fragezeichenbild() {
    QPixmap bild(16, 16);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    QFont schrift(QStringLiteral("Sans Serif"));
    schrift.setPixelSize(16);
    schrift.setBold(true);
    QPainterPath zeichen;
    zeichen.addText(0, 0, schrift, QStringLiteral("?"));
    const QRectF r = zeichen.boundingRect();
    // Centres the glyph's real outline on (8, 8), whatever the metrics of the font found.
    zeichen.translate(8 - r.center().x(), 8 - r.center().y());
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 255, 0));
    p.drawPath(zeichen);
    return QIcon(bild);
}

QIcon Diskettenbild() {
    QPixmap bild(16, 16);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setPen(Qt::black);
    p.setBrush(QColor(0, 0, 128));
    p.drawRect(1, 1, 14, 14);
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 8, 6);    // label
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(4, 10, 8, 5);   // shutter
    return QIcon(bild);
}

QIcon Infobild() {
    QPixmap bild(16, 16);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // Without an outline the rectangles keep their exact size: the dot fills rows 4 and 5, the
    // stem rows 7 to 12, and row 6 stays blue.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 160));
    p.drawEllipse(1, 1, 14, 14);
    p.setBrush(Qt::white);
    p.drawRect(7, 7, 2, 6);
    p.drawRect(7, 4, 2, 2);
    return QIcon(bild);
}

}  // namespace tarvolin::plattform
