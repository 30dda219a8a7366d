#include "Application.h"

#include "../eventloop/EventLoop.h"
#include "../runtime/ClassInfo.h"
#include "MenuItem.h"

namespace fw {

Ref<fw::MenuBar> Application::MenuBar() const {
  CheckMainThread();
  return menuBar_;
}

void Application::SetMenuBar(Ref<fw::MenuBar> bar) {
  CheckMainThread();
  menuBar_ = std::move(bar);
}

// Qt 6 always scales for high-resolution displays; the declaration asks for nothing more.
void Application::_SetSupportsHiDPI(bool) {}

}  // namespace fw
