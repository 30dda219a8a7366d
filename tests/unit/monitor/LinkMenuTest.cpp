/*
 * Tests btn_Open's link menu and the exit button. Rows reads the actions of the Qt menu on the
 * bevel button's tool button, and triggering each must open one address, recorded by UrlRecorder,
 * and reset MenuValue to -1. An Action with no valid row must open nothing. The exit test runs the
 * runtime with the system initializers and expects a click on Exit to end it with status 0 and no
 * reports.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

#include "FrameworkInitializers.h"
#include "MonitorFixture.h"
#include "RuntimeSession.h"
#include "Startup.h"
#include "UrlRecorder.h"
#include "eventloop/EventLoop.h"
#include "eventloop/Testing.h"
#include "plugins/BevelButton.h"
#include "ui/PushButton.h"

namespace {

class LinkMenu : public tembrel::test::MonitorTest {
 protected:
  QList<QAction*> Rows() { return static_cast<QToolButton*>(window->btn_Open()->QtWidget())->menu()->actions(); }
  tembrel::test::UrlRecorder sink;
};

TEST_F(LinkMenu, ThreeRowsEachOpeningItsAddress) {
  const struct {
    const char* text;
    const char* address;
  } rows[] = {
      {"Church Website", "http://www.qax.test"},
      {"Sermon Archive Online", "http://www.qax.test/sermons-archive/"},
      {"Church Bulletins", "http://www.qax.test/church-bulletin/"},
  };
  ASSERT_EQ(Rows().size(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Rows()[i]->text(), rows[i].text);
    // Cleared before each row so exactly one new address is counted.
    sink.opened.clear();
    Rows()[i]->trigger();
    ASSERT_EQ(sink.opened.size(), 1) << rows[i].text;
    EXPECT_EQ(sink.opened[0], rows[i].address);
    EXPECT_EQ(window->btn_Open()->MenuValue(), -1) << "reset between choices";
  }
  Rows()[1]->trigger();
  Rows()[1]->trigger();
  EXPECT_EQ(sink.opened.size(), 3) << "the same row twice opens twice";
}

TEST_F(LinkMenu, AnActionWithoutAValidRowOpensNothing) {
  auto button = window->btn_Open();
  window->btn_Open_Action(button);  // a stray Action before any choice, with what opening left
  EXPECT_EQ(button->MenuValue(), -1);
  // -1, 3 and 7 all fall outside rows 0 to 2.
  for (std::int64_t value : {std::int64_t{-1}, std::int64_t{3}, std::int64_t{7}}) {
    button->SetMenuValue(value);
    window->btn_Open_Action(button);
    EXPECT_EQ(button->MenuValue(), -1) << value;
  }
  EXPECT_TRUE(sink.opened.empty());
}

TEST(ExitButton, QuitsWithStatusZero) {
  tembrel::test::ReportWatch watch;
  fw::testing::ManualClockScope manualClock;
  fw::RuntimePerformInitializers(SystemInitializers());
  auto window = win_MainWindow::ImplicitInstance();
  // The zero-delay timer queues the click, so it runs only once _RuntimeRun has started the loop.
  QTimer::singleShot(0, [&] { static_cast<QAbstractButton*>(window->btn_Exit()->QtWidget())->click(); });
  fw::_RuntimeRun();
  // The window reference is dropped before the runtime is ended.
  window = nullptr;
  EXPECT_TRUE(watch.Reports().empty());
  EXPECT_EQ(tembrel::test::EndRuntime(), 0);
}

}  // namespace
