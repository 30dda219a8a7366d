/*
 * Checks that Label, CheckBox, PushButton and BevelButton apply TextFont, TextSize, TextUnit and
 * Bold to their widget in the same way. It also checks that setting the font back to "System" with
 * size 0 restores the desktop family and point size while Bold stays on.
 */
#include <QWidget>
#include <functional>

#include "WindowFixture.h"
#include "plugins/BevelButton.h"
#include "ui/CheckBox.h"
#include "ui/Label.h"
#include "ui/PushButton.h"

namespace {

using namespace fw;
namespace s = fw::settings;
using tembrel::test::WindowFixture;

using TextStyleTest = WindowFixture;

// Every control with a text style reads TextFont, TextSize and TextUnit alike.
TEST_F(TextStyleTest, EveryTextControlTakesItsFontTheSameWay) {
  const struct {
    const char* what;
    std::function<Ref<RectControl>()> make;
  } controls[] = {
      {"label", [&] { return Add<Label>("label", ""); }},
      {"check box", [&] { return Add<CheckBox>("box", ""); }},
      {"push button", [&] { return Add<PushButton>("button", ""); }},
      {"bevel button", [&] { return Add<BevelButton>("bevel", ""); }},
  };
  for (const auto& c : controls) {
    SCOPED_TRACE(c.what);
    auto control = c.make();
    // This is captured before any font setting, so it is the desktop font each control starts
    // with.
    const QFont desktop = control->QtWidget()->font();
    _SetProperties(*control, s::Block({s::String("TextFont", "DejaVu Serif"), s::Single("TextSize", 20),
                                       s::Units("TextUnit", FontUnits::Pixel), s::Boolean("Bold", true)}));
    QFont font = control->QtWidget()->font();
    EXPECT_EQ(font.family(), "DejaVu Serif");
    EXPECT_EQ(font.pixelSize(), 20);
    EXPECT_TRUE(font.bold());

    // Bold is not in this block, so the bold check below shows that it carries over from the first
    // block.
    _SetProperties(*control, s::Block({s::String("TextFont", "System"), s::Single("TextSize", 0)}));
    font = control->QtWidget()->font();
    EXPECT_EQ(font.family(), desktop.family()) << "System is the desktop's font again";
    EXPECT_DOUBLE_EQ(font.pointSizeF(), desktop.pointSizeF());
    EXPECT_TRUE(font.bold());
  }
}

}  // namespace
