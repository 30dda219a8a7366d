#pragma once

#include <cstdint>

// What the event loop offers tests alone: a clock run by hand.
namespace fw::testing {

// While one lives, every ScheduledCall made waits for AdvanceClock instead of
// real time; a call keeps the clock it was made with.
class ManualClockScope {
 public:
  ManualClockScope();
  ~ManualClockScope();
  ManualClockScope(const ManualClockScope&) = delete;
  ManualClockScope& operator=(const ManualClockScope&) = delete;
};
// Moves the manual clock on, running each call that falls due, in order of due time.
void AdvanceClock(std::int64_t milliseconds);
// Milliseconds until the next call falls due, or -1 when none is counting down.
std::int64_t NextDueIn();
int ActiveCalls();

}  // namespace fw::testing
