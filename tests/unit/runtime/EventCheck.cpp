// Compiled, not run, by the tests: once as it is, and once with each fault
// that a macro below can put in, which must then fail to compile.
#include <cstdint>
#include <vector>

#include "runtime/Event.h"
#include "ui/Timer.h"
#include "ui/Window.h"

// An event declared by a name its class's table holds, and a position checked by name.
#ifndef DECLARED_EVENT
#define DECLARED_EVENT "Probed"
#endif
#ifndef CHECKED_EVENT
#define CHECKED_EVENT "Window.Open"
#endif
// A handler attached to a timer's Action: the timer, then nothing.
#ifndef HANDLER
#define HANDLER &Receiver::Heard
#endif
// A handler that the class names for Window.Paint: the graphics and the areas.
#ifndef OWN_HANDLER
#define OWN_HANDLER &Probe::Painted
#endif
// A raise of the window's Paint, with its arguments.
#ifndef RAISED
#define RAISED PaintEvent
#endif
#ifndef RAISED_ARGS
#define RAISED_ARGS \
  , nullptr, std::vector<fw::Rect> {}
#endif

namespace {

class Probe : public fw::Described<Probe, fw::Window> {
 public:
  void Raise() { RaiseEvent(*this, RAISED RAISED_ARGS); }
  void Painted(fw::Ref<fw::Graphics>, std::vector<fw::Rect>) {}
  void Opened() {}

  static constexpr fw::EventInfo kEvents[] = {{"Probed"}};
  static constexpr fw::ClassEventHandler kEventHandlers[] = {fw::HandlesEvent<Window::PaintEvent, OWN_HANDLER>()};
  static constexpr fw::ClassInfo kClass{
      .name = "Probe", .base = &fw::Window::kClass, .events = kEvents, .eventHandlers = kEventHandlers};
  static constexpr fw::Event<Probe> ProbedEvent = fw::OwnEvent<Probe>(kClass, DECLARED_EVENT);
};

static_assert(fw::EventPositionOf(fw::Window::kClass, CHECKED_EVENT) >= 0);

class Receiver : public fw::Object {
 public:
  void Heard(fw::Ref<fw::Timer>) {}
  void HeardWithCount(fw::Ref<fw::Timer>, std::int64_t) {}
  void HeardFromAWindow(fw::Ref<fw::Window>) {}
};

[[maybe_unused]] void Attach(fw::Timer& timer, const fw::Ref<Receiver>& receiver) {
  fw::AddEventHandler(timer, fw::Timer::ActionEvent, fw::Delegate(receiver, HANDLER));
}

}  // namespace
