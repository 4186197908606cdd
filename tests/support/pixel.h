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

}  // namespace tarvolin::test
