/*
 * Tests HTTPSocket against loopback servers that reply as scripted. StartGet builds a Check that
 * owns the client and attaches its handlers and the ended-early call, then starts the GET. The
 * Check records every event as a string, so a case compares the whole sequence. In HeadersReceived
 * the Check can detach, disconnect, close and drop the client, as the window's check does, so
 * tests can see the client freed through Started's weak reference. ObservedClient wraps data
 * arrival to record how many bytes the client held and how far its header search looked.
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
#include "net/HTTPSocket.h"
#include "net/InternetHeaders.h"
#include "runtime/ClassInfo.h"
#include "runtime/Exceptions.h"

namespace {

using namespace fw;
using namespace tembrel::test;
using Events = std::vector<std::string>;

// Owns one client and records its events, and the client's call for a
// connection that ended early as "EndedEarly". Like the window's check, it
// attaches to Error and HeadersReceived and, when `closeAtHeaders`, detaches,
// disconnects, closes and drops the client in HeadersReceived.
class Check : public Object {
 public:
  // Records the code that Error carries; the tests expect 1 for a refused connection and 4 for one
  // that never completes.
  void Error(Ref<HTTPSocket>, std::int64_t code) { events.push_back("Error " + std::to_string(code)); }
  // Records the status and keeps the headers and the bytes held at that moment, then runs the
  // test's hook. Unless closeAtHeaders is false, it then tears the client down in the window's
  // order.
  void HeadersReceived(Ref<HTTPSocket> client, Ref<InternetHeaders> headers, std::int64_t status) {
    events.push_back("HeadersReceived " + std::to_string(status));
    lastHeaders = headers;
    heldAtHeaders = client->BytesHeld();
    if (onHeaders) onHeaders(client);
    if (!closeAtHeaders) return;
    // The delegates are rebuilt from this same shared Check with the factories StartGet used, so
    // the removal finds the handlers StartGet attached.
    Ref<Check> self = SharedAs<Check>();
    RemoveEventHandler(*this->client, HTTPSocket::ErrorEvent, ErrorDelegate(self));
    RemoveEventHandler(*this->client, HTTPSocket::HeadersReceivedEvent, HeadersDelegate(self));
    // `client` and this->client are the same object here. Nulling the member drops the Check's
    // only reference, so the client can be freed within the handler's own call.
    client->Disconnect();
    this->client->Close();
    this->client = nullptr;
  }
  // The body is appended after the status, so a case compares status and body in one string.
  void PageReceived(Ref<HTTPSocket>, std::string, std::int64_t status, Ref<InternetHeaders>, std::string body) {
    events.push_back("PageReceived " + std::to_string(status) + " " + body);
  }
  void Connected(Ref<HTTPSocket> client) {
    events.push_back("Connected");
    if (onConnected) onConnected(client);
  }
  void AuthenticationRequired(Ref<HTTPSocket> client, Ref<InternetHeaders>) {
    events.push_back("AuthenticationRequired");
    if (onAuthentication) onAuthentication(client);
  }

  // Used by StartGet to attach and by HeadersReceived to detach, so both build the delegate the
  // same way.
  static Delegate<void(Ref<HTTPSocket>, std::int64_t)> ErrorDelegate(const Ref<Check>& c) {
    return Delegate(c, &Check::Error);
  }
  static Delegate<void(Ref<HTTPSocket>, Ref<InternetHeaders>, std::int64_t)> HeadersDelegate(const Ref<Check>& c) {
    return Delegate(c, &Check::HeadersReceived);
  }

  Ref<HTTPSocket> client;
  bool closeAtHeaders = true;
  Events events;
  Ref<InternetHeaders> lastHeaders;
  // -1 until HeadersReceived runs.
  std::int64_t heldAtHeaders = -1;
  // Optional hooks that a case sets after StartGet, to act inside the handler with the client.
  std::function<void(const Ref<HTTPSocket>&)> onHeaders;
  std::function<void(const Ref<HTTPSocket>&)> onAuthentication;
  std::function<void(const Ref<HTTPSocket>&)> onConnected;
};

// The client is held weakly, so a test can tell whether it was freed once the Check let go of it.
struct Started {
  Ref<Check> check;
  std::weak_ptr<HTTPSocket> client;
};

// Notes the most bytes that it held whenever data arrived, before taking any
// in, and the most bytes that its search for the end of the header block had
// looked at after taking them in.
class ObservedClient : public HTTPSocket {
 public:
  // The most bytes held on arrival, before the base class takes new data in.
  std::int64_t mostHeld = 0;
  // The most header bytes examined, measured after the base class has handled the arrival.
  std::size_t mostExamined = 0;

 protected:
  // Measures around the base class's handling without changing what it does.
  void OnDataAvailable() override {
    mostHeld = std::max(mostHeld, BytesHeld());
    HTTPSocket::OnDataAvailable();
    mostExamined = std::max(mostExamined, HeaderBytesExamined());
  }
};

// The Check becomes the only owner of the client once the caller lets go of its own reference.
// Constructor runs before any handler is attached or Get is called.
Started StartGet(const std::string& url, bool closeAtHeaders = true,
                 Ref<HTTPSocket> client = std::make_shared<HTTPSocket>()) {
  auto check = std::make_shared<Check>();
  check->closeAtHeaders = closeAtHeaders;
  check->client = client;
  check->client->Constructor();
  HTTPSocket& attached = *check->client;
  AddEventHandler(attached, HTTPSocket::ErrorEvent, Check::ErrorDelegate(check));
  AddEventHandler(attached, HTTPSocket::HeadersReceivedEvent, Check::HeadersDelegate(check));
  AddEventHandler(attached, HTTPSocket::PageReceivedEvent, Delegate(check, &Check::PageReceived));
  AddEventHandler(attached, HTTPSocket::AuthenticationRequiredEvent, Delegate(check, &Check::AuthenticationRequired));
  // Captures the Check weakly, so the call stored in the client does not keep the Check alive.
  check->client->SetEndedEarlyCall([check = std::weak_ptr<Check>(check)] {
    if (auto alive = check.lock()) alive->events.push_back("EndedEarly");
  });
  // Get only starts the request; nothing is received until the event loop runs.
  check->client->Get(url);
  return {check, check->client};
}

std::string UrlOf(Loopback family, std::uint16_t port, const std::string& path = "/") {
  return "http://" + LoopbackHostPart(family, port) + path;
}

// True once the server has received a complete request, meaning a header block with its empty
// line.
bool HasRequest(const LoopbackServer& server, int connection = 0) {
  return server.Received(connection).find("\r\n\r\n") != std::string::npos;
}

class HTTPSocketTest : public NetTest {};

TEST_F(HTTPSocketTest, TakesAddressAndPortFromTheUrl) {
  struct Case {
    std::string url;
    std::int64_t portBefore;
    std::string address;
    std::int64_t port;
  };
  const Case cases[] = {
      {"http://127.0.0.1:8000/", 0, "127.0.0.1", 8000},
      {"127.0.0.1", 0, "127.0.0.1", 80},
      {"http://127.0.0.1/status", 0, "127.0.0.1", 80},
      {"http://127.0.0.1:0/", 8080, "127.0.0.1", 8080},
      {"http://127.0.0.1/", 8080, "127.0.0.1", 8080},
      {"http://localhost:abc/", 0, "localhost", 80},
      {"http://127.0.0.1:8000.9/", 0, "127.0.0.1", 8000},
      {"http://127.0.0.1:81:82/", 0, "127.0.0.1", 81},
      {"http://127.0.0.1:-5/", 0, "127.0.0.1", -5},
      {"http://[::1]:8001/", 0, "::1", 8001},
      {"ftp://[::1]/", 0, "::1", 80},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    auto client = std::make_shared<HTTPSocket>();
    client->Constructor();
    client->SetPort(c.portBefore);
    client->Get(c.url);
    // Closed before the event loop runs: the connect never starts.
    client->Close();
    EXPECT_EQ(client->Address(), c.address);
    EXPECT_EQ(client->Port(), c.port);
  }
}

// An empty path is sent as "/", and CR and LF are removed from the path, so it cannot start a
// header line of its own. The Host value is the host part of the URL, brackets and port included.
// The server never answers, so no event is expected.
TEST_F(HTTPSocketTest, SendsTheRequestLineAndThreeHeadersInKeyOrder) {
  struct Case {
    Loopback family;
    std::string scheme;
    std::string path;  // as written in the URL
    std::string requested;
  };
  const Case cases[] = {
      {Loopback::IPv4, "http://", "/", "/"},
      {Loopback::IPv6, "http://", "/", "/"},
      {Loopback::IPv4, "", "", "/"},
      {Loopback::IPv4, "http://", "/status?x=1", "/status?x=1"},
      {Loopback::IPv4, "http://", "/a\r\nInjected: 1", "/aInjected: 1"},
  };
  for (const auto& c : cases) {
    LoopbackServer server({.then = Then::Stay}, c.family);
    const std::string hostPart = LoopbackHostPart(c.family, server.Port());
    SCOPED_TRACE(c.scheme + hostPart + c.path);
    auto started = StartGet(c.scheme + hostPart + c.path);
    ASSERT_TRUE(RunUntil([&] { return HasRequest(server); }));
    // Lets any further bytes arrive, so the comparison also catches extra output after the empty
    // line.
    RunFor(50);
    EXPECT_EQ(server.Received(), "GET " + c.requested + " HTTP/1.0\r\nAccept: */*\r\nAccept-Language: en\r\nHost: " +
                                     hostPart + "\r\n\r\n");
    EXPECT_TRUE(started.check->events.empty());
  }
}

