#pragma once

#include <exception>

// What the runtime offers tests alone: a look at the unhandled-exception report.
namespace fw::testing {

using UnhandledExceptionObserver = void (*)(std::exception_ptr);
// The report calls the observer first; nullptr removes it.
void RuntimeSetUnhandledExceptionObserver(UnhandledExceptionObserver observer);

}  // namespace fw::testing
