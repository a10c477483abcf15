/*
 * Gathers this canvas's solid fills and lines into one mesh, `shapes_`, and hands that mesh to the
 * scene renderer on `flush`. A picture is drawn straight away once the mesh so far is flushed,
 * which keeps the drawing order. A brush that is not solid draws nothing.
 */
#include "platform/render/RenderCanvas.h"

namespace platform::render {

void RenderCanvas::fillOutline(const std::vector<PointF>& outline, float opacity) {
  if (fill.kind != BrushKind::Solid) return;
  const SDL_Color color = renderer_.shade(fill.color, opacity, state_);
  // Every vertex of the fill gets the one colour, already shaded for opacity and colour mode.
  addConvexFill(shapes_, outline, state_.matrix, [color](PointF) { return color; });
}

void RenderCanvas::fillEllipse(const RectF& rect, float opacity) {
  fillOutline(ellipseOutline(rect, pixelScale(state_.matrix)), opacity);
}

void RenderCanvas::fillRect(const RectF& rect, float opacity) {
  fillOutline(roundedRectOutline(rect, 0, 0, 1), opacity);
}

void RenderCanvas::drawLine(PointF from, PointF to, float opacity) {
  if (stroke.kind != BrushKind::Solid) return;
  addLine(shapes_, from, to, stroke.thickness, state_.matrix,
          renderer_.shade(stroke.color, opacity, state_));
}

void RenderCanvas::drawBitmap(const Bitmap& bitmap, const RectF& source, const RectF& destination,
                              float opacity, bool smooth) {
  // The held shapes go first, so that they stay beneath the picture.
  flush();
  renderer_.drawPicture(bitmap, source, destination, destination, opacity, state_,
                        smooth ? Sampling::Linear : Sampling::Nearest);
}

void RenderCanvas::flush() {
  renderer_.drawMesh(shapes_);
  // Emptied so that a later flush does not draw the same shapes again.
  shapes_.clear();
}

}  // namespace platform::render
