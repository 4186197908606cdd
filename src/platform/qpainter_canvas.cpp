#include "platform/qpainter_canvas.h"

#include <QFontMetrics>
#include <QLine>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

namespace tarvolin::plattform {

namespace {

QPen Stift(Farbe farbe, Qt::PenCapStyle ende, int breite = 1) {
    QPen pen(AlsQColor(farbe));
    pen.setWidth(breite);
    pen.setCosmetic(true);
    pen.setCapStyle(ende);
    return pen;
}

// One logical pixel wide whatever the ratio.
QPen StiftSkaliert(Farbe farbe, int breite = 1) {
    QPen pen(AlsQColor(farbe));
    pen.setWidthF(breite);
    pen.setCosmetic(false);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// The hatch repeats every 8 pixels from the surface's origin, like the window system's brush.
constexpr int Schraffurschritt = 8;

// The smallest value from v on that leaves the remainder rest when divided by the hatch step.
int AufRaster(int v, int rest) {
    return v + ((rest - v) % Schraffurschritt + Schraffurschritt) % Schraffurschritt;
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

qreal Geraeteverhaeltnis(const QPainter& painter) {
    // A widget's painter names the widget as its device; the engine knows where the pixels go.
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* geraet = engine && engine->paintDevice() ? engine->paintDevice() : painter.device();
    return geraet ? geraet->devicePixelRatio() : 1.0;
}

QPainterCanvas::QPainterCanvas(QPainter* painter, Farbe stift, Farbe pinsel, Pinselstil stil, Schraffur schraffur)
    : painter_(painter), stift_(stift), pinsel_(pinsel), stil_(stil), schraffur_(schraffur),
      skaliert_(Geraeteverhaeltnis(*painter) != 1.0) {
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setBrushOrigin(0, 0);
    painter_->setBackgroundMode(Qt::TransparentMode);
}

void QPainterCanvas::StiftUndPinselSetzen() {
    painter_->setPen(skaliert_ ? StiftSkaliert(stift_, breite_) : Stift(stift_, Qt::FlatCap, breite_));
    if (stil_ == Pinselstil::Voll)
        painter_->setBrush(AlsQColor(pinsel_));
    else if (schraffur_ == Schraffur::Muster)
        painter_->setBrush(QBrush(AlsQColor(pinsel_), Qt::DiagCrossPattern));
    else
        painter_->setBrush(Qt::NoBrush);  // the hatch lines come on their own
    painter_->setBrushOrigin(0, 0);
    painter_->setBackgroundMode(Qt::TransparentMode);
}

// The cells (x, y) of the box [links, rechts) x [oben, unten) with x - y and x + y + 1 divisible
// by 8, the pixels of the window system's diagonal cross hatch; drawn as whole diagonals clipped to
// the box, so that the pixels between them stay as they were.
namespace {

// The part of a line inside a box (Liang-Barsky), or nothing.
std::optional<QLineF> Geschnitten(const QLineF& linie, const QRectF& kasten) {
    const qreal dx = linie.dx(), dy = linie.dy();
    qreal t0 = 0, t1 = 1;
    const auto kante = [&](qreal p, qreal q) {
        if (p == 0) return q >= 0;
        const qreal t = q / p;
        if (p < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        return t0 <= t1;
    };
    if (!kante(-dx, linie.x1() - kasten.left()) || !kante(dx, kasten.right() - linie.x1()) ||
        !kante(-dy, linie.y1() - kasten.top()) || !kante(dy, kasten.bottom() - linie.y1()))
        return std::nullopt;
    return QLineF(linie.pointAt(t0), linie.pointAt(t1));
}

}  // namespace

void QPainterCanvas::Schraffieren(int links, int oben, int rechts, int unten) {
    if (rechts <= links || unten <= oben) return;
    std::vector<QLineF> linien;
    linien.reserve(static_cast<std::size_t>((rechts - links + unten - oben) / Schraffurschritt * 2 + 4));
    // At ratio 1 the toolkit's one-pixel lines hit exactly the cells of a 45-degree diagonal; at
    // other ratios the lines run through the cells' centres, one logical pixel wide.
    const qreal mitte = skaliert_ ? 0.5 : 0.0, ueber = skaliert_ ? 1.0 : 0.0;
    // Falling diagonals x - y = d: from the top row to below the bottom row.
    for (int d = AufRaster(links - unten + 1, 0); d <= rechts - oben - 1; d += Schraffurschritt)
        linien.emplace_back(oben + d - ueber + mitte, oben - ueber + mitte, unten + d + ueber + mitte,
                            unten + ueber + mitte);
    // Rising diagonals x + y = e: from the bottom row up to above the top row, drawn left to right.
    for (int e = AufRaster(links + oben, Schraffurschritt - 1); e <= rechts + unten - 2; e += Schraffurschritt)
        linien.emplace_back(e - unten + 1 - ueber + mitte, unten - 1 + ueber + mitte, e - oben + 1 + ueber + mitte,
                            oben - 1 - ueber + mitte);
    painter_->save();
    if (schraffur_ == Schraffur::Vektor) {
        std::vector<QLineF> geschnitten;
        const QRectF kasten(links, oben, rechts - links - 1, unten - oben - 1);
        for (const QLineF& linie : linien)
            if (const auto teil = Geschnitten(linie, kasten)) geschnitten.push_back(*teil);
        linien.swap(geschnitten);
    } else {
        painter_->setClipRect(QRect(links, oben, rechts - links, unten - oben), Qt::IntersectClip);
    }
    painter_->setPen(skaliert_ ? StiftSkaliert(pinsel_) : Stift(pinsel_, Qt::FlatCap));
    painter_->drawLines(linien.data(), static_cast<int>(linien.size()));
    painter_->restore();
}

// A line covers the cells from its start to its end, the end left out: at every ratio the band
// one logical pixel wide from the start cell's near edge to the end cell's near edge.
void QPainterCanvas::LinieSkaliert(int x0, int y0, int x1, int y1) {
    const qreal dx = x1 - x0, dy = y1 - y0, laenge = std::hypot(dx, dy);
    const qreal ux = dx / laenge / 2, uy = dy / laenge / 2;
    painter_->drawLine(QLineF(x0 + 0.5 - ux, y0 + 0.5 - uy, x1 + 0.5 - ux, y1 + 0.5 - uy));
}

// The outline on the box's edge cells in the pen colour, the inside filled or hatched: whole
// logical pixels, so that the edges meet the grid at every ratio.
void QPainterCanvas::RechteckSkaliert(int links, int oben, int rechts, int unten) {
    const int breite = rechts - links, hoehe = unten - oben;
    if (breite > 2 && hoehe > 2) {
        if (stil_ == Pinselstil::Voll)
            painter_->fillRect(QRect(links + 1, oben + 1, breite - 2, hoehe - 2), AlsQColor(pinsel_));
        else if (schraffur_ != Schraffur::Muster)
            Schraffieren(links + 1, oben + 1, rechts - 1, unten - 1);
        else
            painter_->fillRect(QRect(links + 1, oben + 1, breite - 2, hoehe - 2), painter_->brush());
    }
    const QColor rand = AlsQColor(stift_);
    painter_->fillRect(QRect(links, oben, breite, 1), rand);
    painter_->fillRect(QRect(links, unten - 1, breite, 1), rand);
    painter_->fillRect(QRect(links, oben, 1, hoehe), rand);
    painter_->fillRect(QRect(rechts - 1, oben, 1, hoehe), rand);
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
    // A wide line has no single end pixel to leave out.
    if (breite_ > 1) {
        painter_->drawLine(x0, y0, x, y);
        return;
    }
    if (skaliert_) {
        LinieSkaliert(x0, y0, x, y);
        return;
    }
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
    if (skaliert_) {
        RechteckSkaliert(kasten->left(), kasten->top(), kasten->right() + 2, kasten->bottom() + 2);
        return;
    }
    if (stil_ == Pinselstil::Kreuzschraffur && schraffur_ != Schraffur::Muster)
        Schraffieren(kasten->left() + 1, kasten->top() + 1, kasten->right() + 1, kasten->bottom() + 1);
    painter_->drawRect(*kasten);
}

void QPainterCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    const auto kasten = Kasten(x1, y1, x2, y2);
    if (!kasten) return;
    StiftUndPinselSetzen();
    if (skaliert_) {
        if (stil_ == Pinselstil::Kreuzschraffur && schraffur_ != Schraffur::Muster)
            painter_->setBrush(QBrush(AlsQColor(pinsel_), Qt::DiagCrossPattern));
        // The ring one logical pixel wide inside the box.
        painter_->drawEllipse(QRectF(kasten->left() + 0.5, kasten->top() + 0.5, kasten->width(), kasten->height()));
        return;
    }
    if (stil_ == Pinselstil::Kreuzschraffur && schraffur_ != Schraffur::Muster)
        painter_->setBrush(QBrush(AlsQColor(pinsel_), Qt::DiagCrossPattern));  // no own hatch for curves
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

void QPainterCanvas::Schrifthoehe(int pixel) {
    QFont schrift = painter_->font();
    schrift.setPixelSize(std::max(1, pixel));
    painter_->setFont(schrift);
}

}  // namespace tarvolin::plattform
