/*
 * Backs PushButton with a QPushButton. The caption and default flag go straight to the widget, and
 * each click raises the Action event.
 */
#include "PushButton.h"

#include <QPushButton>

#include "../runtime/ClassInfo.h"
#include "../runtime/Runtime.h"

namespace fw {

PushButton::PushButton() : Described(NewUIObject<QPushButton>()) {
  QObject::connect(&Widget(), &QPushButton::clicked, [this] { Clicked(); });
}

void PushButton::SetCaption(std::string caption) { Widget().setText(QString::fromStdString(caption)); }

void PushButton::SetDefault(bool isDefault) { Widget().setDefault(isDefault); }

void PushButton::Clicked() {
  // Keeps the button alive while the handlers run. Their exceptions are reported instead of
  // propagating into Qt.
  Ref<Object> protector = SelfOrNil();
  RunReportingExceptions([&] { RaiseEvent(*this, ActionEvent); });
}

QPushButton& PushButton::Widget() const { return static_cast<QPushButton&>(*QtWidget()); }

}  // namespace fw
