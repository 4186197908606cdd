#pragma once
// The abstract canvas over a QPainter, with the window system's drawing rules: a line leaves
// out its end point, a rectangle or ellipse its right and bottom edges, corners in any order;
// hatches are see-through; text stands by its top-left corner on the brush colour while the
// brush is solid.
#include <QColor>

#include "core/canvas/canvas.h"

class QPainter;

namespace tarvolin::plattform {

class QPainterCanvas : public Canvas {
public:
    // Starts like a fresh window-system surface unless told otherwise: black pen, white solid
    // brush, current position (0, 0). Turns antialiasing off; the painter must outlive the canvas.
    explicit QPainterCanvas(QPainter* painter, Farbe stift = farben::Schwarz,
                            Farbe pinsel = farben::Weiss, Pinselstil stil = Pinselstil::Voll);

    void StiftFarbe(Farbe f) override { stift_ = f; }
    void PinselFarbe(Farbe f) override { pinsel_ = f; }
    void PinselStil(Pinselstil s) override { stil_ = s; }
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const std::string& textUtf8) override;

    // What the drawing left, for a surface that keeps its settings from one use to the next.
    Farbe AktuelleStiftFarbe() const { return stift_; }
    Farbe AktuellePinselFarbe() const { return pinsel_; }
    Pinselstil AktuellerPinselStil() const { return stil_; }

private:
    void StiftUndPinselSetzen();

    QPainter* painter_;
    Farbe stift_, pinsel_;
    Pinselstil stil_;
    int posX_ = 0, posY_ = 0;
};

QColor AlsQColor(Farbe f);

}  // namespace tarvolin::plattform
