/*
 * Builds an audio element's native controls bar and reports presses to its player through the
 * Actions callbacks. The constructor creates the child widgets and wires their signals. The
 * play/pause button calls play or pause according to the state last given to Show. Toggling mute
 * or moving the volume slider calls soundChanged, whose handler reads back Volume and Muted. Show
 * is the only way the player's state reaches the widgets, and paintEvent draws the rounded bar
 * behind them.
 */
#include "AudioControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QToolButton>

namespace fw::engine {

namespace {

// A light rounded bar, as browsers draw their audio controls, whatever the page's colour around it.
constexpr QRgb kBar = 0xF1F3F4;
constexpr QRgb kInk = 0x202124;
constexpr int kIconSize = 20;

// Each button is auto-raised and takes focus by Tab or click, so Space can press it; its name
// serves screen readers and the tooltip alike.
QToolButton* Button(QWidget* parent, QStyle::StandardPixmap icon, const QString& name) {
  auto* button = new QToolButton(parent);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::StrongFocus);
  button->setIconSize(QSize(kIconSize, kIconSize));
  button->setIcon(parent->style()->standardIcon(icon));
  button->setAccessibleName(name);
  button->setToolTip(name);
  return button;
}

}  // namespace

QString ElapsedText(std::int64_t ms) {
  // Zero or negative times show as 0:00. For example, 3,725,000 ms is 3725 s, which is 1 hour, 2
  // minutes and 5 seconds, shown as "1:02:05".
  const std::int64_t seconds = ms > 0 ? ms / 1000 : 0;
  const std::int64_t hours = seconds / 3600, minutes = seconds / 60 % 60, rest = seconds % 60;
  if (hours > 0)
    return QStringLiteral("%1:%2:%3").arg(hours).arg(minutes, 2, 10, QChar(u'0')).arg(rest, 2, 10, QChar(u'0'));
  // Under an hour the minutes are not padded, so 65,000 ms gives "1:05".
  return QStringLiteral("%1:%2").arg(minutes).arg(rest, 2, 10, QChar(u'0'));
}

AudioControls::AudioControls(QWidget* parent, Actions actions)
    : QWidget(parent),
      actions_(std::move(actions)),
      playPause_(Button(this, QStyle::SP_MediaPlay, QStringLiteral("Play"))),
      state_(new QLabel(ElapsedText(0), this)),
      mute_(Button(this, QStyle::SP_MediaVolume, QStringLiteral("Mute"))),
      volume_(new QSlider(Qt::Horizontal, this)) {
  QPalette palette = state_->palette();
  palette.setColor(QPalette::WindowText, QColor(kInk));
  state_->setPalette(palette);
  mute_->setCheckable(true);
  volume_->setRange(0, 100);
  volume_->setValue(100);
  volume_->setFixedWidth(80);
  volume_->setFocusPolicy(Qt::StrongFocus);
  volume_->setAccessibleName(QStringLiteral("Volume"));

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(8, 0, 12, 0);
  row->addWidget(playPause_);
  row->addWidget(state_);
  row->addStretch();
  row->addWidget(mute_);
  row->addWidget(volume_);

  // playing_ is what Show last set, so the button acts on the state it displays rather than asking
  // the stream.
  QObject::connect(playPause_, &QToolButton::clicked, this, [this] { playing_ ? actions_.pause() : actions_.play(); });
  QObject::connect(mute_, &QToolButton::toggled, this, [this] {
    ShowMuted();
    actions_.soundChanged();
  });
  QObject::connect(volume_, &QSlider::valueChanged, this, [this] { actions_.soundChanged(); });
}

void AudioControls::Show(bool playing, const QString& text) {
  // The icon, name and tooltip change only when the state flips, not on every clock tick.
  if (playing != playing_) {
    playing_ = playing;
    playPause_->setIcon(style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    playPause_->setAccessibleName(playing ? QStringLiteral("Pause") : QStringLiteral("Play"));
    playPause_->setToolTip(playPause_->accessibleName());
  }
  if (state_->text() != text) state_->setText(text);
}

QString AudioControls::Text() const { return state_->text(); }

// The slider runs from 0 to 100 and starts at 100, so the volume starts at 1.0.
double AudioControls::Volume() const { return volume_->value() / 100.0; }

bool AudioControls::Muted() const { return mute_->isChecked(); }

void AudioControls::ShowMuted() {
  mute_->setIcon(style()->standardIcon(Muted() ? QStyle::SP_MediaVolumeMuted : QStyle::SP_MediaVolume));
  mute_->setAccessibleName(Muted() ? QStringLiteral("Unmute") : QStringLiteral("Mute"));
  mute_->setToolTip(mute_->accessibleName());
}

void AudioControls::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(kBar));
  const qreal radius = height() / 2.0;
  painter.drawRoundedRect(QRectF(rect()), radius, radius);
}

}  // namespace fw::engine
