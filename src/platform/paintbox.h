#pragma once
// A paint area holding its picture off-screen: drawing goes onto an image the widget shows, at the
// widget's device pixel ratio. Any window's chart can use it.
//
// What was drawn is kept as the list of drawing calls since the last clearing; the picture is
// brought up to date from that list only where the list changed (a moved point repaints the
// point's old and new places), so a recomputation that draws nearly the same chart costs little.
#include <QImage>
#include <QRect>
#include <QWidget>
#include <functional>
#include <vector>

#include "core/canvas/aufzeichnung.h"

namespace tarvolin::plattform {

class TPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TPaintBox(QWidget* parent = nullptr);

    // Draws onto the area, clipped to it, each drawing starting like a fresh window-system surface
    // (black pen, white solid brush); what was drawn stays also when draw throws. A hidden area
    // keeps the calls only; its picture follows when it is painted or asked for.
    void Zeichnen(const std::function<void(Canvas&)>& draw);
    // Shows the background of the panel beneath: the area is empty until the next drawing.
    void Loeschen();
    // The picture as the area shows it: width x ratio by height x ratio pixels at the widget's
    // device pixel ratio, the drawing in logical coordinates.
    const QImage& Bild() const;

signals:
    // After each drawing, complete or not.
    void gezeichnet();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Brings the picture to the drawing calls; repaints on screen what changed.
    void Abgleichen() const;
    void Malen(QPainter& painter, const QRectF& bereich) const;

    std::vector<Aufruf> soll_;    // the drawing calls since the last clearing
    std::vector<QRect> umfang_;   // the pixels each of them may touch
    mutable std::vector<Aufruf> ist_;  // the calls the picture shows
    mutable QImage bild_;
};

}  // namespace tarvolin::plattform