// Connected comes before anything is sent, so the handler sees an empty Received. A handler that
// closes the client there stops the request from being sent at all.
TEST_F(HTTPSocketTest, ItsOwnConnectedComesBeforeTheRequestAndMayStopIt) {
  for (bool closeAtConnected : {false, true}) {
    SCOPED_TRACE(closeAtConnected ? "the handler closes the client" : "the handler only looks");
    LoopbackServer server({.reply = "HTTP/1.0 200 OK\r\n\r\n", .then = Then::Stay});
    auto client = std::make_shared<HTTPSocket>();
    auto started = StartGet(UrlOf(Loopback::IPv4, server.Port()), true, client);
    std::string receivedAtConnected = "<not raised>";
    started.check->onConnected = [&](const Ref<HTTPSocket>& c) {
      receivedAtConnected = server.Received();
      if (closeAtConnected) c->Close();
    };
    // Attached after Get but before the loop runs, which is early enough to catch the connection.
    AddEventHandler(*client, HTTPSocket::ConnectedEvent, Delegate(started.check, &Check::Connected));
    // Dropping the test's own reference leaves the Check as the client's only owner.
    client = nullptr;
    const Events expected = closeAtConnected ? Events{"Connected"} : Events{"Connected", "HeadersReceived 200"};
    ASSERT_TRUE(RunUntil([&] { return started.check->events.size() == expected.size(); }));
    RunFor(100);
    EXPECT_EQ(receivedAtConnected, "");
    EXPECT_EQ(started.check->events, expected);
    EXPECT_EQ(HasRequest(server), !closeAtConnected);
  }
}

