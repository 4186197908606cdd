// Panel frames in whole logical pixels look at ratio 1 exactly as the toolkit's own.
#include "platform/rahmenstil.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QImage>
#include <QLabel>

namespace tarvolin::plattform {
namespace {

// Draws panel frames into off-screen images and compares them pixel by pixel: a frame passed to
// RahmenInGanzenPixeln against an untouched QFrame, and a label against its own picture from
// before the call.
QImage Bild(QFrame& rahmen) {
    QImage bild(rahmen.size(), QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so without the fill two equal frames could differ
    // where nothing is painted.
    bild.fill(Qt::magenta);
    rahmen.render(&bild);
    return bild;
}

TEST(Rahmenstil, RaisedAndSunkenPanelsMatchTheToolkitsAtRatio1) {
    for (const auto schatten : {QFrame::Raised, QFrame::Sunken}) {
        QFrame eigen, toolkit;
        QLabel beschriftet(QStringLiteral("Datei"));
        for (QFrame* f : {&eigen, &toolkit, static_cast<QFrame*>(&beschriftet)}) {
            f->setFrameShape(QFrame::Panel);
            f->setFrameShadow(schatten);
            f->resize(57, 23);
        }
        QObject besitzer;
        RahmenInGanzenPixeln(&besitzer, {&eigen});
        EXPECT_EQ(Bild(eigen), Bild(toolkit)) << (schatten == QFrame::Raised ? "raised" : "sunken");
        const QImage vorher = Bild(beschriftet);
        RahmenInGanzenPixeln(&besitzer, {&beschriftet});
        EXPECT_EQ(Bild(beschriftet), vorher) << "a label's frame";
    }
}

}  // namespace
}  // namespace tarvolin::plattform
