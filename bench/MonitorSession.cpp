/*
 * Builds tembrel's main window in this process through the runtime's initializers, under a manual
 * clock, and waits for its first check to end. PointAt moves both the probe socket and the request
 * port, and TimeCheck starts one check at once by advancing the clock a full timer period.
 */
#include "MonitorSession.h"

#include <cstdlib>

#include "FrameworkInitializers.h"
#include "Startup.h"
#include "eventloop/EventLoop.h"
#include "eventloop/Testing.h"
#include "net/TCPSocket.h"
#include "runtime/Runtime.h"
#include "ui/Timer.h"

namespace bench {

namespace {

// Advancing the manual clock by this amount fires the live-check timer, so each TimeCheck call
// starts exactly one check.
constexpr std::int64_t kPeriod = 15000;

}  // namespace

MonitorSession::MonitorSession(const char* programName) {
  fw::RuntimeInit(programName);
  fw::RuntimePerformInitializers(SystemInitializers());
  window_ = win_MainWindow::ImplicitInstance();
  if (!Await([&] { return CheckEnded(); }, 10000)) {
    Note("the first check did not end");
    std::exit(1);
  }
}

MonitorSession::~MonitorSession() {
  // The window reference is released before the finalizers and RuntimeExit run.
  window_ = nullptr;
  fw::RuntimePerformFinalizers();
  fw::RuntimeExit();
}

void MonitorSession::PointAt(std::uint16_t port) {
  window_->skt_TestOnlineSocket()->SetPort(port);
  window_->RemotePort = port;
}

std::optional<double> MonitorSession::TimeCheck(const std::function<bool()>& ended) {
  const Clock::time_point start = Clock::now();
  fw::testing::AdvanceClock(kPeriod);
  const auto end = Await(ended, 10000);
  if (!end) return std::nullopt;
  return Milliseconds(*end - start);
}

bool MonitorSession::CheckEnded() const { return window_->tmr_LiveCheckTimer()->IsArmed(); }

}  // namespace bench
