#pragma once

#include <cstdint>
#include <string>

#include "../runtime/Object.h"

namespace fw {

class Window;

// Something that a window owns and registers under a name.
class Control : public Object {
 public:
  static constexpr EventInfo kOwnEvents[] = {{"Close"}, {"Destroy"}, {"Open"}};
  static constexpr EventTable kEventTable{"Control", &Object::kEventTable, kOwnEvents};

  static const ClassInfo& Description();
  const ClassInfo& Class() const override;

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
};

// Handlers are attached by this position: it must not move.
static_assert(EventPositionOf(Control::kEventTable, "Control.Open") == 2);

}  // namespace fw
