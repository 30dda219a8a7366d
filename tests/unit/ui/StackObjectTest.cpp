/*
 * Checks that controls, timers, menu items and windows built directly on the stack still work. A
 * shared Listener records each event it hears: the sender of each event, or a count of Paint
 * calls. The first test drives a button click, a bevel-menu choice and a timer firing, and expects
 * exactly one event each, with a null sender. The second test checks that an unhandled menu
 * trigger and a content-area repaint go through without throwing.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <vector>

#include "EventLoop.h"
#include "plugins/BevelButton.h"
#include "runtime/ClassInfo.h"
#include "ui/Graphics.h"
#include "ui/MenuItem.h"
#include "ui/PushButton.h"
#include "ui/Timer.h"
#include "ui/Window.h"

namespace {

using namespace fw;

// Notes the sender of each event it is given.
class Listener : public Object {
 public:
  void Heard(Ref<Object> sender) { senders.push_back(sender); }
  void Painted(Ref<Window>, Ref<Graphics>, std::vector<Rect>) { ++paints; }
  std::vector<Ref<Object>> senders;
  int paints = 0;
};

// Objects that no counted reference owns (built on the stack, as tests and
// embedding code do) still raise their events, with nil as the sender.
TEST(ObjectsOnTheStack, RaiseTheirEventsWithANilSender) {
  auto listener = std::make_shared<Listener>();
  // A generic lambda lets one attach serve PushButton, BevelButton and Timer, each with its own
  // event constant.
  auto attach = [&](auto& object, auto event) { AddEventHandler(object, event, Delegate(listener, &Listener::Heard)); };
  const struct {
    const char* what;
    std::function<void()> run;
  } cases[] = {
      {"push button clicked",
       [&] {
         PushButton button;
         attach(button, PushButton::ActionEvent);
         static_cast<QAbstractButton*>(button.QtWidget())->click();
       }},
      {"bevel button row chosen",
       [&] {
         BevelButton button;
         button.AddRow("Home");
         // Row 0, "Home", becomes the first menu action, which is triggered below as a user's
         // choice.
         button.SetHasMenu(1);
         attach(button, BevelButton::ActionEvent);
         static_cast<QToolButton*>(button.QtWidget())->menu()->actions()[0]->trigger();
       }},
      {"timer fired",
       [&] {
         Timer timer;
         attach(timer, Timer::ActionEvent);
         // With a 1 ms single-shot period, RunUntil keeps the loop turning until the first Action
         // is heard.
         timer.SetPeriod(1);
         timer.SetMode(Timer::ModeSingle);
         EXPECT_TRUE(tembrel::test::RunUntil([&] { return !listener->senders.empty(); }));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    listener->senders.clear();
    EXPECT_NO_THROW(c.run());
    EXPECT_EQ(listener->senders, std::vector<Ref<Object>>{nullptr});
  }
}

TEST(ObjectsOnTheStack, HandleMenuChoicesAndPaintEvents) {
  MenuItem item;
  // A lone menu item with no handler must take its trigger without throwing.
  EXPECT_NO_THROW(item.QtAction()->trigger());

  auto listener = std::make_shared<Listener>();
  Window window;
  AddEventHandler(window, Window::PaintEvent, Delegate(listener, &Listener::Painted));
  // Grabbing renders the content area, which must raise Paint exactly once for the stack window.
  EXPECT_NO_THROW(window.ContentArea()->grab());
  EXPECT_EQ(listener->paints, 1);
}

}  // namespace
