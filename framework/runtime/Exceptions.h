#pragma once

#include <exception>
#include <string>

#include "Object.h"

namespace fw {

// Exceptions are objects of the runtime too: they are thrown by value, and a
// handler that catches one can hand that very object on as a counted reference
// that keeps the in-flight exception alive.
class RuntimeException : public Described<RuntimeException, Object>, public std::exception {
 public:
  RuntimeException() = default;
  explicit RuntimeException(std::string message) : message_(std::move(message)) {}
  // Exceptions travel by value; the copy is a new object with the same message.
  RuntimeException(const RuntimeException& other) : Described(), std::exception(other), message_(other.message_) {}

  const std::string& Message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;

 public:
  // The class as the runtime knows it.
  static constexpr ClassInfo kClass{.name = "RuntimeException", .base = &Object::kClass};
};

class NilObjectException : public Described<NilObjectException, RuntimeException> {
 public:
  using Described::Described;

  // The class as the runtime knows it.
  static constexpr ClassInfo kClass{.name = "NilObjectException", .base = &RuntimeException::kClass};
};

class IllegalCastException : public Described<IllegalCastException, RuntimeException> {
 public:
  using Described::Described;

  // The class as the runtime knows it.
  static constexpr ClassInfo kClass{.name = "IllegalCastException", .base = &RuntimeException::kClass};
};

class ThreadAccessingUIException : public Described<ThreadAccessingUIException, RuntimeException> {
 public:
  ThreadAccessingUIException();

  // The class as the runtime knows it.
  static constexpr ClassInfo kClass{.name = "ThreadAccessingUIException", .base = &RuntimeException::kClass};
};

// Uses of a nil reference raise NilObjectException.
template <class T>
T& Deref(const Ref<T>& ref) {
  if (!ref) throw NilObjectException();
  return *ref;
}

}  // namespace fw
