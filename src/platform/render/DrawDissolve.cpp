// The dissolve transition: the mixed picture is made on the CPU at the size it is drawn at, so
// it is drawn as a plain copy by any renderer, the software one included, and only made again
// when the progress, the seed, a picture or the size changes.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/render/Dissolve.h"
#include "platform/render/SceneRenderer.h"

namespace platform::render {

namespace {

// A picture larger than this on a side is dissolved at this size and stretched.
constexpr int kLargestDissolve = 2048;

std::uint32_t mixBits(std::uint32_t h) {
  h ^= h >> 16;
  h *= 0x7feb352dU;
  h ^= h >> 15;
  h *= 0x846ca68bU;
  h ^= h >> 16;
  return h;
}

// The picture's pixel under (x, y) of a width x height stretch; transparent when empty.
std::uint32_t stretchedPixel(const Bitmap& picture, int x, int y, int width, int height) {
  if (picture.isEmpty()) return 0;
  const auto sx = static_cast<int>(static_cast<long long>(x) * picture.width() / width);
  const auto sy = static_cast<int>(static_cast<long long>(y) * picture.height() / height);
  return picture.data()[static_cast<std::ptrdiff_t>(sy) * picture.width() + sx];
}

}  // namespace

float dissolveThreshold(int x, int y, float seed) {
  const std::uint32_t grainX = static_cast<std::uint32_t>(x / kDissolveGrain);
  const std::uint32_t grainY = static_cast<std::uint32_t>(y / kDissolveGrain);
  const std::uint32_t h = mixBits(mixBits(mixBits(std::bit_cast<std::uint32_t>(seed)) ^ grainX) ^
                                  (grainY * 0x9e3779b9U));
  return static_cast<float>(static_cast<double>(h) / 4294967296.0 * 100.0);
}

Bitmap dissolvePicture(const Bitmap& base, const Bitmap& target, int width, int height,
                       float progress, float seed) {
  if (width <= 0 || height <= 0) return {};
  Bitmap mixed(width, height);
  std::uint32_t* out = mixed.mutableData();
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool switched = dissolveThreshold(x, y, seed) < progress;
      out[static_cast<std::ptrdiff_t>(y) * width + x] =
          stretchedPixel(switched ? target : base, x, y, width, height);
    }
  return mixed;
}

void SceneRenderer::drawDissolved(Control& control, const DrawState& state,
                                  const DissolveTransitionEffect& dissolve) {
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
  const int width =
      std::clamp(static_cast<int>(std::lround(area.width() * scale)), 0, kLargestDissolve);
  const int height =
      std::clamp(static_cast<int>(std::lround(area.height() * scale)), 0, kLargestDissolve);
  if (width == 0 || height == 0) return;
  const DissolveKey key{base->pixelsId(),
                        base->version(),
                        dissolve.target.pixelsId(),
                        dissolve.target.version(),
                        dissolve.progress,
                        dissolve.randomSeed,
                        width,
                        height};
  if (dissolveTexture_ == nullptr || !(key == dissolveKey_)) {
    const Bitmap mixed = dissolvePicture(*base, dissolve.target, width, height, dissolve.progress,
                                         dissolve.randomSeed);
    if (!dissolveKey_.sameSize(width, height) && dissolveTexture_ != nullptr) {
      SDL_DestroyTexture(dissolveTexture_);
      dissolveTexture_ = nullptr;
    }
    if (dissolveTexture_ == nullptr) {
      dissolveTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STREAMING, width, height);
    }
    if (dissolveTexture_ == nullptr) return;
    SDL_UpdateTexture(dissolveTexture_, nullptr, mixed.data(), width * 4);
    dissolveKey_ = key;
  }
  std::vector<TexturePiece> pieces{TexturePiece{dissolveTexture_, RectI{0, 0, width, height}}};
  TextureRef ref;
  ref.pieces = &pieces;
  ref.sampling = Sampling::Linear;
  ref.width = width;
  ref.height = height;
  SDL_SetTextureBlendMode(dissolveTexture_, SDL_BLENDMODE_BLEND);
  drawTexture(ref, ref.whole(), area, area, shade(colors::White, 1, state), state.matrix);
}

}  // namespace platform::render
