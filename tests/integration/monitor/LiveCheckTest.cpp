/*
 * Tests the window's periodic liveness check against scripted loopback servers, driving a fake
 * clock and the real event loop. As the tests show, each check first opens a probe connection that
 * sends nothing, then sends an HTTP GET on a second connection. The answer's status sets the
 * on-air light, LinkOpen, the audio viewer's visibility and the title. RunCheck advances the clock
 * by kPeriod so the check timer fires, waits for the check to end and asserts the idle state.
 * Display and GoOnAir use RunCheck to put the display into a known state before a case.
 * MonitorTest supplies the opened window and PointAt, which aims the next check at given ports.
 */
#include <gtest/gtest.h>

#include <optional>

#include "EventLoop.h"
#include "LoopbackServer.h"
#include "MonitorFixture.h"
#include "RawListeners.h"
#include "StandardErrorCapture.h"
#include "eventloop/Testing.h"
#include "net/HTTPSocket.h"
#include "net/TCPSocket.h"
#include "plugins/HTMLViewer.h"
#include "ui/Rectangle.h"
#include "ui/Timer.h"

namespace {

using tembrel::test::LoopbackServer;
using tembrel::test::RefusingPort;
using tembrel::test::RunUntil;
using tembrel::test::ServerScript;
using tembrel::test::Then;

using tembrel::test::kOff;
using tembrel::test::kOn;
using tembrel::test::kPeriod;

// A server that answers as `script` says, and what it stands for.
struct ScriptCase {
  // Label added to failure messages so a failing row of a table can be told apart.
  const char* what;
  ServerScript script;
};

// Fixture whose helpers each leave the window between checks, so every test can start the next
// check from the same point.
class LiveCheck : public tembrel::test::MonitorTest {
 protected:
  // Lets the timer start the next check, then runs it until it has ended.
  void RunCheck() {
    // The previous check rearmed the timer for kPeriod (ExpectIdle checks NextDueIn), so advancing
    // exactly kPeriod makes it fire and start a check.
    fw::testing::AdvanceClock(kPeriod);
    // A disarmed timer shows that a check is running: the timer is off from the check's start and
    // rearmed only when it ends.
    EXPECT_FALSE(window->tmr_LiveCheckTimer()->IsArmed()) << "the timer is off while a check runs";
    WaitForCheckToEnd();
    ExpectIdle();
  }

  // Between checks: no client, the probe closed, and nothing counts down but the check timer.
  void ExpectIdle() {
    // The window drops its HTTP client when a check ends; a client still held would mean the
    // request phase never finished.
    EXPECT_FALSE(window->HTTPGetSocket);
    EXPECT_FALSE(window->skt_TestOnlineSocket()->IsConnected());
    EXPECT_TRUE(window->tmr_LiveCheckTimer()->IsArmed());
    // One pending timed call, the check timer: a leftover request time limit or a second arming of
    // the timer would make this 2.
    EXPECT_EQ(fw::testing::ActiveCalls(), 1);
    // kPeriod exactly means the timer was rearmed at the current fake time, when the check ended,
    // not earlier.
    EXPECT_EQ(fw::testing::NextDueIn(), kPeriod);
  }

