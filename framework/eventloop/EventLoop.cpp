#include "EventLoop.h"

#include <QApplication>
#include <QThread>
#include <memory>
#include <string>

#include "../runtime/Runtime.h"
#include "QuitSignals.h"

namespace fw {

namespace {

struct LoopState {
  // NOTE: Qt keeps references to its argument count and list, so they are
  // declared before the application object, which goes first.
  std::string programName;
  int qtArgc = 1;
  char* qtArgv[2] = {};
  std::unique_ptr<QApplication> qtApp;
  int exitStatus = 0;
  bool quitRequested = false;
  bool running = false;

  ~LoopState() {
    // A process that exits from inside the event loop (Qt's xcb plug-in does,
    // when the X server goes away) must not destroy the application object
    // under the loop that is still on the stack: it goes with the process, as
    // an application object on main's stack would.
    if (running) static_cast<void>(qtApp.release());
  }
};

LoopState& State() {
  static LoopState state;
  return state;
}

}  // namespace

void RuntimeInit(const char* programName) {
  LoopState& s = State();
  if (!QCoreApplication::instance()) {
    // Qt and the HTML engine would take options from the command line (a
    // style sheet, a mirrored layout, a debugging port); the system reads none.
    s.programName = programName ? programName : "";
    s.qtArgc = 1;
    s.qtArgv[0] = s.programName.data();
    // NOTE: no Qt::AA_ShareOpenGLContexts here: it would make Qt start its
    // OpenGL stack now, and the HTML engine, which draws in software, needs none.
    s.qtApp = std::make_unique<QApplication>(s.qtArgc, s.qtArgv);
  }
  InstallQuitSignals(*QCoreApplication::instance());
  s.exitStatus = 0;
  s.quitRequested = false;
}

int RuntimeExit() {
  LoopState& s = State();
  int status = RuntimeTakePendingException() ? 1 : s.exitStatus;
  // Qt's application object must go before static destruction begins.
  s.qtApp.reset();
  return status;
}

void _RuntimeRun() {
  LoopState& s = State();
  if (s.quitRequested || !QCoreApplication::instance()) return;
  s.running = true;
  QCoreApplication::exec();
  s.running = false;
}

void Quit(int code) {
  LoopState& s = State();
  s.exitStatus = code;
  s.quitRequested = true;
  if (QCoreApplication::instance()) QCoreApplication::exit(code);
}

void _UnhandledException(std::exception_ptr exception) {
  RuntimeReportUnhandledException(exception);
  Quit(1);
}

void CheckMainThread() {
  if (!RuntimeAppObject()) return;
  auto* app = QCoreApplication::instance();
  if (app && QThread::currentThread() != app->thread()) throw ThreadAccessingUIException();
}

}  // namespace fw
