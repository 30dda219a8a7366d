/*
 * Builds each Window's Qt main window around a content widget and passes its property setters on
 * to Qt size limits, window flags, palette and menu bar. Qt paint requests become the Paint event.
 * Constructor keeps the window in a process-wide list that a runtime finalizer empties. It then
 * raises CreateControls, Layout, each control's Open and the window's Open, and shows the window.
 * Controls are made by __New and registered by name through _AddControl.
 */
#include "Window.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>

#include "../eventloop/EventLoop.h"
#include "../runtime/ClassInfo.h"
#include "../runtime/Finalizers.h"
#include "../runtime/Runtime.h"
#include "Control.h"
#include "Graphics.h"
#include "MenuItem.h"
#include "PaneChild.h"
#include "RectControl.h"
#include "Testing.h"
#include "UIObject.h"

namespace fw {

// The content area: controls are placed on it and the Paint event draws it.
class ContentWidget : public QWidget {
 public:
  // This is a reference, not ownership: the Window owns the main window, which owns this widget.
  explicit ContentWidget(Window& owner) : owner_(owner) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    owner_.PaintContent(painter, event->rect());
  }

 private:
  Window& owner_;
};

class WindowWidget : public QMainWindow {
 public:
  // As the central widget, the content widget is owned and deleted by the main window.
  explicit WindowWidget(Window& owner) : content(new ContentWidget(owner)) {
    setCentralWidget(content);
    // Qt never deletes the widget on close, because widget_ owns it.
    setAttribute(Qt::WA_DeleteOnClose, false);
  }

  ContentWidget* content;

 protected:
  // The window closes only with the application.
  void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

namespace {

std::vector<Ref<Window>>& KeptWindows() {
  static std::vector<Ref<Window>> windows;
  return windows;
}

void ReleaseWindows() {
  // Windows go before their menu bars: move the list out, then let it fall.
  auto windows = std::move(KeptWindows());
  // A moved-from vector is left in an unspecified state, so it is emptied explicitly before the
  // local copy releases the windows.
  KeptWindows().clear();
}

// Clamps before narrowing: -5 gives 0, 300 stays 300, and 2^40 gives QWIDGETSIZE_MAX instead of a
// wrapped int.
int ClampToInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, 0, QWIDGETSIZE_MAX)); }

}  // namespace

Window::Window() : widget_(NewUIObject<WindowWidget>(*this)) {
  UpdateSizeLimits();
  UpdateFlags();
}

Window::~Window() {
  // Each control owns its widget: take the widgets out of this window before it goes.
  for (auto& [name, object] : controls_) {
    // Qt deletes a widget's children along with it, so unparenting leaves each control widget to
    // its own control. Only RectControl entries have a widget to unparent.
    if (auto* control = dynamic_cast<RectControl*>(object.get())) control->QtWidget()->setParent(nullptr);
  }
  controls_.clear();
}

void Window::Constructor() {
  CheckMainThread();
  // This runs on every call; ReleaseWindows on an already empty list does nothing.
  RuntimeAddFinalizer(&ReleaseWindows);
  KeptWindows().push_back(SharedAs<Window>());
  RaiseEvent(*this, CreateControlsEvent);
  RaiseEvent(*this, LayoutEvent);
  // Iterates a copy, so Open handlers that register controls don't disturb the loop; controls
  // added that late get no Open here.
  for (auto& [name, object] : std::vector(controls_)) {
    if (auto control = std::dynamic_pointer_cast<Control>(object)) control->RaiseOpen();
  }
  RaiseEvent(*this, OpenEvent);
  constructed_ = true;
  if (visible_) widget_->show();
}

// Ties the new object to this window but does not register it; callers pass it to _AddControl
// afterwards.
Ref<Object> Window::__New(const ClassInfo& cls) {
  CheckMainThread();
  Ref<Object> object = RuntimeNewObject(cls);
  auto self = SharedAs<Window>();
  if (auto control = std::dynamic_pointer_cast<Control>(object)) control->SetOwnerWindow(self);
  if (auto* child = dynamic_cast<_PaneChild*>(object.get())) child->_SetWindow(self);
  return object;
}

void Window::_AddControl(std::string_view name, const Ref<Object>& control) {
  CheckMainThread();
  if (!control) throw NilObjectException();
  // A repeated name is kept as a second entry, and _ControlByName then returns the first one.
  controls_.emplace_back(std::string(name), control);
}

Ref<Object> Window::_ControlByName(std::string_view name) const {
  for (const auto& [n, object] : controls_) {
    if (n == name) return object;
  }
  return nullptr;
}

std::string Window::Title() const {
  CheckMainThread();
  return widget_->windowTitle().toStdString();
}

void Window::SetTitle(std::string title) {
  CheckMainThread();
  widget_->setWindowTitle(QString::fromStdString(title));
}

Ref<fw::MenuBar> Window::MenuBar() const {
  CheckMainThread();
  return menuBar_;
}

