#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>

class QLabel;
class QSlider;
class QToolButton;

namespace fw::engine {

// "1:05", "59:59", "1:00:00": played time as browsers show it.
QString ElapsedText(std::int64_t ms);

// An audio element's controls, as native widgets on the element's box:
// play/pause, the time played or the player's state, mute and volume. No
// download and no seeking: the stream is live. Tab reaches each of them and
// Space presses the button that has the focus.
class AudioControls : public QWidget {
 public:
  struct Actions {
    std::function<void()> play;
    std::function<void()> pause;
    std::function<void()> soundChanged;  // volume or mute
  };

  AudioControls(QWidget* parent, Actions actions);

  // The button offers to pause while `playing`, to play otherwise; `text`
  // says the time played, or why the player stopped.
  void Show(bool playing, const QString& text);
  QString Text() const;
  double Volume() const;  // 0 to 1
  bool Muted() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void ShowMuted();

  Actions actions_;
  QToolButton* playPause_;  // the children are the widget's own
  QLabel* state_;
  QToolButton* mute_;
  QSlider* volume_;
  bool playing_ = false;
};

}  // namespace fw::engine
