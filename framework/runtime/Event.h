#pragma once

#include <concepts>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "ClassInfo.h"
#include "Delegate.h"
#include "Object.h"

namespace fw {

// An event that objects of class C raise with the arguments A...: a handler
// attached to an object is given that object first, then A...; a handler that
// the object's own class names for the event is given A... alone. Its
// position is its place in the flat list of events of C and its subclasses.
// Both kinds of handler, and every raise, are checked against A... when the
// code compiles.
template <class C, class... A>
struct Event {
  int position;
};

// C's own event `name`, at its position in C's table; a name that the table
// does not hold does not compile.
template <class C, class... A>
consteval Event<C, A...> OwnEvent(const ClassInfo& table, std::string_view name) {
  for (std::size_t i = 0; i < table.events.size(); ++i) {
    if (table.events[i].name == name) {
      return {FirstOwnEventPosition(table) + static_cast<int>(i)};
    }
  }
  NoSuchEventInTheClassTable();
  return {-1};
}

// The one way in to an object's table of handlers.
struct EventDispatch {
  template <class S, class... A>
  static void DeliverWithSender(const BoundMethod& method, Object& sender, void* args) {
    auto call = std::tuple_cat(std::tuple<Ref<S>>(std::static_pointer_cast<S>(sender.SelfOrNil())),
                               *static_cast<std::tuple<A...>*>(args));
    method.Call(&call, nullptr);
  }

  static void Attach(Object& object, int position, const BoundMethod& method, Object::Deliver deliver);
  static void Detach(Object& object, int position, const BoundMethod& method);
  // The class's handler, else the one attached to the object, else nothing.
  static void Raise(Object& sender, int position, void* args);
};

// Attaches `handler` to `event` of `object`: a method of the handler's target
// that takes an object of `object`'s class, or of one of its bases, then the
// event's arguments. An event has one handler at a time: attaching a second
// raises RuntimeException.
template <class O, class C, class S, class... A>
requires std::derived_from<O, C> && std::derived_from<O, S>
void AddEventHandler(O& object, Event<C, A...> event, const Delegate<void(Ref<S>, A...)>& handler) {
  EventDispatch::Attach(object, event.position, handler.Bound(), &EventDispatch::DeliverWithSender<S, A...>);
}

// Detaches the handler that compares equal to `handler`, if it is attached there.
template <class O, class C, class S, class... A>
requires std::derived_from<O, C> && std::derived_from<O, S>
void RemoveEventHandler(O& object, Event<C, A...> event, const Delegate<void(Ref<S>, A...)>& handler) {
  EventDispatch::Detach(object, event.position, handler.Bound());
}

template <class... T>
struct TypeList {};
// Given arguments that fit the declared ones: as many, each convertible to its own.
template <class... Given, class... Declared>
constexpr bool Fits(TypeList<Given...>, TypeList<Declared...>) {
  if constexpr (sizeof...(Given) != sizeof...(Declared)) {
    return false;
  } else {
    return (std::convertible_to<Given, Declared> && ...);
  }
}
template <class Given, class Declared>
concept ArgumentsFit = Fits(Given{}, Declared{});

// Raises `event` of `sender`: the handler that the sender's class names for
// it, else the handler attached to the sender, else nothing. An exception from
// the handler passes to the caller.
template <class S, class C, class... A, class... Args>
requires std::derived_from<S, C> && ArgumentsFit<TypeList<Args...>, TypeList<A...>>
void RaiseEvent(S& sender, Event<C, A...> event, Args&&... args) {
  std::tuple<A...> tuple(std::forward<Args>(args)...);
  EventDispatch::Raise(sender, event.position, &tuple);
}

// A method that takes exactly the event's arguments (its class is checked
// where the handler is called: the class may be incomplete here, in its own table).
template <class E, class M>
struct IsOwnHandler : std::false_type {};
template <class C, class T, class... A>
struct IsOwnHandler<Event<C, A...>, void (T::*)(A...)> : std::true_type {
  using EventClass = C;
};

template <class C, class M, M Method>
struct OwnHandlerThunk;
template <class C, class T, class... A, void (T::*Method)(A...)>
struct OwnHandlerThunk<C, void (T::*)(A...), Method> {
  static void Invoke(Object& self, void* args) {
    static_assert(std::derived_from<T, C>, "a class handles only its own events and its bases'");
    std::apply([&](A&... values) { (static_cast<T&>(self).*Method)(values...); },
               *static_cast<std::tuple<A...>*>(args));
  }
};

template <class E, class M>
concept OwnHandlerOf = IsOwnHandler<std::remove_cvref_t<E>, M>::value;

// A row of a class's event-handler table: `Method`, a method of the class,
// handles `TheEvent`, an event of the class or of one of its bases, and takes
// exactly the event's arguments.
template <auto TheEvent, auto Method>
requires OwnHandlerOf<decltype(TheEvent), decltype(Method)>
consteval ClassEventHandler HandlesEvent() {
  using Fit = IsOwnHandler<std::remove_cvref_t<decltype(TheEvent)>, decltype(Method)>;
  return {TheEvent.position, &OwnHandlerThunk<typename Fit::EventClass, decltype(Method), Method>::Invoke};
}

}  // namespace fw
