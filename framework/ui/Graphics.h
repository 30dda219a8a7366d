#pragma once

#include <cstdint>

#include "../runtime/Color.h"
#include "../runtime/Object.h"

class QPainter;

namespace fw {

struct Rect {
  std::int64_t Left = 0, Top = 0, Width = 0, Height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Drawing on a window or control during its Paint event. The painter lives
// only as long as the event: afterwards the object draws nothing.
class Graphics : public Described<Graphics, Object> {
 public:
  explicit Graphics(QPainter* painter = nullptr) : painter_(painter) {}

  Color ForeColor() const { return foreColor_; }
  void SetForeColor(Color color) { foreColor_ = color; }
  void FillRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height);

  // The Paint event is over: the painter is gone.
  void EndPaint() { painter_ = nullptr; }
  // Whether the object still draws: only during its Paint event.
  bool IsPainting() const { return painter_ != nullptr; }

 private:
  QPainter* painter_;
  Color foreColor_{};

 public:
  // The class as the runtime knows it.
  static constexpr ClassInfo kClass{.name = "Graphics", .base = &Object::kClass};
};

}  // namespace fw
