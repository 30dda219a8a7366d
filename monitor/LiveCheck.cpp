/*
 * Checks whether the remote stream answers. It makes a TCP connect to the test socket's address,
 * then an HTTP GET of the root path on that server, bounded by a time limit. Headers with status
 * 200 call StreamAvailable. Any other status, an HTTP error, the time limit or an early end call
 * StreamNotAvailable, while a failed connect only closes the socket. Each of these endings goes
 * through EndLiveCheck, which re-arms the single-shot timer whose Action starts the next check.
 */
#include "CheckEnding.h"
#include "net/HTTPSocket.h"
#include "net/InternetHeaders.h"
#include "net/TCPSocket.h"
#include "runtime/Runtime.h"
#include "runtime/Text.h"
#include "ui/Timer.h"
#include "win_MainWindow.h"

namespace {

// Where the window's handlers attach to the check's client.
constexpr auto kClientError = fw::HTTPSocket::ErrorEvent;
constexpr auto kClientHeaders = fw::HTTPSocket::HeadersReceivedEvent;

// Built the same way for attaching and detaching, from the window, method and signature.
auto ErrorHandler(const fw::Ref<win_MainWindow>& window) {
  return fw::RuntimeCreateDelegate(window, &win_MainWindow::HTTPGetError, "( HTTPSocket, Integer )", 1);
}

auto HeadersHandler(const fw::Ref<win_MainWindow>& window) {
  return fw::RuntimeCreateDelegate(window, &win_MainWindow::HTTPHeadersRx, "( HTTPSocket, InternetHeaders, Integer )",
                                   1);
}

void DetachHandlers(const fw::Ref<win_MainWindow>& window, const fw::Ref<fw::HTTPSocket>& client) {
  fw::RuntimeRemoveEventHandler(client, kClientError, ErrorHandler(window));
  fw::RuntimeRemoveEventHandler(client, kClientHeaders, HeadersHandler(window));
  // Cleared so the client no longer calls back into the window once the check is over.
  fw::Deref(client).SetEndedEarlyCall(nullptr);
}

}  // namespace

void win_MainWindow::Event_Open() {
  RemoteServer = fw::Deref(skt_TestOnlineSocket()).Address();
  RemotePort = fw::Deref(skt_TestOnlineSocket()).Port();
  // The timer stays quiet during the first check, and that check's end re-arms it.
  fw::Deref(tmr_LiveCheckTimer()).SetEnabled(false);
  CheckLiveState("", 0);
}

void win_MainWindow::CheckLiveState(std::string host, std::int64_t port) {
  // An empty host, or a port of 0 or less, keeps the socket's current value, so CheckLiveState("",
  // 0) retries the same server.
  if (!host.empty()) fw::Deref(skt_TestOnlineSocket()).SetAddress(host);
  if (port > 0) fw::Deref(skt_TestOnlineSocket()).SetPort(port);
  fw::Deref(skt_TestOnlineSocket()).Connect();
}

void win_MainWindow::tmr_LiveCheckTimer_Action(fw::Ref<fw::Timer> sender) {
  // The timer stays off while this check runs, and EndLiveCheck re-arms it when the check ends.
  fw::Deref(sender).SetEnabled(false);
  CheckLiveState("", 0);
}

void win_MainWindow::skt_TestOnlineSocket_Connected(fw::Ref<fw::TCPSocket>) {
  auto client = fw::RuntimeCheckCast<fw::HTTPSocket>(__New(fw::HTTPSocket::Description()));
  fw::Deref(client).Constructor();
  HTTPGetSocket = client;
  auto self = SharedAs<win_MainWindow>();
  fw::RuntimeAddEventHandler(HTTPGetSocket, kClientError, ErrorHandler(self));
  fw::RuntimeAddEventHandler(HTTPGetSocket, kClientHeaders, HeadersHandler(self));
  // Holds the window weakly, so the client's call doesn't keep it alive and does nothing once it
  // is gone.
  fw::Deref(HTTPGetSocket).SetEndedEarlyCall([window = std::weak_ptr<win_MainWindow>(self)] {
    if (auto alive = window.lock()) alive->RequestEndedEarly();
  });
  std::string url = "http://" + RemoteServer + ":" + fw::Str(RemotePort, "") + "/";
  fw::Deref(HTTPGetSocket).Get(url);
  requestTimeLimit_.Start(kRequestTimeLimitMs);
  // The TCP connect only shows the server is reachable; the HTTP client now carries the check.
  fw::Deref(skt_TestOnlineSocket()).Close();
}

void win_MainWindow::skt_TestOnlineSocket_Error(fw::Ref<fw::TCPSocket>) {
  EndLiveCheck(*this, [&] {
    if (fw::Deref(skt_TestOnlineSocket()).IsConnected()) fw::Deref(skt_TestOnlineSocket()).Close();
  });
}

void win_MainWindow::HTTPHeadersRx(fw::Ref<fw::HTTPSocket> sender, fw::Ref<fw::InternetHeaders>,
                                   std::int64_t httpStatusCode) {
  EndLiveCheck(*this, [&] {
    requestTimeLimit_.Stop();
    DetachHandlers(SharedAs<win_MainWindow>(), HTTPGetSocket);
    fw::Deref(sender).Disconnect();
    fw::Deref(HTTPGetSocket).Close();
    HTTPGetSocket = nullptr;
    // Only exactly 200 counts, so a 302 or a 404 both mean not available.
    if (httpStatusCode == 200) {
      StreamAvailable();
    } else {
      StreamNotAvailable();
    }
  });
}

void win_MainWindow::HTTPGetError(fw::Ref<fw::HTTPSocket>, std::int64_t) {
  EndLiveCheck(*this, [&] {
    requestTimeLimit_.Stop();
    DetachHandlers(SharedAs<win_MainWindow>(), HTTPGetSocket);
    fw::Deref(HTTPGetSocket).Close();
    HTTPGetSocket = nullptr;
    StreamNotAvailable();
  });
}

// A server that accepts the request and never completes its answer would
// otherwise hold the check, and every check after it, for good.
void win_MainWindow::RequestTimeLimitReached() {
  // Keeps the window alive through the call, and exceptions are reported instead of propagating to
  // the caller.
  fw::Ref<fw::Object> protector = SelfOrNil();
  fw::RunReportingExceptions([&] { HTTPGetError(HTTPGetSocket, kRequestTimedOut); });
}

// No answer can come any more: the check ends at once, as at the time limit.
void win_MainWindow::RequestEndedEarly() {
  EndLiveCheck(*this, [&] {
    requestTimeLimit_.Stop();
    // The client's last error code is passed as the error number.
    HTTPGetError(HTTPGetSocket, fw::Deref(HTTPGetSocket).LastErrorCode());
  });
}