// The status is reported once, only when the header block is complete, whether it arrives whole or
// byte by byte. A body in the same piece does not change this. A 401 raises AuthenticationRequired
// first, and with no retry HeadersReceived follows. Each Check closes and drops the client, so
// started.client expires.
TEST_F(HTTPSocketTest, ReportsTheStatusOnceWhenTheHeaderBlockIsComplete) {
  struct Case {
    const char* what;
    std::string reply;
    bool byteByByte;
    Loopback family;
    std::int64_t status;
  };
  const Case cases[] = {
      {"200 over IPv4", "HTTP/1.0 200 OK\r\nServer: s\r\n\r\n", false, Loopback::IPv4, 200},
      {"200 over IPv6", "HTTP/1.0 200 OK\r\nServer: s\r\n\r\n", false, Loopback::IPv6, 200},
      {"byte by byte, CR LF", "HTTP/1.0 200 OK\r\nServer: s\r\nX: y\r\n\r\nbody", true, Loopback::IPv4, 200},
      {"byte by byte, LF LF", "ICY 200 OK\nicy-name: n\n\nbody", true, Loopback::IPv6, 200},
      {"CR CR", "HTTP/1.0 404 Not Found\rA: b\r\r", false, Loopback::IPv4, 404},
      {"401 without a handler that retries", "HTTP/1.0 401 Unauthorized\r\n\r\n", false, Loopback::IPv4, 401},
      {"407 without a handler", "HTTP/1.0 407 Proxy\r\n\r\n", false, Loopback::IPv4, 407},
      {"body in the same piece", "HTTP/1.0 200 OK\r\n\r\n" + std::string(1000, '\xFF'), false, Loopback::IPv4, 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LoopbackServer server({.reply = c.reply, .then = Then::Stay, .byteByByte = c.byteByByte}, c.family);
    auto started = StartGet(UrlOf(c.family, server.Port()));
    // Only the client can end the connection, and it does at once.
    ASSERT_TRUE(RunUntil([&] { return server.PeerClosed(); }));
    RunFor(50);
    const std::string reported = "HeadersReceived " + std::to_string(c.status);
    const Events expected = c.status == 401 ? Events{"AuthenticationRequired", reported} : Events{reported};
    EXPECT_EQ(started.check->events, expected);
    EXPECT_TRUE(started.client.expired());
  }
}

// Until its header block is complete, a connection that ends raises no Error and no
// HeadersReceived, only the ended-early call.
TEST_F(HTTPSocketTest, NoEventWhileTheHeaderBlockIsIncompleteOnlyTheCallWhenItsConnectionEnds) {
  struct Case {
    const char* what;
    ServerScript script;
  };
  const Case cases[] = {
      {"server closes before the empty line", {.reply = "HTTP/1.0 200 OK\r\nServer: s\r\n", .then = Then::Close}},
      {"server resets in the middle of the headers", {.reply = "HTTP/1.0 200 OK\r\nSer", .then = Then::Reset}},
      {"server closes after half a status line", {.reply = "HTTP/1.0 20", .then = Then::Close}},
      {"server closes after a body without a status line", {.reply = "<html>hello</html>", .then = Then::Close}},
      {"server never answers until it goes away", {.then = Then::Stay}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::optional<LoopbackServer> server;
    server.emplace(c.script);
    auto started = StartGet(UrlOf(Loopback::IPv4, server->Port()));
    ASSERT_TRUE(RunUntil([&] { return HasRequest(*server); }));
    // Destroying the server that never answers ends its connection after the request has arrived.
    if (c.script.then == Then::Stay) server.reset();
    // Anything raised before the connection's end would come before the call.
    ASSERT_TRUE(RunUntil([&] { return !started.check->events.empty(); }));
    RunFor(50);
    EXPECT_EQ(started.check->events, Events{"EndedEarly"});
  }
}

// A header block of about 2000 bytes arrives one byte at a time. The search for its end is held to
// at most four times the reply's length in bytes examined.
TEST_F(HTTPSocketTest, EachByteOfAHeaderBlockTricklingInIsLookedAtAFewTimesOnly) {
  std::string reply = "HTTP/1.0 200 OK\r\n";
  while (reply.size() < 2000) reply += "X-Filler: abc\r\n";
  reply += "\r\n";
  LoopbackServer server({.reply = reply, .then = Then::Stay, .byteByByte = true});
  auto client = std::make_shared<ObservedClient>();
  auto started = StartGet(UrlOf(Loopback::IPv4, server.Port()), true, client);
  ASSERT_TRUE(RunUntil([&] { return !started.check->events.empty(); }));
  EXPECT_EQ(started.check->events, Events{"HeadersReceived 200"});
  EXPECT_GT(client->mostExamined, 0u);
  EXPECT_LE(client->mostExamined, 4 * reply.size());
}

// A status line and header lines of `lineEnd`, `bytes` long without a line end at its end.
std::string HeaderBlockOf(std::size_t bytes, const std::string& lineEnd) {
  // A block of exactly `bytes` bytes: 66-byte CR LF lines are added while more than 200 bytes
  // remain, then X-Last is padded to the rest. For example, the final line takes bytes minus
  // block, line end and 8 for "X-Last: ".
  std::string block = "HTTP/1.0 200 OK";
  while (bytes - block.size() > 200) block += lineEnd + "X-Filler: " + std::string(54, 'x');
  return block + lineEnd + "X-Last: " + std::string(bytes - block.size() - lineEnd.size() - 8, 'x');
}

// A header block of up to 65,536 bytes before its empty line is taken, with CR LF or LF line ends.
// At 65,537 bytes, or when the header lines never end, the client ends the connection and makes
// only the ended-early call.
TEST_F(HTTPSocketTest, AHeaderBlockOfUpTo64KiBIsTakenALongerOneIsCutOff) {
  struct Case {
    const char* what;
    ServerScript script;
    std::string outcome;
  };
  const Case cases[] = {
      {"65,535 bytes", {.reply = HeaderBlockOf(65535, "\r\n") + "\r\n\r\n"}, "HeadersReceived 200"},
      {"65,536 bytes", {.reply = HeaderBlockOf(65536, "\r\n") + "\r\n\r\n"}, "HeadersReceived 200"},
      {"65,536 bytes of LF lines", {.reply = HeaderBlockOf(65536, "\n") + "\n\n"}, "HeadersReceived 200"},
      {"65,537 bytes", {.reply = HeaderBlockOf(65537, "\r\n") + "\r\n\r\n"}, "EndedEarly"},
      {"65,537 bytes of LF lines", {.reply = HeaderBlockOf(65537, "\n") + "\n\n"}, "EndedEarly"},
      {"header lines without end", {.reply = "HTTP/1.0 200 OK\r\n", .then = Then::FloodHeaders}, "EndedEarly"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ServerScript script = c.script;
    // Apart from the flood, the servers stay open, so only the client can end the connection.
    if (script.then != Then::FloodHeaders) script.then = Then::Stay;
    LoopbackServer server(script);
    auto client = std::make_shared<ObservedClient>();
    auto started = StartGet(UrlOf(Loopback::IPv4, server.Port()), true, client);
    ASSERT_TRUE(RunUntil([&] { return !started.check->events.empty(); }));
    ASSERT_TRUE(RunUntil([&] { return server.PeerClosed(); })) << "the client ends the connection at once";
    RunFor(50);
    EXPECT_EQ(started.check->events, Events{c.outcome});
    // The longest block and the longest empty line.
    EXPECT_LE(client->mostHeld, 65536 + 4);
  }
}

// A connection that is refused raises Error 1 once, over IPv4 or IPv6. A connection to a listener
// that never completes it raises Error 4 once the fake clock passes 10000 ms.
TEST_F(HTTPSocketTest, AConnectionNeverEstablishedRaisesErrorOnce) {
  struct Case {
    const char* what;
    Loopback family;
    bool stalled;
    std::string outcome;
  };
  const Case cases[] = {
      {"refused over IPv4", Loopback::IPv4, false, "Error 1"},
      {"refused over IPv6", Loopback::IPv6, false, "Error 1"},
      {"never completes: the connect time limit", Loopback::IPv4, true, "Error 4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::optional<RefusingPort> refusing;
    std::optional<StalledListener> stalled;
    const std::uint16_t port = c.stalled ? stalled.emplace(c.family).Port() : refusing.emplace(c.family).Port();
    auto started = StartGet(UrlOf(c.family, port));
    // Lets a refusal arrive before the clock moves, so a refused connection cannot also reach the
    // time limit.
    RunFor(100);
    fw::testing::AdvanceClock(10000);
    ASSERT_TRUE(RunUntil([&] { return !started.check->events.empty(); }));
    RunFor(100);
    EXPECT_EQ(started.check->events, Events{c.outcome});
  }
}

// The server streams without end. When the handler closes the client at the headers, reading stops
// and the client is freed. When nobody closes it, the client still holds at most 1 MiB plus the
// 65,540 header bytes, and it stays alive.
TEST_F(HTTPSocketTest, NothingMoreIsReadOnceTheHandlerHasClosedTheClient) {
  for (bool closeAtHeaders : {true, false}) {
    SCOPED_TRACE(closeAtHeaders ? "the handler closes and drops the client" : "nobody closes the client");
    LoopbackServer server(
        {.reply = "HTTP/1.0 200 OK\r\nContent-Type: audio/mpeg\r\n\r\n", .then = Then::StreamForever});
    auto observed = std::make_shared<ObservedClient>();
    std::weak_ptr<ObservedClient> client = observed;
    auto started = StartGet(UrlOf(Loopback::IPv4, server.Port()), closeAtHeaders, std::move(observed));
    std::int64_t mostHeld = 0;
    ASSERT_TRUE(RunUntil([&] {
      if (auto c = client.lock()) mostHeld = c->mostHeld;
      return server.PeerClosed();
    }));
    RunFor(50);
    EXPECT_EQ(started.check->events, Events{"HeadersReceived 200"});
    // The most bytes held at HeadersReceived: the longest header block, 65,536 bytes, plus its
    // four-byte empty line.
    EXPECT_LE(started.check->heldAtHeaders, 65536 + 4);
    EXPECT_LE(mostHeld, 1024 * 1024 + 65536 + 4);
    // The client is freed only when the handler dropped it, since otherwise the Check still holds
    // it.
    EXPECT_EQ(client.expired(), closeAtHeaders);
  }
}

// When nobody closes the client, PageReceived delivers the body after HeadersReceived. This order
// holds even when the handler runs the event loop itself for 300 ms while the body trickles in
// byte by byte. Header names are looked up regardless of case.
TEST_F(HTTPSocketTest, TheBodyFollowsTheHeadersWhenNobodyCloses) {
  for (bool nestedLoop : {false, true}) {
    SCOPED_TRACE(nestedLoop ? "the handler runs the event loop while the body arrives" : "body at once");
    LoopbackServer server({.reply = "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\nhello world",
                           .then = Then::Close,
                           .byteByByte = nestedLoop});
    auto started = StartGet(UrlOf(Loopback::IPv4, server.Port()), false);
    if (nestedLoop) started.check->onHeaders = [](const Ref<HTTPSocket>&) { RunFor(300); };
    ASSERT_TRUE(RunUntil([&] { return started.check->events.size() == 2; }));
    RunFor(50);
    EXPECT_EQ(started.check->events, (Events{"HeadersReceived 200", "PageReceived 200 hello world"}));
    EXPECT_EQ(started.check->lastHeaders->Value("content-type"), "text/plain");
  }
}

// A handler's exception is reported but does not break the client, so a second Get on it raises
// HeadersReceived again. expectedReports_ tells the fixture the report was expected.
TEST_F(HTTPSocketTest, AnExceptionFromAHandlerLeavesTheClientUsable) {
  LoopbackServer server({.reply = "HTTP/1.0 200 OK\r\n\r\n", .then = Then::Stay});
  const std::string url = UrlOf(Loopback::IPv4, server.Port());
  auto started = StartGet(url, false);
  // Throws only on the first call, so the second request's HeadersReceived records without an
  // exception.
  started.check->onHeaders = [thrown = false](const Ref<HTTPSocket>&) mutable {
    if (!std::exchange(thrown, true)) throw RuntimeException("from the handler");
  };
  ASSERT_TRUE(RunUntil([&] { return started.check->events.size() == 1; }));
  EXPECT_EQ(Reported(), std::vector<std::string>{"RuntimeException: from the handler"});
  started.check->client->Get(url);
  ASSERT_TRUE(RunUntil([&] { return started.check->events.size() == 2; }));
  EXPECT_EQ(started.check->events, (Events{"HeadersReceived 200", "HeadersReceived 200"}));
  expectedReports_ = {"RuntimeException: from the handler"};
}

// The first 401 sets an Authorization header and repeats the request on the same client, which
// opens a second connection. The second 401 is not retried, so it raises AuthenticationRequired
// and then HeadersReceived 401. The retried 401 raises no HeadersReceived.
TEST_F(HTTPSocketTest, AnAuthenticationHandlerMayRepeatTheRequest) {
  LoopbackServer server({.reply = "HTTP/1.0 401 Unauthorized\r\nWWW-Authenticate: Basic\r\n\r\n", .then = Then::Stay});
  const std::string url = UrlOf(Loopback::IPv4, server.Port());
  auto started = StartGet(url);
  started.check->onAuthentication = [&, retried = false](const Ref<HTTPSocket>& client) mutable {
    if (std::exchange(retried, true)) return;
    client->RequestHeaders()->SetHeader("Authorization", "Basic dTpw");
    client->Get(url);
  };
  ASSERT_TRUE(RunUntil([&] { return started.check->events.size() == 3; }));
  RunFor(50);
  EXPECT_EQ(started.check->events, (Events{"AuthenticationRequired", "AuthenticationRequired", "HeadersReceived 401"}));
  ASSERT_EQ(server.Connections(), 2);
  EXPECT_NE(server.Received(1).find("\r\nAuthorization: Basic dTpw\r\n"), std::string::npos);
}

// A Get from the authentication handler starts a new request with nothing kept from the first
// answer. Refused, it raises only Error 1. Answered, it raises only the new 200, never the first
// answer's 401.
TEST_F(HTTPSocketTest, ARepeatedRequestStartsAfresh) {
  LoopbackServer first({.reply = "X 401\n\n", .then = Then::Stay});
  LoopbackServer second({.reply = "HTTP/1.0 200 OK\n\n", .then = Then::Stay});
  RefusingPort refusing;
  const struct {
    const char* what;
    std::uint16_t repeatedAt;
    std::string outcome;
  } cases[] = {
      {"its connection is refused", refusing.Port(), "Error 1"},
      {"another answer comes", second.Port(), "HeadersReceived 200"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto started = StartGet(UrlOf(Loopback::IPv4, first.Port()));
    started.check->onAuthentication = [&](const Ref<HTTPSocket>& client) {
      client->Get(UrlOf(Loopback::IPv4, c.repeatedAt));
    };
    ASSERT_TRUE(RunUntil([&] { return started.check->events.size() == 2; }));
    RunFor(50);
    EXPECT_EQ(started.check->events, (Events{"AuthenticationRequired", c.outcome}));
  }
}

}  // namespace
