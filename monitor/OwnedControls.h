#pragma once

#include <cstdint>

#include "net/TCPSocket.h"
#include "runtime/Runtime.h"
#include "runtime/WeakRef.h"
#include "ui/PaneChild.h"
#include "ui/Timer.h"
#include "ui/Window.h"

// A non-visual control of the window: its framework class plus what the
// window machinery needs of it, its owner (held weakly) and its index.
template <class Base>
class OwnedControl : public Base, public fw::_PaneChild {
 public:
  void _SetWindow(const fw::Ref<fw::Window>& window) override {
    auto weak = std::make_shared<fw::WeakRef>();
    weak->Constructor(window);
    ownerWindow = weak;  // the previous WeakRef goes with its last reference
  }

  fw::Ref<fw::Window> Window() override {
    if (!ownerWindow) return nullptr;
    auto target = ownerWindow->Value();
    if (!target) return nullptr;
    return fw::RuntimeCheckCast<fw::Window>(target);
  }

  std::int64_t _Index() override { return Index; }
  void _SetIndex(std::int64_t index) override { Index = index; }

  std::int64_t Index = 0;
  fw::Ref<fw::WeakRef> ownerWindow{};

  // Both classes declare the same two properties after their base's.
  static constexpr fw::PropertyInfo kProperties[] = {
      fw::Field("Index", fw::PropertyType::Integer),
      fw::Field("ownerWindow", fw::PropertyType::Object, "Hidden"),
  };
  // The four operations through which the window machinery reaches the object,
  // then the class's constructor (the socket's replaces TCPSocket's; the timer's is new).
  static constexpr fw::MethodInfo kMethods[] = {
      {"_SetWindow", "( Window )", "Hidden"}, {"Window", "(  ) as Window"}, {"_Index", "(  ) as Integer", "Hidden"},
      {"_SetIndex", "( Integer )", "Hidden"}, {"Constructor", "(  )"},
  };
};

// The probe socket's class.
class _wrapper_skt_TestOnlineSocket : public fw::Described<_wrapper_skt_TestOnlineSocket, OwnedControl<fw::TCPSocket>> {
 public:
  void Constructor() override { fw::TCPSocket::Constructor(); }

  static constexpr std::string_view kInterfaces[] = {"Writeable", "Readable", "_PaneChild"};
  static constexpr fw::ClassInfo kClass{.name = "win_MainWindow._wrapper_skt_TestOnlineSocket",
                                        .base = &fw::TCPSocket::kClass,
                                        .properties = kProperties,
                                        .methods = kMethods,
                                        .interfaces = kInterfaces,
                                        .create = &fw::Create<_wrapper_skt_TestOnlineSocket>};
};

// The check timer's class.
class _wrapper_tmr_LiveCheckTimer : public fw::Described<_wrapper_tmr_LiveCheckTimer, OwnedControl<fw::Timer>> {
 public:
  void Constructor() {}

  static constexpr std::string_view kInterfaces[] = {"actionSource", "_PaneChild"};
  static constexpr fw::ClassInfo kClass{.name = "win_MainWindow._wrapper_tmr_LiveCheckTimer",
                                        .base = &fw::Timer::kClass,
                                        .properties = kProperties,
                                        .methods = kMethods,
                                        .interfaces = kInterfaces,
                                        .create = &fw::Create<_wrapper_tmr_LiveCheckTimer>};
};
