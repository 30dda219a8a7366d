#include <gtest/gtest.h>

#include <QSlider>

#include "EventLoop.h"
#include "PlayerFixture.h"
#include "SinkRecorder.h"

namespace {

using tembrel::test::kPlayerWatchdogMs;
using tembrel::test::RunUntil;

// The tone peaks at about -3 dB of full scale; a sink that plays nothing stays at 0.
constexpr int kAudible = 8000;
constexpr int kSilent = 30;

// What reaches the desktop's sound output: the stream's sound, as the mute
// button and the volume slider set it while it plays.
using PlayerSound = tembrel::test::PlayerTest;

TEST_F(PlayerSound, MuteAndVolumeActOnWhatIsHeard) {
  SinkRecorder heard;
  ASSERT_TRUE(heard.Started());
  GoOnAirWith(StreamServer::Pacing::BurstThenRealTime, true);
  ASSERT_TRUE(RunUntil([&] { return heard.Level() > kAudible; }, kPlayerWatchdogMs)) << "heard " << heard.Level();
  tembrel::test::RunFor(1000);  // the recorder's window then holds the stream at full volume only
  const int full = heard.Level();

  Press(QStringLiteral("Mute"));
  EXPECT_TRUE(ShowsIcon(QStringLiteral("Unmute"), QStyle::SP_MediaVolumeMuted));
  EXPECT_TRUE(RunUntil([&] { return heard.Level() <= kSilent; }, kPlayerWatchdogMs))
      << "muted, heard " << heard.Level();
  Press(QStringLiteral("Unmute"));
  EXPECT_TRUE(RunUntil([&] { return heard.Level() > kAudible; }, kPlayerWatchdogMs))
      << "unmuted, heard " << heard.Level();

  QSlider* volume = Volume();
  ASSERT_NE(volume, nullptr);
  volume->setValue(volume->maximum() / 2);
  EXPECT_TRUE(RunUntil([&] { return heard.Level() > full * 0.35 && heard.Level() < full * 0.65; }, kPlayerWatchdogMs))
      << "at half volume, heard " << heard.Level() << " of " << full;
}

}  // namespace
