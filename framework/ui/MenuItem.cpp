/*
 * Implements menu items on top of Qt actions. Each MenuItem owns a QAction, and UpdateAction
 * rewrites its caption, shortcut and visibility whenever one of those setters runs. The item gains
 * a QMenu the first time a child is appended. Triggering the action calls the virtual Chosen,
 * which by default passes the item's name to DispatchMenuCommand, while QuitMenuItem quits with
 * status 0 instead. Children are kept in append order and searched by name, either one level deep
 * (Child) or through the whole subtree (_Lookup).
 */
#include "MenuItem.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "../eventloop/EventLoop.h"
#include "../runtime/ClassInfo.h"
#include "../runtime/Runtime.h"
#include "MenuDispatch.h"
#include "UIObject.h"

namespace fw {

MenuItem::MenuItem() : action_(NewUIObject<QAction>()) {
  QObject::connect(action_.get(), &QAction::triggered, [this] {
    // Holds a reference so the item stays alive while Chosen runs. Exceptions from Chosen are
    // reported rather than allowed to escape into Qt's signal delivery.
    Ref<Object> protector = SelfOrNil();
    RunReportingExceptions([this] { Chosen(); });
  });
}

MenuItem::~MenuItem() = default;

void MenuItem::SetName(std::string name) {
  CheckMainThread();
  name_ = std::move(name);
}

void MenuItem::SetText(std::string text) {
  CheckMainThread();
  text_ = std::move(text);
  UpdateAction();
}

void MenuItem::SetKeyboardShortcut(std::string shortcut) {
  CheckMainThread();
  shortcut_ = std::move(shortcut);
  UpdateAction();
}

void MenuItem::SetAutoEnable(bool value) {
  CheckMainThread();
  autoEnable_ = value;
}

void MenuItem::SetVisible(bool value) {
  CheckMainThread();
  visible_ = value;
  UpdateAction();
}

void MenuItem::UpdateAction() {
  const bool separator = text_ == "-";
  action_->setSeparator(separator);
  // Qt's menus draw a separator's text as a section title: a separator keeps none.
  action_->setText(separator ? QString() : QString::fromStdString(text_));
  // An empty shortcut produces an empty QKeySequence, which clears any shortcut set earlier.
  action_->setShortcut(QKeySequence(QString::fromStdString(ShortcutForDesktop(shortcut_))));
  action_->setVisible(visible_);
}

void MenuItem::Append(const Ref<MenuItem>& child) {
  CheckMainThread();
  if (!child) throw NilObjectException();
  // The submenu is created lazily, so an item without children remains a plain action.
  if (!menu_) {
    menu_ = std::make_unique<QMenu>();
    action_->setMenu(menu_.get());
  }
  menu_->addAction(child->QtAction());
  children_.push_back(child);
}

Ref<MenuItem> MenuItem::Item(std::int64_t index) const {
  CheckMainThread();
  // The check is done on int64 values before the size_t cast, so a negative index is rejected
  // rather than wrapping to a huge one.
  if (index < 0 || index >= Count()) throw RuntimeException("Menu item index out of bounds");
  return children_[static_cast<std::size_t>(index)];
}

Ref<MenuItem> MenuItem::Child(std::string_view name) const {
  CheckMainThread();
  for (const auto& child : children_) {
    if (child->Name() == name) return child;
  }
  return nullptr;
}

Ref<MenuItem> MenuItem::_Lookup(std::string_view name) const {
  CheckMainThread();
  for (const auto& child : children_) {
    if (child->Name() == name) return child;
    // The search is preorder: each child is tested, then its whole subtree, before the next
    // sibling is tried, so the first match in that order is returned.
    if (auto found = child->_Lookup(name)) return found;
  }
  return nullptr;
}

void MenuItem::Chosen() { DispatchMenuCommand(name_); }

void QuitMenuItem::Chosen() { Quit(0); }

std::string ShortcutForDesktop(std::string_view shortcut) {
  constexpr std::string_view kCommand = "Cmd+";
  std::string result(shortcut);
  // Each search resumes at pos, where "Ctrl+" now begins, and "Ctrl+" holds no "Cmd+". So
  // "Cmd+Shift+Cmd+X" becomes "Ctrl+Shift+Ctrl+X", and a string without "Cmd+" comes back
  // unchanged.
  for (auto pos = result.find(kCommand); pos != std::string::npos; pos = result.find(kCommand, pos)) {
    result.replace(pos, kCommand.size(), "Ctrl+");
  }
  return result;
}

}  // namespace fw
