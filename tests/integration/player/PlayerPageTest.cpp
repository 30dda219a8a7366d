#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QWidget>
#include <string>

#include "EventLoop.h"
#include "LoopbackServer.h"
#include "PlayerFixture.h"
#include "plugins/HTMLViewer.h"
#include "ui/FolderItem.h"

namespace {

using tembrel::test::kPlayerWatchdogMs;
using tembrel::test::LoopbackServer;
using tembrel::test::RunUntil;

constexpr QRgb kPageBlue = 0xFF6C8EFE;

using PlayerPage = tembrel::test::PlayerTest;

TEST_F(PlayerPage, ThePageIsTheWindowsBlueWithTheControlsOnTheAudioElementsBox) {
  ASSERT_TRUE(server.listen());
  PointAt(server.port());
  window->StreamAvailable();  // the page as the window makes it, with the box clear
  QWidget* view = Engine().View();
  ASSERT_EQ(view->size(), QSize(553, 74)) << "laid out at the viewer's size from the first page on";

  // What the page itself draws: the body's colour everywhere, the fallback sentence nowhere.
  QImage page(view->size(), QImage::Format_RGB32);
  view->render(&page, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  int others = 0;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) others += page.pixel(x, y) != kPageBlue;
  }
  EXPECT_EQ(others, 0) << "pixels that are not the page's blue";

  // The element is laid out at 0,0 and as wide as the viewer; its controls sit on its box.
  const QWidget* controls = Button(QStringLiteral("Play"))->parentWidget();
  EXPECT_EQ(controls->geometry(), QRect(0, 0, 553, 54));
  const QImage shown = view->grab().toImage();
  EXPECT_NE(shown.pixel(276, 27), kPageBlue) << "the controls' bar";
  EXPECT_EQ(shown.pixel(276, 64), kPageBlue) << "below the controls";
}

// Only an http: source of a type that can be played is fetched, never
// anything else the page names.
TEST_F(PlayerPage, WhatCannotBePlayedIsNotFetched) {
  ASSERT_TRUE(server.loadMp3(TEMBREL_TONE_MP3));
  ASSERT_TRUE(server.listen());
  const std::string stream = server.url().toString().toStdString();
  const std::string https = "https" + stream.substr(4);
  struct Case {
    std::string sources;
    std::string state;
  } cases[] = {
      {R"(<source src=")" + stream + R"(" type="audio/x-no-such-type">)", "Not supported"},
      {R"(<source src="file:///etc/hostname" type="audio/mpeg">)", "Not supported"},
      {R"(<source src="listen" type="audio/mpeg">)", "Not supported"},  // relative to a local file
      {R"(<source src=")" + https + R"(" type="audio/mpeg">)", "Not supported"},
  };
  fw::HTMLViewer& viewer = *window->htm_AudioPlayer();
  viewer.SetVisible(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sources);
    viewer.LoadPage("<html><body><audio controls autoplay>" + c.sources + "</audio></body></html>",
                    fw::GetTemporaryFolderItem());
    EXPECT_EQ(Audio().state, c.state);
    EXPECT_FALSE(Audio().holdsStream);
  }
  tembrel::test::RunFor(500);
  EXPECT_TRUE(server.requests().isEmpty());

  // Of several sources, the first that can be played.
  viewer.LoadPage("<html><body><audio controls autoplay><source src=\"" + stream +
                      "?a\" type=\"video/x-no-such-type\"><source src=\"" + stream +
                      "\" type=\"audio/mpeg\"></audio></body></html>",
                  fw::GetTemporaryFolderItem());
  ExpectPlaying();
  EXPECT_EQ(Audio().source, stream);
  EXPECT_EQ(StreamRequests(server), 1);
}

TEST_F(PlayerPage, ARedirectIsNotFollowed) {
  ASSERT_TRUE(server.loadMp3(TEMBREL_TONE_MP3));
  ASSERT_TRUE(server.listen());
  LoopbackServer redirect({.reply = "HTTP/1.0 302 Found\r\nLocation: " + server.url().toString().toStdString() +
                                    "\r\nContent-Length: 0\r\n\r\n"});
  fw::HTMLViewer& viewer = *window->htm_AudioPlayer();
  viewer.SetVisible(true);
  viewer.LoadPage("<html><body><audio controls autoplay><source src=\"http://127.0.0.1:" +
                      std::to_string(redirect.Port()) + "/listen\" type=\"audio/mpeg\"></audio></body></html>",
                  fw::GetTemporaryFolderItem());
  ExpectStoppedWith("No stream");
  EXPECT_TRUE(server.requests().isEmpty());
}

}  // namespace
