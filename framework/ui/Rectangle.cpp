/*
 * Draws a Rectangle control by painting directly in a private QWidget subclass. On every paint
 * event that widget reads the fill colour, the border colours and the border width from its owning
 * Rectangle. The setters only store a value and request a repaint.
 */
#include "Rectangle.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "../eventloop/EventLoop.h"
#include "../runtime/ClassInfo.h"

namespace fw {

namespace {

class RectangleWidget : public QWidget {
 public:
  explicit RectangleWidget(const Rectangle& owner) : owner_(owner) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(owner_.FillColor().rgb));
    // The border width is clamped to the range from 0 to the widget's larger side. A negative
    // width therefore draws no border, and a huge one cannot overflow int. For example, 5 on a
    // 40×20 widget stays 5.
    int border = static_cast<int>(std::clamp<std::int64_t>(owner_.BorderWidth(), 0, std::max(width(), height())));
    QColor topLeft = QColor::fromRgb(owner_.TopLeftColor().rgb);
    QColor bottomRight = QColor::fromRgb(owner_.BottomRightColor().rgb);
    // The top and left strips are painted first, so the bottom-right colour wins at the top-right
    // and bottom-left corners where the strips overlap.
    painter.fillRect(0, 0, width(), border, topLeft);
    painter.fillRect(0, 0, border, height(), topLeft);
    painter.fillRect(0, height() - border, width(), border, bottomRight);
    painter.fillRect(width() - border, 0, border, height(), bottomRight);
  }

 private:
  // The widget is owned through the Rectangle's RectControl base, so its owner lives as long as it
  // does.
  const Rectangle& owner_;
};

}  // namespace

Rectangle::Rectangle() : Described(NewUIObject<RectangleWidget>(*this)) {}

void Rectangle::SetFillColor(Color color) {
  CheckMainThread();
  fillColor_ = color;
  Invalidate();
}

void Rectangle::SetTopLeftColor(Color color) {
  topLeftColor_ = color;
  Invalidate();
}

void Rectangle::SetBottomRightColor(Color color) {
  bottomRightColor_ = color;
  Invalidate();
}

void Rectangle::SetBorderWidth(std::int64_t width) {
  borderWidth_ = width;
  Invalidate();
}

}  // namespace fw
