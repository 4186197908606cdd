/*
 * Drives a recording canvas with drawing calls and reads the records back through its queries. One
 * test follows the current position through moves, lines and a shape; the other checks that each
 * record holds the pen and brush state of its own call, untouched by later setters.
 */
#include "core/canvas/aufzeichnung.h"

#include <gtest/gtest.h>

namespace tarvolin {
namespace {

TEST(AufzeichnungsCanvas, LineRunsFromTheCurrentPositionAndChainsOn) {
    AufzeichnungsCanvas c;
    c.LineTo(5, 6);  // a fresh surface starts at (0, 0)
    c.MoveTo(10, 20);
    c.LineTo(30, 40);
    c.LineTo(50, 60);
    c.Rectangle(1, 2, 3, 4);  // shapes do not move the current position
    c.LineTo(70, 80);

    struct Erwartet { int x1, y1, x2, y2; };
    const Erwartet erwartet[] = {{0, 0, 5, 6}, {10, 20, 30, 40}, {30, 40, 50, 60}, {50, 60, 70, 80}};
    const auto linien = c.Linien();
    // Must stop on a mismatch, because the loop below indexes erwartet by the size of linien.
    ASSERT_EQ(linien.size(), std::size(erwartet));
    for (std::size_t i = 0; i < linien.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(linien[i].x1, erwartet[i].x1);
        EXPECT_EQ(linien[i].y1, erwartet[i].y1);
        EXPECT_EQ(linien[i].x2, erwartet[i].x2);
        EXPECT_EQ(linien[i].y2, erwartet[i].y2);
    }
}

TEST(AufzeichnungsCanvas, EachCallKeepsThePenAndBrushInForceAtThatMoment) {
    AufzeichnungsCanvas c;
    // Drawn before any setter, so its record shows the defaults: black pen, solid white brush.
    c.TextOut(1, 1, "vorher");
    c.StiftFarbe(farben::Rot);
    c.PinselFarbe(farben::Gelb);
    c.PinselStil(Pinselstil::Kreuzschraffur);
    c.Ellipse(0, 0, 6, 6);
    // Only the pen changes, so the rectangle still has the yellow brush.
    c.StiftFarbe(farben::Blau);
    c.Rectangle(0, 0, 4, 4);

    const Aufruf* text = c.TextSuchen("vorher");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->stift, farben::Schwarz);
    EXPECT_EQ(text->pinsel, farben::Weiss);
    EXPECT_EQ(text->stil, Pinselstil::Voll);

    ASSERT_EQ(c.Ellipsen().size(), 1u);
    EXPECT_EQ(c.Ellipsen()[0].stift, farben::Rot);
    EXPECT_EQ(c.Ellipsen()[0].pinsel, farben::Gelb);
    EXPECT_EQ(c.Ellipsen()[0].stil, Pinselstil::Kreuzschraffur);
    ASSERT_EQ(c.Rechtecke(farben::Gelb).size(), 1u);
    EXPECT_EQ(c.Rechtecke(farben::Gelb)[0].stift, farben::Blau);
    EXPECT_TRUE(c.Rechtecke(farben::Weiss).empty());

    // Four setter calls plus text, ellipse and rectangle make 7; Zeichnungen leaves out the
    // setters, giving 3.
    EXPECT_EQ(c.Aufrufe().size(), 7u);
    EXPECT_EQ(c.Zeichnungen().size(), 3u);
    EXPECT_EQ(c.TextSuchen("nachher"), nullptr);
}

}  // namespace
}  // namespace tarvolin
