/*
 * Runs the monitor with no HTML engine module to load, and checks that every other part of the
 * window still works. Over two rounds of on and off checks, the light and the viewer's visibility
 * follow the server and the page source is kept, but the viewer has no engine. Focusing the viewer
 * and dispatching Select All must not fail. The missing module is reported in a single line on
 * standard error, across both rounds. Finally the Exit button ends the run loop with no reports,
 * and the runtime ends with status 0.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTimer>

#include "EventLoop.h"
#include "LoopbackServer.h"
#include "MonitorFixture.h"
#include "RuntimeSession.h"
#include "StandardErrorCapture.h"
#include "eventloop/EventLoop.h"
#include "net/TCPSocket.h"
#include "plugins/HTMLEngineModule.h"
#include "plugins/HTMLViewer.h"
#include "ui/MenuDispatch.h"
#include "ui/PushButton.h"
#include "ui/Rectangle.h"

namespace {

using tembrel::test::kOff;
using tembrel::test::kOn;
using tembrel::test::LoopbackServer;
using tembrel::test::StandardErrorCapture;

// This binary lives where no HTML engine module stands beside it.
class NoEngine : public tembrel::test::MonitorTest {
 protected:
  // Runs one check against a server that gives `reply`, which lives only for that check.
  void Check(const std::string& reply) {
    LoopbackServer server({.reply = reply});
    PointAt(server.Port());
    RunNextCheck();
  }
  fw::Color Light() { return window->rct_OnAirLight()->FillColor(); }
};

TEST_F(NoEngine, TheViewerStaysEmptyWithOneLineWhyAndTheRestWorks) {
  StandardErrorCapture standardError;
  for (int round = 0; round < 2; ++round) {
    Check("HTTP/1.0 200 OK\r\n\r\n");
    EXPECT_EQ(Light(), kOn) << round;
    EXPECT_TRUE(window->htm_AudioPlayer()->Visible()) << round;
    EXPECT_FALSE(window->htm_AudioPlayer()->PageSource().empty()) << "the page is kept";
    EXPECT_EQ(window->htm_AudioPlayer()->HtmlEngine(), nullptr);
    // Sends an edit command to a viewer that has no engine behind it; the test requires only that
    // nothing is reported or thrown.
    window->htm_AudioPlayer()->QtWidget()->setFocus();
    fw::DispatchMenuCommand("EditSelectAll");
    Check("HTTP/1.0 404 Not Found\r\n\r\n");
    EXPECT_EQ(Light(), kOff) << round;
  }
  const std::string text = standardError.Text();
  // One line in total across both rounds and all checks: the missing module is reported once, not
  // on each page load.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
  EXPECT_NE(text.find("HTMLViewer: "), std::string::npos) << text;
  EXPECT_NE(text.find(fw::HTMLEngineModulePath()), std::string::npos) << "where it looked: " << text;
  EXPECT_NE(text.find("No such file"), std::string::npos) << "why: " << text;

  // Clicking Exit from a queued single shot lets _RuntimeRun start its loop before the click;
  // LoopWatchdog guards against the loop never ending.
  tembrel::test::ReportWatch reports;
  QTimer::singleShot(0, [&] { static_cast<QAbstractButton*>(window->btn_Exit()->QtWidget())->click(); });
  tembrel::test::LoopWatchdog watchdog;
  fw::_RuntimeRun();
  EXPECT_TRUE(reports.Reports().empty());
  // The window is released before EndRuntime, whose result must be 0.
  window = nullptr;
  EXPECT_EQ(tembrel::test::EndRuntime(), 0) << "Exit";
}

}  // namespace
