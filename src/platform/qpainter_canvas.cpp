#include "platform/qpainter_canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegion>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <optional>

namespace tarvolin::plattform {

namespace {

QPen Stift(Farbe farbe, Qt::PenCapStyle ende) {
    QPen pen(AlsQColor(farbe));
    pen.setWidth(1);
    pen.setCosmetic(true);
    pen.setCapStyle(ende);
    return pen;
}

// Qt rasterises every line from its left end (top end when steeper than 45 degrees) and, with a
// flat cap, leaves out the pixel it reaches last: right for lines drawn that way, wrong otherwise.
bool QtZeichnetVorwaerts(int dx, int dy) {
    return std::abs(dx) >= std::abs(dy) ? dx > 0 : dy > 0;
}

// Corners in any order, right and bottom edges left out: the Qt rectangle whose outline covers
// exactly the pixels the window system would draw; empty when there is nothing to draw.
std::optional<QRect> Kasten(int x1, int y1, int x2, int y2) {
    const int links = std::min(x1, x2), rechts = std::max(x1, x2);
    const int oben = std::min(y1, y2), unten = std::max(y1, y2);
    if (rechts == links || unten == oben) return std::nullopt;
    return QRect(links, oben, rechts - links - 1, unten - oben - 1);
}

}  // namespace

QColor AlsQColor(Farbe f) { return QColor(f.r, f.g, f.b); }

QPainterCanvas::QPainterCanvas(QPainter* painter, Farbe stift, Farbe pinsel, Pinselstil stil)
    : painter_(painter), stift_(stift), pinsel_(pinsel), stil_(stil) {
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setBrushOrigin(0, 0);
    painter_->setBackgroundMode(Qt::TransparentMode);
}

void QPainterCanvas::StiftUndPinselSetzen() {
    painter_->setPen(Stift(stift_, Qt::FlatCap));
    painter_->setBrush(QBrush(AlsQColor(pinsel_),
                              stil_ == Pinselstil::Voll ? Qt::SolidPattern : Qt::DiagCrossPattern));
    painter_->setBrushOrigin(0, 0);
    painter_->setBackgroundMode(Qt::TransparentMode);
}

void QPainterCanvas::MoveTo(int x, int y) {
    posX_ = x;
    posY_ = y;
}

void QPainterCanvas::LineTo(int x, int y) {
    const int x0 = posX_, y0 = posY_;
    posX_ = x;
    posY_ = y;
    if (x == x0 && y == y0) return;  // a line to the current position draws nothing
    StiftUndPinselSetzen();
    if (QtZeichnetVorwaerts(x - x0, y - y0)) {
        painter_->drawLine(x0, y0, x, y);
        return;
    }
    // Both ends drawn, then the end point clipped away.
    painter_->save();
    const QRect umfang = QRect(QPoint(std::min(x0, x), std::min(y0, y)), QPoint(std::max(x0, x), std::max(y0, y)));
    painter_->setClipRegion(QRegion(umfang).subtracted(QRegion(x, y, 1, 1)), Qt::IntersectClip);
    painter_->setPen(Stift(stift_, Qt::SquareCap));
    painter_->drawLine(x0, y0, x, y);
    painter_->restore();
}

void QPainterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    const auto kasten = Kasten(x1, y1, x2, y2);
    if (!kasten) return;
    StiftUndPinselSetzen();
    painter_->drawRect(*kasten);
}

void QPainterCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    const auto kasten = Kasten(x1, y1, x2, y2);
    if (!kasten) return;
    StiftUndPinselSetzen();
    painter_->drawEllipse(*kasten);
}

void QPainterCanvas::TextOut(int x, int y, const std::string& textUtf8) {
    const QString text = QString::fromUtf8(textUtf8.data(), static_cast<qsizetype>(textUtf8.size()));
    if (text.isEmpty()) return;
    painter_->save();
    // Text is in the font colour, black, whatever the pen.
    painter_->setPen(QPen(Qt::black));
    if (stil_ == Pinselstil::Voll) {
        painter_->setBackgroundMode(Qt::OpaqueMode);
        painter_->setBackground(QBrush(AlsQColor(pinsel_)));
    } else {
        painter_->setBackgroundMode(Qt::TransparentMode);
    }
    painter_->drawText(QPoint(x, y + painter_->fontMetrics().ascent()), text);
    painter_->restore();
}

}  // namespace tarvolin::plattform
