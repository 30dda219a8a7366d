#include "win_MainWindow.h"

#include "net/HTTPSocket.h"
#include "runtime/ClassInfo.h"
#include "runtime/Runtime.h"

fw::Ref<win_MainWindow> win_MainWindow::ImplicitInstance() {
  fw::Ref<fw::Object> window = fw::_GetImplicitWindow(Description().name);
  if (!window) {
    auto created = fw::RuntimeCheckCast<fw::Window>(fw::RuntimeNewObject(Description()));
    created->Constructor();
    window = created;
  }
  return fw::RuntimeCheckCast<win_MainWindow>(window);
}

win_MainWindow::win_MainWindow() : requestTimeLimit_([this] { RequestTimeLimitReached(); }) {}

// Releases the check's client, if a check is in progress, then the server's name.
win_MainWindow::~win_MainWindow() {
  HTTPGetSocket = nullptr;
  RemoteServer.clear();
}
