/*
 * Runs the Qt event loop until a condition holds, for a fixed time, or ends the runtime with
 * status 99 once a timer runs out.
 */
#include "EventLoop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include "eventloop/EventLoop.h"

namespace tembrel::test {

bool RunUntil(const std::function<bool()>& done, int watchdogMs) {
  QDeadlineTimer watchdog(watchdogMs);
  while (!done()) {
    if (watchdog.hasExpired()) return false;
    // Waits at most 10 ms for events, so the condition and the deadline are checked at least that
    // often.
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
  }
  return true;
}

void RunFor(int ms) {
  QDeadlineTimer until(ms);
  while (!until.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

LoopWatchdog::LoopWatchdog(int ms) : timer_(std::make_unique<QTimer>()) {
  // The timer belongs to the watchdog, so destroying the watchdog stops it before it can quit.
  QObject::connect(timer_.get(), &QTimer::timeout, [] { fw::Quit(99); });
  timer_->start(ms);
}

LoopWatchdog::~LoopWatchdog() = default;

}  // namespace tembrel::test
