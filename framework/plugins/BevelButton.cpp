/*
 * Wraps a text-only QToolButton whose optional QMenu lists rows added with AddRow. Each menu
 * action reports its position to RowChosen, which stores it in MenuValue before raising Action.
 * Back color, text color and caption are kept in fields and pushed to the button's palette and
 * text.
 */
#include "BevelButton.h"

#include <QMenu>
#include <QToolButton>

#include "../eventloop/EventLoop.h"
#include "../runtime/Runtime.h"

namespace fw {

namespace {

std::unique_ptr<QToolButton> NewButton() {
  auto button = NewUIObject<QToolButton>();
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  return button;
}

}  // namespace

BevelButton::BevelButton() : Described(NewButton()), menu_(std::make_unique<QMenu>()) {
  button_ = static_cast<QToolButton*>(QtWidget());
  // Applies the initial text color to the new button's palette.
  UpdateColors();
}

BevelButton::~BevelButton() = default;

void BevelButton::AddRow(std::string text) {
  CheckMainThread();
  QAction* action = menu_->addAction(QString::fromStdString(text));
  // The index is the action's position at the moment it is added, so rows number from 0 in the
  // order added.
  int index = static_cast<int>(menu_->actions().size()) - 1;
  QObject::connect(action, &QAction::triggered, [this, index] { RowChosen(index); });
}

void BevelButton::SetMenuValue(std::int64_t value) {
  Invalidate(true);
  menuValue_ = value;
}

void BevelButton::RowChosen(int index) {
  Ref<Object> protector = SelfOrNil();
  // MenuValue is set before Action is raised so that handlers can read the chosen row.
  menuValue_ = index;
  RunReportingExceptions([&] { RaiseEvent(*this, ActionEvent); });
}

void BevelButton::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  button_->setText(QString::fromStdString(caption_));
}

void BevelButton::SetHasMenu(std::int64_t v) {
  // 1: the menu pops up as soon as the button is pressed.
  button_->setMenu(v ? menu_.get() : nullptr);
  button_->setPopupMode(QToolButton::InstantPopup);
}

void BevelButton::SetHasBackColor(bool v) {
  hasBackColor_ = v;
  UpdateColors();
}
void BevelButton::SetBackColor(Color c) {
  backColor_ = c;
  UpdateColors();
}
void BevelButton::SetTextColor(Color c) {
  textColor_ = c;
  UpdateColors();
}
void BevelButton::SetAcceptFocus(bool v) { SetTakesFocus(v); }

void BevelButton::UpdateColors() {
  QPalette palette = button_->palette();
  palette.setColor(QPalette::ButtonText, QColor::fromRgb(textColor_.rgb));
  // The text color is always applied; the back color is applied only while HasBackColor is set.
  if (hasBackColor_) palette.setColor(QPalette::Button, QColor::fromRgb(backColor_.rgb));
  button_->setPalette(palette);
}

}  // namespace fw
