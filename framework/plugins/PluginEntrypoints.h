#pragma once

namespace fw {

// Registers the plug-in controls: BevelButton and HTMLViewer.
void _InitPluginEntrypoints();

}  // namespace fw
