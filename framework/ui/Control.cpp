/*
 * Raises the Open event, with the control itself as the sender.
 */
#include "Control.h"

#include "../runtime/ClassInfo.h"

namespace fw {

void Control::RaiseOpen() { RaiseEvent(*this, OpenEvent); }

}  // namespace fw
