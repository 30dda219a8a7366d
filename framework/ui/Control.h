#pragma once

#include <cstdint>
#include <string>

#include "../runtime/Event.h"

namespace fw {

class Window;

// Something that a window owns and registers under a name.
class Control : public Described<Control, Object> {
 public:
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  Ref<fw::Window> Window() const { return window_.lock(); }
  // Called by the window that makes the control for itself.
  virtual void SetOwnerWindow(const Ref<fw::Window>& window) { window_ = window; }
  // Raises Control.Open; the window does this once its controls exist.
  virtual void RaiseOpen();

 private:
  std::string name_{};
  std::weak_ptr<fw::Window> window_{};

 public:
  // The class as the runtime knows it.
  static constexpr PropertyInfo kProperties[] = {
      Property<&Control::SetName>("Name"),
      Ignored("Index", PropertyType::Integer),
      Ignored("TabPanelIndex", PropertyType::Integer),
  };
  static constexpr EventInfo kEvents[] = {{"Close"}, {"Destroy"}, {"Open"}};
  static constexpr ClassInfo kClass{
      .name = "Control", .base = &Object::kClass, .properties = kProperties, .events = kEvents};
  static constexpr Event<Control> OpenEvent = OwnEvent<Control>(kClass, "Open");
};

// Handlers are attached by this position: it must not move.
static_assert(EventPositionOf(Control::kClass, "Control.Open") == 2);

}  // namespace fw
