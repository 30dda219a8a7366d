/*
 * Declares the stream monitor window as the runtime sees it: accessors for its ten controls and
 * eleven menu items, the handlers of their events, and the live-check operations that switch the
 * window between its on-air and off-air display. The four public fields hold the check's state:
 * the HTTP client, whether the player page is open, and the server and port the page is built for.
 * kMethods, kProperties and kEventHandlers describe the class to the runtime, and kClass ties them
 * to fw::Window's class.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Forward.h"
#include "eventloop/Clock.h"
#include "ui/Graphics.h"
#include "ui/Window.h"

// The stream monitor: the application's only window.
class win_MainWindow : public fw::Described<win_MainWindow, fw::Window> {
 public:
  // The one window, created when none exists yet.
  static fw::Ref<win_MainWindow> ImplicitInstance();

  // Binds requestTimeLimit_ to RequestTimeLimitReached on this window; because the scheduled call
  // is a member, it is destroyed with the window that its callback captures.
  win_MainWindow();
  ~win_MainWindow() override;

  // Window settings and controls.
  virtual void Layout();
  virtual void CreateControls();
  virtual void _CreateControls0();

  // Named controls.
  virtual fw::Ref<fw::TCPSocket> skt_TestOnlineSocket();
  virtual fw::Ref<fw::Timer> tmr_LiveCheckTimer();
  // Its fill is set to display::kLightOn by StreamAvailable and to display::kLightOff by
  // StreamNotAvailable; it is also the parent of lbl_OnlineState.
  virtual fw::Ref<fw::Rectangle> rct_OnAirLight();
  virtual fw::Ref<fw::Label> lbl_OnlineState();
  // Its Value is read each time StreamAvailable loads the page and becomes the page's autoplay
  // flag.
  virtual fw::Ref<fw::CheckBox> chk_StartPlaying();
  virtual fw::Ref<fw::Canvas> pic_Logo();
  virtual fw::Ref<fw::PushButton> btn_Exit();
  virtual fw::Ref<fw::Label> lbl_Heading();
  virtual fw::Ref<fw::BevelButton> btn_Open();
  // Hidden until StreamAvailable shows it while loading the page; StreamNotAvailable hides it
  // again.
  virtual fw::Ref<fw::HTMLViewer> htm_AudioPlayer();

  // Control event handlers.
  virtual void skt_TestOnlineSocket_Connected(fw::Ref<fw::TCPSocket> sender);
  virtual void skt_TestOnlineSocket_Error(fw::Ref<fw::TCPSocket> sender);
  virtual void tmr_LiveCheckTimer_Action(fw::Ref<fw::Timer> sender);
  virtual void btn_Exit_Action(fw::Ref<fw::PushButton> sender);
  virtual void btn_Open_Open(fw::Ref<fw::BevelButton> sender);
  virtual void btn_Open_Action(fw::Ref<fw::BevelButton> sender);
  virtual void htm_AudioPlayer_Open(fw::Ref<fw::HTMLViewer> sender);

  // Named menu items.
  virtual fw::Ref<fw::MenuItem> EditMenu();
  virtual fw::Ref<fw::MenuItem> EditSelectAll();
  virtual fw::Ref<fw::MenuItem> EditSeparator2();
  virtual fw::Ref<fw::MenuItem> EditClear();
  virtual fw::Ref<fw::MenuItem> EditPaste();
  virtual fw::Ref<fw::MenuItem> EditCopy();
  virtual fw::Ref<fw::MenuItem> EditCut();
  virtual fw::Ref<fw::MenuItem> EditSeparator1();
  virtual fw::Ref<fw::MenuItem> EditUndo();
  virtual fw::Ref<fw::MenuItem> FileMenu();
  virtual fw::Ref<fw::QuitMenuItem> FileQuit();

  // The live check and the on-air display.
  virtual void Event_Open();
  // The areas are ignored: the paint always fills the whole window.
  virtual void Event_Paint(fw::Ref<fw::Graphics> g, std::vector<fw::Rect> areas);
  virtual void CheckLiveState(std::string host, std::int64_t port);
  virtual void HTTPGetError(fw::Ref<fw::HTTPSocket> sender, std::int64_t code);
  virtual void StreamAvailable();
  virtual void StreamNotAvailable();
  virtual void HTTPHeadersRx(fw::Ref<fw::HTTPSocket> sender, fw::Ref<fw::InternetHeaders> headers,
                             std::int64_t httpStatusCode);

  fw::Ref<fw::HTTPSocket> HTTPGetSocket{};
  // Set true by StreamAvailable after it loads the page and false by StreamNotAvailable, so a page
  // is loaded at most once per on-air stretch.
  bool LinkOpen = false;
  // Passed together with RemotePort into PlayerPage when StreamAvailable builds the page.
  std::string RemoteServer{};
  std::int64_t RemotePort = 0;

  // A request phase that gets neither answer nor error in this time ends as a failed request.
  static constexpr std::int64_t kRequestTimeLimitMs = 10000;
  // The error number that the time limit passes to HTTPGetError.
  static constexpr std::int64_t kRequestTimedOut = -1;

 private:
  void RequestTimeLimitReached();
  void RequestEndedEarly();

  // Its callback is fixed at construction and always calls RequestTimeLimitReached.
  fw::ScheduledCall requestTimeLimit_;

 public:
  // The class as the runtime knows it.
  static constexpr fw::PropertyInfo kProperties[] = {
      fw::Field("HTTPGetSocket", fw::PropertyType::Object),
      fw::Field("LinkOpen", fw::PropertyType::Boolean),
      fw::Field("RemoteServer", fw::PropertyType::String),
      fw::Field("RemotePort", fw::PropertyType::Integer),
  };
  // The class's own operations, in the order of its table of virtual operations.
  static constexpr fw::MethodInfo kMethods[] = {
      {"Layout", "(  )"},
      {"CreateControls", "(  )"},
      {"_CreateControls0", "(  )", "Hidden"},
      {"skt_TestOnlineSocket", "(  ) as TCPSocket"},
      {"tmr_LiveCheckTimer", "(  ) as Timer"},
      {"rct_OnAirLight", "(  ) as Rectangle"},
      {"lbl_OnlineState", "(  ) as Label"},
      {"chk_StartPlaying", "(  ) as CheckBox"},
      {"pic_Logo", "(  ) as Canvas"},
      {"btn_Exit", "(  ) as PushButton"},
      {"lbl_Heading", "(  ) as Label"},
      {"btn_Open", "(  ) as BevelButton"},
      {"htm_AudioPlayer", "(  ) as HTMLViewer"},
      {"skt_TestOnlineSocket_Connected", "( TCPSocket )"},
      {"skt_TestOnlineSocket_Error", "( TCPSocket )"},
      {"tmr_LiveCheckTimer_Action", "( Timer )"},
      {"btn_Exit_Action", "( PushButton )"},
      {"btn_Open_Open", "( BevelButton )"},
      {"btn_Open_Action", "( BevelButton )"},
      {"htm_AudioPlayer_Open", "( HTMLViewer )"},
      {"EditMenu", "(  ) as MenuItem"},
      {"EditSelectAll", "(  ) as MenuItem"},
      {"EditSeparator2", "(  ) as MenuItem"},
      {"EditClear", "(  ) as MenuItem"},
      {"EditPaste", "(  ) as MenuItem"},
      {"EditCopy", "(  ) as MenuItem"},
      {"EditCut", "(  ) as MenuItem"},
      {"EditSeparator1", "(  ) as MenuItem"},
      {"EditUndo", "(  ) as MenuItem"},
      {"FileMenu", "(  ) as MenuItem"},
      {"FileQuit", "(  ) as QuitMenuItem"},
      {"Event_Open", "(  )"},
      {"Event_Paint", "( Graphics, Rect() )"},
      {"CheckLiveState", "( String, Integer )"},
      {"HTTPGetError", "( HTTPSocket, Integer )"},
      {"StreamAvailable", "(  )"},
      {"StreamNotAvailable", "(  )"},
      {"HTTPHeadersRx", "( HTTPSocket, InternetHeaders, Integer )"},
  };
  // The declarations come to 3 + 10 + 7 + 11 + 7 = 38 operations, so adding an operation without
  // its row, or a row without its operation, stops the build here; each row must keep the position
  // of its declaration.
  static_assert(std::size(kMethods) == 38);
  // The window events that the class handles for every instance.
  static constexpr fw::ClassEventHandler kEventHandlers[] = {
      fw::HandlesEvent<Window::CreateControlsEvent, &win_MainWindow::CreateControls>(),
      fw::HandlesEvent<Window::LayoutEvent, &win_MainWindow::Layout>(),
      fw::HandlesEvent<Window::OpenEvent, &win_MainWindow::Event_Open>(),
      fw::HandlesEvent<Window::PaintEvent, &win_MainWindow::Event_Paint>(),
  };
  static constexpr fw::ClassInfo kClass{.name = "win_MainWindow.win_MainWindow",
                                        .base = &fw::Window::kClass,
                                        .properties = kProperties,
                                        .methods = kMethods,
                                        .eventHandlers = kEventHandlers,
                                        .create = &fw::Create<win_MainWindow>};
};
