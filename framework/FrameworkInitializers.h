#pragma once

#include <span>

#include "runtime/Finalizers.h"

namespace fw {

// Start-up's initialiser list: registers the framework's own classes, then
// runs `systemEntries` in order. An exception that escapes an initialiser is
// left pending and stops the list.
void RuntimePerformInitializers(std::span<const Initializer> systemEntries = {});
// The window-system controls: registered once the application is being set up.
void _RuntimeInitExternalClasses();

}  // namespace fw
