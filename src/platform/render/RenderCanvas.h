// The canvas handed to paint handlers: draws in the painted control's own units, with its
// opacity and colour mode, through the scene renderer.
#pragma once

#include "platform/render/SceneRenderer.h"
#include "platform/scene/Canvas.h"

namespace platform::render {

class RenderCanvas final : public Canvas {
 public:
  RenderCanvas(SceneRenderer& renderer, const DrawState& state)
      : renderer_(renderer), state_(state) {}

  void fillEllipse(const RectF& rect, float opacity) override;
  void fillRect(const RectF& rect, float opacity) override;
  void drawLine(PointF from, PointF to, float opacity) override;
  void drawBitmap(const Bitmap& bitmap, const RectF& source, const RectF& destination,
                  float opacity, bool smooth) override;

 private:
  void fillOutline(const std::vector<PointF>& outline, float opacity);

  SceneRenderer& renderer_;
  DrawState state_;
};

}  // namespace platform::render
