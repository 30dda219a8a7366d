/*
 * Backs Canvas with a Qt widget that paints the backdrop picture at its top-left corner, and
 * passes the focus and erase-background settings on to that widget.
 */
#include "Canvas.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include "../eventloop/EventLoop.h"
#include "../runtime/ClassInfo.h"
#include "Picture.h"

namespace fw {

namespace {

class CanvasWidget : public QWidget {
 public:
  explicit CanvasWidget(const Canvas& owner) : owner_(owner) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    // Without a backdrop nothing is drawn, and only the widget's own background filling, if any,
    // shows.
    if (!owner_.Backdrop()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, owner_.Backdrop()->QtImage());
  }

 private:
  const Canvas& owner_;
};

}  // namespace

Canvas::Canvas() : Described(NewUIObject<CanvasWidget>(*this)) {
  // Pushes the initial field values into the new widget so that it matches them from the start.
  SetAcceptFocus(acceptFocus_);
  ApplyTransparent();
}

void Canvas::SetBackdrop(Ref<Picture> picture) {
  CheckMainThread();
  backdrop_ = std::move(picture);
  Invalidate();
}

void Canvas::SetAcceptFocus(bool v) {
  acceptFocus_ = v;
  SetTakesFocus(v);
}

void Canvas::SetEraseBackground(bool v) {
  eraseBackground_ = v;
  ApplyTransparent();
}

// The background is filled only when the canvas is opaque and erasing; a transparent canvas is
// never filled, whatever EraseBackground says.
void Canvas::ApplyTransparent() { QtWidget()->setAutoFillBackground(!Transparent() && eraseBackground_); }

}  // namespace fw
