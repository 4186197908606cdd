#include "platform/paintbox.h"

#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "platform/qpainter_canvas.h"

namespace tarvolin::plattform {

namespace {

bool Gleich(const Aufruf& a, const Aufruf& b) {
    return a.art == b.art && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.stift == b.stift &&
           a.pinsel == b.pinsel && a.stil == b.stil && a.text == b.text;
}

// Far beyond any area, and far from the ends of int, where a box's arithmetic would overflow.
constexpr int Fern = 1 << 28;
const QRect Ueberall(QPoint(-Fern, -Fern), QPoint(Fern, Fern));

// The logical pixels a call may touch, with a pixel to spare for lines between cell centres;
// a text is measured by nobody here and may touch anything.
QRect Umfang(const Aufruf& a) {
    if (a.art == Aufrufart::Text) return Ueberall;
    const auto nah = [](int v) { return std::clamp(v, -Fern, Fern); };
    const QRect kasten(QPoint(nah(std::min(a.x1, a.x2)), nah(std::min(a.y1, a.y2))),
                       QPoint(nah(std::max(a.x1, a.x2)), nah(std::max(a.y1, a.y2))));
    return kasten.adjusted(-1, -1, 1, 1);
}

// Whether a call may touch the box: a line only where it passes, not over its whole bounding box
// (a gear line's box is half the chart).
bool Trifft(const Aufruf& a, const QRect& umfang, const QRect& box) {
    if (!umfang.intersects(box)) return false;
    if (a.art != Aufrufart::Linie) return true;
    // The segment clipped against the box widened by the spare pixel (Liang-Barsky).
    const double rand = 1.5;
    const double x0 = a.x1 + 0.5, y0 = a.y1 + 0.5, dx = a.x2 - a.x1, dy = a.y2 - a.y1;
    double t0 = 0, t1 = 1;
    const auto kante = [&](double p, double q) {
        if (p == 0) return q >= 0;
        const double t = q / p;
        if (p < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        return t0 <= t1;
    };
    return kante(-dx, x0 - (box.left() - rand)) && kante(dx, (box.right() + 1 + rand) - x0) &&
           kante(-dy, y0 - (box.top() - rand)) && kante(dy, (box.bottom() + 1 + rand) - y0);
}

// Boxes that overlap or touch become their common bounding box: few, separate boxes to repaint.
std::vector<QRect> Zusammenfassen(std::vector<QRect> kaesten) {
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (std::size_t i = 0; i < kaesten.size() && !weiter; ++i)
            for (std::size_t j = i + 1; j < kaesten.size(); ++j)
                if (kaesten[i].adjusted(-1, -1, 1, 1).intersects(kaesten[j])) {
                    kaesten[i] |= kaesten[j];
                    kaesten.erase(kaesten.begin() + static_cast<std::ptrdiff_t>(j));
                    weiter = true;
                    break;
                }
    }
    return kaesten;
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

// Keeps the drawing calls of one drawing with the pen and brush in force, as they come.
class Aufnahme : public Canvas {
public:
    Aufnahme(std::vector<Aufruf>& aufrufe, std::vector<QRect>& umfang) : aufrufe_(aufrufe), umfang_(umfang) {}
    void StiftFarbe(Farbe f) override { stift_ = f; }
    void PinselFarbe(Farbe f) override { pinsel_ = f; }
    void PinselStil(Pinselstil s) override { stil_ = s; }
    void MoveTo(int x, int y) override { x_ = x, y_ = y; }
    void LineTo(int x, int y) override {
        Aufnehmen(Aufrufart::Linie, x_, y_, x, y);
        x_ = x, y_ = y;
    }
    void Rectangle(int x1, int y1, int x2, int y2) override { Aufnehmen(Aufrufart::Rechteck, x1, y1, x2, y2); }
    void Ellipse(int x1, int y1, int x2, int y2) override { Aufnehmen(Aufrufart::Ellipse, x1, y1, x2, y2); }
    void TextOut(int x, int y, const std::string& text) override { Aufnehmen(Aufrufart::Text, x, y, 0, 0, text); }

private:
    void Aufnehmen(Aufrufart art, int x1, int y1, int x2, int y2, const std::string& text = {}) {
        aufrufe_.push_back(Aufruf{art, x1, y1, x2, y2, stift_, pinsel_, stil_, text});
        umfang_.push_back(Umfang(aufrufe_.back()));
    }

    std::vector<Aufruf>& aufrufe_;
    std::vector<QRect>& umfang_;
    // A fresh window-system surface.
    Farbe stift_ = farben::Schwarz, pinsel_ = farben::Weiss;
    Pinselstil stil_ = Pinselstil::Voll;
    int x_ = 0, y_ = 0;
};

}  // namespace

namespace {

// A screen reader meets a chart as a picture: its name says which chart, its description what it shows.
QAccessibleInterface* Bildzugang(const QString& klasse, QObject* objekt) {
    if (klasse == QLatin1String(TPaintBox::staticMetaObject.className()) && objekt && objekt->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Graphic);
    return nullptr;
}

}  // namespace

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
    static const bool zugang = [] {
        QAccessible::installFactory(Bildzugang);
        return true;
    }();
    (void)zugang;
    // The picture covers the whole area: nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::Zeichnen(const std::function<void(Canvas&)>& draw) {
    struct Auffrischen {
        TPaintBox* w;
        ~Auffrischen() {
            // A hidden area (the settings loading before the window shows) catches up at its first
            // paint or when its picture is asked for.
            if (w->isVisible()) w->Abgleichen();
            emit w->gezeichnet();
        }
    } auffrischen{this};
    Aufnahme aufnahme(soll_, umfang_);
    draw(aufnahme);
}

void TPaintBox::Loeschen() {
    soll_.clear();
    umfang_.clear();
    // Usually a drawing follows at once and the picture catches up with both; if none follows, it
    // catches up at the next paint, which a pixel's worth of update asks for.
    update(0, 0, 1, 1);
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
        if (Trifft(soll_[i], umfang_[i], grob)) Abspielen(canvas, soll_[i]);
    painter.restore();
}

void TPaintBox::Abgleichen() const {
    const qreal verhaeltnis = devicePixelRatioF();
    const QRect flaeche = rect();
    const QSize pixel(static_cast<int>(std::ceil(std::max(1, width()) * verhaeltnis)),
                      static_cast<int>(std::ceil(std::max(1, height()) * verhaeltnis)));
    std::vector<QRect> anders;
    if (bild_.size() != pixel || bild_.devicePixelRatio() != verhaeltnis) {
        bild_ = QImage(pixel, QImage::Format_RGB32);
        bild_.setDevicePixelRatio(verhaeltnis);
        anders.push_back(QRect(QPoint(0, 0), pixel / verhaeltnis).united(flaeche));
    } else {
        // Where a call differs from the one the picture shows at its place, old and new may differ.
        const std::size_t n = std::max(ist_.size(), soll_.size());
        for (std::size_t i = 0; i < n; ++i) {
            const bool alt = i < ist_.size(), neu = i < soll_.size();
            if (alt && neu && Gleich(ist_[i], soll_[i])) continue;
            if (alt) anders.push_back(Umfang(ist_[i]) & flaeche);
            if (neu) anders.push_back(umfang_[i] & flaeche);
        }
        std::erase_if(anders, [](const QRect& r) { return r.isEmpty(); });
    }
    if (anders.empty()) return;
    anders = Zusammenfassen(std::move(anders));
    QRegion bereich;
    {
        QPainter painter(&bild_);
        for (const QRect& teil : anders) {
            Malen(painter, AufGeraetepixel(teil, verhaeltnis));
            bereich += teil;
        }
    }
    ist_ = soll_;
    const_cast<TPaintBox*>(this)->update(bereich);
}

void TPaintBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const qreal ziel = Geraeteverhaeltnis(painter);
    if (ziel != devicePixelRatioF()) {
        // Rendered into another surface (the bitmap export): drawn afresh at that surface's ratio,
        // onto a picture of the area's own size, as lines cut at the area's edges come out the same
        // only on a surface of the same size.
        QImage bild(qCeil(width() * ziel), qCeil(height() * ziel), QImage::Format_RGB32);
        bild.setDevicePixelRatio(ziel);
        {
            QPainter maler(&bild);
            Malen(maler, rect());
        }
        painter.drawImage(QPointF(0, 0), bild);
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
