#pragma once

#include <cstdint>

#include "../eventloop/Clock.h"
#include "../runtime/Event.h"

namespace fw {

// Raises Action Period milliseconds after it is armed: Mode 1 fires once and
// then turns itself off (Mode 0), Mode 2 fires every Period; nothing fires
// while Mode is 0 or Enabled is False. Setting Mode, Period or Enabled
// starts the countdown anew.
class Timer : public Described<Timer, Object> {
 public:
  enum Modes : std::int64_t { ModeOff = 0, ModeSingle = 1, ModeMultiple = 2 };

  Timer();

  std::int64_t Mode() const { return mode_; }
  void SetMode(std::int64_t mode);
  std::int64_t Period() const { return period_; }
  void SetPeriod(std::int64_t period);
  void SetEnabled(bool enabled);
  void Reset();

  // True while an Action is due.
  bool IsArmed() const { return call_.Active(); }

 private:
  void Rearm();
  void Fire();

  std::int64_t mode_ = ModeOff;
  std::int64_t period_ = 1000;
  bool enabled_ = true;
  ScheduledCall call_;

 public:
  // The class as the runtime knows it.
  static constexpr PropertyInfo kProperties[] = {
      Property<&Timer::SetMode>("Mode"),
      Property<&Timer::SetPeriod>("Period"),
      Property<&Timer::SetEnabled>("Enabled"),
  };
  static constexpr MethodInfo kMethods[] = {
      {"addActionNotificationReceiver", "( actionNotificationReceiver )"},
      {"removeActionNotificationReceiver", "( actionNotificationReceiver )"},
      {"Reset", "(  )"},
      {"_CallAction", "(  )", "Hidden"},
  };
  static constexpr std::string_view kInterfaces[] = {"actionSource"};
  static constexpr EventInfo kEvents[] = {{"Action"}};
  static constexpr ClassInfo kClass{.name = "Timer",
                                    .base = &Object::kClass,
                                    .properties = kProperties,
                                    .events = kEvents,
                                    .methods = kMethods,
                                    .interfaces = kInterfaces,
                                    .create = &Create<Timer>};
  static constexpr Event<Timer> ActionEvent = OwnEvent<Timer>(kClass, "Action");
};

// Handlers are attached by position: the list must not change.
static_assert(HasEventsInOrder(Timer::kClass, {"Timer.Action"}));

}  // namespace fw
