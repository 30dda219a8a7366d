#pragma once

#include "RectControl.h"

namespace fw {

class Picture;

// A drawing surface that shows its backdrop picture at its top left. A
// transparent canvas lets the window's background show around and through
// the picture; an opaque one that erases its background fills it first.
class Canvas : public Described<Canvas, RectControl> {
 public:
  Canvas();

  const Ref<Picture>& Backdrop() const { return backdrop_; }
  // Nil removes the backdrop.
  void SetBackdrop(Ref<Picture> picture);
  bool AcceptFocus() const { return acceptFocus_; }
  void SetAcceptFocus(bool v);
  bool EraseBackground() const { return eraseBackground_; }
  void SetEraseBackground(bool v);

 protected:
  void ApplyTransparent() override;

 private:
  Ref<Picture> backdrop_{};
  bool acceptFocus_ = false;
  bool eraseBackground_ = true;

 public:
  // The class as the runtime knows it.
  static constexpr PropertyInfo kProperties[] = {
      Ignored("UseFocusRing", PropertyType::Boolean),
      Property<&Canvas::SetAcceptFocus>("AcceptFocus"),
      Ignored("AcceptTabs", PropertyType::Boolean),
      Ignored("DoubleBuffer", PropertyType::Boolean),
      Property<&Canvas::SetEraseBackground>("EraseBackground"),
      Field("Backdrop", PropertyType::Object),
  };
  static constexpr ClassInfo kClass{
      .name = "Canvas", .base = &RectControl::kClass, .properties = kProperties, .create = &Create<Canvas>};
};

}  // namespace fw
