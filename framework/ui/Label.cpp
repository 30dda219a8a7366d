/*
 * Backs Label with a plain-text QLabel, with the label's fields as the record of its settings:
 * each setter stores the value and pushes it to the widget. It then calls Place when the text's
 * extent may change, so that the control's placement follows. The alignment sets both the widget's
 * horizontal alignment and the side that the content overhang is anchored to.
 */
#include "Label.h"

#include <QLabel>

#include "../runtime/ClassInfo.h"

namespace fw {

namespace {

std::unique_ptr<QLabel> MakeWidget() {
  auto label = NewUIObject<QLabel>();
  // The text is shown as written: no markup, no links.
  label->setTextFormat(Qt::PlainText);
  // With no fill, the background of whatever contains the label shows behind the text.
  label->setAutoFillBackground(false);
  return label;
}

}  // namespace

Label::Label() : Described(MakeWidget()) {
  // Pushes the initial alignment and colour into the new widget.
  ApplyAlignment();
  SetTextColor(textColor_);
}

void Label::SetText(std::string text) {
  text_ = std::move(text);
  Widget().setText(QString::fromStdString(text_));
  Place();
}

void Label::SetTextAlign(std::int64_t align) {
  textAlign_ = align;
  ApplyAlignment();
  Place();
}

void Label::SetMultiLine(bool multiLine) {
  multiLine_ = multiLine;
  Widget().setWordWrap(multiLine);
  Place();
}

// Selectability does not change the text's size, so this setter does not call Place.
void Label::SetSelectable(bool selectable) {
  selectable_ = selectable;
  Widget().setTextInteractionFlags(selectable ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                              : Qt::NoTextInteraction);
}

void Label::SetTextColor(Color color) {
  textColor_ = color;
  QPalette palette = Widget().palette();
  palette.setColor(QPalette::WindowText, QColor::fromRgb(color.rgb));
  Widget().setPalette(palette);
}

RectControl::Overhang Label::ContentOverhang() const {
  // Any value other than center or right, unknown ones included, falls back to the left anchor.
  switch (textAlign_) {
    case AlignCenter: return OverhangToFit(Anchor::Center);
    case AlignRight: return OverhangToFit(Anchor::Right);
    default: return OverhangToFit(Anchor::Left);
  }
}

QLabel& Label::Widget() const { return static_cast<QLabel&>(*QtWidget()); }

void Label::ApplyAlignment() {
  Qt::Alignment horizontal = textAlign_ == AlignCenter  ? Qt::AlignHCenter
                             : textAlign_ == AlignRight ? Qt::AlignRight
                                                        : Qt::AlignLeft;
  // The text is always centred vertically; only the horizontal part follows TextAlign.
  Widget().setAlignment(horizontal | Qt::AlignVCenter);
}

}  // namespace fw
