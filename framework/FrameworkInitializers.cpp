/*
 * Registers the runtime's class descriptions at start-up. A template turns each class's
 * Description() into an Initializer. A fixed table covers the core, exception, weak-reference, UI
 * and network classes. RuntimePerformInitializers runs that table and then the caller's entries.
 * _RuntimeInitExternalClasses registers the window-system controls apart from it.
 */
#include "FrameworkInitializers.h"

#include "net/HTTPSocket.h"
#include "net/InternetHeaders.h"
#include "net/SocketCore.h"
#include "net/TCPSocket.h"
#include "runtime/Exceptions.h"
#include "runtime/Runtime.h"
#include "runtime/WeakRef.h"
#include "ui/Application.h"
#include "ui/Canvas.h"
#include "ui/CheckBox.h"
#include "ui/FolderItem.h"
#include "ui/Graphics.h"
#include "ui/Label.h"
#include "ui/MenuItem.h"
#include "ui/Picture.h"
#include "ui/PushButton.h"
#include "ui/Rectangle.h"
#include "ui/Timer.h"
#include "ui/Window.h"

namespace fw {

namespace {

template <class T>
void Register() {
  RuntimeRegisterClass(T::Description());
}

// Runs before every entry of systemEntries, in this order.
constexpr Initializer kFrameworkInitializers[] = {
    &Register<Object>,
    &Register<RuntimeException>,
    &Register<NilObjectException>,
    &Register<IllegalCastException>,
    &Register<ThreadAccessingUIException>,
    &Register<WeakRef>,
    &Register<Application>,
    &Register<Window>,
    &Register<MenuItem>,
    &Register<MenuBar>,
    &Register<QuitMenuItem>,
    &Register<Timer>,
    &Register<Graphics>,
    &Register<Picture>,
    &Register<FolderItem>,
    &Register<SocketCore>,
    &Register<TCPSocket>,
    &Register<InternetHeaders>,
    &Register<HTTPSocket>,
};

}  // namespace

void RuntimePerformInitializers(std::span<const Initializer> systemEntries) {
  auto run = [](Initializer init) {
    // Once an initialiser leaves an exception pending, every later one in either list is skipped,
    // and the exception stays pending for the caller.
    if (!RuntimeHasPendingException()) RuntimeCallLeavingPending(init);
  };
  for (Initializer init : kFrameworkInitializers) run(init);
  for (Initializer init : systemEntries) run(init);
}

void _RuntimeInitExternalClasses() {
  // These run directly, with no check for a pending exception.
  for (Initializer registration :
       {&Register<Rectangle>, &Register<Label>, &Register<CheckBox>, &Register<Canvas>, &Register<PushButton>}) {
    registration();
  }
}

}  // namespace fw
