// The dissolve transition between two pictures: every grain of the picture switches from the
// base to the target once the progress passes the grain's own threshold, a noise value chosen
// by the seed. The same seed always gives the same pattern, and a grain that has switched stays
// switched as the progress grows, so the target emerges in scattered grains and fades back the
// same way.
#pragma once

#include <vector>

#include "platform/core/Bitmap.h"

namespace platform::render {

// Side of a grain, in pixels of the dissolved picture.
inline constexpr int kDissolveGrain = 2;

// The grain threshold of a pixel for a seed, in [0, 100).
float dissolveThreshold(int x, int y, float seed);

// Mixes pictures frame after frame: the pattern is worked out once per seed and size, so that a
// frame only compares and copies.
class Dissolve {
 public:
  // Both pictures stretched over width x height and mixed at `progress` (0: all base, 100: all
  // target). An empty picture counts as transparent; no size gives an empty picture.
  const Bitmap& picture(const Bitmap& base, const Bitmap& target, int width, int height,
                        float progress, float seed);

 private:
  std::vector<float> thresholds_;  // row by row
  float seed_ = 0;
  int width_ = 0, height_ = 0;
  Bitmap mixed_;
};

// One mixed picture, as Dissolve makes it.
Bitmap dissolvePicture(const Bitmap& base, const Bitmap& target, int width, int height,
                       float progress, float seed);

}  // namespace platform::render
