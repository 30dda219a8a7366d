/*
 * Binds one audio element to its controls and a StreamPlayer. Control presses call Play, Pause or
 * ApplySound. Both the stream's callback and the one-second clock call Update, which reads the
 * stream's state and writes either the time or a reason onto the controls. Play picks a source
 * afresh each time. Pause adds the time played so far to playedBeforeMs_, so the shown time keeps
 * growing across pipelines.
 */
#include "AudioPlayer.h"

#include <QWidget>

#include "AudioControls.h"
#include "MediaType.h"

namespace fw::engine {

namespace {

using State = StreamPlayer::State;

constexpr int kClockMs = 1000;

// What the controls say in place of the time when the player stopped for a reason.
QString Reason(State state) {
  switch (state) {
    case State::Ended: return QStringLiteral("Stream ended");
    case State::Unreachable: return QStringLiteral("No stream");
    case State::NotAudio: return QStringLiteral("Not audio");
    case State::NoOutput: return QStringLiteral("No sound output");
    case State::Stopped:
    case State::Loading:
    case State::Playing: break;
  }
  return {};
}

// Loading counts as running, so the button offers pause and the clock ticks while the stream
// connects.
bool Running(State state) { return state == State::Loading || state == State::Playing; }

}  // namespace

AudioPlayer::AudioPlayer(QWidget& view, std::shared_ptr<const AudioElement> element, const QUrl& base)
    : element_(std::move(element)),
      base_(base),
      controls_(std::make_unique<AudioControls>(
          &view, AudioControls::Actions{[this] { Play(); }, [this] { Pause(); }, [this] { ApplySound(); }})),
      stream_([this] { Update(); }) {
  clock_.setInterval(kClockMs);
  QObject::connect(&clock_, &QTimer::timeout, controls_.get(), [this] { Update(); });
  // Without the controls attribute the bar is hidden, yet autoplay still plays.
  controls_->setVisible(element_->HasAttribute("controls"));
}

AudioPlayer::~AudioPlayer() = default;

void AudioPlayer::Place() {
  const litehtml::position box = element_->get_placement();
  controls_->setGeometry(box.x, box.y, box.width, box.height);
}

void AudioPlayer::Start() {
  if (element_->HasAttribute("autoplay")) Play();
}

void AudioPlayer::Play() {
  taken_ = PlayableSource();
  // When no source qualifies, "Not supported" replaces whatever the stream reports until the next
  // Play.
  unsupported_ = !taken_;
  if (taken_) {
    // Volume and mute reach the stream before it starts, so it begins at the controls' settings.
    ApplySound();
    stream_.Play(Address(*taken_).toString(QUrl::FullyEncoded).toStdString());
  }
  Update();
}

void AudioPlayer::Pause() {
  playedBeforeMs_ = PlayedMs();
  stream_.Stop();  // a live stream resumes where it is then: nothing is kept meanwhile
  Update();
}

void AudioPlayer::ApplySound() {
  stream_.SetVolume(controls_->Volume());
  stream_.SetMuted(controls_->Muted());
}

void AudioPlayer::Update() {
  const State state = stream_.Now();
  // A reason replaces the time; the empty reason, for Stopped, Loading or Playing, lets the
  // elapsed time show.
  const QString reason = unsupported_ ? QStringLiteral("Not supported") : Reason(state);
  controls_->Show(Running(state), reason.isEmpty() ? ElapsedText(PlayedMs()) : reason);
  if (Running(state) && !clock_.isActive()) clock_.start();
  if (!Running(state)) clock_.stop();
}

std::int64_t AudioPlayer::PlayedMs() const { return playedBeforeMs_ + stream_.PositionMs(); }

std::optional<AudioElement::Source> AudioPlayer::PlayableSource() const {
  for (const AudioElement::Source& source : element_->Sources()) {
    const QUrl address = Address(source);
    // Addresses are resolved first, so "a.mp3" under an http: base qualifies, while https: and
    // file: addresses never do.
    if (address.scheme() == QLatin1String("http") && !address.host().isEmpty() && CanPlayType(source.type)) {
      return source;
    }
  }
  return std::nullopt;
}

QUrl AudioPlayer::Address(const AudioElement::Source& source) const {
  return base_.resolved(QUrl(QString::fromStdString(source.src)));
}

testing::AudioProbe AudioPlayer::Probe() const {
  return {.found = true,
          .autoplay = element_->HasAttribute("autoplay"),
          .holdsStream = stream_.HoldsStream(),
          .playing = stream_.Now() == State::Playing,
          .source = taken_ ? taken_->src : std::string(),
          .type = taken_ ? taken_->type : std::string(),
          .state = controls_->Text().toStdString()};
}

}  // namespace fw::engine
