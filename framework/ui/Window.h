/*
 * Declares Window, the runtime class of top-level windows. Its properties, methods and 34 events
 * are tables the runtime reads. Each setter keeps its value in a field and passes it on to Qt, and
 * the window keeps a registry of named controls. Because handlers are attached by position,
 * static_asserts fix the event table's length and the positions of the four events this class
 * raises.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../runtime/Color.h"
#include "../runtime/Event.h"
#include "Graphics.h"

// Only pointers and references to these Qt types appear below, so declarations are enough.
class QWidget;
class QPainter;
class QRect;

namespace fw {

class MenuBar;
// Complete only in Window.cpp, which is also where the constructor and destructor that manage
// widget_ are defined, as a unique_ptr requires.
class WindowWidget;

// A top-level window. The framework keeps every window it makes until the
// application ends; a window has no close of its own while the application runs.
class Window : public Described<Window, Object> {
 public:
  // Creates the Qt widgets, so it must run on the main thread; that check comes before Qt makes
  // anything.
  Window();
  // Unparents control widgets before the window's own widgets are destroyed.
  ~Window() override;

  // Keeps the window, raises CreateControls, Layout, each control's Open and
  // the window's Open, then shows it. An exception from a handler passes to the caller.
  virtual void Constructor();
  // A new object of `cls` that belongs to this window.
  virtual Ref<Object> __New(const ClassInfo& cls);
  // Registers `control` under `name` in creation order; nil throws NilObjectException, and
  // duplicate names are kept.
  virtual void _AddControl(std::string_view name, const Ref<Object>& control);
  // The object registered under `name`, or nil.
  virtual Ref<Object> _ControlByName(std::string_view name) const;
  // Counts every registered object, both widget controls and non-visual ones such as the timer.
  std::size_t ControlCount() const { return controls_.size(); }

  std::string Title() const;
  void SetTitle(std::string title);
  Ref<fw::MenuBar> MenuBar() const;
  void SetMenuBar(Ref<fw::MenuBar> bar);
  // Width and Height return the values last set, not the widget's live size.
  std::int64_t Width() const;
  void SetWidth(std::int64_t width);
  std::int64_t Height() const;
  void SetHeight(std::int64_t height);
  // These limits apply only while Resizeable is True, and they are clamped to 0..QWIDGETSIZE_MAX
  // when applied.
  void SetMinWidth(std::int64_t v);
  void SetMinHeight(std::int64_t v);
  void SetMaxWidth(std::int64_t v);
  void SetMaxHeight(std::int64_t v);
  bool CloseButton() const { return closeButton_; }
  void SetCloseButton(bool v);
  bool Resizeable() const { return resizeable_; }
  void SetResizeable(bool v);
  void SetMaximizeButton(bool v);
  bool MinimizeButton() const { return minimizeButton_; }
  void SetMinimizeButton(bool v);
  bool Visible() const { return visible_; }
  // Until Constructor ends the value is only stored; Constructor then shows the window if it is
  // still True.
  void SetVisible(bool v);
  void SetHasBackColor(bool v);
  Color BackColor() const { return backColor_; }
  void SetBackColor(Color c);
  // This reaches the widget only once a menu bar is set.
  void SetMenuBarVisible(bool v);

  // Owned by widget_ and valid as long as this window lives.
  QWidget* ContentArea() const;
  // Called from the content widget's paintEvent. It raises Paint with one Graphics over `painter`
  // and the dirty rectangle, then ends that Graphics.
  void PaintContent(QPainter& painter, const QRect& area);

 private:
  void UpdateFlags();
  void UpdateSizeLimits();
  void UpdateBackground();

  // Owns the main window, which in turn owns the content widget and the menu bar widget.
  std::unique_ptr<WindowWidget> widget_;
  // Pairs of name and object in registration order, which is also the order Constructor raises
  // Open in.
  std::vector<std::pair<std::string, Ref<Object>>> controls_{};
  Ref<fw::MenuBar> menuBar_{};
  // The constructor applies these at once, so content can be resized from 64x64 to 32000x32000.
  std::int64_t minWidth_ = 64, minHeight_ = 64, maxWidth_ = 32000, maxHeight_ = 32000;
  bool closeButton_ = true, resizeable_ = true, maximizeButton_ = true, minimizeButton_ = true;
  bool visible_ = true, hasBackColor_ = false, menuBarVisible_ = true;
  // Set at the end of Constructor; until then SetVisible only records visible_.
  bool constructed_ = false;
  std::int64_t width_ = 300, height_ = 300;
  Color backColor_{0xFFFFFF};

 public:
  // The class as the runtime knows it.
  static constexpr PropertyInfo kProperties[] = {
      Property<&Window::SetWidth>("Width"),
      Property<&Window::SetHeight>("Height"),
      Property<&Window::SetMinWidth>("MinWidth"),
      Property<&Window::SetMinHeight>("MinHeight"),
      Property<&Window::SetMaxWidth>("MaxWidth"),
      Property<&Window::SetMaxHeight>("MaxHeight"),
      Ignored("Frame", PropertyType::Integer),
      Ignored("MacProcId", PropertyType::Integer),
      Ignored("Placement", PropertyType::Integer),
      Property<&Window::SetCloseButton>("CloseButton"),
      Property<&Window::SetResizeable>("Resizeable"),
      Property<&Window::SetMaximizeButton>("MaximizeButton"),
      Property<&Window::SetMinimizeButton>("MinimizeButton"),
      Ignored("FullScreenButton", PropertyType::Boolean),
      Ignored("Composite", PropertyType::Boolean),
      Property<&Window::SetVisible>("Visible"),
      Ignored("LiveResize", PropertyType::Boolean),
      Ignored("FullScreen", PropertyType::Boolean),
      Property<&Window::SetHasBackColor>("HasBackColor"),
      Property<&Window::SetMenuBarVisible>("MenuBarVisible"),
      Property<&Window::SetTitle>("Title"),
      Property<&Window::SetBackColor>("BackColor"),
      Field("MenuBar", PropertyType::Object),
  };
  // Each entry gives a name and a parameter text; four entries also carry the flag Hidden.
  static constexpr MethodInfo kMethods[] = {
      {"AcceptFocus", "( Boolean )"},
      {"Close", "(  )"},
      {"Constructor", "(  )"},
      {"Control", "( Integer ) as Control"},
      {"ControlCount", "(  ) as Integer"},
      {"Draw", "( Graphics )"},
      {"FocusNext", "(  )"},
      {"FocusPrevious", "(  )"},
      {"Hide", "(  )"},
      {"Maximize", "(  )"},
      {"Minimize", "(  )"},
      {"Refresh", "( Boolean )"},
      {"Restore", "(  )"},
      {"SetFocus", "(  )"},
      {"Show", "(  )"},
      {"ShowModal", "(  )"},
      {"UpdateNow", "(  )"},
      {"Window", "(  )", "Hidden"},
      {"_AddControl", "( String, Object )", "Hidden"},
      {"_ControlByName", "( String ) as Object", "Hidden"},
      {"__New", "( Ptr ) as Object", "Hidden"},
  };
  // Handlers bind by index into this list, so an insertion before Paint moves its index and fails
  // the asserts below.
  static constexpr EventInfo kEvents[] = {
      {"Activate"},
      {"CancelClose"},
      {"Close"},
      {"ConstructContextualMenu"},
      {"ContentsChanged"},
      {"ContextualMenuAction"},
      {"Deactivate"},
      {"CreateControls"},
      {"DragEnter"},
      {"DragExit"},
      {"DragOver"},
      {"DropObject"},
      {"EnableMenuItems"},
      {"KeyDown"},
      {"KeyUp"},
      {"Maximize"},
      {"Layout"},
      {"Minimize"},
      {"MouseDown"},
      {"MouseDrag"},
      {"MouseEnter"},
      {"MouseExit"},
      {"MouseMove"},
      {"MouseUp"},
      {"MouseWheel"},
      {"Moved"},
      {"MenuBarSelected"},
      {"Open"},
      {"Paint"},
      {"Resized"},
      {"Resizing"},
      {"Restore"},
      {"ScaleFactorChanged"},
      {"Shown"},
  };
  static constexpr ClassInfo kClass{.name = "Window",
                                    .base = &Object::kClass,
                                    .properties = kProperties,
                                    .events = kEvents,
                                    .methods = kMethods,
                                    .create = &Create<Window>};
  static constexpr Event<Window> CreateControlsEvent = OwnEvent<Window>(kClass, "CreateControls");
  static constexpr Event<Window> LayoutEvent = OwnEvent<Window>(kClass, "Layout");
  static constexpr Event<Window> OpenEvent = OwnEvent<Window>(kClass, "Open");
  // Handlers get the Graphics and the list of areas to draw.
  static constexpr Event<Window, Ref<Graphics>, std::vector<Rect>> PaintEvent =
      OwnEvent<Window, Ref<Graphics>, std::vector<Rect>>(kClass, "Paint");
};

// Handlers are attached and named by these positions: they must not move.
static_assert(EventCount(Window::kClass) == 34);
// Indexes count from 0: Activate is 0, so CreateControls, the eighth entry, is 7.
static_assert(EventPositionOf(Window::kClass, "Window.CreateControls") == 7);
static_assert(EventPositionOf(Window::kClass, "Window.Layout") == 16);
static_assert(EventPositionOf(Window::kClass, "Window.Open") == 27);
static_assert(EventPositionOf(Window::kClass, "Window.Paint") == 28);

// The window whose class has this full name, among the windows the framework keeps; nil when none.
Ref<Window> _GetImplicitWindow(std::string_view fullName);

}  // namespace fw
