#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "Color.h"
#include "Ref.h"

namespace fw {

class Object;

enum class FontUnits : std::uint8_t { Default = 0, Pixel = 1, Point = 2, Inch = 3, Millimeter = 4 };

// The declared type of a property, which fixes how a settings block encodes its value.
enum class PropertyType { Integer, Boolean, String, Color, Single, FontUnits, Object };

using PropertyValue = std::variant<std::int64_t, bool, std::string, Color, float, FontUnits>;

struct PropertyInfo {
  std::string_view name;
  PropertyType type;
  void (*set)(Object&, const PropertyValue&) = nullptr;  // nullptr: not settable by a block
  std::string_view attributes{};
};

struct MethodInfo {
  std::string_view name;
  std::string_view signature;
  std::string_view attributes{};
};

struct EventInfo {
  std::string_view name;
};

// A handler that a class names for one of its events; it reaches every
// instance. `args` is the event's std::tuple of arguments (see Event.h).
struct ClassEventHandler {
  int position;  // the event's flat position
  void (*invoke)(Object& self, void* args);
};

// A class's description, one constant table that each class declares as its
// kClass (see Described in Object.h), so that the positions of its events are
// known, and checked, when the code that names them compiles.
struct ClassInfo {
  std::string_view name;  // the full name: "Window", "win_MainWindow.win_MainWindow"
  const ClassInfo* base;
  std::span<const PropertyInfo> properties{};
  std::span<const EventInfo> events{};
  std::span<const MethodInfo> methods{};
  std::span<const std::string_view> interfaces{};
  std::span<const ClassEventHandler> eventHandlers{};
  Ref<Object> (*create)() = nullptr;  // nullptr for a class that cannot be instantiated
};

// The part of a full name after the module's point: "win_MainWindow.win_MainWindow" -> "win_MainWindow".
constexpr std::string_view ShortClassName(std::string_view fullName) {
  const auto dot = fullName.rfind('.');
  return dot == std::string_view::npos ? fullName : fullName.substr(dot + 1);
}

// Flat event list: the ancestors' events first, counted from 0.
constexpr int EventCount(const ClassInfo& cls) {
  return static_cast<int>(cls.events.size()) + (cls.base ? EventCount(*cls.base) : 0);
}

// The flat position of the class's first own event: after all of its ancestors'.
constexpr int FirstOwnEventPosition(const ClassInfo& cls) { return cls.base ? EventCount(*cls.base) : 0; }

// The position of "Class.Event", where Class is `cls` or one of its ancestors,
// or of a bare "Event", the nearest class's; -1 when there is none.
constexpr int FindEventPosition(const ClassInfo& cls, std::string_view qualifiedName) {
  const auto dot = qualifiedName.rfind('.');
  const std::string_view owner = qualifiedName.substr(0, dot == std::string_view::npos ? 0 : dot);
  const std::string_view event = qualifiedName.substr(dot == std::string_view::npos ? 0 : dot + 1);
  for (const ClassInfo* c = &cls; c; c = c->base) {
    if (!owner.empty() && ShortClassName(c->name) != owner) continue;
    for (std::size_t i = 0; i < c->events.size(); ++i) {
      if (c->events[i].name == event) return FirstOwnEventPosition(*c) + static_cast<int>(i);
    }
    if (!owner.empty()) break;
  }
  return -1;
}

// NOTE: not constexpr, and never defined: a constant look-up that reaches it
// does not compile, and the compiler names it in its message.
void NoSuchEventInTheClassTable();

// The flat position of "Class.Event" (see FindEventPosition), computed when
// the code compiles: a name that the table does not hold is a compile error.
consteval int EventPositionOf(const ClassInfo& cls, std::string_view qualifiedName) {
  const int position = FindEventPosition(cls, qualifiedName);
  if (position < 0) NoSuchEventInTheClassTable();
  return position;
}

// True when `qualifiedNames` are the class's whole flat list, in order: for
// pinning down a list that other code relies on.
consteval bool HasEventsInOrder(const ClassInfo& cls, std::initializer_list<std::string_view> qualifiedNames) {
  int position = 0;
  for (std::string_view name : qualifiedNames) {
    if (FindEventPosition(cls, name) != position++) return false;
  }
  return position == EventCount(cls);
}

// The position of "Class.Event" at run time, for a class known only then:
// raises RuntimeException when the class has no such event.
int EventPosition(const ClassInfo& cls, std::string_view qualifiedName);
std::string EventNameAt(const ClassInfo& cls, int position);
// Properties of the class and its ancestors, names compared without regard to case.
const PropertyInfo* FindProperty(const ClassInfo& cls, std::string_view name);
bool IsA(const ClassInfo& cls, const ClassInfo& ancestor);
const ClassEventHandler* FindClassEventHandler(const ClassInfo& cls, int position);

template <class T>
struct PropertyTypeOf;
template <>
struct PropertyTypeOf<std::int64_t> {
  static constexpr PropertyType value = PropertyType::Integer;
};
template <>
struct PropertyTypeOf<bool> {
  static constexpr PropertyType value = PropertyType::Boolean;
};
template <>
struct PropertyTypeOf<std::string> {
  static constexpr PropertyType value = PropertyType::String;
};
template <>
struct PropertyTypeOf<Color> {
  static constexpr PropertyType value = PropertyType::Color;
};
template <>
struct PropertyTypeOf<float> {
  static constexpr PropertyType value = PropertyType::Single;
};
template <>
struct PropertyTypeOf<FontUnits> {
  static constexpr PropertyType value = PropertyType::FontUnits;
};

template <class M>
struct SetterTraits;
template <class C, class A>
struct SetterTraits<void (C::*)(A)> {
  using Class = C;
  using Arg = std::remove_cvref_t<A>;
};

template <auto Setter>
void ApplySetter(Object& object, const PropertyValue& value) {
  using Traits = SetterTraits<decltype(Setter)>;
  (static_cast<typename Traits::Class&>(object).*Setter)(std::get<typename Traits::Arg>(value));
}

// One row of a class's property table, its declared type taken from the setter.
template <auto Setter>
constexpr PropertyInfo Property(std::string_view name, std::string_view attributes = {}) {
  using Arg = typename SetterTraits<decltype(Setter)>::Arg;
  return {name, PropertyTypeOf<Arg>::value, &ApplySetter<Setter>, attributes};
}

// A property that a settings block may give and that has no effect on this
// platform: the value is checked for its type and dropped.
inline void DropValue(Object&, const PropertyValue&) {}
constexpr PropertyInfo Ignored(std::string_view name, PropertyType type, std::string_view attributes = {}) {
  return {name, type, &DropValue, attributes};
}

// A property that no settings block sets (a plain field or a read-only value).
constexpr PropertyInfo Field(std::string_view name, PropertyType type, std::string_view attributes = {}) {
  return {name, type, nullptr, attributes};
}

template <class T>
Ref<Object> Create() {
  return std::make_shared<T>();
}

}  // namespace fw
