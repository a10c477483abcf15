// Geometry and colour values shared by every layer.
#pragma once

#include <cstdint>

namespace platform {

struct PointF {
  float x = 0;
  float y = 0;
  friend bool operator==(const PointF&, const PointF&) = default;
};

struct SizeF {
  float width = 0;
  float height = 0;
  friend bool operator==(const SizeF&, const SizeF&) = default;
};

struct RectF {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static RectF fromXYWH(float x, float y, float w, float h) { return {x, y, x + w, y + h}; }
  float width() const { return right - left; }
  float height() const { return bottom - top; }
  bool contains(PointF p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  friend bool operator==(const RectF&, const RectF&) = default;
};

struct RectI {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const RectI&, const RectI&) = default;
};

// Margins and paddings: distances from each side.
struct Bounds {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
  friend bool operator==(const Bounds&, const Bounds&) = default;
};

// A colour as 0xAARRGGBB, the way screen definitions and the game write them (#FF2D5F9D).
using AlphaColor = std::uint32_t;

namespace colors {
inline constexpr AlphaColor Null = 0x00000000;
inline constexpr AlphaColor Black = 0xFF000000;
inline constexpr AlphaColor White = 0xFFFFFFFF;
}  // namespace colors

inline constexpr std::uint8_t alphaOf(AlphaColor c) {
  return static_cast<std::uint8_t>(c >> 24);
}
inline constexpr std::uint8_t redOf(AlphaColor c) {
  return static_cast<std::uint8_t>(c >> 16);
}
inline constexpr std::uint8_t greenOf(AlphaColor c) {
  return static_cast<std::uint8_t>(c >> 8);
}
inline constexpr std::uint8_t blueOf(AlphaColor c) {
  return static_cast<std::uint8_t>(c);
}
inline constexpr AlphaColor makeColor(std::uint8_t a, std::uint8_t r, std::uint8_t g,
                                      std::uint8_t b) {
  return (AlphaColor{a} << 24) | (AlphaColor{r} << 16) | (AlphaColor{g} << 8) | AlphaColor{b};
}

// A 2D affine transform: x' = m11*x + m21*y + m31, y' = m12*x + m22*y + m32.
struct Matrix {
  float m11 = 1, m12 = 0;
  float m21 = 0, m22 = 1;
  float m31 = 0, m32 = 0;

  static Matrix identity() { return {}; }
  static Matrix translation(float dx, float dy) { return {1, 0, 0, 1, dx, dy}; }
  static Matrix scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Matrix rotation(float degrees);  // clockwise on screen (y down)

  PointF map(PointF p) const { return {m11 * p.x + m21 * p.y + m31, m12 * p.x + m22 * p.y + m32}; }
  Matrix inverted() const;
  // this applied first, then `next`.
  Matrix then(const Matrix& next) const;
};

}  // namespace platform
