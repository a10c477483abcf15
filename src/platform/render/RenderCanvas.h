// The canvas handed to paint handlers: draws in the painted control's own units, with its
// opacity and colour mode, through the scene renderer.
//
// A handler may draw hundreds of small shapes (the drops of a rain): a GL driver pays a fixed
// cost for each draw call, so the shapes drawn one after another are handed over as one mesh,
// in the same order (later shapes still blend over earlier ones), when a picture is drawn or the
// handler is done.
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
  RectF visibleArea() const override { return renderer_.outputInLocal(state_.matrix); }
  // Draws the shapes still held.
  void flush();

 private:
  void fillOutline(const std::vector<PointF>& outline, float opacity);

  SceneRenderer& renderer_;
  DrawState state_;
  Mesh shapes_;  // drawn since the last flush
};

}  // namespace platform::render