void Window::SetMenuBar(Ref<fw::MenuBar> bar) {
  CheckMainThread();
  menuBar_ = std::move(bar);
  // One menu tree may serve several windows: each window shows it in a bar widget of its own.
  auto* widget = new QMenuBar;  // the window's widget owns it, and drops the one it replaces
  // With a nil bar the new widget stays empty, so the previous items disappear from this window.
  if (menuBar_) {
    // Only the bar widget is new to this window; the item actions are shared with other windows
    // that show the same menu tree.
    for (std::int64_t i = 0; i < menuBar_->Count(); ++i) widget->addAction(menuBar_->Item(i)->QtAction());
  }
  widget_->setMenuBar(widget);
  widget->setVisible(menuBarVisible_);
}

std::int64_t Window::Width() const {
  CheckMainThread();
  return width_;
}

void Window::SetWidth(std::int64_t width) {
  CheckMainThread();
  width_ = width;
  UpdateSizeLimits();
}

std::int64_t Window::Height() const {
  CheckMainThread();
  return height_;
}

void Window::SetHeight(std::int64_t height) {
  CheckMainThread();
  height_ = height;
  UpdateSizeLimits();
}

void Window::SetMinWidth(std::int64_t v) {
  minWidth_ = v;
  UpdateSizeLimits();
}
void Window::SetMinHeight(std::int64_t v) {
  minHeight_ = v;
  UpdateSizeLimits();
}
void Window::SetMaxWidth(std::int64_t v) {
  maxWidth_ = v;
  UpdateSizeLimits();
}
void Window::SetMaxHeight(std::int64_t v) {
  maxHeight_ = v;
  UpdateSizeLimits();
}

void Window::SetCloseButton(bool v) {
  closeButton_ = v;
  UpdateFlags();
}
void Window::SetResizeable(bool v) {
  resizeable_ = v;
  UpdateSizeLimits();
  UpdateFlags();
}
void Window::SetMaximizeButton(bool v) {
  maximizeButton_ = v;
  UpdateFlags();
}
void Window::SetMinimizeButton(bool v) {
  minimizeButton_ = v;
  UpdateFlags();
}

void Window::SetVisible(bool v) {
  CheckMainThread();
  visible_ = v;
  // While the window is being built it is shown once, at the end.
  if (constructed_) widget_->setVisible(v);
}

void Window::SetHasBackColor(bool v) {
  hasBackColor_ = v;
  UpdateBackground();
}

void Window::SetBackColor(Color c) {
  backColor_ = c;
  UpdateBackground();
}

void Window::SetMenuBarVisible(bool v) {
  menuBarVisible_ = v;
  // Without a bar only the flag is kept, and the next SetMenuBar applies it.
  if (menuBar_) widget_->menuBar()->setVisible(v);
}

QWidget* Window::ContentArea() const { return widget_->content; }

void Window::PaintContent(QPainter& painter, const QRect& area) {
  // Keeps the window alive while Paint handlers run.
  Ref<Object> protector = SelfOrNil();
  auto graphics = std::make_shared<Graphics>(&painter);
  // For example, a repaint of 100x50 at (10, 20) gives the single area {10, 20, 100, 50}.
  std::vector<Rect> areas{{area.x(), area.y(), area.width(), area.height()}};
  RunReportingExceptions([&] { RaiseEvent(*this, PaintEvent, graphics, areas); });
  // A handler may keep the object; the painter goes with this event.
  graphics->EndPaint();
}

void Window::UpdateFlags() {
  // CustomizeWindowHint limits the frame to the hints listed; the maximize button also needs
  // Resizeable.
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (closeButton_) flags |= Qt::WindowCloseButtonHint;
  if (minimizeButton_) flags |= Qt::WindowMinimizeButtonHint;
  if (maximizeButton_ && resizeable_) flags |= Qt::WindowMaximizeButtonHint;
  // setWindowFlags hides a visible widget, so a shown window is shown again afterwards.
  bool shown = widget_->isVisible();
  widget_->setWindowFlags(flags);
  if (shown) widget_->show();
}

void Window::UpdateSizeLimits() {
  QWidget* content = widget_->content;
  if (resizeable_) {
    content->setMinimumSize(ClampToInt(minWidth_), ClampToInt(minHeight_));
    content->setMaximumSize(ClampToInt(maxWidth_), ClampToInt(maxHeight_));
    content->resize(ClampToInt(width_), ClampToInt(height_));
  } else {
    // When not resizeable, the min and max fields are ignored and the content is pinned to Width
    // by Height.
    content->setFixedSize(ClampToInt(width_), ClampToInt(height_));
  }
  // With SetFixedSize the main window follows the content's size.
  widget_->layout()->setSizeConstraint(resizeable_ ? QLayout::SetDefaultConstraint : QLayout::SetFixedSize);
}

void Window::UpdateBackground() {
  QWidget* content = widget_->content;
  // Without HasBackColor the color is stored in the palette but never filled in.
  content->setAutoFillBackground(hasBackColor_);
  QPalette palette = content->palette();
  palette.setColor(QPalette::Window, QColor::fromRgb(backColor_.rgb));
  content->setPalette(palette);
}

Ref<Window> _GetImplicitWindow(std::string_view fullName) {
  for (const auto& window : KeptWindows()) {
    // Only windows whose Constructor has run are in the list, and the first class-name match wins.
    if (window->Class().name == fullName) return window;
  }
  return nullptr;
}

std::size_t testing::KeptWindowCount() { return KeptWindows().size(); }

}  // namespace fw
