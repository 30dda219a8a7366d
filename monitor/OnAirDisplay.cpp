/*
 * Switches the window's on-air display as each live check ends: an available stream lights the
 * rectangle and loads the player page into the viewer, which it shows, unless a page is already
 * open; an unavailable one turns the light off, restores the title, hides the viewer and clears
 * LinkOpen. Painting fills the whole window with the background colour.
 */
#include "CheckEnding.h"
#include "DisplayValues.h"
#include "PlayerPage.h"
#include "plugins/HTMLViewer.h"
#include "runtime/Runtime.h"
#include "runtime/Text.h"
#include "ui/CheckBox.h"
#include "ui/FolderItem.h"
#include "ui/Rectangle.h"
#include "win_MainWindow.h"

void win_MainWindow::StreamAvailable() {
  // A page that could not be loaded leaves LinkOpen False, so the next 200
  // tries the page again.
  EndLiveCheck(*this, [&] {
    if (LinkOpen) return;
    fw::Deref(rct_OnAirLight()).SetFillColor(fw::Color{display::kLightOn});
    // Only the last six characters of the colour's text form go into the page.
    std::string colorText = fw::Right(fw::Str(fw::ColorToVariant(display::kBackground), ""), 6);
    bool autoplay = fw::Deref(chk_StartPlaying()).Value();
    std::string page = PlayerPage(colorText, autoplay, RemoteServer, RemotePort);
    fw::Deref(htm_AudioPlayer()).SetVisible(true);
    fw::Deref(htm_AudioPlayer()).LoadPage(page, fw::GetTemporaryFolderItem());
    LinkOpen = true;
  });
}

void win_MainWindow::StreamNotAvailable() {
  EndLiveCheck(*this, [&] {
    fw::Deref(rct_OnAirLight()).SetFillColor(fw::Color{display::kLightOff});
    fw::Deref(ImplicitInstance()).SetTitle(std::string(display::kTitle));
    fw::Deref(htm_AudioPlayer()).SetVisible(false);
    LinkOpen = false;
  });
}

void win_MainWindow::Event_Paint(fw::Ref<fw::Graphics> g, std::vector<fw::Rect>) {
  fw::Deref(g).SetForeColor(fw::Color{display::kBackground});
  std::int64_t width = Width();
  std::int64_t height = Height();
  fw::Deref(g).FillRect(0, 0, width, height);
}
