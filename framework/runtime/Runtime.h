#pragma once

#include <exception>
#include <string_view>

#include "ClassInfo.h"
#include "Event.h"
#include "Exceptions.h"
#include "Object.h"

namespace fw {

class Application;

using ExceptionHelper = Ref<Object> (*)(void (*)(void*), void*);

// The process-wide state: the registered classes, the application object and
// the pending exception; RuntimePerformFinalizers releases all of it. The
// event loop, the exit status and the start-up initialiser list are the
// layers' above (eventloop/EventLoop.h, FrameworkInitializers.h).
void RuntimePerformFinalizers();
void _RuntimeSetExceptionHelper(ExceptionHelper helper);
void RuntimeSetVersion(double version);
void _RuntimeRegisterAppObject(const Ref<Application>& app);
Ref<Application> RuntimeAppObject();
void _RunFrameworkInitialization(void (*lateStartup)());

// The exception that is "pending": taken over from a step whose caller does
// not look at it, and handed on by the next step that does.
bool RuntimeHasPendingException();
void RuntimeSetPendingException(std::exception_ptr exception);
std::exception_ptr RuntimeTakePendingException();
// Runs `fn`; an exception that escapes it is left pending.
void RuntimeCallLeavingPending(void (*fn)());

// The unhandled-exception report: the exception's class and message, one line
// on standard error. Tests watch it through an observer (Testing.h).
void RuntimeReportUnhandledException(std::exception_ptr exception);
std::string DescribeException(std::exception_ptr exception);

// Runs an event handler from the event loop: what it lets escape is reported
// and the loop goes on, so that one failed event does not end the application.
template <class F>
void RunReportingExceptions(F&& handler) {
  try {
    handler();
  } catch (...) {
    RuntimeReportUnhandledException(std::current_exception());
  }
}

// Class registry: a class is registered after its base and never twice.
void RuntimeRegisterClass(const ClassInfo& cls);
const ClassInfo* RuntimeLookupClass(std::string_view fullName);
Ref<Object> RuntimeNewObject(const ClassInfo& cls);

// The verifying cast: nil stays nil; an object of another class raises IllegalCastException.
template <class T>
Ref<T> RuntimeCheckCast(const Ref<Object>& object) {
  if (!object) return nullptr;
  auto cast = std::dynamic_pointer_cast<T>(object);
  if (!cast) {
    throw IllegalCastException(std::string(object->Class().name) + " is not a " + std::string(T::Description().name));
  }
  return cast;
}

// A delegate of `method` on `target`. The signature text and the flag describe
// the handler to a runtime that checks it when the event comes; here the
// compiler has checked it (Event.h), and neither is kept.
template <class P, class T, class R, class... A>
Delegate<R(A...)> RuntimeCreateDelegate(const Ref<P>& target, R (T::*method)(A...), std::string_view /*signature*/,
                                        int /*flag*/) {
  if (!target) throw NilObjectException();
  return Delegate<R(A...)>(target, method);
}

template <class O, class C, class S, class... A>
void RuntimeAddEventHandler(const Ref<O>& object, Event<C, A...> event, const Delegate<void(Ref<S>, A...)>& delegate) {
  AddEventHandler(Deref(object), event, delegate);
}

template <class O, class C, class S, class... A>
void RuntimeRemoveEventHandler(const Ref<O>& object, Event<C, A...> event,
                               const Delegate<void(Ref<S>, A...)>& delegate) {
  RemoveEventHandler(Deref(object), event, delegate);
}

}  // namespace fw
