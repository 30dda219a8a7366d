/*
 * Answers, by a linear scan of the handler table, whether anything is attached at an event
 * position.
 */
#include "Object.h"

#include <algorithm>

namespace fw {

bool Object::HasEventHandler(int position) const {
  return std::any_of(handlers_.begin(), handlers_.end(), [&](const auto& h) { return h.position == position; });
}

}  // namespace fw
