/*
 * Routes a chosen menu item by its name. The control owning the focused widget gets the first
 * chance, and otherwise the standard edit action runs on that widget.
 */
#include "MenuDispatch.h"

#include <QApplication>
#include <QWidget>

#include "RectControl.h"

namespace fw {

void DispatchMenuCommand(std::string_view itemName) {
  QWidget* focus = QApplication::focusWidget();
  RectControl* control = RectControl::ControlOf(focus);
  if (!control) {
    StandardEditAction(focus, itemName);
  } else if (!control->HandleMenuCommand(itemName)) {
    control->RunStandardEditAction(focus, itemName);
  }
}

}  // namespace fw
