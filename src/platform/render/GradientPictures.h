// Small pictures of radial gradient fills, to be stretched over their shapes with smooth
// sampling.
//
// A radial fill drawn as a triangle fan costs the renderer a colour interpolation per output
// pixel, which in software over a whole window costs more than the rest of a frame. The fill's
// look depends only on its two colours, so a picture of a few dozen pixels a side, stretched
// with linear sampling, looks the same for a fraction of the cost. Pictures are keyed by their
// size and colours: an animated gradient gets a new picture when its colours change, and
// pictures not asked for over a few frames are dropped.
#pragma once

#include <SDL2/SDL_pixels.h>

#include <cstdint>
#include <map>
#include <tuple>

#include "platform/core/Bitmap.h"

namespace platform::render {

// The largest side of a gradient picture, in pixels.
inline constexpr int kGradientPictureSide = 64;

class GradientPictures {
 public:
  // The radial fill of a rectangle drawn over width x height output pixels: `centre` at its
  // middle, `rim` on its edges, each pixel placed between them by the larger of its distances
  // from the middle across and down (as the fan of triangles to the rectangle's corners shades
  // it). The picture is at most kGradientPictureSide pixels a side.
  const Bitmap& radialRectangle(int width, int height, SDL_Color centre, SDL_Color rim);

  // Drops the pictures not asked for over the last few frames (called once per frame).
  void endFrame();

 private:
  using Key = std::tuple<int, int, std::uint32_t, std::uint32_t>;
  struct Entry {
    Bitmap picture;
    std::uint64_t lastFrame = 0;
  };
  std::map<Key, Entry> entries_;
  std::uint64_t frame_ = 0;
};

}  // namespace platform::render
