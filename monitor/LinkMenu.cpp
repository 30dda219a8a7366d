/*
 * Handles the window's buttons. The Open button's menu lists the link rows and opens the chosen
 * row's path after the web site address. Exit quits with code 0.
 */
#include <string>

#include "BuildSettings.h"
#include "eventloop/EventLoop.h"
#include "plugins/BevelButton.h"
#include "runtime/Exceptions.h"
#include "ui/PushButton.h"
#include "ui/ShowURL.h"
#include "win_MainWindow.h"

namespace {

// The link menu's rows, by index, with the address each one opens.
struct LinkRow {
  const char* text;
  const char* path;
};

constexpr LinkRow kLinks[] = {
    {"Church Website", ""},
    {"Sermon Archive Online", "/sermons-archive/"},
    {"Church Bulletins", "/church-bulletin/"},
};

}  // namespace

void win_MainWindow::btn_Open_Open(fw::Ref<fw::BevelButton> sender) {
  for (const LinkRow& row : kLinks) fw::Deref(sender).AddRow(row.text);
  // -1 selects no row, and it is restored after each choice.
  fw::Deref(sender).SetMenuValue(-1);
}

void win_MainWindow::btn_Open_Action(fw::Ref<fw::BevelButton> sender) {
  std::int64_t chosen = fw::Deref(sender).MenuValue();
  // Row index equals menu position: for example, row 0 has an empty path and opens the site
  // address alone, while -1 matches no row.
  for (std::int64_t row = 0; row < static_cast<std::int64_t>(std::size(kLinks)); ++row) {
    if (chosen == row) {
      fw::ShowURL(std::string(kWebSiteAddress) + kLinks[row].path);
      break;
    }
  }
  fw::Deref(sender).SetMenuValue(-1);
}

void win_MainWindow::btn_Exit_Action(fw::Ref<fw::PushButton>) { fw::Quit(0); }

void win_MainWindow::htm_AudioPlayer_Open(fw::Ref<fw::HTMLViewer>) {}
