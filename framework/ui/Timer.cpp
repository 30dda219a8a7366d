/*
 * Each setter and Reset reschedule one ScheduledCall from the current fields. When it fires, a
 * single-shot timer turns itself off and a repeating one re-arms, then Action is raised.
 */
#include "Timer.h"

#include "../runtime/ClassInfo.h"
#include "../runtime/Runtime.h"

namespace fw {

Timer::Timer() : call_([this] { Fire(); }) {}

void Timer::SetMode(std::int64_t mode) {
  mode_ = mode;
  Rearm();
}

void Timer::SetPeriod(std::int64_t period) {
  period_ = period;
  Rearm();
}

void Timer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Rearm();
}

void Timer::Reset() { Rearm(); }

void Timer::Rearm() {
  if (enabled_ && (mode_ == ModeSingle || mode_ == ModeMultiple)) {
    call_.Start(period_);
  } else {
    call_.Stop();
  }
}

void Timer::Fire() {
  Ref<Object> protector = SelfOrNil();
  if (mode_ == ModeSingle) {
    mode_ = ModeOff;
  } else if (mode_ == ModeMultiple) {
    // This re-arms before Action is raised, so a handler that disables the timer also stops this
    // next call.
    call_.Start(period_);
  }
  RunReportingExceptions([&] { RaiseEvent(*this, ActionEvent); });
}

}  // namespace fw