  fw::Color Light() { return window->rct_OnAirLight()->FillColor(); }
  // Brings the display into a state through a check of its own.
  void Display(fw::Color light) {
    // A 200 answer turns the light on and a 404 turns it off, as the status table below confirms;
    // the server lives only for this one check.
    LoopbackServer server({.reply = light == kOn ? "HTTP/1.0 200 OK\r\n\r\n" : "HTTP/1.0 404 Not Found\r\n\r\n"});
    PointAt(server.Port());
    RunCheck();
    // ASSERT stops the test when setup fails, so later expectations are not checked against a
    // wrong starting display.
    ASSERT_EQ(Light(), light);
  }
  void GoOnAir() { Display(kOn); }
};

// MonitorTest has already opened the window and run its first check, so this test only asserts the
// resulting state.
TEST_F(LiveCheck, OpeningTheWindowKeepsTheProbesAddressAndChecksAtOnce) {
  // The fixture's window has opened and its first check has ended.
  EXPECT_EQ(window->RemoteServer, "127.0.0.1");
  EXPECT_EQ(window->RemotePort, 8000);
  ExpectIdle();
}

// Only a status of 200 turns the light on: 199 and 201 do not. An ICY status line counts, a status
// written 200.5 still turns it on, and a status line with no code turns it off. Header blocks
// ending in CR LF pairs, LF LF or CR CR are all recognized.
TEST_F(LiveCheck, TheAnswersStatusDecides) {
  const struct {
    const char* reply;
    fw::Color light;
  } cases[] = {
      {"HTTP/1.0 200 OK\r\n\r\n", kOn},
      {"ICY 200 OK\r\nicy-name: x\r\n\r\n", kOn},
      {"HTTP/1.1 200.5 x\r\n\r\n", kOn},
      {"HTTP/1.0 199 x\r\n\r\n", kOff},
      {"HTTP/1.0 201 Created\r\n\r\n", kOff},
      {"HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n", kOff},
      {"HTTP/1.0 401 Unauthorized\r\nWWW-Authenticate: Basic realm=x\r\n\r\n", kOff},
      {"HTTP/1.0 407 Proxy Authentication Required\r\n\r\n", kOff},
      {"HTTP/1.0\r\n\r\n", kOff},
      {"HTTP/1.0 200 OK\n\n", kOn},
      {"HTTP/1.0 200 OK\r\r", kOn},
  };
  for (const auto& c : cases) {
    // Each reply is tried from both displays, so a result cannot come from a display left
    // unchanged.
    for (fw::Color before : {kOff, kOn}) {
      Display(before);
      LoopbackServer server({.reply = c.reply});
      PointAt(server.Port());
      RunCheck();
      EXPECT_EQ(Light(), c.light) << c.reply;
      EXPECT_EQ(window->LinkOpen, c.light == kOn) << c.reply;
      EXPECT_EQ(window->htm_AudioPlayer()->Visible(), c.light == kOn) << c.reply;
      // Each row gets its own server, so the count covers one check: the probe's connection, then
      // the request's.
      EXPECT_EQ(server.Connections(), 2) << "the probe, then the request";
    }
  }
}

TEST_F(LiveCheck, TheRequestOnTheWire) {
  LoopbackServer server({.reply = "HTTP/1.0 200 OK\r\n\r\n"});
  PointAt(server.Port());
  RunCheck();
  // The probe only connects; the request uses HTTP/1.0 with Accept and Accept-Language, and the
  // Host header carries the port.
  EXPECT_EQ(server.Received(0), "") << "nothing is sent on the probe";
  EXPECT_EQ(server.Received(1), "GET / HTTP/1.0\r\nAccept: */*\r\nAccept-Language: en\r\nHost: 127.0.0.1:" +
                                    std::to_string(server.Port()) + "\r\n\r\n");
}

// A refused probe ends the check without a request and changes nothing: the light stays off from
// off and on from on. RunCheck's ExpectIdle confirms that the timer is armed exactly once each
// time.
TEST_F(LiveCheck, ARefusedProbeLeavesTheDisplayAndRearmsOnce) {
  RefusingPort refusing;
  PointAt(refusing.Port());
  RunCheck();
  EXPECT_EQ(Light(), kOff);

  GoOnAir();
  for (int i = 0; i < 3; ++i) {
    PointAt(refusing.Port());
    RunCheck();
    EXPECT_EQ(Light(), kOn) << "a server gone altogether leaves the light on";
    EXPECT_TRUE(window->htm_AudioPlayer()->Visible());
  }
}

// Unlike a refused probe, a probe that connects followed by a refused request is a failed request,
// so the light goes off.
TEST_F(LiveCheck, AProbeThatConnectsFollowedByARefusedRequestGoesOffTheAir) {
  GoOnAir();
  // The probe server closes without waiting for a request, because the probe never sends one.
  LoopbackServer probe({.reply = "", .then = Then::Close, .waitForRequest = false});
  RefusingPort refusing;
  // The first port receives the probe and the second receives the request.
  PointAt(probe.Port(), refusing.Port());
  RunCheck();
  EXPECT_EQ(Light(), kOff);
}

// The request phase has a limit of ten seconds of fake time from the check's start. At 9999 ms the
// request is still waiting with the light unchanged, and at 10000 ms it ends as a failure.
TEST_F(LiveCheck, RequestsThatNeverCompleteEndAfterTenSeconds) {
  const ScriptCase cases[] = {
      {"accepts and never answers", {.reply = "", .then = Then::Stay}},
      {"stops in the middle of its headers", {.reply = "HTTP/1.0 200 OK\r\nServer: x\r\n", .then = Then::Stay}},
  };
  for (const auto& c : cases) {
    GoOnAir();
    LoopbackServer server(c.script);
    PointAt(server.Port());
    fw::testing::AdvanceClock(kPeriod);
    // The fake clock does not move while the loop runs, so the limit is still counted from the
    // AdvanceClock above.
    ASSERT_TRUE(RunUntil([&] { return server.Connections() == 2 && !server.Received(1).empty(); })) << c.what;
    // Lets any bytes still in flight arrive, so that nothing but the limit can end the request.
    tembrel::test::RunFor(100);
    fw::testing::AdvanceClock(9999);
    ASSERT_TRUE(window->HTTPGetSocket) << c.what << ": the request phase is still waiting";
    EXPECT_FALSE(window->tmr_LiveCheckTimer()->IsArmed()) << c.what;
    EXPECT_EQ(Light(), kOn) << c.what;
    fw::testing::AdvanceClock(1);
    EXPECT_EQ(Light(), kOff) << c.what << ": ends as a failed request";
    ExpectIdle();
    // Shows that after a timed-out request the next check starts and ends normally.
    GoOnAir();  // the next check starts, and ends
  }
}

// A connection that ends before the header block is complete ends the check at once as a failed
// request, without waiting for the time limit. The flood case ends because the client cuts off the
// header block.
TEST_F(LiveCheck, ARequestWhoseConnectionEndsBeforeItsHeadersEndsAtOnce) {
  const ScriptCase cases[] = {
      {"resets in the middle of its headers", {.reply = "HTTP/1.0 200 OK\r\nServ", .then = Then::Reset}},
      {"closes before its headers are complete", {.reply = "HTTP/1.0 200 OK\r\nServer: x\r\n", .then = Then::Close}},
      {"closes after a body without a status line", {.reply = "<html>on air</html>", .then = Then::Close}},
      {"closes after half a status line", {.reply = "HTTP/1.0 20", .then = Then::Close}},
      {"sends header bytes without end, cut off by the client",
       {.reply = "HTTP/1.0 200 OK\r\n", .then = Then::FloodHeaders}},
  };
  for (const auto& c : cases) {
    GoOnAir();
    LoopbackServer server(c.script);
    PointAt(server.Port());
    // The clock stays where the check began: no time limit can have ended it.
    RunCheck();
    EXPECT_EQ(Light(), kOff) << c.what;
    EXPECT_FALSE(window->LinkOpen) << c.what;
    EXPECT_FALSE(window->htm_AudioPlayer()->Visible()) << c.what;
    EXPECT_EQ(server.Connections(), 2) << c.what;
  }
}

// The ways a request whose answer has begun can end.
enum class RequestEnd { Headers, TimeLimit, ConnectionEnds };
const struct {
  const char* what;
  RequestEnd end;
} kRequestEnds[] = {
    {"the rest of the headers", RequestEnd::Headers},
    {"the time limit", RequestEnd::TimeLimit},
    {"the connection ends early", RequestEnd::ConnectionEnds},
};

// A check whose request has an answer begun and not ended; `End` ends it as told.
class CheckInRequest {
 public:
  // A status line with no empty line after it, kept open: the answer has begun but its header
  // block is incomplete. When completed it is a 404, so every ending turns the light off.
  CheckInRequest() { server_.emplace(ServerScript{.reply = "HTTP/1.0 404 Not Found\r\n", .then = Then::Stay}); }
  std::uint16_t Port() const { return server_->Port(); }
  bool AnswerBegun() const { return server_->BytesSent(1) > 0; }
  void End(RequestEnd end) {
    switch (end) {
      // Completes the header block with the empty line.
      case RequestEnd::Headers: server_->Send(1, "\r\n"); break;
      // The request phase's ten-second limit.
      case RequestEnd::TimeLimit: fw::testing::AdvanceClock(10000); break;
      // Destroying the server closes its end of the connection.
      case RequestEnd::ConnectionEnds: server_.reset(); break;
    }
  }

