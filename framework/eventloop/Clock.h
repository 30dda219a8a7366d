#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace fw {

// A call that runs once, a number of milliseconds after it is started, on the
// main thread's event loop. Timers and the sockets' time limits use it, so
// that tests can run the clock by hand instead of waiting (Testing.h).
class ScheduledCall {
 public:
  explicit ScheduledCall(std::function<void()> action);
  ~ScheduledCall();
  ScheduledCall(const ScheduledCall&) = delete;
  ScheduledCall& operator=(const ScheduledCall&) = delete;

  // (Re)starts the countdown; a call already counting down is replaced.
  void Start(std::int64_t milliseconds);
  void Stop();
  bool Active() const;

  struct Backend;

 private:
  std::unique_ptr<Backend> backend_;
};

}  // namespace fw
