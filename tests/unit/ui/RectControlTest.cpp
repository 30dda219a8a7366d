/*
 * Checks RectControl behaviour shared by controls. A rejected InitialParent change leaves the
 * stored name, the Qt parent and later geometry changes working as before. TabStop and AcceptFocus
 * combine into the widget's focus policy, and the widget gets back its own policy once focus is
 * allowed again.
 */
#include <QWidget>
#include <functional>

#include "WindowFixture.h"
#include "plugins/BevelButton.h"
#include "runtime/Exceptions.h"
#include "ui/Canvas.h"
#include "ui/CheckBox.h"
#include "ui/PushButton.h"
#include "ui/Rectangle.h"

namespace {

using namespace fw;
namespace s = fw::settings;
using tembrel::test::WindowFixture;

using RectControlTest = WindowFixture;

TEST_F(RectControlTest, AnUnknownInitialParentLeavesTheControlAsItWas) {
  auto outer = Add<Rectangle>("outer", s::Block({s::Integer("Left", 100), s::Integer("Top", 50)}));
  // The test runs once with no parent and once inside "outer", so the failure is checked from both
  // starting states.
  for (const char* parent : {"", "outer"}) {
    SCOPED_TRACE(std::string("inside '") + parent + "'");
    auto inner = Add<Rectangle>(
        "inner", s::Block({s::Integer("Left", 110), s::Integer("Top", 60), s::String("InitialParent", parent)}));
    QWidget* holder = inner->QtWidget()->parentWidget();
    EXPECT_THROW(inner->SetInitialParent("missing"), RuntimeException);
    EXPECT_EQ(inner->InitialParent(), parent);
    EXPECT_EQ(inner->QtWidget()->parentWidget(), holder);
    // Everything that looks the parent up again still works.
    EXPECT_NO_THROW(inner->SetLeft(120));
    EXPECT_NO_THROW(inner->SetHeight(30));
    EXPECT_NO_THROW(inner->SetOwnerWindow(window));
    // Geometry is relative to the Qt parent: inside "outer" at (100, 50), the point (120, 60)
    // becomes (20, 10). The width of 100 is what an unset Width gives, and the height of 30 comes
    // from SetHeight.
    const QPoint origin = *parent ? QPoint(100, 50) : QPoint(0, 0);
    EXPECT_EQ(inner->QtWidget()->geometry(), QRect(QPoint(120, 60) - origin, QSize(100, 30)));
  }
}

TEST_F(RectControlTest, TabStopGivesTheWidgetItsOwnFocusPolicyBack) {
  const struct {
    const char* what;
    std::function<Ref<RectControl>()> make;
    Qt::FocusPolicy own;
  } cases[] = {
      {"push button", [&] { return Add<PushButton>("button", ""); }, Qt::StrongFocus},
      {"check box", [&] { return Add<CheckBox>("box", ""); }, Qt::StrongFocus},
      {"focusable canvas", [&] { return Add<Canvas>("canvas", s::Block({s::Boolean("AcceptFocus", true)})); },
       Qt::StrongFocus},
      {"focusable bevel button", [&] { return Add<BevelButton>("bevel", s::Block({s::Boolean("AcceptFocus", true)})); },
       Qt::StrongFocus},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto control = c.make();
    // ASSERT is used because, if the starting policy differed, the restore check at the end would
    // prove nothing.
    ASSERT_EQ(control->QtWidget()->focusPolicy(), c.own);
    control->SetTabStop(false);
    EXPECT_EQ(control->QtWidget()->focusPolicy(), Qt::NoFocus);
    // A second SetTabStop(false) must not overwrite the remembered policy with NoFocus, or the
    // next line would restore NoFocus.
    control->SetTabStop(false);
    control->SetTabStop(true);
    EXPECT_EQ(control->QtWidget()->focusPolicy(), c.own);
  }
}

TEST_F(RectControlTest, AcceptFocusWaitsWhileTheControlIsNoTabStop) {
  auto canvas = Add<Canvas>("canvas", s::Block({s::Boolean("TabStop", false), s::Boolean("AcceptFocus", true)}));
  EXPECT_EQ(canvas->QtWidget()->focusPolicy(), Qt::NoFocus);
  // AcceptFocus set while TabStop is off waits until TabStop returns, and clearing AcceptFocus
  // takes focus away again, so StrongFocus needs both on.
  canvas->SetTabStop(true);
  EXPECT_EQ(canvas->QtWidget()->focusPolicy(), Qt::StrongFocus);
  canvas->SetAcceptFocus(false);
  EXPECT_EQ(canvas->QtWidget()->focusPolicy(), Qt::NoFocus);
}

}  // namespace
