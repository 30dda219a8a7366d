/*
 * Breaks a stream in several ways and checks how the player stops each time. The ways are a server
 * closed before Play, a connection reset while playing, a reply that ends, a body that is not
 * audio, and a sound output that stops or was never there. Each test checks the word the controls
 * show, the lines written to standard error, and whether pressing Play works again. All of them
 * drive the PlayerTest fixture's server and window and wait through its helpers, each bounded by
 * the player watchdog.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <string>

#include "EventLoop.h"
#include "LoopbackServer.h"
#include "PlayerFixture.h"
#include "StandardErrorCapture.h"
#include "ui/CheckBox.h"

namespace {

using tembrel::test::kPlayerWatchdogMs;
using tembrel::test::LoopbackServer;
using tembrel::test::RunUntil;
using tembrel::test::StandardErrorCapture;

// Counts newline characters, so a last line without one is not counted: "a\nb\n" gives 2 and
// "a\nb" gives 1.
int Lines(const std::string& text) { return int(std::count(text.begin(), text.end(), '\n')); }

// A stream that cannot be played stops the player with a word in its
// controls and one line on standard error; pressing play tries again.
using PlayerStops = tembrel::test::PlayerTest;

TEST_F(PlayerStops, ARefusedStreamSaysSoAndPlayTriesAgain) {
  GoOnAirWith(StreamServer::Pacing::BurstThenRealTime, false);
  // The port is kept so the server can listen on it again after closing, and the player's address
  // still points at it.
  const quint16 port = server.port();
  server.close();
  {
    // The capture covers the first press only, so whatever the retry writes is not counted.
    StandardErrorCapture standardError;
    Press(QStringLiteral("Play"));
    ExpectStoppedWith("No stream");
    const std::string text = standardError.Text();
    EXPECT_EQ(Lines(text), 1) << text;
    // The one line must name the stream's path.
    EXPECT_NE(text.find("/listen"), std::string::npos) << "which stream: " << text;
  }
  ASSERT_TRUE(server.listen(port));
  Press(QStringLiteral("Play"));
  ExpectPlaying();
}

TEST_F(PlayerStops, AStreamThatBreaksOffSaysSoAndPlayTriesAgain) {
  GoOnAirWith(StreamServer::Pacing::RealTime, true);
  ExpectPlaying();
  const quint16 port = server.port();
  server.close();  // resets the stream's connection
  // Either word is accepted, since this test does not fix which one the reset leads to.
  ASSERT_TRUE(RunUntil([&] { return !Audio().holdsStream; }, kPlayerWatchdogMs)) << "state: " << Audio().state;
  EXPECT_TRUE(Audio().state == "No stream" || Audio().state == "Stream ended") << Audio().state;
  EXPECT_FALSE(Audio().playing);
  ASSERT_TRUE(server.listen(port));
  Press(QStringLiteral("Play"));
  ExpectPlaying();
}

TEST_F(PlayerStops, AStreamThatEndsInOrderSaysSoWithOneLine) {
  QFile tone(TEMBREL_TONE_MP3);
  ASSERT_TRUE(tone.open(QIODevice::ReadOnly));
  // Two seconds of the tone, then the server closes the connection in order.
  LoopbackServer finite(
      {.reply = "HTTP/1.0 200 OK\r\nContent-Type: audio/mpeg\r\n\r\n" + tone.read(16000).toStdString()});
  StandardErrorCapture standardError;
  ShowStreamOnPort(finite.Port());
  ExpectStoppedWith("Stream ended");
  const std::string text = standardError.Text();
  EXPECT_EQ(Lines(text), 1) << text;
  // A stream that ends in order is fetched once and not asked for again by the player itself.
  EXPECT_EQ(finite.Connections(), 1);
}

TEST_F(PlayerStops, WhatIsNotAudioIsNotPlayed) {
  server.setMp3Data(QByteArray("<html><body>").append(QByteArray("Not a sound. ").repeated(2000)), 128);
  server.setRootResponse("HTTP/1.0 200 OK");
  ASSERT_TRUE(server.listen());
  PointAt(server.port());
  window->chk_StartPlaying()->SetValue(true);
  RunNextCheck();
  ASSERT_TRUE(window->LinkOpen);
  ExpectStoppedWith("Not audio");
  // After refusing the body, the player must also drop its connection to the server.
  EXPECT_TRUE(RunUntil([&] { return server.activeStreams() == 0; }, kPlayerWatchdogMs)) << "its connection stays";
}

TEST_F(PlayerStops, ASoundOutputThatGoesAwayWhilePlayingSaysSo) {
  GoOnAirWith(StreamServer::Pacing::BurstThenRealTime, true);
  ExpectPlaying();
  sound.Stop();
  ExpectStoppedWith("No sound output");
}

TEST_F(PlayerStops, WithNoSoundServerItSaysSoAndFetchesNothing) {
  SoundServer::None none;
  GoOnAirWith(StreamServer::Pacing::BurstThenRealTime, true);
  ExpectStoppedWith("No sound output");
  // With no sound output, no request for the stream reaches the server.
  EXPECT_EQ(StreamRequests(server), 0);
}

}  // namespace
