/*
 * Checks the runtime's class registry and event tables once the framework initializers have run.
 * Each listed class must be found by its name as the very ClassInfo object it names, must point at
 * the expected base description, and must have a create hook exactly when it is marked creatable.
 * Creatable classes must also make objects that report that class. A second table checks that each
 * event constant's position, read back through EventNameAt, gives the name that constant is meant
 * to carry.
 */
#include <gtest/gtest.h>

#include "FrameworkInitializers.h"
#include "net/HTTPSocket.h"
#include "plugins/BevelButton.h"
#include "plugins/HTMLViewer.h"
#include "runtime/ClassInfo.h"
#include "runtime/Runtime.h"
#include "ui/Application.h"
#include "ui/Canvas.h"
#include "ui/CheckBox.h"
#include "ui/FolderItem.h"
#include "ui/Label.h"
#include "ui/MenuItem.h"
#include "ui/Picture.h"
#include "ui/PushButton.h"
#include "ui/Rectangle.h"
#include "ui/Timer.h"
#include "ui/Window.h"

namespace {

using namespace fw;

TEST(ControlClasses, AreRegisteredUnderTheirBaseAndMakeTheirOwnObjects) {
  // Both initializer passes run before any lookup, because every check below expects the listed
  // classes to be registered already.
  RuntimePerformInitializers();
  _RuntimeInitExternalClasses();
  const struct {
    // These are references rather than copies, because the checks compare addresses and each row
    // must name the one registered ClassInfo.
    const ClassInfo& cls;
    const ClassInfo& base;
    bool creatable;  // by the window's __New
  } cases[] = {
      {Rectangle::Description(), RectControl::Description(), true},
      {Label::Description(), RectControl::Description(), true},
      {CheckBox::Description(), RectControl::Description(), true},
      {Canvas::Description(), RectControl::Description(), true},
      {PushButton::Description(), RectControl::Description(), true},
      {Picture::Description(), Object::Description(), false},
      {FolderItem::Description(), Object::Description(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cls.name);
    // This compares pointers, so a lookup that returns an equal but separate ClassInfo would fail.
    EXPECT_EQ(RuntimeLookupClass(c.cls.name), &c.cls);
    EXPECT_EQ(c.cls.base, &c.base);
    // ASSERT ends the whole test on a mismatch, so the branch below never calls a create hook that
    // the table does not expect.
    ASSERT_EQ(c.cls.create != nullptr, c.creatable);
    if (c.creatable) {
      // A fresh object must report its own class, not RectControl, which is its base.
      EXPECT_EQ(&RuntimeNewObject(c.cls)->Class(), &c.cls);
    }
  }
}

// Code raises and attaches by the event constants, the runtime names events
// by the tables: each constant must be the row of the name it carries.
TEST(ClassTables, EachEventConstantIsTheRowOfItsName) {
  // Inherited events such as Control.Open and SocketCore.Error are checked against the class that
  // declares them, whose table the position indexes.
  const struct {
    int position;
    const ClassInfo& cls;
    const char* name;
  } cases[] = {
      {Window::CreateControlsEvent.position, Window::Description(), "Window.CreateControls"},
      {Window::LayoutEvent.position, Window::Description(), "Window.Layout"},
      {Window::OpenEvent.position, Window::Description(), "Window.Open"},
      {Window::PaintEvent.position, Window::Description(), "Window.Paint"},
      {Timer::ActionEvent.position, Timer::Description(), "Timer.Action"},
      {Control::OpenEvent.position, Control::Description(), "Control.Open"},
      {PushButton::ActionEvent.position, PushButton::Description(), "PushButton.Action"},
      {BevelButton::ActionEvent.position, BevelButton::Description(), "BevelButton.Action"},
      {HTMLViewer::OpenEvent.position, HTMLViewer::Description(), "HTMLViewer.Open"},
      {SocketCore::DataAvailableEvent.position, SocketCore::Description(), "SocketCore.DataAvailable"},
      {SocketCore::ErrorEvent.position, SocketCore::Description(), "SocketCore.Error"},
      {SocketCore::SendCompleteEvent.position, SocketCore::Description(), "SocketCore.SendComplete"},
      {TCPSocket::ConnectedEvent.position, TCPSocket::Description(), "TCPSocket.Connected"},
      {TCPSocket::SendProgressEvent.position, TCPSocket::Description(), "TCPSocket.SendProgress"},
      {HTTPSocket::AuthenticationRequiredEvent.position, HTTPSocket::Description(),
       "HTTPSocket.AuthenticationRequired"},
      {HTTPSocket::ConnectedEvent.position, HTTPSocket::Description(), "HTTPSocket.Connected"},
      {HTTPSocket::ErrorEvent.position, HTTPSocket::Description(), "HTTPSocket.Error"},
      {HTTPSocket::HeadersReceivedEvent.position, HTTPSocket::Description(), "HTTPSocket.HeadersReceived"},
      {HTTPSocket::PageReceivedEvent.position, HTTPSocket::Description(), "HTTPSocket.PageReceived"},
      {HTTPSocket::ProxyAuthenticationRequiredEvent.position, HTTPSocket::Description(),
       "HTTPSocket.ProxyAuthenticationRequired"},
      {HTTPSocket::ReceiveProgressEvent.position, HTTPSocket::Description(), "HTTPSocket.ReceiveProgress"},
  };
  // A renumbered table or a renumbered constant shows up here as a different name at the same
  // position.
  for (const auto& c : cases) EXPECT_EQ(EventNameAt(c.cls, c.position), c.name);
}

}  // namespace
