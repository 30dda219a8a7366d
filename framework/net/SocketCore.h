#pragma once

#include <cstdint>

#include "../runtime/Event.h"

namespace fw {

// What every socket has: a port, the number of its last error, and the events
// DataAvailable, Error and SendComplete, each raised with the socket as its
// argument.
class SocketCore : public Described<SocketCore, Object> {
 public:
  // The numbers that LastErrorCode gives once an Error has been raised.
  enum ErrorCodes : std::int64_t {
    NoError = 0,
    ConnectionRefused = 1,   // nothing accepts connections at the address and port
    ConnectionLost = 2,      // an established connection ended: closed or reset by the peer
    HostNotFound = 3,        // the address could not be resolved
    TimedOut = 4,            // no connection within the connect time limit
    InvalidTarget = 5,       // an empty address, or a port outside 1 to 65535
    NetworkUnreachable = 6,  // no route to the address
    AccessDenied = 7,        // the system did not allow the operation
    OutOfResources = 8,      // the system ran out of sockets or memory
    OtherError = 9,
  };

  std::int64_t Port() const { return port_; }
  void SetPort(std::int64_t port) { port_ = port; }
  std::int64_t LastErrorCode() const { return lastErrorCode_; }

  virtual void Connect() = 0;
  virtual void Close() = 0;
  virtual bool IsConnected() const = 0;
  // Discards the received data that waits to be read.
  virtual void Purge() = 0;
  virtual std::int64_t BytesAvailable() const = 0;

 protected:
  void SetLastErrorCode(std::int64_t code) { lastErrorCode_ = code; }

 private:
  std::int64_t port_ = 0;
  std::int64_t lastErrorCode_ = NoError;

 public:
  // The class as the runtime knows it.
  static constexpr PropertyInfo kProperties[] = {
      Property<&SocketCore::SetPort>("Port"),
      Field("IsConnected", PropertyType::Boolean),
      Field("LastErrorCode", PropertyType::Integer),
      Field("BytesAvailable", PropertyType::Integer),
  };
  static constexpr MethodInfo kMethods[] = {
      {"Close", "(  )"},
      {"Connect", "(  )"},
      {"Purge", "(  )"},
  };
  static constexpr EventInfo kEvents[] = {{"DataAvailable"}, {"Error"}, {"SendComplete"}};
  static constexpr ClassInfo kClass{
      .name = "SocketCore", .base = &Object::kClass, .properties = kProperties, .events = kEvents, .methods = kMethods};
  static constexpr Event<SocketCore> DataAvailableEvent = OwnEvent<SocketCore>(kClass, "DataAvailable");
  static constexpr Event<SocketCore> ErrorEvent = OwnEvent<SocketCore>(kClass, "Error");
  static constexpr Event<SocketCore> SendCompleteEvent = OwnEvent<SocketCore>(kClass, "SendComplete");
};

}  // namespace fw
