/*
 * Checks the Qt main window behind a Window. A close request is ignored, and a MenuBar's top items
 * appear as the Qt bar's actions. A "-" item keeps its text but draws as a line without dark text.
 * DispatchMenuCommand first offers edit commands to the control that holds the focused widget, and
 * falls back to that widget's own edit action when the control declines or has no handler.
 */
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>

#include "WindowFixture.h"
#include "runtime/Runtime.h"
#include "ui/MenuDispatch.h"
#include "ui/MenuItem.h"
#include "ui/Rectangle.h"

namespace {

using namespace fw;
using tembrel::test::WindowFixture;

class WindowMenu : public WindowFixture {};

TEST_F(WindowMenu, ACloseRequestIsRefused) {
  Show();
  QCloseEvent close;
  // The close event goes to the top-level Qt window that contains the content area.
  QCoreApplication::sendEvent(window->ContentArea()->window(), &close);
  EXPECT_FALSE(close.isAccepted());
  EXPECT_TRUE(window->ContentArea()->window()->isVisible());
}

TEST_F(WindowMenu, TheBarShowsTheTreeItWasGiven) {
  auto bar = std::make_shared<MenuBar>();
  auto file = std::make_shared<MenuItem>();
  file->SetText("&File");
  bar->Append(file);
  window->SetMenuBar(bar);
  auto* widget = static_cast<QMainWindow*>(window->ContentArea()->window())->menuBar();
  ASSERT_EQ(widget->actions().size(), 1);
  EXPECT_EQ(widget->actions()[0]->text(), "&File") << "the mnemonic mark is Qt's own";
  // Desktop shortcut text maps Cmd to Ctrl.
  EXPECT_EQ(ShortcutForDesktop("Cmd+Q"), "Ctrl+Q");
}

TEST_F(WindowMenu, ASeparatorShowsALineAndNoText) {
  auto edit = std::make_shared<MenuItem>();
  edit->SetText("&Edit");
  for (const char* text : {"&Undo", "-", "Cu&t"}) {
    auto item = std::make_shared<MenuItem>();
    item->SetText(text);
    edit->Append(item);
  }
  // Item 1 is the "-" entry, and it keeps its text as set even though it draws as a line.
  auto separator = edit->Item(1);
  EXPECT_EQ(separator->Text(), "-");
  QMenu* menu = edit->QtAction()->menu();
  menu->popup(QPoint(0, 0));
  // The menu must be exposed before the grab and actionGeometry can give real pixels and row
  // bounds.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  const QImage image = menu->grab().toImage();
  const QRect row = menu->actionGeometry(separator->QtAction());
  ASSERT_FALSE(row.isEmpty());
  // The line is a light shade; any text is drawn in the menu's dark text colour.
  const int text = menu->palette().color(QPalette::Text).lightness();
  const int background = menu->palette().color(QPalette::Window).lightness();
  int darkPixels = 0;
  for (int y = row.top(); y <= row.bottom(); ++y) {
    for (int x = row.left(); x <= row.right(); ++x) {
      // A pixel counts as dark when its lightness is below the midpoint; for example, text at 0
      // and background at 240 give a threshold of 120.
      darkPixels += QColor(image.pixel(x, y)).lightness() < (text + background) / 2;
    }
  }
  EXPECT_EQ(darkPixels, 0);
  // Hiding the menu closes the popup, so it does not stay open over later tests.
  menu->hide();
}

// A control that answers the edit items itself, or declines them.
class Handler : public Object {
 public:
  // It counts every call and answers with handles, where true tells the dispatcher the command is
  // done.
  bool Handle() {
    ++calls;
    return handles;
  }
  bool handles = false;
  int calls = 0;
};

TEST_F(WindowMenu, EditCommandsGoToTheFocusedControlThenToTheWidgetsOwnAction) {
  // The focused widget lies inside a control, as the viewer's page lies inside the viewer.
  auto control = Add<Rectangle>("rct", "");
  // The editor is a Qt child of the control's widget, so the focus lies inside the control without
  // being on the control itself.
  auto* editor = new QLineEdit("some text", control->QtWidget());
  Show();
  editor->setFocus();
  ASSERT_TRUE(editor->hasFocus());

  auto handler = std::make_shared<Handler>();
  control->_AddMenuHandler("EditSelectAll", Delegate(handler, &Handler::Handle));
  // With handles false, the control declines, so the command goes on to the editor's own
  // select-all.
  DispatchMenuCommand("EditSelectAll");
  EXPECT_EQ(handler->calls, 1);
  EXPECT_EQ(editor->selectedText(), "some text") << "not handled: the editor's own select-all";

  editor->deselect();
  handler->handles = true;
  DispatchMenuCommand("EditSelectAll");
  EXPECT_EQ(editor->selectedText(), "") << "handled by the control: nothing else happens";

  editor->selectAll();
  // EditClear deletes the selected text, and EditUndo then restores it through the editor's own
  // undo.
  DispatchMenuCommand("EditClear");
  EXPECT_EQ(editor->text(), "") << "Delete removes the selection";
  DispatchMenuCommand("EditUndo");
  EXPECT_EQ(editor->text(), "some text");
  DispatchMenuCommand("FileMenu");  // not an edit item: nothing
  EXPECT_EQ(editor->text(), "some text");
}

}  // namespace
