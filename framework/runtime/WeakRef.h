#pragma once

#include "Object.h"

namespace fw {

// A reference that does not keep its target alive; Value is nil once the target is gone.
class WeakRef : public Described<WeakRef, Object> {
 public:
  WeakRef() = default;
  void Constructor(const Ref<Object>& target) { target_ = target; }
  Ref<Object> Value() const { return target_.lock(); }

 private:
  std::weak_ptr<Object> target_{};

 public:
  // The class as the runtime knows it.
  static constexpr ClassInfo kClass{.name = "WeakRef", .base = &Object::kClass, .create = &Create<WeakRef>};
};

}  // namespace fw
