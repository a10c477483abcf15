/*
 * Colouring passes over a Canvas and Mask, plus the noise and random sources the art tools share.
 * paintShaded picks one ramp tone for each masked pixel and composites them as a single layer.
 * outline reads a snapshot, so the pixels it adds never spread further. PeriodicNoise smooths
 * hashUnit values on a wrapped lattice, and fractal stacks several such layers. Random is a
 * xorshift generator kept off the zero state.
 */
#include "artlib/Effects.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

bool outsideWithin(const Mask& mask, int x, int y, int dx, int dy, int depth) {
  for (int d = 1; d <= depth; ++d)
    if (!mask.at(x + dx * d, y + dy * d)) return true;
  return false;
}

bool touchesPainted(const Canvas& canvas, const Mask& mask, int x, int y) {
  static constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (const auto& s : kSteps) {
    const int nx = x + s[0], ny = y + s[1];
    if (!mask.at(nx, ny) && canvas.at(nx, ny).a >= 128) return true;
  }
  return false;
}

float smooth(float t) {
  return t * t * (3 - 2 * t);
}

}  // namespace

void paintShaded(Canvas& canvas, const Mask& mask, const Ramp& ramp, Shading shading) {
  Canvas layer(canvas.width(), canvas.height());
  for (int y = 0; y < mask.height(); ++y)
    for (int x = 0; x < mask.width(); ++x) {
      if (!mask.at(x, y)) continue;
      Rgba c = ramp.base;
      // Shadow, light and inner line are tested in that order, so a later tone wins where several
      // apply.
      if (outsideWithin(mask, x, y, 1, 1, shading.shadowDepth) || !mask.at(x + 1, y))
        c = ramp.shadow;
      if (outsideWithin(mask, x, y, -1, -1, shading.lightDepth)) c = ramp.light;
      // Only earlier painting on the canvas counts here, because the layer is drawn afterwards.
      if (shading.innerLine && touchesPainted(canvas, mask, x, y)) c = ramp.dark;
      layer.set(x, y, c);
    }
  canvas.draw(layer, 0, 0);
}

void paintFlat(Canvas& canvas, const Mask& mask, Rgba colour) {
  for (int y = 0; y < mask.height(); ++y)
    for (int x = 0; x < mask.width(); ++x)
      if (mask.at(x, y)) canvas.blend(x, y, colour);
}

Rgba outlineTone(Rgba c) {
  // Darken strongly and pull toward a deep violet so outlines stay coloured, never black.
  const Rgba deep = rgb(0x1c1224);
  return mix(Rgba{static_cast<std::uint8_t>(c.r * 0.35f), static_cast<std::uint8_t>(c.g * 0.35f),
                  static_cast<std::uint8_t>(c.b * 0.35f), 255},
             deep, 0.45f);
}

void outline(Canvas& canvas, std::uint8_t minAlpha) {
  // Reading a copy stops outline pixels written earlier in the scan from counting as opaque
  // neighbours; without it the outline would flood the whole transparent area.
  const Canvas source = canvas;
  static constexpr int kSteps[4][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < source.width(); ++x) {
      if (source.at(x, y).a >= minAlpha) continue;
      for (const auto& s : kSteps) {
        const Rgba n = source.at(x + s[0], y + s[1]);
        if (n.a >= minAlpha) {
          canvas.set(x, y, outlineTone(n));
          break;
        }
      }
    }
}

Canvas mirrored(const Canvas& canvas, int axis2x) {
  Canvas out(canvas.width(), canvas.height());
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) out.set(axis2x - x, y, canvas.at(x, y));
  return out;
}

bool ditherOn(int x, int y, float level) {
  static constexpr int kBayer[4][4] = {
      {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // The normalised modulo keeps negative coordinates in 0..3; for example, x = -1 maps to column
  // 3.
  const int threshold = kBayer[((y % 4) + 4) % 4][((x % 4) + 4) % 4];
  // Level 0 is never on, and level 1 is always on (16 > 15.5); level 0.5 turns on the 8 cells with
  // thresholds 0..7.
  return level * 16.0f > threshold + 0.5f;
}

float hashUnit(std::uint32_t seed, int x, int y) {
  std::uint32_t h = seed ^ 0x9e3779b9u;
  h ^= static_cast<std::uint32_t>(x) * 0x85ebca6bu;
  h = (h << 13) | (h >> 19);
  h ^= static_cast<std::uint32_t>(y) * 0xc2b2ae35u;
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  return (h & 0xffffffu) / 16777215.0f;
}

PeriodicNoise::PeriodicNoise(std::uint32_t seed, int periodX, int periodY, int cellSize)
    : seed_(seed),
      periodX_(std::max(1, periodX)),
      periodY_(std::max(1, periodY)),
      cellSize_(std::max(1, cellSize)) {}

// Wrapping by the cell count makes cell cellsX the same as cell 0, which joins opposite edges
// seamlessly.
float PeriodicNoise::lattice(int cx, int cy, int cellsX, int cellsY) const {
  cx = ((cx % cellsX) + cellsX) % cellsX;
  cy = ((cy % cellsY) + cellsY) % cellsY;
  return hashUnit(seed_ + static_cast<std::uint32_t>(cellsX * 7919), cx, cy);
}

float PeriodicNoise::at(float x, float y) const {
  // The lattice repeats every period, so the cell count per period must be whole.
  const int cellsX = std::max(1, periodX_ / cellSize_);
  const int cellsY = std::max(1, periodY_ / cellSize_);
  const float fx = x / periodX_ * cellsX;
  const float fy = y / periodY_ * cellsY;
  const int ix = static_cast<int>(std::floor(fx));
  const int iy = static_cast<int>(std::floor(fy));
  // For period 512, cell 16 and x = 24: cellsX is 32, fx is 1.5, ix is 1 and tx = smooth(0.5) =
  // 0.5.
  const float tx = smooth(fx - ix), ty = smooth(fy - iy);
  const float top =
      lattice(ix, iy, cellsX, cellsY) * (1 - tx) + lattice(ix + 1, iy, cellsX, cellsY) * tx;
  const float bottom =
      lattice(ix, iy + 1, cellsX, cellsY) * (1 - tx) + lattice(ix + 1, iy + 1, cellsX, cellsY) * tx;
  return top * (1 - ty) + bottom * ty;
}

float PeriodicNoise::fractal(float x, float y, int octaves) const {
  float sum = 0, weight = 1, total = 0;
  int cell = cellSize_;
  // Cell 16 with 3 octaves uses cells 16, 8 and 4 at weights 1, 0.5 and 0.25, each with its own
  // seed; zero octaves gives 0.
  for (int o = 0; o < octaves && cell >= 1; ++o) {
    PeriodicNoise layer(seed_ + static_cast<std::uint32_t>(o) * 101u, periodX_, periodY_, cell);
    sum += layer.at(x, y) * weight;
    total += weight;
    weight *= 0.5f;
    cell /= 2;
  }
  return total > 0 ? sum / total : 0;
}

// Xorshift steps never turn a nonzero state into zero.
std::uint32_t Random::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

float Random::unit() {
  return (next() & 0xffffffu) / 16777215.0f;
}

float Random::range(float lo, float hi) {
  return lo + (hi - lo) * unit();
}

int Random::between(int lo, int hi) {
  if (hi <= lo) return lo;
  // For lo 2 and hi 5 this returns 2 plus next() mod 4.
  return lo + static_cast<int>(next() % static_cast<std::uint32_t>(hi - lo + 1));
}

}  // namespace art
