/*
 * Checks that a PushButton raises its Action event, passing itself, to a handler attached through
 * a runtime delegate, and that a disabled button raises nothing. A handler that throws must not
 * break the click; its exception must reach the runtime's unhandled-exception observer as a
 * description. It also pins Action at flat position 15 in both directions of the event-table
 * lookup.
 */
#include <QTest>
#include <QWidget>
#include <vector>

#include "WindowFixture.h"
#include "runtime/Exceptions.h"
#include "runtime/Testing.h"
#include "ui/PushButton.h"

namespace {

using namespace fw;
namespace s = fw::settings;
using tembrel::test::WindowFixture;

// Stands in for the window whose method handles the button's Action.
class Receiver : public Object {
 public:
  // The sender is recorded before the throw, so a failing handler still counts as called.
  void OnAction(Ref<PushButton> button) {
    senders.push_back(button);
    if (fail) throw RuntimeException("handler failed");
  }
  std::vector<Ref<PushButton>> senders;
  bool fail = false;
};

// This is global because the observer is a plain function with no state of its own; each test's
// destructor empties it.
std::vector<std::string> reports;
void Report(std::exception_ptr e) { reports.push_back(DescribeException(e)); }

class PushButtonTest : public WindowFixture {
 protected:
  // The observer is installed for each test and removed in the destructor, so no test sees
  // another's reports.
  PushButtonTest() { fw::testing::RuntimeSetUnhandledExceptionObserver(&Report); }
  ~PushButtonTest() override {
    fw::testing::RuntimeSetUnhandledExceptionObserver(nullptr);
    reports.clear();
  }

  Ref<PushButton> AttachedButton() {
    auto button =
        Add<PushButton>("button", s::Block({s::Integer("Left", 500), s::Integer("Top", 210), s::Integer("Width", 80),
                                            s::Integer("Height", 20), s::String("Caption", "Exit")}));
    // The fixture holds the receiver, so the delegate's target lives as long as the test.
    RuntimeAddEventHandler(button, PushButton::ActionEvent,
                           RuntimeCreateDelegate(receiver, &Receiver::OnAction, "( PushButton )", 1));
    // The button is shown before any click, so QTest's mouse events reach a visible widget.
    Show();
    return button;
  }

  Ref<Receiver> receiver = std::make_shared<Receiver>();
};

TEST(PushButtonClass, ActionIsAtFlatPosition15) {
  EXPECT_EQ(EventPosition(PushButton::Description(), "PushButton.Action"), 15);
  EXPECT_EQ(EventNameAt(PushButton::Description(), 15), "PushButton.Action");
}

TEST_F(PushButtonTest, ClickRaisesActionWithTheButton) {
  auto button = AttachedButton();
  QTest::mouseClick(button->QtWidget(), Qt::LeftButton);
  ASSERT_EQ(receiver->senders.size(), 1u);
  EXPECT_EQ(receiver->senders[0], button);
}

TEST_F(PushButtonTest, DisabledButtonRaisesNothing) {
  auto button = AttachedButton();
  button->SetEnabled(false);
  QTest::mouseClick(button->QtWidget(), Qt::LeftButton);
  EXPECT_TRUE(receiver->senders.empty());
}

TEST_F(PushButtonTest, HandlerExceptionGoesToTheUnhandledReport) {
  auto button = AttachedButton();
  receiver->fail = true;
  QTest::mouseClick(button->QtWidget(), Qt::LeftButton);
  EXPECT_EQ(receiver->senders.size(), 1u);
  // The click itself returns normally, and the exception arrives only as its class name followed
  // by its message.
  EXPECT_EQ(reports, std::vector<std::string>{"RuntimeException: handler failed"});
}

}  // namespace
