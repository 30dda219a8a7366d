/*
 * Declares the application object and the tables through which the runtime knows its class: one
 * property, the methods with their signature text, some of them marked Hidden, and the events it
 * can raise. The menu bar is the only state kept here, and its accessors check that they run on
 * the main thread.
 */
#pragma once

#include "../runtime/Object.h"

namespace fw {

class MenuBar;

class Application : public Described<Application, Object> {
 public:
  // The type is written as fw::MenuBar because inside Application the member function MenuBar
  // hides the class name.
  Ref<fw::MenuBar> MenuBar() const;
  void SetMenuBar(Ref<fw::MenuBar> bar);

  static void _SetSupportsHiDPI(bool supported);

 private:
  Ref<fw::MenuBar> menuBar_{};

 public:
  // The class as the runtime knows it.
  static constexpr PropertyInfo kProperties[] = {
      Field("MenuBar", PropertyType::Object),
  };
  // MenuBar is listed twice, once as the getter and once as the setter; the two are told apart
  // only by their signature text.
  static constexpr MethodInfo kMethods[] = {
      {"AddTrayItem", "( TrayItem )"},
      {"DoEvents", "( Integer )"},
      {"NewDocument", "(  )"},
      {"OpenDocument", "( FolderItem )"},
      {"RemoveTrayItem", "( TrayItem )"},
      {"SleepCurrentThread", "( Integer )"},
      {"YieldToNextThread", "(  )"},
      {"_AddMenuHandler", "( String, Ptr )", "Hidden"},
      {"_AddPollableObject", "( Object )", "Hidden"},
      {"_DependencyList", "(  ) as Object", "Hidden"},
      {"_DoSingleEvent", "(  )", "Hidden"},
      {"_RemovePollableObject", "( Object )", "Hidden"},
      {"_x_SetVersionData", "( Ptr )", "Hidden"},
      {"MenuBar", "(  ) as MenuBar"},
      {"MenuBar", "( MenuBar )"},
      {"_SetSupportsHiDPI", "( Boolean )", "Hidden"},
      {"Quit", "( Integer )"},
  };
  static constexpr EventInfo kEvents[] = {
      {"Activate"},         {"CancelClose"}, {"Close"}, {"Deactivate"},   {"EnableMenuItems"},
      {"HandleAppleEvent"}, {"NewDocument"}, {"Open"},  {"OpenDocument"}, {"UnhandledException"},
  };
  // Application derives directly from Object, and has a create factory, so the runtime can build
  // it by class.
  static constexpr ClassInfo kClass{.name = "Application",
                                    .base = &Object::kClass,
                                    .properties = kProperties,
                                    .events = kEvents,
                                    .methods = kMethods,
                                    .create = &Create<Application>};
};

}  // namespace fw
