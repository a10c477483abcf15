// The ripple effect: a picture drawn in thin horizontal bands, each shifted sideways by a sine
// wave down the picture. The wave count follows the effect's frequency (none at 0, when the
// picture is drawn unchanged), its height the aspect ratio, its start the phase.
#include <cmath>
#include <numbers>

#include "platform/render/SceneRenderer.h"

namespace platform::render {

namespace {

constexpr int kRippleBands = 40;
// The largest shift, as a share of the picture's width, at amplitude 1.
constexpr float kShiftPerAmplitude = 0.05f;

// A local coordinate moved so that it maps to a whole output pixel along one axis, when the
// matrix neither rotates nor skews: adjacent bands then share whole pixel rows, leaving no seam.
float snapped(float local, float scale, float offset, bool axisAligned) {
  if (!axisAligned || scale == 0) return local;
  return (std::round(local * scale + offset) - offset) / scale;
}

}  // namespace

void SceneRenderer::drawRippled(const Image& image, const DrawState& state,
                                const RippleEffect& ripple) {
  const Bitmap& bitmap = image.bitmap();
  // Tiled pictures keep their plain drawing.
  if (bitmap.isEmpty() || image.wrapMode == ImageWrapMode::Tile) {
    drawImage(image, state);
    return;
  }
  const RectF destination = imageDestination(image);
  const float shift = ripple.amplitude * kShiftPerAmplitude * destination.width();
  const float waves = ripple.frequency * ripple.aspectRatio;
  const auto pictureWidth = static_cast<float>(bitmap.width());
  const auto pictureHeight = static_cast<float>(bitmap.height());
  const Matrix& m = state.matrix;
  const bool axisAligned = m.m12 == 0 && m.m21 == 0;
  const auto snapX = [&](float x) { return snapped(x, m.m11, m.m31, axisAligned); };
  const auto snapY = [&](float y) { return snapped(y, m.m22, m.m32, axisAligned); };
  for (int band = 0; band < kRippleBands; ++band) {
    const float from = static_cast<float>(band) / kRippleBands;
    const float to = static_cast<float>(band + 1) / kRippleBands;
    const float middle = (from + to) / 2;
    const float dx =
        shift * std::sin(2 * std::numbers::pi_v<float> * waves * middle + ripple.phase);
    const RectF piece{
        snapX(destination.left + dx), snapY(destination.top + destination.height() * from),
        snapX(destination.right + dx), snapY(destination.top + destination.height() * to)};
    const RectF source{0, pictureHeight * from, pictureWidth, pictureHeight * to};
    drawPicture(bitmap, source, piece, piece, 1, state, Sampling::Nearest);
  }
}

}  // namespace platform::render
