// A companion window opens beside the main window where the screen has room, moves the main
// window aside when that makes room, and on a small screen keeps the main window's input column clear.
#include <gtest/gtest.h>

#include <QRect>
#include <cctype>
#include <string>

#include "platform/begleiter.h"
#include "support/skript_desktop.h"

namespace tarvolin::test {
namespace {

struct Fall {
    const char* name;
    QRect verfuegbar, haupt;
    QSize begleiter;
    bool hauptFest;
    QRect hauptErwartet, begleiterErwartet;
};

// Worked out by hand: main window 795 x 600, the comparison 800 x 900 and the finder 760 x 620
// (outer sizes), the narrowest companion 360, the input column 180 wide.
const Fall Faelle[] = {
    {"right of the main window where it fits", QRect(0, 0, 1920, 1080), QRect(100, 100, 795, 600), QSize(800, 900),
     false, QRect(100, 100, 795, 600), QRect(895, 100, 800, 900)},
    {"left of the main window where only that fits", QRect(0, 0, 1920, 1080), QRect(1100, 50, 795, 600),
     QSize(800, 900), false, QRect(1100, 50, 795, 600), QRect(300, 50, 800, 900)},
    // Centred on 1920: 563 free on the right, 562 on the left; moving left by 237 beats right by 238.
    {"centred main window moves aside the shorter way", QRect(0, 0, 1920, 1080), QRect(562, 240, 795, 600),
     QSize(800, 900), false, QRect(325, 240, 795, 600), QRect(1120, 180, 800, 900)},
    {"a taller companion is cut to the screen and moved up", QRect(0, 0, 1920, 1050), QRect(562, 240, 795, 600),
     QSize(800, 1200), false, QRect(325, 240, 795, 600), QRect(1120, 0, 800, 1050)},
    // 1366 - 795 = 571 is left beside the main window, moved to the left edge.
    {"1366 x 768: the companion narrows to what is left", QRect(0, 0, 1366, 768), QRect(285, 84, 795, 600),
     QSize(800, 900), false, QRect(0, 84, 795, 600), QRect(795, 0, 571, 768)},
    {"1366 x 768 with a panel: inside the available area", QRect(0, 30, 1366, 738), QRect(285, 84, 795, 600),
     QSize(760, 620), false, QRect(0, 84, 795, 600), QRect(795, 84, 571, 620)},
    // 1024 - 795 = 229 is too narrow: the companion stays right of the input column (x 180).
    {"1024 x 600: too small for both, the input column stays clear", QRect(0, 0, 1024, 600), QRect(114, 0, 795, 600),
     QSize(800, 900), false, QRect(0, 0, 795, 600), QRect(224, 0, 800, 600)},
    {"maximised main window stays, the companion at the right edge", QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080),
     QSize(800, 900), true, QRect(0, 0, 1920, 1080), QRect(1120, 0, 800, 900)},
    {"a main window partly off screen comes back first", QRect(0, 0, 1920, 1080), QRect(-300, 900, 795, 600),
     QSize(700, 500), false, QRect(0, 480, 795, 600), QRect(795, 480, 700, 500)},
};

class Nebeneinander : public ::testing::TestWithParam<Fall> {};

TEST_P(Nebeneinander, PlacesBothWindows) {
    const Fall& f = GetParam();
    const plattform::Nebeneinander n =
        plattform::NebeneinanderPlatzieren(f.verfuegbar, f.haupt, f.begleiter, 360, 180, f.hauptFest);
    EXPECT_EQ(n.haupt, f.hauptErwartet);
    EXPECT_EQ(n.begleiter, f.begleiterErwartet);
    EXPECT_TRUE(f.verfuegbar.contains(n.begleiter)) << "companion off the available area";
    // Where the screen holds both, the companion covers nothing of the main window.
    if (!f.hauptFest && f.verfuegbar.width() >= f.haupt.width() + 360) {
        EXPECT_FALSE(n.haupt.intersects(n.begleiter));
    }
    // Never over the input column: left of the main window, or right of its column.
    EXPECT_TRUE(n.begleiter.right() < n.haupt.left() || n.begleiter.left() >= n.haupt.left() + 180);
}

INSTANTIATE_TEST_SUITE_P(Bildschirme, Nebeneinander, ::testing::ValuesIn(Faelle),
                         [](const auto& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

}  // namespace
}  // namespace tarvolin::test
