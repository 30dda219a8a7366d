/*
 * Gives the UI-thread exception its fixed message through the one constructor defined outside its
 * header.
 */
#include "Exceptions.h"

#include "ClassInfo.h"

namespace fw {

ThreadAccessingUIException::ThreadAccessingUIException()
    : Described(
          "A thread has attempted to manipulate a user interface element. This can only be done from the "
          "application's main thread.") {}

}  // namespace fw