 private:
  // Kept in an optional so End can destroy the server while the test still runs.
  std::optional<LoopbackServer> server_;
};

// Whichever way the request ends, the client that the window held must come out detached from its
// Error and HeadersReceived handlers and disconnected.
TEST_F(LiveCheck, TheWindowLetsGoOfTheClientsEventsWhenTheRequestEnds) {
  // HasEventHandler takes an event's position in the class description, looked up here by name.
  const int errorEvent = fw::EventPosition(fw::HTTPSocket::Description(), "HTTPSocket.Error");
  const int headersEvent = fw::EventPosition(fw::HTTPSocket::Description(), "HTTPSocket.HeadersReceived");
  for (const auto& c : kRequestEnds) {
    CheckInRequest check;
    PointAt(check.Port());
    fw::testing::AdvanceClock(kPeriod);
    ASSERT_TRUE(RunUntil([&] { return check.AnswerBegun(); })) << c.what;
    // The answer is still incomplete: the request is on.
    const fw::Ref<fw::HTTPSocket> client = window->HTTPGetSocket;
    ASSERT_TRUE(client) << c.what;
    check.End(c.end);
    WaitForCheckToEnd();
    ExpectIdle();
    EXPECT_EQ(Light(), kOff) << c.what;
    EXPECT_FALSE(client->HasEventHandler(errorEvent)) << c.what;
    EXPECT_FALSE(client->HasEventHandler(headersEvent)) << c.what;
    EXPECT_FALSE(client->IsConnected()) << c.what;
  }
}

// With the window's client taken away, every step of the ending that looks for it throws. The test
// checks that the error is reported and that the timer is still rearmed, so checks go on.
TEST_F(LiveCheck, EveryEndingOfARequestArmsTheNextCheckWhateverAStepThrows) {
  for (const auto& c : kRequestEnds) {
    CheckInRequest check;
    PointAt(check.Port());
    fw::testing::AdvanceClock(kPeriod);
    ASSERT_TRUE(RunUntil([&] { return check.AnswerBegun(); })) << c.what;
    // The window loses its client: each step of the ending that looks for it throws.
    const fw::Ref<fw::HTTPSocket> client = std::exchange(window->HTTPGetSocket, nullptr);
    ASSERT_TRUE(client) << c.what;
    tembrel::test::StandardErrorCapture reported;
    check.End(c.end);
    WaitForCheckToEnd();
    // The exception is reported on standard error as unhandled rather than leaving the event loop.
    EXPECT_NE(reported.Text().find("Unhandled exception: NilObjectException"), std::string::npos)
        << c.what << ": what throws is reported";
    // Closing the taken client here does what the ending could not reach, so ExpectIdle checks
    // only what the window's own ending did.
    client->Close();  // what the broken ending left undone
    ExpectIdle();
    GoOnAir();  // the next check comes, and ends
  }
}

// After a 200 with a stream behind it, the light goes on and the client closes the request
// connection instead of reading the stream.
TEST_F(LiveCheck, AStreamAfterTheHeadersIsNotRead) {
  LoopbackServer server({.reply = "HTTP/1.0 200 OK\r\nContent-Type: audio/mpeg\r\n\r\n", .then = Then::StreamForever});
  PointAt(server.Port());
  RunCheck();
  EXPECT_EQ(Light(), kOn);
  ASSERT_TRUE(RunUntil([&] { return server.PeerClosed(1); })) << "the client closes at once";
}

// Runs the display through off, on, on and off. An off check sets the waiting title, while an on
// check keeps whatever title was set before it.
TEST_F(LiveCheck, TheCycleOffOnOnOffFollowsTheServer) {
  LoopbackServer up({.reply = "HTTP/1.0 200 OK\r\n\r\n"});
  LoopbackServer down({.reply = "HTTP/1.0 404 Not Found\r\n\r\n"});
  const struct {
    const LoopbackServer* server;
    fw::Color light;
  } cycle[] = {{&down, kOff}, {&up, kOn}, {&up, kOn}, {&down, kOff}};
  std::string pageAfterFirstOn;
  for (const auto& step : cycle) {
    // Resetting the title before every step separates an on check that keeps the title from an off
    // check that replaces it.
    window->SetTitle("Another title");
    PointAt(step.server->Port());
    RunCheck();
    EXPECT_EQ(Light(), step.light);
    EXPECT_EQ(window->Title(), step.light == kOn ? "Another title" : "QAX Tembrel - Waiting");
    // Keeps the viewer page from the first on check, to check the stream address it names.
    if (step.light == kOn && pageAfterFirstOn.empty()) pageAfterFirstOn = window->htm_AudioPlayer()->PageSource();
  }
  // The page's stream source is the answering server's address and port with the path /listen.
  EXPECT_NE(pageAfterFirstOn.find("src=\"http://127.0.0.1:" + std::to_string(up.Port()) + "/listen\""),
            std::string::npos);
}

TEST_F(LiveCheck, CheckLiveStateSetsOnlyWhatItIsGiven) {
  auto probe = window->skt_TestOnlineSocket();
  // Each probe goes to a port that refuses it on the family of its address;
  // the address and port that a call replaces lead to a server that must see nothing.
  RefusingPort refusingIPv4;
  // A refusing port on the IPv6 loopback, for probes whose address is ::1.
  RefusingPort refusingIPv6(tembrel::test::Loopback::IPv6);
  LoopbackServer replaced({.reply = "HTTP/1.0 200 OK\r\n\r\n"});
  const struct {
    std::string hostBefore;
    std::int64_t portBefore;
    std::string host;
    std::int64_t port;
    std::string address;
    std::int64_t probedPort;
  } cases[] = {
      {"127.0.0.1", refusingIPv4.Port(), "", 0, "127.0.0.1", refusingIPv4.Port()},
      {"127.0.0.1", refusingIPv6.Port(), "::1", -5, "::1", refusingIPv6.Port()},
      {"::1", refusingIPv4.Port(), "127.0.0.1", 0, "127.0.0.1", refusingIPv4.Port()},
      {"127.0.0.1", replaced.Port(), "", refusingIPv4.Port(), "127.0.0.1", refusingIPv4.Port()},
      {"127.0.0.1", replaced.Port(), "", 1, "127.0.0.1", 1},
      {"127.0.0.1", replaced.Port(), "::1", refusingIPv6.Port(), "::1", refusingIPv6.Port()},
  };
  for (const auto& c : cases) {
    const std::string what = "\"" + c.host + "\", " + std::to_string(c.port);
    probe->SetAddress(c.hostBefore);
    probe->SetPort(c.portBefore);
    // With the timer off, the only check that runs is the one this call starts.
    window->tmr_LiveCheckTimer()->SetEnabled(false);
    window->CheckLiveState(c.host, c.port);
    WaitForCheckToEnd();
    EXPECT_EQ(probe->Address(), c.address) << what;
    EXPECT_EQ(probe->Port(), c.probedPort) << what << ": a port of 0 or less is ignored";
  }
  EXPECT_EQ(replaced.Connections(), 0) << "each probe went where the call said";
  // No probe reached a server that answers, so no request was sent and the light ends off.
  EXPECT_EQ(Light(), kOff);
}

}  // namespace
