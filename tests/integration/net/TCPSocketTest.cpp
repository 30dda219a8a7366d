/*
 * Drives TCPSocket against loopback peers that accept, refuse or stall, and checks which events
 * each Connect raises, in what order, and that none come synchronously or after Close. Attach
 * hooks a SocketLog to the four socket events, and NewSocket builds the socket pointed at an
 * Endpoint's port. Each event is appended to the log before the optional onEvent hook runs, so a
 * hook can write, close or drop the socket from inside a handler. After the first event a test
 * usually keeps the loop running and moves the manual clock past the connect time limit, to show
 * that nothing else follows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EventLoop.h"
#include "LoopbackServer.h"
#include "NetTestSupport.h"
#include "RawListeners.h"
#include "eventloop/Testing.h"
#include "net/TCPSocket.h"
#include "runtime/ClassInfo.h"

namespace {

using namespace fw;
using namespace tembrel::test;
using Events = std::vector<std::string>;

// Records the socket events it is attached to; `onEvent` may act on the socket.
class SocketLog : public Object {
 public:
  void Connected(Ref<TCPSocket> s) { Record("Connected", s); }
  // The error is recorded with the socket's LastErrorCode, so the tests compare outcomes as
  // strings such as "Error 1".
  void Error(Ref<TCPSocket> s) { Record("Error " + std::to_string(s->LastErrorCode()), s); }
  void DataAvailable(Ref<TCPSocket> s) { Record("DataAvailable", s); }
  void SendComplete(Ref<TCPSocket> s) { Record("SendComplete", s); }

  Events events;
  std::function<void(const std::string&, const Ref<TCPSocket>&)> onEvent;

 private:
  // The event is appended before onEvent runs, so a hook that closes or drops the socket still
  // leaves its own event last in the list.
  void Record(const std::string& event, const Ref<TCPSocket>& s) {
    events.push_back(event);
    if (onEvent) onEvent(event, s);
  }
};

// Registers one handler for each socket event, all bound to the same new log, which the caller
// keeps so it can read the events.
Ref<SocketLog> Attach(const Ref<TCPSocket>& socket) {
  auto log = std::make_shared<SocketLog>();
  AddEventHandler(*socket, TCPSocket::ConnectedEvent, Delegate(log, &SocketLog::Connected));
  AddEventHandler(*socket, TCPSocket::ErrorEvent, Delegate(log, &SocketLog::Error));
  AddEventHandler(*socket, TCPSocket::DataAvailableEvent, Delegate(log, &SocketLog::DataAvailable));
  AddEventHandler(*socket, TCPSocket::SendCompleteEvent, Delegate(log, &SocketLog::SendComplete));
  return log;
}

Ref<TCPSocket> NewSocket(const std::string& address, std::int64_t port) {
  auto socket = std::make_shared<TCPSocket>();
  socket->Constructor();
  socket->SetAddress(address);
  socket->SetPort(port);
  return socket;
}

// A target for Connect: a server that accepts, a port that refuses, or a listener that never completes a connect.
enum class Target { Accepting, Refusing, Stalled };

// Exactly one of the three optionals is engaged, chosen by the target, and it lives as long as the
// Endpoint, so the peer stays up for the whole case.
struct Endpoint {
  std::optional<LoopbackServer> server;
  std::optional<RefusingPort> refusing;
  std::optional<StalledListener> stalled;
  std::uint16_t port = 0;

  // The script reaches only the accepting server, and by default it keeps the connection open.
  Endpoint(Target target, Loopback family, ServerScript script = {.then = Then::Stay}) {
    switch (target) {
      case Target::Accepting: port = server.emplace(std::move(script), family).Port(); break;
      case Target::Refusing: port = refusing.emplace(family).Port(); break;
      case Target::Stalled: port = stalled.emplace(family).Port(); break;
    }
  }
};

class TCPSocketTest : public NetTest {};

struct OutcomeCase {
  const char* what;
  Target target;
  Loopback family;
  std::string address;               // empty: the family's loopback address
  std::optional<std::int64_t> port;  // nullopt: the endpoint's port
  bool connectTwice;
  std::string outcome;
};

TEST_F(TCPSocketTest, EachConnectEndsInExactlyOneOutcomeFromTheEventLoop) {
  // 70 characters is more than the 63 a DNS label may have, which is why the case expects Error 3
  // and not a refusal.
  const std::string tooLong(70, 'a');  // a label that no resolver is asked about
  // 65536 + 80 is 65616, which cut to 16 bits would be port 80, so expecting Error 5 shows the
  // value is rejected rather than truncated; 0 and -1 also expect Error 5, while 1 and 65535 are
  // accepted and only refused.
  const OutcomeCase cases[] = {
      {"accepting IPv4", Target::Accepting, Loopback::IPv4, "", {}, false, "Connected"},
      {"accepting IPv6", Target::Accepting, Loopback::IPv6, "", {}, false, "Connected"},
      {"accepting, by host name", Target::Accepting, Loopback::IPv4, "localhost", {}, false, "Connected"},
      {"second Connect replaces the first", Target::Accepting, Loopback::IPv4, "", {}, true, "Connected"},
      {"refusing IPv4", Target::Refusing, Loopback::IPv4, "", {}, false, "Error 1"},
      {"refusing IPv6", Target::Refusing, Loopback::IPv6, "", {}, false, "Error 1"},
      {"refusing, connected twice", Target::Refusing, Loopback::IPv4, "", {}, true, "Error 1"},
      {"invalid host name", Target::Refusing, Loopback::IPv4, tooLong + ".example", {}, false, "Error 3"},
      {"port 0", Target::Accepting, Loopback::IPv4, "", 0, false, "Error 5"},
      {"port 1", Target::Accepting, Loopback::IPv4, "", 1, false, "Error 1"},
      {"port 65535", Target::Accepting, Loopback::IPv4, "", 65535, false, "Error 1"},
      {"port above 65535", Target::Accepting, Loopback::IPv4, "", 65536 + 80, false, "Error 5"},
      {"negative port", Target::Accepting, Loopback::IPv4, "", -1, false, "Error 5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Endpoint endpoint(c.target, c.family);
    auto socket = NewSocket(c.address.empty() ? LoopbackHost(c.family) : c.address, c.port.value_or(endpoint.port));
    auto log = Attach(socket);
    socket->Connect();
    if (c.connectTwice) socket->Connect();
    // Even a bad port or host name must not raise an event during Connect itself, because every
    // outcome comes from the loop.
    EXPECT_TRUE(log->events.empty());
    ASSERT_TRUE(RunUntil([&] { return !log->events.empty(); }));
    // After the first event, more loop turns and a 20000 ms clock jump past the 10000 ms connect
    // limit make sure that no second event, such as a late time-limit error, follows the outcome.
    RunFor(100);
    fw::testing::AdvanceClock(20000);
    RunFor(50);
    EXPECT_EQ(log->events, Events{c.outcome});
    EXPECT_EQ(socket->IsConnected(), c.outcome == "Connected");
    socket->Close();
  }
}

// A socket that no counted reference owns (built on the stack) still raises
// its events from the event loop, with nil as the sender.
TEST_F(TCPSocketTest, ASocketOnTheStackRaisesItsEventsWithANilSender) {
  LoopbackServer server({.then = Then::Stay});
  // No Ref holds this socket, so the sender its handler receives is null, and senderWasNil gets
  // one entry for each event.
  TCPSocket socket;
  socket.Constructor();
  socket.SetAddress("127.0.0.1");
  socket.SetPort(server.Port());
  std::vector<bool> senderWasNil;
  auto log = std::make_shared<SocketLog>();
  log->onEvent = [&](const std::string&, const Ref<TCPSocket>& sender) { senderWasNil.push_back(sender == nullptr); };
  AddEventHandler(socket, TCPSocket::ConnectedEvent, Delegate(log, &SocketLog::Connected));
  socket.Connect();
  ASSERT_TRUE(RunUntil([&] { return !log->events.empty(); }));
  EXPECT_EQ(log->events, Events{"Connected"});
  EXPECT_EQ(senderWasNil, std::vector<bool>{true});
  socket.Close();
}

TEST_F(TCPSocketTest, ConnectThatNeverCompletesEndsAtTheTimeLimit) {
  for (Loopback family : {Loopback::IPv4, Loopback::IPv6}) {
    StalledListener listener(family);
    auto socket = NewSocket(LoopbackHost(family), listener.Port());
    auto log = Attach(socket);
    socket->Connect();
    // RunFor(200) lets the connect get under way; the limit is 10000 ms of manual clock, so 9999
    // ms raises nothing and the next 1 ms raises Error 4.
    RunFor(200);
    fw::testing::AdvanceClock(9999);
    RunFor(50);
    EXPECT_TRUE(log->events.empty());
    fw::testing::AdvanceClock(1);
    RunFor(50);
    EXPECT_EQ(log->events, Events{"Error 4"});
    EXPECT_FALSE(socket->IsConnected());
  }
}

TEST_F(TCPSocketTest, NothingIsRaisedAfterClose) {
  struct Case {
    const char* what;
    Target target;
    bool closeOnConnected;  // else at once after Connect
  };
  const Case cases[] = {
      {"refusing, closed at once", Target::Refusing, false},
      {"stalled, closed at once", Target::Stalled, false},
      {"accepting, closed at once", Target::Accepting, false},
      {"closed in Connected while the server sends and closes", Target::Accepting, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The server replies at once and closes, so a socket left open would also see DataAvailable
    // and an error; only the accepting case uses this script.
    Endpoint endpoint(c.target, Loopback::IPv4, {.reply = "hello", .then = Then::Close, .waitForRequest = false});
    auto socket = NewSocket(LoopbackHost(Loopback::IPv4), endpoint.port);
    auto log = Attach(socket);
    // The hook closes on whatever event comes first, which for an accepting server is Connected,
    // and nothing may be recorded after it.
    if (c.closeOnConnected) log->onEvent = [](const std::string&, const Ref<TCPSocket>& s) { s->Close(); };
    socket->Connect();
    if (!c.closeOnConnected) socket->Close();
    RunFor(200);
    fw::testing::AdvanceClock(20000);
    RunFor(50);
    EXPECT_EQ(log->events, c.closeOnConnected ? Events{"Connected"} : Events{});
  }
}

TEST_F(TCPSocketTest, AnEstablishedConnectionThatEndsRaisesOneErrorAndKeepsItsData) {
  for (Then ending : {Then::Close, Then::Reset}) {
    LoopbackServer server({.reply = "hello", .then = ending, .waitForRequest = false});
    auto socket = NewSocket(LoopbackHost(Loopback::IPv4), server.Port());
    auto log = Attach(socket);
    std::string atError;
    // ReadAll inside the Error handler captures what is still buffered at the moment the
    // connection ends.
    log->onEvent = [&](const std::string& event, const Ref<TCPSocket>& s) {
      if (event.starts_with("Error")) atError = s->ReadAll();
    };
    socket->Connect();
    // This waits for an Error that follows at least one other event, because Connected comes first
    // and DataAvailable may come in between.
    ASSERT_TRUE(RunUntil([&] { return log->events.size() > 1 && log->events.back().starts_with("Error"); }));
    RunFor(100);
    EXPECT_EQ(log->events.front(), "Connected");
    // Whether the peer closes or resets, the ending raises Error 2 exactly once, and it is the
    // last event.
    EXPECT_EQ(std::count(log->events.begin(), log->events.end(), "Error 2"), 1);
    EXPECT_EQ(log->events.back(), "Error 2");
    // An orderly close leaves all that was sent; a reset may lose it.
    if (ending == Then::Close) {
      EXPECT_EQ(atError, "hello");
    }
    EXPECT_TRUE(socket->EndOfFile());
  }
}

TEST_F(TCPSocketTest, WritesReachThePeerAndEndInSendComplete) {
  LoopbackServer server({.then = Then::Stay});
  auto socket = NewSocket(LoopbackHost(Loopback::IPv4), server.Port());
  auto log = Attach(socket);
  log->onEvent = [](const std::string& event, const Ref<TCPSocket>& s) {
    // The write is issued from inside the Connected handler, so it is sent on a socket that has
    // just connected.
    if (event == "Connected") s->Write("ping\r\n\r\n");
  };
  socket->Connect();
  // This waits both for the bytes to arrive at the server and for the second event, SendComplete.
  ASSERT_TRUE(RunUntil([&] { return server.Received() == "ping\r\n\r\n" && log->events.size() == 2; }));
  EXPECT_EQ(log->events, (Events{"Connected", "SendComplete"}));
}

TEST_F(TCPSocketTest, PurgeDropsWhatWaitsAndDisconnectSendsWhatWasWrittenThenCloses) {
  LoopbackServer server({.reply = "hello", .then = Then::Stay, .waitForRequest = false});
  auto socket = NewSocket(LoopbackHost(Loopback::IPv4), server.Port());
  auto log = Attach(socket);
  socket->Connect();
  // 5 is the length of "hello", the server's reply, so the whole reply has arrived before Purge
  // runs.
  ASSERT_TRUE(RunUntil([&] { return socket->BytesAvailable() == 5; }));
  socket->Purge();
  EXPECT_EQ(socket->BytesAvailable(), 0);
  EXPECT_EQ(socket->Lookahead(), "");
  socket->Write("bye\r\n");
  // IsConnected turns false at once, yet the written bytes still reach the server before it sees
  // the close.
  socket->Disconnect();
  EXPECT_FALSE(socket->IsConnected());
  ASSERT_TRUE(RunUntil([&] { return server.PeerClosed(); }));
  EXPECT_EQ(server.Received(), "bye\r\n");
}

TEST_F(TCPSocketTest, AHandlerMayDropTheLastReferenceToItsSocket) {
  for (const std::string dropAt : {"Connected", "DataAvailable", "Error 2", "Error 1"}) {
    SCOPED_TRACE(dropAt);
    // "Error 1" needs a refusing port; the other drop points come from the server's reply and its
    // close.
    Endpoint endpoint(dropAt == "Error 1" ? Target::Refusing : Target::Accepting, Loopback::IPv4,
                      {.reply = "hello", .then = Then::Close, .waitForRequest = false});
    auto socket = NewSocket(LoopbackHost(Loopback::IPv4), endpoint.port);
    auto log = Attach(socket);
    // The weak pointer shows when the last Ref is gone, because the hook resets the test's own
    // socket variable captured by reference.
    std::weak_ptr<TCPSocket> weak = socket;
    log->onEvent = [&](const std::string& event, const Ref<TCPSocket>&) {
      if (event == dropAt) socket.reset();
    };
    socket->Connect();
    ASSERT_TRUE(RunUntil([&] { return weak.expired(); }));
    // More loop turns after the drop show that no later event reaches the log, so the drop event
    // stays last.
    RunFor(100);
    EXPECT_EQ(log->events.back(), dropAt);
  }
}

}  // namespace
