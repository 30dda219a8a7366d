#pragma once

#include <QSlider>
#include <QString>
#include <QStyle>
#include <cstdint>
#include <memory>
#include <string>

#include "MonitorFixture.h"
#include "SoundServer.h"
#include "StreamServer.h"
#include "plugins/HTMLEngine.h"

class QAbstractButton;
class QWidget;

namespace tembrel::test {

// Generous: the player fetches and plays in real time.
constexpr int kPlayerWatchdogMs = 30000;

// The main window with a sound server of its own and a stream server on
// loopback, whose player is probed through its engine.
class PlayerTest : public MonitorTest {
 protected:
  void SetUp() override;

  // Serves "/" with 200 and the stream at /listen, and lets a check find it.
  void GoOnAirWith(StreamServer::Pacing pacing, bool startPlaying);
  // Shows the viewer with a page whose body is `body`, as a page of another site would lay out its player.
  void ShowPage(const std::string& body);
  // Shows a page whose audio element plays at once the MP3 stream at /listen on loopback `port`.
  void ShowStreamOnPort(std::uint16_t port);
  fw::HTMLEngine& Engine();
  fw::testing::AudioProbe Audio() { return Engine().Audio(); }
  // Waits until the player plays and the time it shows has moved on.
  void ExpectPlaying();
  // Waits until the player has stopped and its controls say `why`, with play offered again.
  void ExpectStoppedWith(const std::string& why);
  // The controls' button of that accessible name ("Play", "Pause", "Mute").
  QAbstractButton* Button(const QString& name);
  // Whether the button of that name is there and draws the style's `icon`, as the user sees it.
  bool ShowsIcon(const QString& name, QStyle::StandardPixmap icon);
  void Press(const QString& name);
  // The controls' volume slider, or nullptr.
  QSlider* Volume();
  // Requests for the stream that `server` has had.
  static int StreamRequests(const StreamServer& server);

  SoundServer sound;  // NOTE: first, so that it starts before and ends after the player
  StreamServer server;
};

}  // namespace tembrel::test
