/*
 * Checks that a Rectangle paints its fill and its two border colours only inside its own area of
 * the window image, and that changing the fill later changes the pixels actually on screen.
 */
#include <QImage>

#include "EventLoop.h"
#include "WindowFixture.h"
#include "ui/Rectangle.h"

namespace {

using namespace fw;
namespace s = fw::settings;
using tembrel::test::WindowFixture;

using RectangleTest = WindowFixture;

TEST_F(RectangleTest, PaintsFillAndEachEdgeInItsColor) {
  // Alpha is dropped everywhere: the settings take 24-bit colours, so each colour is masked with
  // 0xFFFFFF and the pixels are compared the same way.
  const QRgb fill = qRgb(0x10, 0x20, 0xF0), topLeft = qRgb(0xFF, 0, 0), bottomRight = qRgb(0, 0xFF, 0);
  // With border width b, the top and left b pixels take TopLeftColor and the bottom and right b
  // pixels take BottomRightColor. For b = 3 on 40 x 30, rows 0 to 2 are top edge and row 3 is
  // fill; rows 27 to 29 are bottom edge and row 26 is fill.
  const struct {
    std::int64_t border;
    // Points inside the rectangle's 40 x 30 area and the colour each must show.
    std::vector<std::pair<QPoint, QRgb>> expected;
  } cases[] = {
      {0, {{{0, 0}, fill}, {{39, 29}, fill}, {{20, 15}, fill}}},
      {1,
       {{{20, 0}, topLeft},
        {{0, 15}, topLeft},
        {{20, 29}, bottomRight},
        {{39, 15}, bottomRight},
        {{1, 1}, fill},
        {{38, 28}, fill},
        {{20, 15}, fill}}},
      {3,
       {{{20, 2}, topLeft},
        {{2, 15}, topLeft},
        {{20, 27}, bottomRight},
        {{37, 15}, bottomRight},
        {{20, 3}, fill},
        {{3, 15}, fill},
        {{20, 26}, fill},
        {{36, 15}, fill}}},
  };
  for (const auto& c : cases) {
    auto rect = Add<Rectangle>("rect", s::Block({
                                           s::Integer("Left", 100),
                                           s::Integer("Top", 50),
                                           s::Integer("Width", 40),
                                           s::Integer("Height", 30),
                                           s::Color("FillColor", fill & 0xFFFFFF),
                                           s::Color("TopLeftColor", topLeft & 0xFFFFFF),
                                           s::Color("BottomRightColor", bottomRight & 0xFFFFFF),
                                           s::Integer("BorderWidth", c.border),
                                       }));
    QImage image = Grab();
    for (const auto& [point, color] : c.expected) {
      // The expected points are relative to the rectangle, so each is offset by Left 100 and Top
      // 50.
      EXPECT_EQ(image.pixel(QPoint(100, 50) + point) & 0xFFFFFF, color & 0xFFFFFF)
          << "border " << c.border << " at " << point.x() << "," << point.y();
    }
    // Nothing is drawn outside the rectangle.
    EXPECT_EQ(image.pixelColor(99, 65), kWindowBlue) << "border " << c.border;
    // x = 140 = 100 + 40 is the first column to the right of the rectangle, and x = 99 is the last
    // column to its left.
    EXPECT_EQ(image.pixelColor(140, 65), kWindowBlue) << "border " << c.border;
    // Hiding this case's rectangle keeps it out of the next case's grab.
    rect->SetVisible(false);
  }
}

TEST_F(RectangleTest, NewFillColorReachesTheScreen) {
  auto light =
      Add<Rectangle>("light", s::Block({s::Integer("Left", 441), s::Integer("Top", 20), s::Integer("Width", 139),
                                        s::Integer("Height", 50), s::Color("FillColor", 0x360E0F)}));
  // The window is shown and the screen is polled, so the check covers what is really displayed,
  // not only the widget's own rendering.
  Show();
  // The centre of 139 x 50 at (441, 20) is (441 + 70, 20 + 25).
  const QPoint center(441 + 70, 20 + 25);
  // Confirming the starting colour first means the second wait can only pass after a real change.
  ASSERT_TRUE(tembrel::test::RunUntil([&] { return GrabScreen().pixel(center) == qRgb(0x36, 0x0E, 0x0F); }));
  light->SetFillColor(Color{0xFB2A32});
  EXPECT_TRUE(tembrel::test::RunUntil([&] { return GrabScreen().pixel(center) == qRgb(0xFB, 0x2A, 0x32); }));
}

}  // namespace
