#pragma once

#include <QTimer>
#include <QUrl>
#include <cstdint>
#include <memory>
#include <optional>

#include "../HTMLEngine.h"
#include "AudioElement.h"
#include "StreamPlayer.h"

class QWidget;

namespace fw::engine {

class AudioControls;

// Plays an audio element of the page: its controls on the element's box,
// its stream through a StreamPlayer. Nothing is fetched before the element
// plays: with autoplay at once, otherwise when the user presses play. Of its
// sources it plays the first whose address is http: and whose type
// GStreamer can play.
class AudioPlayer {
 public:
  AudioPlayer(QWidget& view, std::shared_ptr<const AudioElement> element, const QUrl& base);
  ~AudioPlayer();

  // Places the controls on the element's box, as the page was last laid out.
  void Place();
  // Plays when the element asks for autoplay.
  void Start();
  testing::AudioProbe Probe() const;

 private:
  void Play();
  void Pause();
  void ApplySound();
  // Shows the player's state and runs the clock while it plays.
  void Update();
  std::int64_t PlayedMs() const;
  std::optional<AudioElement::Source> PlayableSource() const;
  // The source's address, resolved against the page's base.
  QUrl Address(const AudioElement::Source& source) const;

  std::shared_ptr<const AudioElement> element_;
  QUrl base_;
  std::unique_ptr<AudioControls> controls_;  // a child of the view, which outlives the player
  StreamPlayer stream_;
  QTimer clock_{};  // while playing, the time shown moves on
  std::optional<AudioElement::Source> taken_{};
  bool unsupported_ = false;         // no source could be played
  std::int64_t playedBeforeMs_ = 0;  // by the pipelines before the one playing now
};

}  // namespace fw::engine
