// Outer window sizes: the frame that the window system reports comes off the client area.
#include "platform/fenstergroesse.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace tarvolin::test {
namespace {

struct Fall {
    QSize aussen;
    QMargins rahmen;
    QSize innen;
};

class Innengroesse : public ::testing::TestWithParam<Fall> {};

TEST_P(Innengroesse, IsTheOuterSizeLessTheFrame) {
    EXPECT_EQ(plattform::Innengroesse(GetParam().aussen, GetParam().rahmen), GetParam().innen);
}

INSTANTIATE_TEST_SUITE_P(Rahmen, Innengroesse,
                         ::testing::Values(Fall{{795, 600}, {}, {795, 600}},                  // no window manager
                                           Fall{{795, 600}, {4, 30, 4, 4}, {787, 566}},       // title bar and borders
                                           Fall{{209, 208}, {1, 24, 1, 1}, {207, 183}},
                                           Fall{{20, 20}, {15, 30, 15, 15}, {1, 1}}));        // never empty

bool RahmenGemeldet(QWidget& fenster) {
    return fenster.windowHandle() && !fenster.windowHandle()->frameMargins().isNull();
}

// The headless platform reports a frame as a window manager does: the outer size holds there.
TEST(Aussengroesse, ShownWindowHasTheOuterSizeFrameIncluded) {
    QDialog fenster;
    plattform::Aussengroesse(fenster, QSize(215, 208));
    EXPECT_EQ(fenster.size(), QSize(215, 208)) << "the whole size until a frame is known";
    EXPECT_EQ(plattform::Aussengroesse(fenster), QSize(215, 208));
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    if (!RahmenGemeldet(fenster)) GTEST_SKIP() << "this platform reports no frame";
    EXPECT_TRUE(QTest::qWaitFor([&] { return fenster.frameGeometry().size() == QSize(215, 208); }))
        << "frame " << fenster.frameGeometry().width() << " x " << fenster.frameGeometry().height();
    // Shown again, it keeps the size the user gave it.
    fenster.resize(300, 250);
    fenster.hide();
    fenster.show();
    QTest::qWait(100);
    EXPECT_EQ(fenster.size(), QSize(300, 250));
}

TEST(Aussengroesse, CentringPlacesTheFrameInTheMiddleOfTheScreen) {
    QDialog fenster;
    plattform::Aussengroesse(fenster, QSize(400, 300));
    plattform::Zentrieren(fenster);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fenster.frameGeometry().size() == QSize(400, 300) || !RahmenGemeldet(fenster); }));
    const QRect verfuegbar = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE((fenster.frameGeometry().center() - verfuegbar.center()).manhattanLength(), 2);
}

}  // namespace
}  // namespace tarvolin::test
