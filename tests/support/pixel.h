#pragma once
// Counting pixels of a colour, to find a drawn element in a picture.
#include <QImage>
#include <QRect>

namespace tarvolin::test {

// Pixels of one colour (alpha ignored) inside a box of the picture.
inline int Anzahl(const QImage& bild, const QRect& bereich, QRgb farbe) {
    int n = 0;
    const QRect r = bereich.intersected(bild.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((bild.pixel(x, y) & 0xFFFFFF) == (farbe & 0xFFFFFF)) ++n;
    return n;
}

// Pixels of a picture whose colour is missing from their block in a picture drawn at an integer
// device pixel ratio: scaled down, the two agree up to these, the pixels that the finer raster
// places beside a diagonal or a curve.
inline int AbweichungenImRaster(const QImage& fein, const QImage& bild, int verhaeltnis) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            bool gefunden = false;
            for (int dy = 0; dy < verhaeltnis && !gefunden; ++dy)
                for (int dx = 0; dx < verhaeltnis && !gefunden; ++dx)
                    gefunden = (fein.pixel(x * verhaeltnis + dx, y * verhaeltnis + dy) & 0xFFFFFF) ==
                               (bild.pixel(x, y) & 0xFFFFFF);
            n += !gefunden;
        }
    return n;
}

}  // namespace tarvolin::test
