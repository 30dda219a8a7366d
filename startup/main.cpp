/*
 * Runs the runtime's lifecycle in order: init, initialisers, _Main, finalisers, then returns the
 * exit code.
 */
#include "FrameworkInitializers.h"
#include "Startup.h"
#include "eventloop/EventLoop.h"
#include "runtime/Runtime.h"

int main(int, char** argv) {
  fw::RuntimeInit(argv[0]);
  fw::RuntimePerformInitializers(SystemInitializers());
  fw::RuntimeCallLeavingPending(&_Main);
  fw::RuntimePerformFinalizers();
  return fw::RuntimeExit();
}
