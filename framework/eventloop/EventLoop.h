#pragma once

#include <exception>

namespace fw {

// The application's event loop, on Qt's application object, and its end. The
// exit status lives here; the pending exception, which also decides it, in
// the runtime (runtime/Runtime.h).
//
// RuntimeInit makes Qt's application object, giving Qt no command line: only
// `programName`, which may be nullptr; and installs the quit signals
// (QuitSignals.h).
void RuntimeInit(const char* programName);
// The exit status; it also ends Qt's application object.
int RuntimeExit();
void _RuntimeRun();
void Quit(int code = 0);
// An exception that reached _Main, from start-up or out of the event loop: it
// is reported, and the application ends with exit status 1.
void _UnhandledException(std::exception_ptr exception);

// Raises ThreadAccessingUIException off the main thread, once an application object exists.
void CheckMainThread();

}  // namespace fw
