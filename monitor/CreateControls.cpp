#include <string_view>

#include "MainMenuBar.h"
#include "OwnedControls.h"
#include "SettingsBlocks.h"
#include "net/TCPSocket.h"
#include "plugins/BevelButton.h"
#include "plugins/HTMLViewer.h"
#include "qaxlogo.h"
#include "runtime/Runtime.h"
#include "runtime/Settings.h"
#include "ui/Canvas.h"
#include "ui/CheckBox.h"
#include "ui/Label.h"
#include "ui/PushButton.h"
#include "ui/Rectangle.h"
#include "ui/Timer.h"
#include "win_MainWindow.h"

namespace {

using fw::Ref;

template <class T>
Ref<fw::Object> CastTo(const Ref<fw::Object>& object) {
  return fw::RuntimeCheckCast<T>(object);
}

template <class T>
void Construct(fw::Object& object) {
  static_cast<T&>(object).Constructor();
}

// A step of one control's own, given the window and the control's name.
using ControlStep = void (*)(win_MainWindow&, std::string_view);

// The logo canvas draws the application's logo behind whatever it paints.
void GiveLogoBackdrop(win_MainWindow& window, std::string_view name);
// The viewer answers five edit items with handlers of its own.
void AddViewerMenuHandlers(win_MainWindow& window, std::string_view name);

// One control: its name, the class created, its constructor, the class that
// every lookup casts it to, its settings block, and its own steps before and
// after the settings are applied, if any.
struct ControlRow {
  std::string_view name;
  const fw::ClassInfo& (*cls)();
  void (*construct)(fw::Object&);
  Ref<fw::Object> (*cast)(const Ref<fw::Object>&);
  const std::string& (*settings)();
  ControlStep beforeSettings = nullptr;
  ControlStep afterSettings = nullptr;
};

// In the order of creation.
const ControlRow kControls[] = {
    {"skt_TestOnlineSocket", &_wrapper_skt_TestOnlineSocket::Description, &Construct<_wrapper_skt_TestOnlineSocket>,
     &CastTo<fw::TCPSocket>, &blocks::skt_TestOnlineSocket},
    {"tmr_LiveCheckTimer", &_wrapper_tmr_LiveCheckTimer::Description, &Construct<_wrapper_tmr_LiveCheckTimer>,
     &CastTo<fw::Timer>, &blocks::tmr_LiveCheckTimer},
    {"rct_OnAirLight", &fw::Rectangle::Description, &Construct<fw::RectControl>, &CastTo<fw::Rectangle>,
     &blocks::rct_OnAirLight},
    {"lbl_OnlineState", &fw::Label::Description, &Construct<fw::RectControl>, &CastTo<fw::Label>,
     &blocks::lbl_OnlineState},
    {"chk_StartPlaying", &fw::CheckBox::Description, &Construct<fw::RectControl>, &CastTo<fw::CheckBox>,
     &blocks::chk_StartPlaying},
    {"pic_Logo", &fw::Canvas::Description, &Construct<fw::RectControl>, &CastTo<fw::Canvas>, &blocks::pic_Logo,
     &GiveLogoBackdrop},
    {"btn_Exit", &fw::PushButton::Description, &Construct<fw::RectControl>, &CastTo<fw::PushButton>, &blocks::btn_Exit},
    {"lbl_Heading", &fw::Label::Description, &Construct<fw::RectControl>, &CastTo<fw::Label>, &blocks::lbl_Heading},
    {"btn_Open", &fw::BevelButton::Description, &Construct<fw::RectControl>, &CastTo<fw::BevelButton>,
     &blocks::btn_Open},
    {"htm_AudioPlayer", &fw::HTMLViewer::Description, &Construct<fw::RectControl>, &CastTo<fw::HTMLViewer>,
     &blocks::htm_AudioPlayer, nullptr, &AddViewerMenuHandlers},
};

// Attaches a window method to an event of the named control, looked up and
// cast to the control's class anew: the compiler checks that the method takes
// that class and the event's arguments.
template <class ControlClass, auto TheEvent, auto Method>
void AttachHandler(win_MainWindow& window, std::string_view name, std::string_view signature) {
  fw::RuntimeAddEventHandler(fw::RuntimeCheckCast<ControlClass>(window._ControlByName(name)), TheEvent,
                             fw::RuntimeCreateDelegate(window.SharedAs<win_MainWindow>(), Method, signature, 1));
}

// One event attachment: a window method for an event of a control.
struct EventRow {
  std::string_view control;
  void (*attach)(win_MainWindow&, std::string_view control, std::string_view signature);
  std::string_view signature;
};

const EventRow kEventAttachments[] = {
    {"skt_TestOnlineSocket",
     &AttachHandler<fw::TCPSocket, fw::TCPSocket::ConnectedEvent, &win_MainWindow::skt_TestOnlineSocket_Connected>,
     "( TCPSocket )"},
    {"skt_TestOnlineSocket",
     &AttachHandler<fw::TCPSocket, fw::SocketCore::ErrorEvent, &win_MainWindow::skt_TestOnlineSocket_Error>,
     "( TCPSocket )"},
    {"tmr_LiveCheckTimer",
     &AttachHandler<fw::Timer, fw::Timer::ActionEvent, &win_MainWindow::tmr_LiveCheckTimer_Action>, "( Timer )"},
    {"btn_Exit", &AttachHandler<fw::PushButton, fw::PushButton::ActionEvent, &win_MainWindow::btn_Exit_Action>,
     "( PushButton )"},
    {"btn_Open", &AttachHandler<fw::BevelButton, fw::Control::OpenEvent, &win_MainWindow::btn_Open_Open>,
     "( BevelButton )"},
    {"btn_Open", &AttachHandler<fw::BevelButton, fw::BevelButton::ActionEvent, &win_MainWindow::btn_Open_Action>,
     "( BevelButton )"},
    {"htm_AudioPlayer",
     &AttachHandler<fw::HTMLViewer, fw::HTMLViewer::OpenEvent, &win_MainWindow::htm_AudioPlayer_Open>,
     "( HTMLViewer )"},
};

// The viewer's own handlers of five edit items.
struct MenuHandlerRow {
  std::string_view item;
  bool (fw::HTMLViewer::*handler)();
};

const MenuHandlerRow kViewerMenuHandlers[] = {
    {"EditClear", &fw::HTMLViewer::_EditClear_Action},
    {"EditCopy", &fw::HTMLViewer::_EditCopy_Action},
    {"EditCut", &fw::HTMLViewer::_EditCut_Action},
    {"EditPaste", &fw::HTMLViewer::_EditPaste_Action},
    {"EditSelectAll", &fw::HTMLViewer::_EditSelectAll_Action},
};

void GiveLogoBackdrop(win_MainWindow& window, std::string_view name) {
  fw::Deref(fw::RuntimeCheckCast<fw::Canvas>(window._ControlByName(name))).SetBackdrop(qaxlogo());
}

void AddViewerMenuHandlers(win_MainWindow& window, std::string_view name) {
  for (const MenuHandlerRow& menu : kViewerMenuHandlers) {
    auto viewer = fw::RuntimeCheckCast<fw::HTMLViewer>(window._ControlByName(name));
    fw::RectControl::MenuHandler handler = fw::RuntimeCreateDelegate(viewer, menu.handler, "(  ) as Boolean", 0);
    fw::Deref(fw::RuntimeCheckCast<fw::HTMLViewer>(window._ControlByName(name)))
        ._AddMenuHandler(std::string(menu.item), handler);
  }
}

}  // namespace

void win_MainWindow::Layout() {
  SetMenuBar(MainMenuBar::ImplicitInstance());
  fw::_SetProperties(*this, blocks::Window());
}

void win_MainWindow::CreateControls() { _CreateControls0(); }

void win_MainWindow::_CreateControls0() {
  // Every step after registration reaches the control by a fresh lookup.
  auto lookup = [&](const ControlRow& row) -> fw::Object& {
    // The registry keeps the control alive; the reference of the lookup goes at once.
    return fw::Deref(row.cast(_ControlByName(row.name)));
  };
  for (const ControlRow& row : kControls) {
    Ref<fw::Object> created = __New(row.cls());
    row.construct(*created);
    _AddControl(row.name, created);
    created = nullptr;  // from here on only the window keeps the control

    if (row.beforeSettings) row.beforeSettings(*this, row.name);
    fw::_SetProperties(lookup(row), row.settings());
    if (row.afterSettings) row.afterSettings(*this, row.name);

    for (const EventRow& event : kEventAttachments) {
      if (event.control == row.name) event.attach(*this, row.name, event.signature);
    }
  }
}
