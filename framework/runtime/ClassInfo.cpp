/*
 * Run-time look-ups over class tables, each walking from the class up through its bases. Events
 * are numbered in one flat list with the ancestors' events first.
 */
#include "ClassInfo.h"

#include <algorithm>
#include <cctype>

#include "Exceptions.h"

namespace fw {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // Casting to unsigned char keeps std::tolower defined for bytes above 127.
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

int EventPosition(const ClassInfo& cls, std::string_view qualifiedName) {
  const int position = FindEventPosition(cls, qualifiedName);
  if (position < 0) {
    throw RuntimeException("No event " + std::string(qualifiedName) + " in " + std::string(cls.name));
  }
  return position;
}

// Example: the base has 2 events and the class has 3, so first is 2; position 3 gives the class's
// events[1] as "Short.Name", and position 1 recurses into the base. Position 5, or a negative one,
// ends at a class with no base and gives an empty string.
std::string EventNameAt(const ClassInfo& cls, int position) {
  const int first = FirstOwnEventPosition(cls);
  if (position >= first && position < first + static_cast<int>(cls.events.size())) {
    return std::string(ShortClassName(cls.name)) + "." + std::string(cls.events[position - first].name);
  }
  if (position < first && cls.base) return EventNameAt(*cls.base, position);
  return {};
}

const PropertyInfo* FindProperty(const ClassInfo& cls, std::string_view name) {
  for (const ClassInfo* c = &cls; c; c = c->base) {
    for (const PropertyInfo& p : c->properties) {
      // The nearest class wins, so a subclass's property hides a base property of the same name.
      if (EqualsIgnoringCase(p.name, name)) return &p;
    }
  }
  return nullptr;
}

bool IsA(const ClassInfo& cls, const ClassInfo& ancestor) {
  for (const ClassInfo* c = &cls; c; c = c->base) {
    if (c == &ancestor) return true;
  }
  return false;
}

const ClassEventHandler* FindClassEventHandler(const ClassInfo& cls, int position) {
  for (const ClassInfo* c = &cls; c; c = c->base) {
    for (const ClassEventHandler& h : c->eventHandlers) {
      // The nearest class's handler for the position wins over any base's.
      if (h.position == position) return &h;
    }
  }
  return nullptr;
}

}  // namespace fw
