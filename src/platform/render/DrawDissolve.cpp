// The dissolve transition: the mixed picture is made on the CPU at the size it is drawn at, so
// it is drawn as a plain copy by any renderer, the software one included, and only made again
// when the progress, the seed, a picture or the size changes.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/render/SceneRenderer.h"
#include "platform/render/TextureStorage.h"

namespace platform::render {

namespace {

// A picture larger than this on a side is dissolved at this size and stretched.
constexpr int kLargestDissolve = 2048;

// Alternating xor-shifts and multiplications by odd constants, each step invertible on 32-bit
// values, so nearby inputs such as adjacent grain indices come out as unrelated bit patterns.
std::uint32_t mixBits(std::uint32_t h) {
  h ^= h >> 16;
  h *= 0x7feb352dU;
  h ^= h >> 15;
  h *= 0x846ca68bU;
  h ^= h >> 16;
  return h;
}

// Where each output column (or row) of a stretch over `out` falls in a picture `in` wide.
std::vector<int> stretchIndex(int in, int out) {
  // Each entry is the source index at or below the output position, computed in 64 bits so large
  // sizes do not overflow; for in 3 and out 6 the index is 0,0,1,1,2,2, and an out of 0 gives an
  // empty vector.
  std::vector<int> index(static_cast<std::size_t>(out));
  for (int i = 0; i < out; ++i)
    index[static_cast<std::size_t>(i)] = static_cast<int>(static_cast<long long>(i) * in / out);
  return index;
}

}  // namespace

// Pixels inside the same kDissolveGrain block share one threshold, so the picture dissolves in
// blocks rather than single pixels.
float dissolveThreshold(int x, int y, float seed) {
  const std::uint32_t grainX = static_cast<std::uint32_t>(x / kDissolveGrain);
  const std::uint32_t grainY = static_cast<std::uint32_t>(y / kDissolveGrain);
  // The seed's bit pattern is hashed alone, then folded with the column block, then with the
  // scaled row block, so each of the three inputs changes the result.
  const std::uint32_t h = mixBits(mixBits(mixBits(std::bit_cast<std::uint32_t>(seed)) ^ grainX) ^
                                  (grainY * 0x9e3779b9U));
  // The 32-bit hash divided by 2^32 and scaled by 100 gives a threshold from 0 to 100, on the same
  // scale as progress.
  return static_cast<float>(static_cast<double>(h) / 4294967296.0 * 100.0);
}

const Bitmap& Dissolve::picture(const Bitmap& base, const Bitmap& target, int width, int height,
                                float progress, float seed) {
  if (width <= 0 || height <= 0) {
    mixed_ = Bitmap();
    return mixed_;
  }
  // Thresholds depend only on size and seed, so a change of progress alone reuses them; the empty
  // check covers the first call.
  if (width != width_ || height != height_ || seed != seed_ || thresholds_.empty()) {
    thresholds_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        thresholds_[static_cast<std::size_t>(y) * width + x] = dissolveThreshold(x, y, seed);
    width_ = width;
    height_ = height;
    seed_ = seed;
  }
  // The bitmap is reallocated only on a size change; otherwise the loop below overwrites every
  // pixel in place.
  if (mixed_.width() != width || mixed_.height() != height) mixed_ = Bitmap(width, height);
  // Base and target each get their own index tables, so they may differ in size from each other
  // and from the output; a base 100 wide drawn 50 wide takes every second column.
  const std::vector<int> baseX = stretchIndex(base.width(), width);
  const std::vector<int> baseY = stretchIndex(base.height(), height);
  const std::vector<int> targetX = stretchIndex(target.width(), width);
  const std::vector<int> targetY = stretchIndex(target.height(), height);
  std::uint32_t* out = mixed_.mutableData();
  const float* threshold = thresholds_.data();
  for (int y = 0; y < height; ++y) {
    // An empty picture yields a null row, and its side of the mix comes out as 0.
    const std::uint32_t* baseRow =
        base.isEmpty() ? nullptr
                       : base.data() + static_cast<std::ptrdiff_t>(baseY[y]) * base.width();
    const std::uint32_t* targetRow =
        target.isEmpty() ? nullptr
                         : target.data() + static_cast<std::ptrdiff_t>(targetY[y]) * target.width();
    for (int x = 0; x < width; ++x, ++out, ++threshold) {
      // Thresholds are fixed for a seed, so as progress rises pixels only switch from base to
      // target; progress 0 leaves every pixel on the base.
      if (*threshold < progress) {
        *out = targetRow != nullptr ? targetRow[targetX[static_cast<std::size_t>(x)]] : 0;
      } else {
        *out = baseRow != nullptr ? baseRow[baseX[static_cast<std::size_t>(x)]] : 0;
      }
    }
  }
  // The reference stays valid only until the next call on this object.
  return mixed_;
}

Bitmap dissolvePicture(const Bitmap& base, const Bitmap& target, int width, int height,
                       float progress, float seed) {
  // A fresh object holds no cached thresholds, so each call computes them again and returns a copy
  // of the result.
  Dissolve dissolve;
  return dissolve.picture(base, target, width, height, progress, seed);
}

void SceneRenderer::drawDissolved(Control& control, const DrawState& state,
                                  const DissolveTransitionEffect& dissolve) {
  // Only an Image's picture or a Rectangle's fill bitmap can dissolve; any other control falls
  // back to its plain drawing.
  const Bitmap* base = nullptr;
  RectF area;
  if (const auto* image = control.as<Image>()) {
    base = &image->bitmap();
    area = imageDestination(*image);
  } else if (const auto* rectangle = control.as<Rectangle>()) {
    base = &rectangle->fill.bitmap;
    area = rectangle->boundsRect();
  }
  if (base == nullptr) {
    drawOwn(control, state);
    return;
  }
  const float scale = pixelScale(state.matrix);
  // Output pixels, not local units: an area 300 wide at pixel scale 2 gives 600, and anything
  // wider is cut to kLargestDissolve and stretched.
  const int width =
      std::clamp(static_cast<int>(std::lround(area.width() * scale)), 0, kLargestDissolve);
  const int height =
      std::clamp(static_cast<int>(std::lround(area.height() * scale)), 0, kLargestDissolve);
  if (width == 0 || height == 0) return;
  // The key holds every input of the mixed picture, both bitmaps' identity and version included,
  // so an unchanged frame skips the CPU work and upload.
  const DissolveKey key{base->pixelsId(),
                        base->version(),
                        dissolve.target.pixelsId(),
                        dissolve.target.version(),
                        dissolve.progress,
                        dissolve.randomSeed,
                        width,
                        height};
  if (dissolveTexture_ == nullptr || !(key == dissolveKey_)) {
    const Bitmap& mixed = dissolver_.picture(*base, dissolve.target, width, height,
                                             dissolve.progress, dissolve.randomSeed);
    // The texture is recreated only when the size differs from the stored key's; otherwise it is
    // streamed into in place.
    if (!dissolveKey_.sameSize(width, height) && dissolveTexture_ != nullptr) {
      SDL_DestroyTexture(dissolveTexture_);
      dissolveTexture_ = nullptr;
    }
    if (dissolveTexture_ == nullptr) {
      dissolveTexture_ = createPixelTexture(renderer_, SDL_TEXTUREACCESS_STREAMING, width, height);
    }
    // When creation fails nothing is drawn and the key stays old, so the next frame tries again.
    if (dissolveTexture_ == nullptr) return;
    // The pitch is four bytes per 32-bit pixel of one row.
    SDL_UpdateTexture(dissolveTexture_, nullptr, mixed.data(), width * 4);
    dissolveKey_ = key;
  }
  std::vector<TexturePiece> pieces{TexturePiece{dissolveTexture_, RectI{0, 0, width, height}}};
  TextureRef ref;
  ref.pieces = &pieces;
  ref.sampling = Sampling::Linear;
  ref.width = width;
  ref.height = height;
  // Blending lets the 0 pixels produced for an empty picture show what lies behind.
  SDL_SetTextureBlendMode(dissolveTexture_, SDL_BLENDMODE_BLEND);
  drawTexture(ref, ref.whole(), area, area, shade(colors::White, 1, state), state.matrix);
}

}  // namespace platform::render
