/*
 * Keeps the process-wide runtime state in one lazily built singleton and offers the calls around
 * it: class registration and lookup by name, object creation through a class's factory, the single
 * application object, and the pending exception slot. Exceptions move through it as
 * std::exception_ptr: RuntimeCallLeavingPending stores one, RuntimeTakePendingException hands it
 * on and empties the slot, and the unhandled report turns one into a line of text.
 * RuntimePerformFinalizers runs the module finalisers before it drops the application and the
 * registry.
 */
#include "Runtime.h"

#include <cstdio>
#include <map>
#include <string>
#include <typeinfo>
#include <utility>

#include "Finalizers.h"
#include "Testing.h"

namespace fw {

namespace {

// The std::less<> comparator is transparent, so RuntimeLookupClass can search with a string_view
// without building a std::string.
struct RuntimeState {
  std::map<std::string, const ClassInfo*, std::less<>> classes;
  Ref<Application> app;
  std::exception_ptr pending;
  testing::UnhandledExceptionObserver observer = nullptr;
};

// A function-local static is built on first use, so code that runs during other files' static
// initialisation still finds the state ready.
RuntimeState& State() {
  static RuntimeState state;
  return state;
}

}  // namespace

void RuntimePerformFinalizers() {
  // Finalisers run first, while the application object and the class registry still exist for them
  // to use.
  RunFinalizers();
  RuntimeState& s = State();
  s.app.reset();
  s.classes.clear();
}

// Start-up hands the runtime these, and nothing here reads them: the event
// dispatch catches exceptions itself, and no behaviour depends on the version.
void _RuntimeSetExceptionHelper(ExceptionHelper) {}
void RuntimeSetVersion(double) {}

void _RuntimeRegisterAppObject(const Ref<Application>& app) {
  if (!app) throw NilObjectException();
  // A second registration throws instead of replacing the first, so there is only ever one
  // application object.
  if (State().app) throw RuntimeException("An application object is already registered");
  State().app = app;
}

Ref<Application> RuntimeAppObject() { return State().app; }

void _RunFrameworkInitialization(void (*lateStartup)()) { lateStartup(); }

bool RuntimeHasPendingException() { return static_cast<bool>(State().pending); }
void RuntimeSetPendingException(std::exception_ptr exception) { State().pending = exception; }
// Taking the exception also empties the slot, so each pending exception is handed on only once.
std::exception_ptr RuntimeTakePendingException() { return std::exchange(State().pending, nullptr); }

void RuntimeCallLeavingPending(void (*fn)()) {
  try {
    fn();
  } catch (...) {
    RuntimeSetPendingException(std::current_exception());
  }
}

void RuntimeReportUnhandledException(std::exception_ptr exception) {
  // The observer sees the exception before the line is written.
  if (auto observer = State().observer) observer(exception);
  std::fprintf(stderr, "Unhandled exception: %s\n", DescribeException(exception).c_str());
  std::fflush(stderr);
}

void testing::RuntimeSetUnhandledExceptionObserver(UnhandledExceptionObserver observer) { State().observer = observer; }

std::string DescribeException(std::exception_ptr exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const RuntimeException& e) {
    // Framework exceptions print their runtime class name, then ": message" only when the message
    // is not empty, e.g. "IllegalCastException: Timer is not a Canvas".
    std::string text(e.Class().name);
    if (!e.Message().empty()) text += ": " + e.Message();
    return text;
  } catch (const std::exception& e) {
    // typeid names are implementation-defined and may be mangled.
    return std::string(typeid(e).name()) + ": " + e.what();
  } catch (...) {
    return "unknown exception";
  }
}

void RuntimeRegisterClass(const ClassInfo& cls) {
  RuntimeState& s = State();
  // Recursion stops at the first class already known, so bases are always registered before the
  // classes derived from them and none is registered twice.
  if (s.classes.contains(cls.name)) return;
  if (cls.base) RuntimeRegisterClass(*cls.base);
  s.classes.emplace(std::string(cls.name), &cls);
}

const ClassInfo* RuntimeLookupClass(std::string_view fullName) {
  auto& classes = State().classes;
  auto it = classes.find(fullName);
  return it == classes.end() ? nullptr : it->second;
}

Ref<Object> RuntimeNewObject(const ClassInfo& cls) {
  RuntimeRegisterClass(cls);
  // A class whose table has no create factory is still registered but cannot be built.
  if (!cls.create) throw RuntimeException("The class " + std::string(cls.name) + " cannot be instantiated");
  return cls.create();
}

}  // namespace fw
