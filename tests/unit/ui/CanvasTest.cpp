/*
 * Checks that a Canvas paints its backdrop Picture from its own top-left corner over the window,
 * and that the window's blue shows wherever the picture is transparent, where the canvas extends
 * past the picture, and once the backdrop is removed.
 */
#include <QImage>

#include "WindowFixture.h"
#include "ui/Canvas.h"
#include "ui/Picture.h"

namespace {

using namespace fw;
namespace s = fw::settings;
using tembrel::test::WindowFixture;

// 20 x 10: the left half opaque red, the right half see-through.
Ref<Picture> HalfRedPicture() {
  // ARGB32 keeps an alpha channel, so the transparent fill of the right half survives into the
  // Picture.
  QImage image(20, 10, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) image.setPixelColor(x, y, Qt::red);
  }
  return std::make_shared<Picture>(image);
}

using CanvasTest = WindowFixture;

TEST_F(CanvasTest, DrawsTheBackdropAtItsTopLeftOverTheWindow) {
  auto canvas = Add<Canvas>("canvas", s::Block({s::Integer("Left", 27), s::Integer("Top", 20), s::Integer("Width", 237),
                                                s::Integer("Height", 37), s::Boolean("Transparent", true)}));
  canvas->SetBackdrop(HalfRedPicture());
  QImage image = Grab();
  EXPECT_EQ(image.pixelColor(27, 20), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(27 + 9, 20 + 9), QColor(Qt::red));
  // x = 27 + 15 falls in picture columns 10 to 19, the transparent half; y = 20 + 20 is below the
  // picture's 10 rows but still inside the canvas's 37-pixel height.
  EXPECT_EQ(image.pixelColor(27 + 15, 20 + 5), kWindowBlue) << "see-through part of the picture";
  EXPECT_EQ(image.pixelColor(27 + 5, 20 + 20), kWindowBlue) << "canvas beyond the picture";
  EXPECT_EQ(image.pixelColor(26, 20), kWindowBlue) << "left of the canvas";

  // With a null backdrop even the former red corner at (27, 20) must show the window.
  canvas->SetBackdrop(nullptr);
  EXPECT_EQ(Grab().pixelColor(27, 20), kWindowBlue) << "no backdrop";
}

}  // namespace
