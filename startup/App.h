#pragma once

#include "ui/Application.h"

// The application object. It adds nothing to the framework's Application.
class App : public fw::Described<App, fw::Application> {
 public:
  void Constructor() {}

  // The class as the runtime knows it.
  static constexpr fw::MethodInfo kMethods[] = {{"Constructor", "(  )"}};
  static constexpr fw::ClassInfo kClass{
      .name = "App", .base = &fw::Application::kClass, .methods = kMethods, .create = &fw::Create<App>};
};
