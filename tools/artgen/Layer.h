// What the worlds' parallax layers share: their period and depth, and the way a layer that
// repeats sideways is painted so its two ends join without a seam.
#pragma once

#include "artlib/Canvas.h"

namespace artgen {

// A layer repeats sideways every kLayerWidth pixels and reaches the bottom of the tallest play
// area, the deepest view a full screen gives.
inline constexpr int kLayerWidth = 768;
inline constexpr int kLayerHeight = 480;

// A layer is painted three periods wide, every shape once in each period (at each shift), and
// its middle period kept: shapes crossing its edges then continue on the other side, lit and
// shaded as a whole.
inline constexpr float kShifts[] = {0.0f, static_cast<float>(kLayerWidth), 2.0f * kLayerWidth};

inline art::Canvas wideLayer(int height = kLayerHeight) {
  return art::Canvas(3 * kLayerWidth, height);
}

inline art::Canvas middlePeriod(const art::Canvas& wide, int period = kLayerWidth) {
  return wide.crop(period, 0, period, wide.height());
}

}  // namespace artgen
