#pragma once
// Whether the main window's chart area shows nothing but its background.
#include "support/pixel.h"
#include "ui_tform1.h"

namespace tarvolin::test {

inline bool DiagrammLeer(Ui::TForm1& haupt) {
    const QImage& bild = haupt.PaintBox1->Bild();
    const QRgb grund = haupt.PaintBox1->palette().color(QPalette::Button).rgb();
    return Anzahl(bild, bild.rect(), grund) == bild.width() * bild.height();
}

}  // namespace tarvolin::test
