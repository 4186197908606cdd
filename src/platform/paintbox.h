#pragma once
// A paint area holding its picture off-screen: drawing goes onto an image the widget shows.
#include <QImage>
#include <QWidget>
#include <functional>

#include "core/canvas/canvas.h"

namespace tarvolin::plattform {

class TPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TPaintBox(QWidget* parent = nullptr);

    // Draws onto the picture, clipped to the area; what was drawn stays also when draw throws.
    void Zeichnen(const std::function<void(Canvas&)>& draw);
    // Shows the background of the panel beneath: the area is empty until the next drawing.
    void Loeschen();
    const QImage& Bild() const { return bild_; }

signals:
    // After each drawing, complete or not.
    void gezeichnet();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage bild_;
};

}  // namespace tarvolin::plattform
