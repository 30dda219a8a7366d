/*
 * Hands each plug-in control's class description to the runtime, BevelButton's first, then
 * HTMLViewer's.
 */
#include "PluginEntrypoints.h"

#include "../runtime/Runtime.h"
#include "BevelButton.h"
#include "HTMLViewer.h"

namespace fw {

void _InitPluginEntrypoints() {
  RuntimeRegisterClass(BevelButton::Description());
  RuntimeRegisterClass(HTMLViewer::Description());
}

}  // namespace fw
