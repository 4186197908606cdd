#include "platform/paintbox.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <cmath>

#include "platform/qpainter_canvas.h"

namespace tarvolin::plattform {

namespace {

bool Gleich(const Aufruf& a, const Aufruf& b) {
    return a.art == b.art && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.stift == b.stift &&
           a.pinsel == b.pinsel && a.stil == b.stil && a.text == b.text;
}

// The logical pixels a call may touch, with a pixel to spare for lines between cell centres;
// a text is measured by nobody here and counts as the whole area.
QRect Umfang(const Aufruf& a, const QRect& flaeche) {
    if (a.art == Aufrufart::Text) return flaeche;
    const QRect kasten(QPoint(std::min(a.x1, a.x2), std::min(a.y1, a.y2)), QPoint(std::max(a.x1, a.x2), std::max(a.y1, a.y2)));
    return kasten.adjusted(-1, -1, 1, 1) & flaeche;
}

// A logical box widened to whole device pixels, so that filling and clipping meet at every ratio.
QRectF AufGeraetepixel(const QRect& r, qreal verhaeltnis) {
    if (verhaeltnis == 1.0) return r;
    const qreal links = std::floor(r.left() * verhaeltnis), oben = std::floor(r.top() * verhaeltnis);
    const qreal rechts = std::ceil((r.right() + 1) * verhaeltnis), unten = std::ceil((r.bottom() + 1) * verhaeltnis);
    return QRectF(links / verhaeltnis, oben / verhaeltnis, (rechts - links) / verhaeltnis, (unten - oben) / verhaeltnis);
}

void Abspielen(QPainterCanvas& c, const Aufruf& a) {
    c.StiftFarbe(a.stift);
    c.PinselFarbe(a.pinsel);
    c.PinselStil(a.stil);
    switch (a.art) {
        case Aufrufart::Linie: c.MoveTo(a.x1, a.y1), c.LineTo(a.x2, a.y2); break;
        case Aufrufart::Rechteck: c.Rectangle(a.x1, a.y1, a.x2, a.y2); break;
        case Aufrufart::Ellipse: c.Ellipse(a.x1, a.y1, a.x2, a.y2); break;
        case Aufrufart::Text: c.TextOut(a.x1, a.y1, a.text); break;
        default: break;
    }
}

}  // namespace

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
    // The picture covers the whole area: nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::Zeichnen(const std::function<void(Canvas&)>& draw) {
    AufzeichnungsCanvas aufnahme;
    struct Auffrischen {
        TPaintBox* w;
        AufzeichnungsCanvas& aufnahme;
        ~Auffrischen() {
            const QRect flaeche = w->rect();
            for (const Aufruf& a : aufnahme.Zeichnungen()) {
                w->soll_.push_back(a);
                w->umfang_.push_back(Umfang(a, flaeche));
            }
            w->Abgleichen();
            emit w->gezeichnet();
        }
    } auffrischen{this, aufnahme};
    draw(aufnahme);
}

void TPaintBox::Loeschen() {
    soll_.clear();
    umfang_.clear();
    // Usually a drawing follows at once and the picture catches up with both; if none follows, it
    // catches up as soon as the event loop runs.
    if (abgleichAnstehend_) return;
    abgleichAnstehend_ = true;
    QMetaObject::invokeMethod(this, [this] { Abgleichen(); }, Qt::QueuedConnection);
}

const QImage& TPaintBox::Bild() const {
    Abgleichen();
    return bild_;
}

// Background, then every call that reaches into the box, clipped to it.
void TPaintBox::Malen(QPainter& painter, const QRectF& bereich) const {
    painter.save();
    painter.setClipRect(bereich, Qt::IntersectClip);
    painter.fillRect(bereich, palette().color(QPalette::Button));
    QPainterCanvas canvas(&painter, farben::Schwarz, farben::Weiss, Pinselstil::Voll, Schraffur::Linien);
    const QRect grob = bereich.toAlignedRect();
    for (std::size_t i = 0; i < soll_.size(); ++i)
        if (umfang_[i].intersects(grob)) Abspielen(canvas, soll_[i]);
    painter.restore();
}

void TPaintBox::Abgleichen() const {
    abgleichAnstehend_ = false;
    const qreal verhaeltnis = devicePixelRatioF();
    const QRect flaeche = rect();
    const QSize pixel(static_cast<int>(std::ceil(std::max(1, width()) * verhaeltnis)),
                      static_cast<int>(std::ceil(std::max(1, height()) * verhaeltnis)));
    QRegion anders;
    if (bild_.size() != pixel || bild_.devicePixelRatio() != verhaeltnis) {
        bild_ = QImage(pixel, QImage::Format_RGB32);
        bild_.setDevicePixelRatio(verhaeltnis);
        anders = QRect(QPoint(0, 0), pixel / verhaeltnis).united(flaeche);
    } else {
        // Where a call differs from the one the picture shows at its place, old and new may differ.
        const std::size_t n = std::max(ist_.size(), soll_.size());
        for (std::size_t i = 0; i < n; ++i) {
            const bool alt = i < ist_.size(), neu = i < soll_.size();
            if (alt && neu && Gleich(ist_[i], soll_[i])) continue;
            if (alt) anders += Umfang(ist_[i], flaeche);
            if (neu) anders += umfang_[i];
        }
    }
    if (anders.isEmpty()) return;
    {
        QPainter painter(&bild_);
        for (const QRect& teil : anders) Malen(painter, AufGeraetepixel(teil, verhaeltnis));
    }
    ist_ = soll_;
    const_cast<TPaintBox*>(this)->update(anders);
}

void TPaintBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (Geraeteverhaeltnis(painter) != devicePixelRatioF()) {
        // Rendered into another surface (the bitmap export): drawn afresh at that surface's ratio.
        Malen(painter, rect());
        return;
    }
    Abgleichen();
    const qreal verhaeltnis = bild_.devicePixelRatio();
    for (const QRect& teil : event->region()) {
        const QRectF quelle = AufGeraetepixel(teil, verhaeltnis);
        painter.drawImage(quelle.topLeft(), bild_,
                          QRectF(quelle.topLeft() * verhaeltnis, quelle.size() * verhaeltnis));
    }
}

}  // namespace tarvolin::plattform
