/*
 * Fills rectangles in the current fore colour, using the painter of the Paint event.
 */
#include "Graphics.h"

#include <QPainter>

#include "../runtime/ClassInfo.h"

namespace fw {

void Graphics::FillRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height) {
  // After EndPaint the painter is null, and drawing is silently skipped.
  if (!painter_) return;
  painter_->fillRect(QRectF(x, y, width, height), QColor::fromRgb(foreColor_.rgb));
}

}  // namespace fw
