// The drawing surface handed to paint handlers, in the painted control's own units.
#pragma once

#include "platform/core/Bitmap.h"
#include "platform/core/Types.h"
#include "platform/scene/Shapes.h"

namespace platform {

class Canvas {
 public:
  virtual ~Canvas() = default;

  Brush fill;          // kind Solid or None, color
  StrokeBrush stroke;  // kind Solid or None, color, thickness

  virtual void fillEllipse(const RectF& rect, float opacity) = 0;
  virtual void fillRect(const RectF& rect, float opacity) = 0;
  virtual void drawLine(PointF from, PointF to, float opacity) = 0;
  virtual void drawBitmap(const Bitmap& bitmap, const RectF& source, const RectF& destination,
                          float opacity, bool smooth) = 0;
  // The part of the canvas's units that shows on the output: everywhere, when not known.
  virtual RectF visibleArea() const {
    constexpr float kFar = 1e30f;
    return {-kFar, -kFar, kFar, kFar};
  }
};

// A canvas that draws nothing (headless runs without a snapshot).
class NullCanvas final : public Canvas {
 public:
  void fillEllipse(const RectF&, float) override {}
  void fillRect(const RectF&, float) override {}
  void drawLine(PointF, PointF, float) override {}
  void drawBitmap(const Bitmap&, const RectF&, const RectF&, float, bool) override {}
  RectF visibleArea() const override { return {}; }
};

}  // namespace platform
