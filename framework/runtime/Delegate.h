#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <memory>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace fw {

class Object;

// A method bound to a target object, its signature erased so that one table
// can hold methods of every signature; only the typed code that made it calls
// it, with the arguments of that signature. The target is held weakly, so that
// a control never keeps its window alive through a handler. Two bound methods
// on the same method and the same target compare equal, which lets a handler
// be detached with a delegate made anew.
class BoundMethod {
 public:
  template <class T, class R, class... A>
  BoundMethod(std::weak_ptr<Object> target, R (T::*method)(A...))
      : target_(std::move(target)), methodType_(typeid(method)), thunk_(&CallMethod<T, R, A...>) {
    static_assert(sizeof(method) <= sizeof(MethodBytes), "member pointer too large");
    std::memcpy(method_.data(), &method, sizeof(method));
  }

  bool operator==(const BoundMethod& other) const;

  // Calls the method with `args`, a std::tuple of exactly its parameters, and
  // stores what it returns in `*result` unless that is nullptr. Once the
  // target is gone it does nothing and returns false.
  bool Call(void* args, void* result) const;

 private:
  using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;
  using Thunk = void (*)(Object& target, const MethodBytes& method, void* args, void* result);

  template <class T, class R, class... A>
  static void CallMethod(Object& target, const MethodBytes& bytes, void* args, void* result) {
    R (T::*method)(A...);
    std::memcpy(&method, bytes.data(), sizeof(method));
    auto& self = static_cast<T&>(target);
    auto call = [&](A&... values) -> R { return (self.*method)(values...); };
    if constexpr (std::is_void_v<R>) {
      std::apply(call, *static_cast<std::tuple<A...>*>(args));
    } else {
      R value = std::apply(call, *static_cast<std::tuple<A...>*>(args));
      if (result) *static_cast<R*>(result) = std::move(value);
    }
  }

  std::weak_ptr<Object> target_;
  std::type_index methodType_;
  MethodBytes method_{};
  Thunk thunk_;
};

template <class Signature>
class Delegate;

// A method of signature R(A...) bound to its target: the target's class has
// the method, and the arguments it is called with are of its types, both
// checked when the code compiles.
template <class R, class... A>
class Delegate<R(A...)> {
 public:
  template <class P, class T>
  requires std::derived_from<P, T> Delegate(const std::shared_ptr<P>& target, R (T::*method)(A...))
      : bound_(std::weak_ptr<Object>(std::static_pointer_cast<Object>(target)), method) {}

  bool operator==(const Delegate&) const = default;

  const BoundMethod& Bound() const { return bound_; }

  // What the method returns; `fallback` once its target is gone.
  template <class Result = R>
  requires(!std::is_void_v<Result>) Result InvokeOr(Result fallback, A... args)
  const {
    std::tuple<A...> tuple(std::move(args)...);
    Result result = std::move(fallback);
    bound_.Call(&tuple, &result);
    return result;
  }

 private:
  BoundMethod bound_;
};

template <class P, class T, class R, class... A>
Delegate(std::shared_ptr<P>, R (T::*)(A...)) -> Delegate<R(A...)>;

}  // namespace fw
