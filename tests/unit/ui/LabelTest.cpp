/*
 * Checks how a Label turns its settings into Qt widget state. Font family and size follow the
 * desktop unless TextFont and TextSize say otherwise, and TextUnit picks points, pixels or inches.
 * Multiline text wraps inside the set width and is drawn in full even when the height is too
 * small. Left, Top, Width and Height values at the 64-bit limits are clamped to Qt's widget range,
 * while the properties keep the values that were set.
 */
#include <QFontMetrics>
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <limits>

#include "TextPixels.h"
#include "WindowFixture.h"
#include "ui/Label.h"
#include "ui/Rectangle.h"

namespace {

using namespace fw;
namespace s = fw::settings;
using tembrel::test::InkBounds;
using tembrel::test::UnclippedInkSize;
using tembrel::test::WindowFixture;

using LabelTest = WindowFixture;

TEST_F(LabelTest, FontFollowsTheDesktopUnlessTold) {
  // A label with only Text set gives the desktop font, which the empty family and zero point
  // columns stand for.
  const QFont desktop = Add<Label>("plain", s::Block({s::String("Text", "x")}))->QtWidget()->font();
  // For example, 0.5 inch becomes 36 points at 72 points per inch, while the Pixel case sets a
  // pixel size and leaves the point size unchecked.
  const struct {
    const char* font;
    float size;
    FontUnits unit;
    QString family;  // empty: the desktop's
    double points;   // 0: the desktop's size
    int pixels;      // set instead of points when above 0
    // clang-format off
  } cases[] = {
      {"System", 0, FontUnits::Default, "", 0, 0},
      {"", 0, FontUnits::Point, "", 0, 0},
      {"System", 18, FontUnits::Default, "", 18, 0},
      {"DejaVu Serif", 12, FontUnits::Point, "DejaVu Serif", 12, 0},
      {"System", 20, FontUnits::Pixel, "", 0, 20},
      {"System", 0.5f, FontUnits::Inch, "", 36, 0},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.font) + " " + std::to_string(c.size));
    auto label = Add<Label>(
        "label", s::Block({s::String("Text", "x"), s::String("TextFont", c.font), s::Single("TextSize", c.size),
                           s::Units("TextUnit", c.unit), s::Boolean("Italic", true)}));
    // Italic is set in every case, so these checks also show that changing the font keeps Italic
    // and leaves Bold off.
    QFont font = label->QtWidget()->font();
    EXPECT_EQ(font.family(), c.family.isEmpty() ? desktop.family() : c.family);
    if (c.pixels > 0) {
      EXPECT_EQ(font.pixelSize(), c.pixels);
    } else {
      // Both "System" with size 0 and "" with size 0 fall back to the desktop size through this
      // branch.
      EXPECT_DOUBLE_EQ(font.pointSizeF(), c.points > 0 ? c.points : desktop.pointSizeF());
    }
    EXPECT_TRUE(font.italic());
    EXPECT_FALSE(font.bold());
  }
}

TEST_F(LabelTest, WrappedTextIsShownWhole) {
  const QString text = "Start playing as soon as the stream comes on the air";
  auto label = Add<Label>("label", s::Block({s::Integer("Left", 50), s::Integer("Top", 100), s::Integer("Width", 90),
                                             s::Integer("Height", 20), s::String("Text", text.toStdString()),
                                             s::Boolean("Multiline", true), s::Color("TextColor", 0xFFFFFF)}));
  // The ink box is the bounding box of the white text pixels against the blue window, so it
  // measures what was really drawn, not the 20-pixel label.
  QRect ink = InkBounds(Grab(), QRect(0, 0, 600, 250), Qt::white, kWindowBlue);
  QSize whole = UnclippedInkSize(label->QtWidget()->font(), text, 90);
  // More than three line heights proves that the text really wraps, so the height match below
  // cannot pass on a single line.
  EXPECT_GT(whole.height(), 3 * QFontMetrics(label->QtWidget()->font()).height()) << "wraps into several lines";
  // The 1-pixel tolerance allows for rounding between the measured ink and the drawn ink.
  EXPECT_NEAR(ink.height(), whole.height(), 1);
  // 140 = Left 50 + Width 90, so wrapping keeps every glyph inside the set width.
  EXPECT_LE(ink.right(), 50 + 90);
}

TEST_F(LabelTest, RectanglesBeyondQtsRangeAreHeldToIt) {
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  // The parent sits at the far positive x and far negative y, so the child's offsets from it
  // overflow as well.
  Add<Rectangle>("rct_OnAirLight", s::Block({s::Integer("Left", kMax), s::Integer("Top", kMin)}));
  // Right-aligned text reaches past its rectangle to the left, inside a parent at the far corner.
  const std::string placed =
      s::Block({s::Integer("Left", kMin), s::Integer("Top", kMax), s::String("Text", "ON AIR"),
                s::Integer("TextAlign", Label::AlignRight), s::String("InitialParent", "rct_OnAirLight")});
  // A Width and Height at the minimum end up as the text's size hint, as the next check expects.
  auto empty = Add<Label>("empty", placed + s::Block({s::Integer("Width", kMin), s::Integer("Height", kMin)}));
  const QSize text = empty->QtWidget()->sizeHint();
  // Left kMin clamps to -QWIDGETSIZE_MAX and Top kMax clamps to +QWIDGETSIZE_MAX.
  EXPECT_EQ(empty->QtWidget()->geometry(), QRect(-QWIDGETSIZE_MAX, QWIDGETSIZE_MAX, text.width(), text.height()));
  auto huge = Add<Label>("huge", placed + s::Block({s::Integer("Width", kMax), s::Integer("Height", kMax)}));
  // A maximal Width and Height clamp to QWIDGETSIZE_MAX in both directions.
  EXPECT_EQ(huge->QtWidget()->geometry(), QRect(-QWIDGETSIZE_MAX, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  EXPECT_EQ(huge->Left(), kMin) << "the properties keep their values";
  EXPECT_EQ(huge->Width(), kMax);
}

}  // namespace
