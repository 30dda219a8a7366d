#pragma once

namespace fw {

// An entry of the start-up initialiser list (FrameworkInitializers.h).
using Initializer = void (*)();

// Module state that the runtime's finalisers release, newest first.
void RuntimeAddFinalizer(void (*finalizer)());
void RunFinalizers();

}  // namespace fw
