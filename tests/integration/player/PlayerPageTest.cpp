#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QWidget>
#include <string>

#include "EventLoop.h"
#include "LoopbackServer.h"
#include "PlayerFixture.h"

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

// The controls follow the element's box wherever a page lays it out: after
// the body's margin, at its own size or at its style's size and place.
TEST_F(PlayerPage, TheControlsSitOnTheElementsBoxWhereverThePageLaysItOut) {
  const struct {
    std::string body;
    QRect box;
  } cases[] = {
      {"<audio controls></audio>", QRect(8, 8, 300, 54)},
      {"<audio controls style=\"margin-left:30px;width:50%;height:20px\"></audio>", QRect(38, 8, 268, 20)},
      {"<audio controls style=\"position:absolute;left:30px;top:20px;width:100px\"></audio>", QRect(30, 20, 100, 54)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    ShowPage(c.body);
    ASSERT_NE(Button(QStringLiteral("Play")), nullptr);
    EXPECT_EQ(Button(QStringLiteral("Play"))->parentWidget()->geometry(), c.box);
  }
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
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sources);
    ShowPage("<audio controls autoplay>" + c.sources + "</audio>");
    EXPECT_EQ(Audio().state, c.state);
    EXPECT_FALSE(Audio().holdsStream);
  }
  tembrel::test::RunFor(500);
  EXPECT_TRUE(server.requests().isEmpty());

  // Of several sources, the first that can be played, and no other.
  ShowPage("<audio controls autoplay><source src=\"" + stream + "?a\" type=\"video/x-no-such-type\"><source src=\"" +
           stream + "\" type=\"audio/mpeg\"><source src=\"" + stream + "?b\" type=\"audio/mpeg\"></audio>");
  ExpectPlaying();
  EXPECT_EQ(Audio().source, stream);
  EXPECT_EQ(StreamRequests(server), 1);
}

TEST_F(PlayerPage, ARedirectIsNotFollowed) {
  ASSERT_TRUE(server.loadMp3(TEMBREL_TONE_MP3));
  ASSERT_TRUE(server.listen());
  LoopbackServer redirect({.reply = "HTTP/1.0 302 Found\r\nLocation: " + server.url().toString().toStdString() +
                                    "\r\nContent-Length: 0\r\n\r\n"});
  ShowStreamOnPort(redirect.Port());
  ExpectStoppedWith("No stream");
  EXPECT_TRUE(server.requests().isEmpty());
}

}  // namespace
