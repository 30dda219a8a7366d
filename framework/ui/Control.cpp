#include "Control.h"

#include "../runtime/ClassInfo.h"

namespace fw {

namespace {

constexpr PropertyInfo kProperties[] = {
    Property<&Control::SetName>("Name"),
    Ignored("Index", PropertyType::Integer),
    Ignored("TabPanelIndex", PropertyType::Integer),
};

}  // namespace

const ClassInfo& Control::Description() {
  static const ClassInfo info{
      .name = "Control", .base = &Object::Description(), .properties = kProperties, .events = kOwnEvents};
  return info;
}
const ClassInfo& Control::Class() const { return Description(); }

void Control::RaiseOpen() { RaiseEvent(EventPositionOf(kEventTable, "Control.Open"), SelfOrNil()); }

}  // namespace fw
