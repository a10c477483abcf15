/*
 * Rasterises shapes into a Mask by testing each pixel centre. The ellipse and capsule fills scan
 * only a box from clampedBox, padded by one pixel and clipped to the mask. The polygon fill walks
 * scanlines and fills between sorted edge crossings.
 */
#include "artlib/Shapes.h"

#include <algorithm>
#include <numbers>

namespace art {

namespace {

constexpr float kDegree = std::numbers::pi_v<float> / 180.0f;

struct PixelBox {
  int x0, y0, x1, y1;
};

PixelBox clampedBox(const Mask& mask, float minX, float minY, float maxX, float maxY) {
  return {std::max(0, static_cast<int>(std::floor(minX)) - 1),
          std::max(0, static_cast<int>(std::floor(minY)) - 1),
          std::min(mask.width() - 1, static_cast<int>(std::ceil(maxX)) + 1),
          std::min(mask.height() - 1, static_cast<int>(std::ceil(maxY)) + 1)};
}

}  // namespace

Vec2 direction(float degrees) {
  // 0 degrees gives (0, 1), straight down; 90 degrees gives (1, 0).
  return {std::sin(degrees * kDegree), std::cos(degrees * kDegree)};
}

Vec2 rotate(Vec2 p, Vec2 centre, float degrees) {
  const float c = std::cos(degrees * kDegree);
  const float s = std::sin(degrees * kDegree);
  const Vec2 d = p - centre;
  // At 90 degrees, an offset of (1, 0) becomes (0, 1).
  return {centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c};
}

Vec2 lerp(Vec2 a, Vec2 b, float t) {
  return a + (b - a) * t;
}

void fillPolygon(Mask& mask, const std::vector<Vec2>& points) {
  if (points.size() < 3) return;
  float minY = points[0].y, maxY = points[0].y;
  for (const Vec2& p : points) {
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
  const int y1 = std::min(mask.height() - 1, static_cast<int>(std::ceil(maxY)));
  std::vector<float> crossings;
  for (int y = y0; y <= y1; ++y) {
    const float cy = y + 0.5f;
    crossings.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Vec2 a = points[i];
      const Vec2 b = points[(i + 1) % points.size()];
      // The half-open test counts a vertex lying on the scanline once and skips horizontal edges,
      // which also keeps b.y - a.y nonzero.
      if ((a.y <= cy && b.y > cy) || (b.y <= cy && a.y > cy))
        crossings.push_back(a.x + (cy - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    std::sort(crossings.begin(), crossings.end());
    // Pairing the sorted crossings fills by the even-odd rule.
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // ceil(c - 0.5) is the first pixel whose centre is at or past c: 2.3 gives 2 and 2.7 gives
      // 3; xe is exclusive.
      const int xs = static_cast<int>(std::ceil(crossings[i] - 0.5f));
      const int xe = static_cast<int>(std::ceil(crossings[i + 1] - 0.5f));
      for (int x = std::max(0, xs); x < std::min(mask.width(), xe); ++x) mask.set(x, y);
    }
  }
}

void fillEllipse(Mask& mask, Vec2 centre, float rx, float ry) {
  // Zero or negative radii draw nothing.
  if (rx <= 0 || ry <= 0) return;
  const PixelBox box = clampedBox(mask, centre.x - rx, centre.y - ry, centre.x + rx, centre.y + ry);
  for (int y = box.y0; y <= box.y1; ++y)
    for (int x = box.x0; x <= box.x1; ++x) {
      const float dx = (x + 0.5f - centre.x) / rx;
      const float dy = (y + 0.5f - centre.y) / ry;
      if (dx * dx + dy * dy <= 1.0f) mask.set(x, y);
    }
}

void fillCircle(Mask& mask, Vec2 centre, float radius) {
  fillEllipse(mask, centre, radius, radius);
}

void fillCapsule(Mask& mask, Vec2 a, Vec2 b, float ra, float rb) {
  const float r = std::max(ra, rb);
  const PixelBox box = clampedBox(mask, std::min(a.x, b.x) - r, std::min(a.y, b.y) - r,
                                  std::max(a.x, b.x) + r, std::max(a.y, b.y) + r);
  const Vec2 ab = b - a;
  const float len2 = ab.x * ab.x + ab.y * ab.y;
  for (int y = box.y0; y <= box.y1; ++y)
    for (int x = box.x0; x <= box.x1; ++x) {
      const Vec2 p{x + 0.5f, y + 0.5f};
      const Vec2 ap = p - a;
      // t is the projection of the pixel centre onto the segment, clamped to 0..1; a zero-length
      // segment uses t = 0, which gives a circle of radius ra.
      const float t = len2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.0f, 1.0f) : 0;
      const float radius = ra + (rb - ra) * t;
      // The radius is interpolated along t, so a pixel is inside when it lies within that radius
      // of its nearest point on the segment.
      if ((p - (a + ab * t)).length() <= radius) mask.set(x, y);
    }
}

void thickLine(Mask& mask, Vec2 a, Vec2 b, float width) {
  fillCapsule(mask, a, b, width / 2, width / 2);
}

// A zero or negative w or h fills nothing.
void fillRect(Mask& mask, int x, int y, int w, int h) {
  for (int yy = y; yy < y + h; ++yy)
    for (int xx = x; xx < x + w; ++xx) mask.set(xx, yy);
}

}  // namespace art
