#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace fw::engine {

// Plays one stream address through GStreamer, decoded in this process and
// sent to the desktop's sound output. A pipeline lives from Play to the
// stream's end, a failure or Stop; between them nothing is held, no
// connection, no thread.
class StreamPlayer {
 public:
  enum class State {
    Stopped,      // never played, or stopped
    Loading,      // connecting, or filling its buffer
    Playing,      // sound comes out
    Ended,        // the stream ended
    Unreachable,  // the stream could not be fetched, or broke off
    NotAudio,     // what came is nothing that can be played
    NoOutput,     // there is no sound output to play to
  };

  // `changed` runs on the main thread after each change of state.
  explicit StreamPlayer(std::function<void()> changed);
  ~StreamPlayer();
  StreamPlayer(const StreamPlayer&) = delete;
  StreamPlayer& operator=(const StreamPlayer&) = delete;

  // Starts `uri` (an http: address) in a new pipeline; the one before goes.
  void Play(const std::string& uri);
  // Releases the pipeline, and with it the stream's connection.
  void Stop();

  State Now() const { return state_; }
  bool HoldsStream() const { return pipeline_ != nullptr; }
  // How far the stream has played since Play.
  std::int64_t PositionMs() const;
  void SetVolume(double volume);  // 0 to 1
  void SetMuted(bool muted);

 private:
  struct Pipeline;

  // A bus message of the pipeline numbered `pipeline`, on the main thread.
  void Handle(std::uint64_t pipeline, void* message);
  // Ends the pipeline in `state`, saying why on standard error once.
  void End(State state, const std::string& why);
  void Set(State state);

  std::function<void()> changed_;
  QObject inbox_{};              // where the pipelines' bus messages are posted; what is still on its way goes with it
  std::uint64_t pipelines_ = 0;  // made so far
  std::unique_ptr<Pipeline> pipeline_{};
  State state_ = State::Stopped;
  std::string uri_{};
  double volume_ = 1;
  bool muted_ = false;
};

}  // namespace fw::engine
