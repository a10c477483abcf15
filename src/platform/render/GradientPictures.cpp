/*
 * Caches radial gradient bitmaps in a map keyed by clamped size and packed colours. A request
 * stamps its entry with the current frame and builds the picture only when the entry is new.
 * endFrame advances the frame and erases entries unstamped for three frames, so it must run once
 * per frame.
 */
#include "platform/render/GradientPictures.h"

#include <algorithm>
#include <cmath>

namespace platform::render {

namespace {

constexpr std::uint64_t kUnusedFramesBeforeDrop = 3;

std::uint32_t packed(SDL_Color color) {
  return makeColor(color.a, color.r, color.g, color.b);
}

AlphaColor mix(SDL_Color from, SDL_Color to, float t) {
  const auto channel = [t](std::uint8_t a, std::uint8_t b) {
    // (b - a) is computed as int, so a falling channel mixes correctly; t 0 gives from and 1 gives
    // to.
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
  };
  return makeColor(channel(from.a, to.a), channel(from.r, to.r), channel(from.g, to.g),
                   channel(from.b, to.b));
}

// How far the centre of pixel `index` of `count` lies from the middle, 0 there and 1 on the
// edges.
float distanceFromMiddle(int index, int count) {
  const float half = static_cast<float>(count) / 2;
  // With count 4, half is 2 and pixel 0 gives 0.75, pixel 1 gives 0.25.
  return std::abs((static_cast<float>(index) + 0.5f - half) / half);
}

Bitmap radialPicture(int width, int height, SDL_Color centre, SDL_Color rim) {
  Bitmap picture(width, height);
  std::uint32_t* pixel = picture.mutableData();
  for (int y = 0; y < height; ++y) {
    const float down = distanceFromMiddle(y, height);
    for (int x = 0; x < width; ++x) {
      *pixel++ = mix(centre, rim, std::max(distanceFromMiddle(x, width), down));
    }
  }
  return picture;
}

}  // namespace

const Bitmap& GradientPictures::radialRectangle(int width, int height, SDL_Color centre,
                                                SDL_Color rim) {
  const int pictureWidth = std::clamp(width, 1, kGradientPictureSide);
  const int pictureHeight = std::clamp(height, 1, kGradientPictureSide);
  // operator[] inserts an empty entry for a new key, which the next check fills.
  Entry& entry = entries_[Key{pictureWidth, pictureHeight, packed(centre), packed(rim)}];
  entry.lastFrame = frame_;
  if (entry.picture.isEmpty())
    entry.picture = radialPicture(pictureWidth, pictureHeight, centre, rim);
  return entry.picture;
}

void GradientPictures::endFrame() {
  ++frame_;
  std::erase_if(entries_, [this](const auto& item) {
    // An entry last used in frame 5 survives frames 6 and 7 and goes when frame_ reaches 8.
    return frame_ - item.second.lastFrame >= kUnusedFramesBeforeDrop;
  });
}

}  // namespace platform::render
