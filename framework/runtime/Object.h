#pragma once

#include <memory>
#include <vector>

#include "ClassInfo.h"
#include "Delegate.h"
#include "Ref.h"

namespace fw {

struct EventDispatch;

// The root of every framework and system class. Objects are held by counted
// references (Ref); each one carries a small table from event position to the
// handler attached there. Events are raised and handled through Event.h.
class Object : public std::enable_shared_from_this<Object> {
 public:
  static constexpr ClassInfo kClass{.name = "Object", .base = nullptr, .create = &Create<Object>};
  static const ClassInfo& Description() { return kClass; }
  virtual const ClassInfo& Class() const { return kClass; }

  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  bool HasEventHandler(int position) const;

  // A counted reference to this object, or nil when none owns it (an object
  // built on the stack or inside another). Event paths take the reference that
  // keeps the object alive, and the sender they raise, this way: it never throws.
  Ref<Object> SelfOrNil() { return weak_from_this().lock(); }

  template <class T>
  Ref<T> SharedAs() {
    return std::static_pointer_cast<T>(shared_from_this());
  }

 private:
  friend struct EventDispatch;
  // Hands an attached method the sender and the event's arguments.
  using Deliver = void (*)(const BoundMethod& method, Object& sender, void* args);
  struct AttachedHandler {
    int position;
    BoundMethod method;
    Deliver deliver;
  };

  std::vector<AttachedHandler> handlers_{};
};

// Supplies a class's Description() and Class() from the table that the class
// declares as its kClass. Each class derives from its base through it:
// class Timer : public Described<Timer, Object>.
template <class Self, class Base>
class Described : public Base {
 public:
  using Base::Base;
  static const ClassInfo& Description() { return Self::kClass; }
  const ClassInfo& Class() const override { return Self::kClass; }
};

}  // namespace fw
