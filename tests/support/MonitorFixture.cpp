/*
 * Builds the main window as start-up does, inside a private temporary folder, and finishes the
 * runtime after each test. A check is driven by advancing the manual clock one period, then
 * running events until the check timer is armed again.
 */
#include "MonitorFixture.h"

#include <QDir>

#include "EventLoop.h"
#include "FrameworkInitializers.h"
#include "Startup.h"
#include "eventloop/Testing.h"
#include "net/TCPSocket.h"
#include "runtime/Runtime.h"
#include "ui/Timer.h"

namespace tembrel::test {

void MonitorTest::SetUp() {
  ASSERT_TRUE(tempDir.isValid());
  // This is set before the initializers run, so the files the window makes land in tempDir, where
  // TemporaryFiles counts them.
  qputenv("TMPDIR", tempDir.path().toUtf8());
  fw::RuntimePerformInitializers(SystemInitializers());
  window = win_MainWindow::ImplicitInstance();
  WaitForCheckToEnd();
}

void MonitorTest::TearDown() {
  // The reference is dropped before the finalizers run, so the test does not keep the window alive
  // past them.
  window = nullptr;
  fw::RuntimePerformFinalizers();
}

void MonitorTest::PointAt(std::uint16_t probePort, std::optional<std::uint16_t> requestPort) {
  window->skt_TestOnlineSocket()->SetPort(probePort);
  // Without a request port, both phases use the probe's port.
  window->RemotePort = requestPort.value_or(probePort);
}

void MonitorTest::RunNextCheck() {
  fw::testing::AdvanceClock(kPeriod);
  WaitForCheckToEnd();
}

void MonitorTest::WaitForCheckToEnd() {
  ASSERT_TRUE(RunUntil([&] { return window->tmr_LiveCheckTimer()->IsArmed(); }));
}

int MonitorTest::TemporaryFiles() const {
  return static_cast<int>(QDir(tempDir.path()).entryList(QDir::Files | QDir::Hidden).size());
}

}  // namespace tembrel::test
