#pragma once

#include "ui/MenuItem.h"

// The application's one menu bar, shared by the application and the window.
class MainMenuBar : public fw::Described<MainMenuBar, fw::MenuBar> {
 public:
  // The shared bar, built on the first call that succeeds.
  static fw::Ref<MainMenuBar> ImplicitInstance();
  // The class-level slot starts nil; this initialiser leaves it so.
  static void InitImplicitInstance() {}

  void Constructor();
  virtual void Untitled0();
  virtual void Untitled1();

 private:
  static fw::Ref<MainMenuBar> _implicitInstance;

 public:
  // The class as the runtime knows it.
  static constexpr fw::MethodInfo kMethods[] = {
      {"Constructor", "(  )"},
      {"Untitled0", "(  )"},
      {"Untitled1", "(  )"},
  };
  static constexpr fw::ClassInfo kClass{
      .name = "MainMenuBar", .base = &fw::MenuBar::kClass, .methods = kMethods, .create = &fw::Create<MainMenuBar>};
};
