#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "EventLoop.h"
#include "PlayerFixture.h"
#include "RuntimeSession.h"
#include "eventloop/EventLoop.h"
#include "plugins/HTMLViewer.h"
#include "ui/MenuDispatch.h"

namespace {

using tembrel::test::kPlayerWatchdogMs;
using tembrel::test::RunUntil;

using PlayerPlays = tembrel::test::PlayerTest;

TEST_F(PlayerPlays, WithTheBoxTickedItStartsByItselfAndTakesTheMP3AsDeclared) {
  for (auto pacing : {StreamServer::Pacing::RealTime, StreamServer::Pacing::BurstThenRealTime}) {
    SCOPED_TRACE(pacing == StreamServer::Pacing::RealTime ? "strictly real time" : "burst, then real time");
    const int requestsBefore = StreamRequests(server);
    if (pacing == StreamServer::Pacing::BurstThenRealTime) {
      window->StreamNotAvailable();  // off the air again; the next check builds a new page
      server.close();
    }
    GoOnAirWith(pacing, true);
    EXPECT_TRUE(Audio().autoplay);
    ExpectPlaying();
    EXPECT_EQ(Audio().source, server.url().toString().toStdString());
    EXPECT_EQ(Audio().type, "audio/mpg");
    EXPECT_EQ(StreamRequests(server) - requestsBefore, 1);
  }
}

TEST_F(PlayerPlays, WithTheBoxClearNothingIsFetchedUntilTheUserPressesPlay) {
  GoOnAirWith(StreamServer::Pacing::BurstThenRealTime, false);
  ASSERT_TRUE(Audio().found);
  EXPECT_FALSE(Audio().autoplay);
  tembrel::test::RunFor(1500);
  EXPECT_FALSE(Audio().holdsStream);
  EXPECT_EQ(Audio().state, "0:00");
  EXPECT_EQ(StreamRequests(server), 0) << "a listener counted for nothing";

  Press(QStringLiteral("Play"));
  ExpectPlaying();
  EXPECT_EQ(StreamRequests(server), 1);
  Press(QStringLiteral("Pause"));
  EXPECT_FALSE(Audio().holdsStream);
  EXPECT_TRUE(RunUntil([&] { return server.activeStreams() == 0; }, kPlayerWatchdogMs)) << "pause lets go of it";
  EXPECT_NE(Audio().state, "0:00") << "the time played stays shown";
}

TEST_F(PlayerPlays, TabReachesEachControlAndSpacePressesIt) {
  GoOnAirWith(StreamServer::Pacing::BurstThenRealTime, false);
  QAbstractButton* play = Button(QStringLiteral("Play"));
  ASSERT_NE(play, nullptr);
  // The window takes the keyboard first, so that the focus moves only as the keys move it.
  play->window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(play->window()));
  play->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), play);
  std::vector<QString> reached;
  for (int i = 0; i < 2; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    reached.push_back(QApplication::focusWidget()->accessibleName());
  }
  EXPECT_EQ(reached, (std::vector<QString>{QStringLiteral("Mute"), QStringLiteral("Volume")}));

  QTest::keyClick(play, Qt::Key_Space);
  ExpectPlaying();

  // Nothing on the page can be selected or edited: the Edit items leave the focused control as it is.
  const auto* volume = qobject_cast<const QSlider*>(QApplication::focusWidget());
  ASSERT_NE(volume, nullptr);
  for (const char* item : {"EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll", "EditUndo"}) {
    fw::DispatchMenuCommand(item);
    EXPECT_EQ(volume->value(), volume->maximum()) << item;
  }
  EXPECT_TRUE(Audio().playing);
}

// The player runs in this process, and plays: nothing of it may take over
// the signals by which the application is asked to end.
TEST_F(PlayerPlays, WhileItPlaysAQuitSignalEndsTheApplicationAsFileQuitDoes) {
  GoOnAirWith(StreamServer::Pacing::BurstThenRealTime, true);
  ExpectPlaying();
  QTimer::singleShot(0, [] { kill(getpid(), SIGTERM); });
  tembrel::test::LoopWatchdog watchdog;
  fw::_RuntimeRun();
  server.close();
  window = nullptr;
  EXPECT_EQ(tembrel::test::EndRuntime(), 0);
}

TEST_F(PlayerPlays, TheWindowKeepsItsNativeWindowWhenThePlayerFirstShows) {
  QWidget* native = window->ContentArea()->window();
  ASSERT_TRUE(native->isVisible());
  const WId id = native->winId();
  const QWindow* handle = native->windowHandle();
  GoOnAirWith(StreamServer::Pacing::BurstThenRealTime, true);
  ExpectPlaying();  // the page is shown and drawn
  EXPECT_EQ(native->windowHandle(), handle) << "the window was made anew";
  EXPECT_EQ(native->winId(), id);
}

TEST_F(PlayerPlays, AHiddenPlayerEndsItsStreamAndItsPage) {
  GoOnAirWith(StreamServer::Pacing::RealTime, true);
  ExpectPlaying();
  ASSERT_EQ(server.activeStreams(), 1);
  server.setRootResponse("HTTP/1.0 404 Not Found");
  RunNextCheck();
  ASSERT_FALSE(window->htm_AudioPlayer()->Visible());
  EXPECT_TRUE(RunUntil([&] { return server.activeStreams() == 0; }, kPlayerWatchdogMs)) << "the stream goes on";
  EXPECT_FALSE(Audio().found) << "the page is still there";
}

TEST_F(PlayerPlays, BackOnTheAirOnlyTheNewPageAsksForTheStream) {
  GoOnAirWith(StreamServer::Pacing::BurstThenRealTime, true);
  ExpectPlaying();
  window->StreamNotAvailable();
  ASSERT_TRUE(RunUntil([&] { return server.activeStreams() == 0; }, kPlayerWatchdogMs));

  // The next page plays from another server; the first one still answers.
  StreamServer next;
  ASSERT_TRUE(next.loadMp3(TEMBREL_TONE_MP3));
  next.setRootResponse("HTTP/1.0 200 OK");
  ASSERT_TRUE(next.listen());
  PointAt(next.port());
  window->StreamAvailable();  // as the next check finds it, with no turn of the loop before the page is looked at
  ASSERT_TRUE(window->LinkOpen);
  const QPointer<QSlider> volume = Volume();
  ExpectPlaying();
  EXPECT_FALSE(volume.isNull()) << "the page was loaded again";
  EXPECT_EQ(StreamRequests(next), 1);
  EXPECT_EQ(StreamRequests(server), 1) << "the old page came back to life";
}

TEST_F(PlayerPlays, ShownAgainWithoutANewPageItShowsItsPageAfresh) {
  GoOnAirWith(StreamServer::Pacing::BurstThenRealTime, true);
  ExpectPlaying();
  fw::HTMLViewer& viewer = *window->htm_AudioPlayer();
  viewer.SetVisible(false);
  ASSERT_TRUE(RunUntil([&] { return server.activeStreams() == 0; }, kPlayerWatchdogMs));
  viewer.SetVisible(true);
  ExpectPlaying();
  EXPECT_EQ(StreamRequests(server), 2);
}

}  // namespace
