/*
 * Implements the colour helpers and the pixel and coverage operations of Canvas and Mask. Every
 * per-pixel write checks bounds, so fillRect, draw, copy and crop may reach past the edges and are
 * clipped. fillRect and draw go through blend, while copy and crop overwrite through set.
 */
#include "artlib/Canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

std::uint8_t lerpByte(std::uint8_t a, std::uint8_t b, float t) {
  // b - a is computed as an int and may be negative; with t in [0, 1] the result stays within
  // 0..255, e.g. a=0, b=255, t=0.5 gives 127.5, rounded to 128.
  return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
}

}  // namespace

Rgba mix(Rgba a, Rgba b, float t) {
  // Clamping keeps lerpByte inside the byte range for any t.
  t = std::clamp(t, 0.0f, 1.0f);
  return Rgba{lerpByte(a.r, b.r, t), lerpByte(a.g, b.g, t), lerpByte(a.b, b.b, t),
              lerpByte(a.a, b.a, t)};
}

Rgba withAlpha(Rgba c, std::uint8_t alpha) {
  c.a = alpha;
  return c;
}

// Negative sizes become zero, giving an empty pixel buffer.
Canvas::Canvas(int width, int height, Rgba fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

Rgba Canvas::at(int x, int y) const {
  if (!contains(x, y)) return {};
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Canvas::set(int x, int y, Rgba c) {
  if (contains(x, y)) pixels_[static_cast<std::size_t>(y) * width_ + x] = c;
}

void Canvas::blend(int x, int y, Rgba c) {
  if (!contains(x, y) || c.a == 0) return;
  Rgba& d = pixels_[static_cast<std::size_t>(y) * width_ + x];
  // An opaque source or a fully transparent destination simply replaces the pixel.
  if (c.a == 255 || d.a == 0) {
    d = c;
    return;
  }
  const float sa = c.a / 255.0f;
  const float da = d.a / 255.0f;
  // Source-over output alpha; it is above zero because sa is, e.g. sa=0.5 and da=0.5 give 0.75,
  // stored as 191.
  const float oa = sa + da * (1.0f - sa);
  auto channel = [&](std::uint8_t s, std::uint8_t dc) {
    // Dividing by oa keeps the colours straight rather than premultiplied, e.g. s=255 over dc=0 at
    // those alphas gives 127.5/0.75 = 170.
    return static_cast<std::uint8_t>(std::lround((s * sa + dc * da * (1.0f - sa)) / oa));
  };
  d = Rgba{channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b),
           static_cast<std::uint8_t>(std::lround(oa * 255.0f))};
}

void Canvas::fill(Rgba c) {
  std::fill(pixels_.begin(), pixels_.end(), c);
}

void Canvas::fillRect(int x, int y, int w, int h, Rgba c) {
  for (int yy = y; yy < y + h; ++yy)
    for (int xx = x; xx < x + w; ++xx) blend(xx, yy, c);
}

void Canvas::draw(const Canvas& src, int x, int y) {
  for (int sy = 0; sy < src.height(); ++sy)
    for (int sx = 0; sx < src.width(); ++sx) blend(x + sx, y + sy, src.at(sx, sy));
}

void Canvas::copy(const Canvas& src, int x, int y) {
  for (int sy = 0; sy < src.height(); ++sy)
    for (int sx = 0; sx < src.width(); ++sx) set(x + sx, y + sy, src.at(sx, sy));
}

Canvas Canvas::crop(int x, int y, int w, int h) const {
  // Output pixels whose source lies outside this canvas stay transparent.
  Canvas out(w, h);
  for (int yy = 0; yy < h; ++yy)
    for (int xx = 0; xx < w; ++xx) out.set(xx, yy, at(x + xx, y + yy));
  return out;
}

Mask::Mask(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      bits_(static_cast<std::size_t>(width_) * height_, 0) {}

bool Mask::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
  return bits_[static_cast<std::size_t>(y) * width_ + x] != 0;
}

void Mask::set(int x, int y, bool inside) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  bits_[static_cast<std::size_t>(y) * width_ + x] = inside ? 1 : 0;
}

bool Mask::empty() const {
  return std::none_of(bits_.begin(), bits_.end(), [](std::uint8_t b) { return b != 0; });
}

void Mask::add(const Mask& other) {
  // Bits are combined by index over the shorter buffer, not by coordinates.
  for (std::size_t i = 0; i < bits_.size() && i < other.bits_.size(); ++i)
    bits_[i] = bits_[i] | other.bits_[i];
}

void Mask::subtract(const Mask& other) {
  for (std::size_t i = 0; i < bits_.size() && i < other.bits_.size(); ++i)
    if (other.bits_[i]) bits_[i] = 0;
}

}  // namespace art
