/*
 * Runs a TCP client over a QTcpSocket held by a TcpLink, which relays the socket's signals to the
 * owning TCPSocket only while that owner still holds the link. TCPSocket keeps a state (Idle,
 * Connecting, Connected) and a generation counter. Each Link* callback checks the state first, so
 * stale or repeated signals raise nothing, and raises its events through FromEventLoop. Close
 * bumps the generation, stops the connect timer and retires the link.
 */
#include "TCPSocket.h"

#include <QByteArray>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QTcpSocket>

#include "../runtime/Runtime.h"

namespace fw {

namespace {

// Qt errors not listed here all become OtherError.
std::int64_t ErrorCodeFor(QAbstractSocket::SocketError error) {
  switch (error) {
    case QAbstractSocket::ConnectionRefusedError: return SocketCore::ConnectionRefused;
    case QAbstractSocket::RemoteHostClosedError: return SocketCore::ConnectionLost;
    case QAbstractSocket::HostNotFoundError: return SocketCore::HostNotFound;
    case QAbstractSocket::SocketAccessError: return SocketCore::AccessDenied;
    case QAbstractSocket::SocketResourceError: return SocketCore::OutOfResources;
    case QAbstractSocket::SocketTimeoutError: return SocketCore::TimedOut;
    case QAbstractSocket::NetworkError: return SocketCore::NetworkUnreachable;
    default: return SocketCore::OtherError;
  }
}

std::string ToStd(const QByteArray& bytes) { return std::string(bytes.constData(), bytes.size()); }

}  // namespace

// One connection attempt and the connection that it makes. The owner lets go
// of it on Close; from then on nothing of it reaches the owner.
class TcpLink : public QObject {
 public:
  TcpLink(TCPSocket& owner, std::int64_t receiveLimit) : owner_(&owner) {
    // A limit of 0 lets Qt's read buffer grow without bound.
    socket.setReadBufferSize(receiveLimit);
    // Every signal goes through Relay, so once Retire clears owner_ a signal still in flight
    // reaches nobody.
    connect(&socket, &QTcpSocket::connected, this, [this] { Relay([](TCPSocket& s) { s.LinkConnected(); }); });
    connect(&socket, &QTcpSocket::readyRead, this, [this] { Relay([](TCPSocket& s) { s.LinkReadyRead(); }); });
    connect(&socket, &QTcpSocket::bytesWritten, this,
            [this](qint64 n) { Relay([n](TCPSocket& s) { s.LinkBytesWritten(n); }); });
    connect(&socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
      Relay([error](TCPSocket& s) { s.LinkEnded(ErrorCodeFor(error)); });
    });
    connect(&socket, &QTcpSocket::disconnected, this,
            [this] { Relay([](TCPSocket& s) { s.LinkEnded(SocketCore::ConnectionLost); }); });
  }

  // Both start from the event loop, so that no outcome is raised inside Connect.
  void Start(const std::string& host, quint16 port) {
    // The queued lambda runs later with `this` as its context; if the link is deleted first, Qt
    // drops the call.
    QMetaObject::invokeMethod(
        this, [this, host = QString::fromStdString(host), port] { Guarded([&] { socket.connectToHost(host, port); }); },
        Qt::QueuedConnection);
  }
  void FailLater(std::int64_t code) {
    QMetaObject::invokeMethod(
        this, [this, code] { Relay([code](TCPSocket& s) { s.LinkEnded(code); }); }, Qt::QueuedConnection);
  }

  // Gives the attempt up: nothing of the socket reaches the owner any more, only `code`, from the event loop.
  void Abandon(std::int64_t code) {
    // Disconnecting before the abort keeps the abort's own signals from being relayed.
    Silence();
    FailLater(code);
  }

  void Retire() {
    owner_ = nullptr;
    Silence();
    // NOTE: never delete the socket inside one of its own signals; Qt goes on using it after the slot returns.
    if (depth_ > 0) {
      deleteLater();
    } else {
      delete this;
    }
  }

  QTcpSocket socket;

 private:
  void Silence() {
    socket.disconnect(this);
    socket.abort();
  }
  template <class F>
  void Guarded(F&& step) {
    ++depth_;
    step();
    --depth_;
  }
  template <class F>
  void Relay(F&& step) {
    Guarded([&] {
      if (owner_) step(*owner_);
    });
  }

  TCPSocket* owner_;
  int depth_ = 0;
};

// link_.reset() ends here instead of in delete, so retirement follows the depth rule above.
void TCPSocket::RetireLink::operator()(TcpLink* link) const { link->Retire(); }

TCPSocket::TCPSocket() : timeLimit_([this] { TimeLimitReached(); }) {}

TCPSocket::~TCPSocket() = default;

