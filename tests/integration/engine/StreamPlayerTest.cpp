#include <gtest/gtest.h>

#include "EventLoop.h"
#include "SoundServer.h"
#include "StandardErrorCapture.h"
#include "StreamServer.h"
#include "plugins/engine/StreamPlayer.h"

namespace {

using fw::engine::StreamPlayer;
using State = StreamPlayer::State;

// A pipeline's bus messages reach the player on a later turn of the event
// loop: by then the player may have started a new pipeline, which they must
// leave alone.
TEST(StreamPlayer, AMessageOfAPipelineGoneByThenLeavesTheNextOneAlone) {
  SoundServer sound;
  ASSERT_TRUE(sound.Ready()) << sound.Log().toStdString();
  StreamServer server;
  ASSERT_TRUE(server.loadMp3(TEMBREL_TONE_MP3));
  ASSERT_TRUE(server.listen());

  StreamPlayer player([] {});
  {
    tembrel::test::StandardErrorCapture standardError;
    // GStreamer refuses this at once, and its error is posted while Play runs.
    player.Play("no-such-scheme://stream");
    ASSERT_EQ(player.Now(), State::Unreachable);
  }
  player.Play(server.url().toString().toStdString());
  ASSERT_TRUE(tembrel::test::RunUntil([&] { return player.Now() != State::Loading; }, 30000));
  EXPECT_EQ(player.Now(), State::Playing);
  EXPECT_TRUE(player.HoldsStream());
}

}  // namespace
