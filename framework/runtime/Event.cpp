/*
 * Keeps each object's list of attached handlers, with at most one per event position. Raise looks
 * for a handler the class names first, then for an attached one.
 */
#include "Event.h"

#include <algorithm>
#include <string>

#include "Exceptions.h"

namespace fw {

void EventDispatch::Attach(Object& object, int position, const BoundMethod& method, Object::Deliver deliver) {
  if (object.HasEventHandler(position)) {
    throw RuntimeException("The event " + EventNameAt(object.Class(), position) + " already has a handler");
  }
  object.handlers_.push_back({position, method, deliver});
}

void EventDispatch::Detach(Object& object, int position, const BoundMethod& method) {
  // Removing a handler that is not attached changes nothing.
  std::erase_if(object.handlers_, [&](const auto& h) { return h.position == position && h.method == method; });
}

void EventDispatch::Raise(Object& sender, int position, void* args) {
  if (const ClassEventHandler* handler = FindClassEventHandler(sender.Class(), position)) {
    handler->invoke(sender, args);
    // When the class names a handler, an attached handler for the same event never runs.
    return;
  }
  auto& handlers = sender.handlers_;
  auto it = std::find_if(handlers.begin(), handlers.end(), [&](const auto& h) { return h.position == position; });
  if (it == handlers.end()) return;
  // NOTE: the handler may detach itself; call a copy.
  Object::AttachedHandler handler = *it;
  // deliver passes the sender ahead of the event's arguments.
  handler.deliver(handler.method, sender, args);
}

}  // namespace fw
