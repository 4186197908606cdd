// Companion windows open beside the main window where the screen has room, move the main window
// aside when that makes room, tile beside each other before they overlap, and never cover the
// main window's inputs, marks, title and "Berechnen"; a main window moved aside goes back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QRect>
#include <QWidget>
#include <cctype>
#include <string>
#include <vector>

#include "platform/begleiter.h"
#include "support/skript_desktop.h"

namespace tarvolin::test {
namespace {

std::string Testname(const char* text) {
    std::string name;
    for (const char* c = text; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

// The clear part of a main window frame at (x, y) that is not maximised: one pixel of frame, its
// controls from client x 1 to 641 (the input column to the marks' spinners), below the title bar.
QRect FreiBei(const QRect& haupt) { return QRect(haupt.left() + 2, haupt.top() + 54, 640, 537); }

struct Fall {
    const char* name;
    QRect verfuegbar, haupt;
    QSize begleiter;
    bool hauptFest;
    QRect hauptErwartet, begleiterErwartet;
};

// Worked out by hand with a main window of 795 x 600 and the comparison's 800 x 900 and the
// finder's 760 x 620 (outer sizes); the narrowest companion 360.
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
    // 1024 - 795 = 229 is too narrow beside the whole window; right of its clear part (x 642)
    // 382 are left.
    {"1024 x 600: too small for both, the clear part stays clear", QRect(0, 0, 1024, 600), QRect(114, 0, 795, 600),
     QSize(800, 900), false, QRect(0, 0, 795, 600), QRect(642, 0, 382, 600)},
    {"a main window partly off screen comes back first", QRect(0, 0, 1920, 1080), QRect(-300, 900, 795, 600),
     QSize(700, 500), false, QRect(0, 480, 795, 600), QRect(795, 480, 700, 500)},
};

class Nebeneinander : public ::testing::TestWithParam<Fall> {};

TEST_P(Nebeneinander, PlacesBothWindows) {
    const Fall& f = GetParam();
    plattform::Platzbedarf bedarf;
    bedarf.verfuegbar = f.verfuegbar;
    bedarf.haupt = f.haupt;
    bedarf.frei = FreiBei(f.haupt);
    bedarf.hauptFest = f.hauptFest;
    bedarf.begleiter = f.begleiter;
    bedarf.mindestbreite = 360;
    const plattform::Nebeneinander n = plattform::NebeneinanderPlatzieren(bedarf);
    EXPECT_EQ(n.haupt, f.hauptErwartet);
    EXPECT_EQ(n.begleiter, f.begleiterErwartet);
    EXPECT_TRUE(f.verfuegbar.contains(n.begleiter)) << "companion off the available area";
    // Where the screen holds both, the companion covers nothing of the main window.
    if (f.verfuegbar.width() >= f.haupt.width() + 360) {
        EXPECT_FALSE(n.haupt.intersects(n.begleiter));
    }
    EXPECT_FALSE(n.begleiter.intersects(FreiBei(n.haupt))) << "companion over the main window's inputs";
}

INSTANTIATE_TEST_SUITE_P(Bildschirme, Nebeneinander, ::testing::ValuesIn(Faelle),
                         [](const auto& info) { return Testname(info.param.name); });

// The four companions opened one after the other: comparison, finder, riding performance, lap,
// with the outer sizes their windows want; the main window's frame is 797 x 646.
const QSize Vergleich(802, 942), Ritzelsuche(988, 670), Fahrleistung(1022, 754), Strecke(1102, 716);

struct Schritt {
    QRect haupt, begleiter;
};

struct Folge {
    const char* name;
    QRect verfuegbar, haupt;
    QRect frei;  // the clear part of a maximised main window, its layout centred; else from FreiBei
    Schritt schritte[4];
};

// Worked out by hand. Maximised, the layout (795 wide) is centred: on 1920 from x 562, so its
// controls cover 563 to 1202; on 1366 from 285 (286 to 925); on 1024 beside a vertical scroll bar
// of 15 from 107 (108 to 747).
const Folge Folgen[] = {
    // The main window moves left by 240 for the comparison (802 beside 797 from 321), then to the
    // left edge so that the finder gets 476 between its inputs (to 642) and the comparison. The
    // others cover both, each a title bar (32) below the lowest it covers.
    {"1920 x 1080",
     QRect(0, 0, 1920, 1080),
     QRect(561, 217, 797, 646),
     QRect(),
     {{QRect(321, 217, 797, 646), QRect(1118, 138, 802, 942)},
      {QRect(0, 217, 797, 646), QRect(642, 217, 476, 670)},
      {QRect(0, 217, 797, 646), QRect(898, 249, 1022, 754)},
      {QRect(0, 217, 797, 646), QRect(818, 281, 1102, 716)}}},
    // 717 free right of the controls, 563 left: the comparison right, the finder left; then the
    // riding performance over the comparison (the wider room, each covering one), the lap over
    // the finder (covering one there, two on the right).
    {"1920 x 1080 maximised",
     QRect(0, 0, 1920, 1080),
     QRect(0, 0, 1920, 1080),
     QRect(563, 40, 640, 537),
     {{QRect(0, 0, 1920, 1080), QRect(1203, 0, 717, 942)},
      {QRect(0, 0, 1920, 1080), QRect(0, 0, 563, 670)},
      {QRect(0, 0, 1920, 1080), QRect(1203, 32, 717, 754)},
      {QRect(0, 0, 1920, 1080), QRect(0, 32, 563, 716)}}},
    // At the left edge 569 are left beside the whole main window; afterwards only the 724 right
    // of its controls, where the others lie over the comparison.
    {"1366 x 768",
     QRect(0, 0, 1366, 768),
     QRect(284, 61, 797, 646),
     QRect(),
     {{QRect(0, 61, 797, 646), QRect(797, 0, 569, 768)},
      {QRect(0, 61, 797, 646), QRect(642, 61, 724, 670)},
      {QRect(0, 61, 797, 646), QRect(642, 93, 724, 675)},
      {QRect(0, 61, 797, 646), QRect(642, 125, 724, 643)}}},
    // 440 right of the controls, 286 left (too narrow): all four in the right-hand room.
    {"1366 x 768 maximised",
     QRect(0, 0, 1366, 768),
     QRect(0, 0, 1366, 768),
     QRect(286, 40, 640, 537),
     {{QRect(0, 0, 1366, 768), QRect(926, 0, 440, 768)},
      {QRect(0, 0, 1366, 768), QRect(926, 32, 440, 670)},
      {QRect(0, 0, 1366, 768), QRect(926, 64, 440, 704)},
      {QRect(0, 0, 1366, 768), QRect(926, 96, 440, 672)}}},
    // The main window at the left edge leaves 382 right of its controls.
    {"1024 x 600",
     QRect(0, 0, 1024, 600),
     QRect(113, 0, 797, 600),
     QRect(),
     {{QRect(0, 0, 797, 600), QRect(642, 0, 382, 600)},
      {QRect(0, 0, 797, 600), QRect(642, 32, 382, 568)},
      {QRect(0, 0, 797, 600), QRect(642, 64, 382, 536)},
      {QRect(0, 0, 797, 600), QRect(642, 96, 382, 504)}}},
    // Only 276 right of the centred controls: narrower than 360, but the inputs stay clear.
    {"1024 x 600 maximised",
     QRect(0, 0, 1024, 600),
     QRect(0, 0, 1024, 600),
     QRect(108, 40, 640, 537),
     {{QRect(0, 0, 1024, 600), QRect(748, 0, 276, 600)},
      {QRect(0, 0, 1024, 600), QRect(748, 32, 276, 568)},
      {QRect(0, 0, 1024, 600), QRect(748, 64, 276, 536)},
      {QRect(0, 0, 1024, 600), QRect(748, 96, 276, 504)}}},
};

class AlleBegleiter : public ::testing::TestWithParam<Folge> {};

TEST_P(AlleBegleiter, OneTwoAndFourCompanionsKeepTheInputsClear) {
    const Folge& f = GetParam();
    const bool maximiert = !f.frei.isNull();
    const QSize wuensche[] = {Vergleich, Ritzelsuche, Fahrleistung, Strecke};
    QRect haupt = f.haupt;
    std::vector<QRect> offen;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        plattform::Platzbedarf bedarf;
        bedarf.verfuegbar = f.verfuegbar;
        bedarf.haupt = haupt;
        bedarf.frei = maximiert ? f.frei : FreiBei(haupt);
        bedarf.hauptFest = maximiert;
        bedarf.offen = offen;
        bedarf.begleiter = wuensche[i];
        bedarf.mindestbreite = 360;
        const plattform::Nebeneinander n = plattform::NebeneinanderPlatzieren(bedarf);
        EXPECT_EQ(n.haupt, f.schritte[i].haupt);
        EXPECT_EQ(n.begleiter, f.schritte[i].begleiter);
        haupt = n.haupt;
        const QRect frei = maximiert ? f.frei : FreiBei(haupt);
        EXPECT_TRUE(f.verfuegbar.contains(n.begleiter)) << "companion off the available area";
        EXPECT_TRUE(f.verfuegbar.contains(haupt)) << "main window off the available area";
        // Across the whole height: no companion reaches into the columns of the inputs.
        EXPECT_TRUE(n.begleiter.right() < frei.left() || n.begleiter.left() > frei.right());
        for (const QRect& o : offen)
            EXPECT_TRUE(o.right() < frei.left() || o.left() > frei.right()) << "the main window moved under one";
        offen.push_back(n.begleiter);
    }
    // The first two lie side by side wherever the screen has 2 x 360 beside the main window.
    if (f.verfuegbar.width() - f.haupt.width() >= 2 * 360 && !maximiert) {
        EXPECT_FALSE(offen[0].intersects(offen[1]));
    }
}

INSTANTIATE_TEST_SUITE_P(Bildschirme, AlleBegleiter, ::testing::ValuesIn(Folgen),
                         [](const auto& info) { return Testname(info.param.name); });

// A real main window and a companion: the main window moved aside goes back when the companion
// closes, and stays where the user has put it since. The offscreen screen is 800 x 800 and gives
// every window a frame of 2 pixels all round.
class Rueckkehr : public ::testing::Test {
protected:
    void SetUp() override {
        haupt.setGeometry(100, 100, 300, 300);
        eingaben = new QLabel(QStringLiteral("Eingaben"), &haupt);
        eingaben->setGeometry(0, 0, 150, 300);
        plattform::Freihalten(*eingaben);
        begleiter.resize(400, 300);
        haupt.show();
    }
    QWidget haupt;
    QLabel* eingaben = nullptr;
    QWidget begleiter;
};

// Frames: the main window 304 wide from x 98, the companion 404. 98 are free on the left, 398 on
// the right: the main window moves left by 6 to 92, the companion right of it from 396.
TEST_F(Rueckkehr, MainWindowMovedAsideGoesBackWhenTheCompanionCloses) {
    ASSERT_EQ(haupt.frameGeometry(), QRect(98, 98, 304, 304));
    plattform::NebenHauptfenster(begleiter, haupt);
    begleiter.show();
    EXPECT_EQ(haupt.pos(), QPoint(92, 98));
    EXPECT_EQ(begleiter.frameGeometry(), QRect(396, 98, 404, 304));
    EXPECT_FALSE(begleiter.frameGeometry().intersects(haupt.frameGeometry()));
    begleiter.close();
    EXPECT_EQ(haupt.pos(), QPoint(98, 98));
}

TEST_F(Rueckkehr, MainWindowMovedByTheUserSinceStaysThere) {
    plattform::NebenHauptfenster(begleiter, haupt);
    begleiter.show();
    haupt.move(250, 50);
    begleiter.close();
    EXPECT_EQ(haupt.pos(), QPoint(250, 50));
}

}  // namespace
}  // namespace tarvolin::test
