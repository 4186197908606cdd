#pragma once
// The abstract canvas over a QPainter, with the window system's drawing rules: a line leaves
// out its end point, a rectangle or ellipse its right and bottom edges, corners in any order;
// hatches are see-through; text stands by its top-left corner on the brush colour while the
// brush is solid. On a surface with a device pixel ratio other than 1 every logical pixel is
// drawn as its block of device pixels (lines one logical pixel wide), so the drawing keeps its
// logical coordinates and only gets sharper.
#include <QColor>

#include "core/canvas/canvas.h"

class QPainter;

namespace tarvolin::plattform {

// How a cross-hatched brush is drawn: the toolkit's pattern brush (a printer or PDF gets a real
// pattern), or hatch lines of our own, the same pixels on screen without the toolkit's fill
// threads and sharp at any device pixel ratio.
// Vektor: the same hatch lines, each cut to its box by the canvas itself, for surfaces that do
// not clip (an SVG drawing).
enum class Schraffur { Muster, Linien, Vektor };

class QPainterCanvas : public Canvas {
public:
    // Starts like a fresh window-system surface unless told otherwise: black pen, white solid
    // brush, current position (0, 0). Turns antialiasing off; the painter must outlive the canvas.
    explicit QPainterCanvas(QPainter* painter, Farbe stift = farben::Schwarz,
                            Farbe pinsel = farben::Weiss, Pinselstil stil = Pinselstil::Voll,
                            Schraffur schraffur = Schraffur::Muster);

    void StiftFarbe(Farbe f) override { stift_ = f; }
    void PinselFarbe(Farbe f) override { pinsel_ = f; }
    void PinselStil(Pinselstil s) override { stil_ = s; }
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const std::string& textUtf8) override;
    void StiftBreite(int pixel) override { breite_ = pixel; }
    void Schrifthoehe(int pixel) override;

    // What the drawing left, for a surface that keeps its settings from one use to the next.
    Farbe AktuelleStiftFarbe() const { return stift_; }
    Farbe AktuellePinselFarbe() const { return pinsel_; }
    Pinselstil AktuellerPinselStil() const { return stil_; }

private:
    void StiftUndPinselSetzen();
    void Schraffieren(int links, int oben, int rechts, int unten);
    // Drawing at a device pixel ratio other than 1.
    void LinieSkaliert(int x0, int y0, int x1, int y1);
    void RechteckSkaliert(int links, int oben, int rechts, int unten);

    QPainter* painter_;
    Farbe stift_, pinsel_;
    Pinselstil stil_;
    Schraffur schraffur_;
    bool skaliert_;
    int posX_ = 0, posY_ = 0;
    int breite_ = 1;
};

QColor AlsQColor(Farbe f);

// The ratio of device pixels to logical pixels of the surface a painter draws on (for a widget's
// paint event: of the backing store or of the image the widget is rendered into).
qreal Geraeteverhaeltnis(const QPainter& painter);

}  // namespace tarvolin::plattform