void TCPSocket::Connect() {
  // Close bumps the generation and retires any earlier link, so an attempt or connection already
  // open reports nothing more.
  Close();
  SetLastErrorCode(NoError);
  state_ = State::Connecting;
  link_.reset(new TcpLink(*this, receiveLimit_));
  timeLimit_.Start(kConnectTimeLimitMs);
  const std::int64_t port = Port();
  // The range is checked before the cast to quint16, which would turn 70000 into 4464.
  if (address_.empty() || port < 1 || port > 65535) {
    // Even an invalid target fails from the event loop, and the LinkEnded it queues stops the
    // timer started above.
    link_->FailLater(InvalidTarget);
  } else {
    link_->Start(address_, static_cast<quint16>(port));
  }
}

void TCPSocket::Close() {
  ++generation_;
  state_ = State::Idle;
  timeLimit_.Stop();
  link_.reset();
}

void TCPSocket::Disconnect() {
  // Flush comes first because Close aborts the socket and discards unsent bytes.
  Flush();
  Close();
}

bool TCPSocket::IsConnected() const { return state_ == State::Connected; }

void TCPSocket::SetReceiveLimit(std::int64_t bytes) {
  receiveLimit_ = bytes;
  if (link_) link_->socket.setReadBufferSize(bytes);
}

void TCPSocket::Purge() {
  if (link_) link_->socket.skip(link_->socket.bytesAvailable());
}

// LinkEnded keeps link_, so data received before a lost connection can still be read here and
// through Read.
std::int64_t TCPSocket::BytesAvailable() const { return link_ ? link_->socket.bytesAvailable() : 0; }

std::string TCPSocket::Lookahead() const {
  return link_ ? ToStd(link_->socket.peek(link_->socket.bytesAvailable())) : std::string();
}

std::string TCPSocket::Read(std::int64_t count) {
  // read may return fewer than `count` bytes, down to none.
  return link_ && count > 0 ? ToStd(link_->socket.read(count)) : std::string();
}

std::string TCPSocket::ReadAll() { return link_ ? ToStd(link_->socket.readAll()) : std::string(); }

bool TCPSocket::EndOfFile() const { return !IsConnected() && BytesAvailable() == 0; }

void TCPSocket::Write(std::string_view data) {
  // Connected implies that link_ is set, since Close resets both together.
  if (IsConnected()) link_->socket.write(data.data(), static_cast<qint64>(data.size()));
}

void TCPSocket::Flush() {
  if (link_) link_->socket.flush();
}

void TCPSocket::OnDataAvailable() { RaiseEvent(*this, DataAvailableEvent); }
void TCPSocket::OnError() { RaiseEvent(*this, ErrorEvent); }
void TCPSocket::OnSendComplete() { RaiseEvent(*this, SendCompleteEvent); }
void TCPSocket::OnConnected() { RaiseEvent(*this, ConnectedEvent); }
void TCPSocket::OnSendProgress(std::int64_t bytesSent, std::int64_t bytesLeft) {
  RaiseEvent(*this, SendProgressEvent, bytesSent, bytesLeft);
}

template <class F>
void TCPSocket::FromEventLoop(F&& step) {
  // The strong reference keeps the socket alive when a handler drops the last reference during
  // step.
  Ref<Object> protector = SelfOrNil();
  RunReportingExceptions(step);
}

void TCPSocket::LinkConnected() {
  // Only a connect in progress can succeed; a signal arriving after an Error or Close is ignored.
  if (state_ != State::Connecting) return;
  state_ = State::Connected;
  timeLimit_.Stop();
  FromEventLoop([&] { OnConnected(); });
}

void TCPSocket::LinkReadyRead() {
  if (state_ == State::Connected) FromEventLoop([&] { OnDataAvailable(); });
}

void TCPSocket::LinkBytesWritten(std::int64_t bytes) {
  if (state_ != State::Connected) return;
  // Bytes left and the generation are read before any handler runs. If OnSendProgress calls Close
  // or Connect, the generation changes (5 to 6, say) and SendComplete is skipped.
  const std::int64_t left = link_->socket.bytesToWrite();
  const std::uint64_t generation = generation_;
  FromEventLoop([&] {
    OnSendProgress(bytes, left);
    if (left == 0 && generation == generation_) OnSendComplete();
  });
}

void TCPSocket::LinkEnded(std::int64_t code) {
  // errorOccurred and disconnected can both arrive; the first one sets Idle, so each Connect
  // raises at most one Error.
  if (state_ == State::Idle) return;
  // However Qt names it, the end of an established connection is a lost connection.
  SetLastErrorCode(state_ == State::Connected ? ConnectionLost : code);
  state_ = State::Idle;
  timeLimit_.Stop();
  FromEventLoop([&] { OnError(); });
}

void TCPSocket::TimeLimitReached() {
  // NOTE: raised through the link, not from here: a handler that drops the
  // socket would destroy the running call's own timer.
  if (state_ == State::Connecting) link_->Abandon(TimedOut);
}

}  // namespace fw
