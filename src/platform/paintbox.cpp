#include "platform/paintbox.h"

#include <QPainter>

#include "platform/qpainter_canvas.h"

namespace tarvolin::plattform {

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) { Loeschen(); }

void TPaintBox::Zeichnen(const std::function<void(Canvas&)>& draw) {
    struct Auffrischen {
        TPaintBox* w;
        ~Auffrischen() {
            w->update();
            emit w->gezeichnet();
        }
    } auffrischen{this};
    QPainter painter(&bild_);
    painter.setClipRect(bild_.rect());
    QPainterCanvas canvas(&painter);
    draw(canvas);
}

void TPaintBox::Loeschen() {
    bild_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    bild_.fill(palette().color(QPalette::Button));
    update();
}

void TPaintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, bild_);
}

void TPaintBox::resizeEvent(QResizeEvent*) {
    if (bild_.size() != size()) Loeschen();
}

}  // namespace tarvolin::plattform
