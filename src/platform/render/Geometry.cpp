/*
 * Builds triangle meshes for SDL geometry drawing from shapes given in a control's local units.
 * The outline functions return closed polygons in local units, with corners made of quarter arcs
 * whose point count follows the output scale. The add functions map those points through the
 * matrix into vertices and append indices offset by the mesh's current vertex count, so several
 * shapes can share one Mesh. Fills are fans around the mean point, strokes are mitred bands with
 * two vertices per point, and quads carry texture coordinates.
 */
#include "platform/render/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::render {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

SDL_Vertex vertexAt(PointF local, const Matrix& matrix, SDL_Color color, PointF uv = {}) {
  const PointF p = matrix.map(local);
  return SDL_Vertex{{p.x, p.y}, color, {uv.x, uv.y}};
}

// The index the next pushed vertex will get; each add function reads it before pushing, so its
// indices skip the vertices of shapes already in the mesh.
int nextIndex(const Mesh& mesh) {
  return static_cast<int>(mesh.vertices.size());
}

// Enough points per quarter arc that its chords stay under about two pixels.
int arcSegments(float radius, float scale) {
  // For example, radius 10 at scale 2 gives 10 segments, radius 100 at scale 1 gives 50 and is
  // clamped to 24, and radius 1 at scale 1 gives 1 and is raised to 2.
  const int wanted = static_cast<int>(std::ceil(radius * scale * 0.5f));
  return std::clamp(wanted, 2, 24);
}

void addArc(std::vector<PointF>& points, PointF centre, float rx, float ry, float fromAngle,
            int segments) {
  // Pushes segments + 1 points, so both ends of the quarter are included.
  for (int i = 0; i <= segments; ++i) {
    const float angle = fromAngle + (kPi / 2) * static_cast<float>(i) / segments;
    points.push_back({centre.x + rx * std::cos(angle), centre.y + ry * std::sin(angle)});
  }
}

// The mean of the points, not the area centroid; inside any convex polygon, which is enough for a
// fan, and callers pass at least three points so n is never zero.
PointF centroidOf(const std::vector<PointF>& polygon) {
  PointF sum;
  for (const PointF& p : polygon) {
    sum.x += p.x;
    sum.y += p.y;
  }
  const auto n = static_cast<float>(polygon.size());
  return {sum.x / n, sum.y / n};
}

// The polygon without points that repeat their predecessor (they would break the joins).
std::vector<PointF> withoutRepeats(const std::vector<PointF>& polygon) {
  std::vector<PointF> points;
  for (const PointF& p : polygon) {
    if (points.empty() || std::hypot(p.x - points.back().x, p.y - points.back().y) > 1e-4f) {
      points.push_back(p);
    }
  }
  // A closing point equal to the first is dropped too, since the stroke already wraps from the
  // last point back to the first.
  if (points.size() > 1 &&
      std::hypot(points.front().x - points.back().x, points.front().y - points.back().y) < 1e-4f) {
    points.pop_back();
  }
  return points;
}

// Requires a != b; callers remove repeats or skip near-zero segments first.
PointF unitNormal(PointF a, PointF b) {
  const float dx = b.x - a.x;
  const float dy = b.y - a.y;
  const float length = std::hypot(dx, dy);
  return {dy / length, -dx / length};
}

// Two triangles, 0-1-2 and 0-2-3, for four vertices pushed in order around the quad.
void addQuadIndices(Mesh& mesh, int first) {
  for (int offset : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + offset);
}

}  // namespace

RectF intersection(const RectF& a, const RectF& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

SDL_Color toSdlColor(AlphaColor color, float opacity) {
  // Opacity scales alpha: alpha 200 at opacity 0.5 gives 100; the clamp keeps opacities above 1 or
  // below 0 within a byte.
  const float alpha = std::clamp(static_cast<float>(alphaOf(color)) * opacity, 0.0f, 255.0f);
  return SDL_Color{redOf(color), greenOf(color), blueOf(color),
                   static_cast<Uint8>(std::lround(alpha))};
}

float pixelScale(const Matrix& matrix) {
  const float sx = std::hypot(matrix.m11, matrix.m12);
  const float sy = std::hypot(matrix.m21, matrix.m22);
  // Each hypot is how far one local unit along an axis stretches; the larger is taken so curves
  // stay round along the more stretched axis.
  return std::max(sx, sy);
}

std::vector<PointF> roundedRectOutline(const RectF& rect, float rx, float ry, float scale) {
  rx = std::clamp(rx, 0.0f, rect.width() / 2);
  ry = std::clamp(ry, 0.0f, rect.height() / 2);
  // With a zero radius on either axis the corners are square: just the four corners.
  if (rx <= 0 || ry <= 0) {
    return {{rect.left, rect.top},
            {rect.right, rect.top},
            {rect.right, rect.bottom},
            {rect.left, rect.bottom}};
  }
  // One point count for all four corners, from the larger radius, so each corner adds segments + 1
  // points and the outline holds 4 × (segments + 1); calloutOutline relies on that.
  const int segments = arcSegments(std::max(rx, ry), scale);
  std::vector<PointF> points;
  addArc(points, {rect.left + rx, rect.top + ry}, rx, ry, kPi, segments);
  addArc(points, {rect.right - rx, rect.top + ry}, rx, ry, 1.5f * kPi, segments);
  addArc(points, {rect.right - rx, rect.bottom - ry}, rx, ry, 0, segments);
  addArc(points, {rect.left + rx, rect.bottom - ry}, rx, ry, 0.5f * kPi, segments);
  return points;
}

std::vector<PointF> calloutOutline(const RectF& rect, float rx, float ry, float calloutLength,
                                   float calloutWidth, float scale) {
  // The pointer takes its length from the bottom of rect, at most its whole height.
  const float length = std::clamp(calloutLength, 0.0f, rect.height());
  const RectF body{rect.left, rect.top, rect.right, rect.bottom - length};
  std::vector<PointF> points = roundedRectOutline(body, rx, ry, scale);
  if (length <= 0 || calloutWidth <= 0) return points;
  // The bottom edge runs from the bottom-right corner's last point to the bottom-left corner's
  // first, which starts the last quarter of the outline.
  const std::size_t bottomLeftStart = points.size() - points.size() / 4;
  const float middle = (rect.left + rect.right) / 2;
  // For example, with 4 segments per corner the body has 20 points and bottomLeftStart is 15; a
  // square body of 4 points gives 3; either way the pointer goes just before the bottom-left
  // corner.
  const float halfWidth = std::min(calloutWidth, body.width()) / 2;
  // Right to left, as the outline runs along the bottom edge, with the tip on rect.bottom.
  const std::vector<PointF> pointer{
      {middle + halfWidth, body.bottom}, {middle, rect.bottom}, {middle - halfWidth, body.bottom}};
  points.insert(points.begin() + static_cast<std::ptrdiff_t>(bottomLeftStart), pointer.begin(),
                pointer.end());
  return points;
}

std::vector<PointF> ellipseOutline(const RectF& rect, float scale) {
  const float rx = rect.width() / 2;
  const float ry = rect.height() / 2;
  const int segments = arcSegments(std::max(rx, ry), scale);
  std::vector<PointF> points;
  const PointF centre{rect.left + rx, rect.top + ry};
  for (int quarter = 0; quarter < 4; ++quarter) {
    addArc(points, centre, rx, ry, quarter * kPi / 2, segments);
    // The ellipse ends up with 4 × segments points, starting at angle 0 on the right.
    points.pop_back();  // the next quarter starts there
  }
  return points;
}

void addConvexFill(Mesh& mesh, const std::vector<PointF>& polygon, const Matrix& matrix,
                   const std::function<SDL_Color(PointF)>& colorAt) {
  if (polygon.size() < 3) return;
  const int centre = nextIndex(mesh);
  const PointF middle = centroidOf(polygon);
  mesh.vertices.push_back(vertexAt(middle, matrix, colorAt(middle)));
  for (const PointF& p : polygon) mesh.vertices.push_back(vertexAt(p, matrix, colorAt(p)));
  const int count = static_cast<int>(polygon.size());
  for (int i = 0; i < count; ++i) {
    // Triangles (centre, i, i + 1), the last wrapping to the first point: for four points,
    // c-c1-c2, c-c2-c3, c-c3-c4 and c-c4-c1.
    mesh.indices.insert(mesh.indices.end(), {centre, centre + 1 + i, centre + 1 + (i + 1) % count});
  }
}

void addRadialFill(Mesh& mesh, const std::vector<PointF>& polygon, const Matrix& matrix,
                   SDL_Color centre, SDL_Color rim) {
  if (polygon.size() < 3) return;
  const int first = nextIndex(mesh);
  // Vertex colours interpolate across each fan triangle, shading from centre to rim.
  mesh.vertices.push_back(vertexAt(centroidOf(polygon), matrix, centre));
  for (const PointF& p : polygon) mesh.vertices.push_back(vertexAt(p, matrix, rim));
  const int count = static_cast<int>(polygon.size());
  for (int i = 0; i < count; ++i) {
    mesh.indices.insert(mesh.indices.end(), {first, first + 1 + i, first + 1 + (i + 1) % count});
  }
}

void addClosedStroke(Mesh& mesh, const std::vector<PointF>& polygon, float thickness,
                     const Matrix& matrix, const std::function<SDL_Color(PointF)>& colorAt) {
  // Repeats removed first so no edge has zero length for unitNormal.
  const std::vector<PointF> points = withoutRepeats(polygon);
  if (points.size() < 2 || thickness <= 0) return;
  const float half = thickness / 2;
  const int count = static_cast<int>(points.size());
  const int first = nextIndex(mesh);
  // Each point gets an outer vertex at first + 2i and an inner one at first + 2i + 1.
  for (int i = 0; i < count; ++i) {
    const PointF previous = points[(i + count - 1) % count];
    const PointF current = points[i];
    const PointF next = points[(i + 1) % count];
    const PointF n1 = unitNormal(previous, current);
    const PointF n2 = unitNormal(current, next);
    PointF miter{n1.x + n2.x, n1.y + n2.y};
    const float miterLength = std::hypot(miter.x, miter.y);
    // Normals that cancel mean the outline turns straight back; the previous edge's normal is used
    // instead.
    if (miterLength < 1e-4f) {
      miter = n1;
    } else {
      miter = {miter.x / miterLength, miter.y / miterLength};
    }
    // Sharp corners would send the miter far away: limit it to twice the half thickness.
    const float cosine = std::max(miter.x * n1.x + miter.y * n1.y, 0.5f);
    // At a square corner the cosine is about 0.707, so reach is about 1.414 × half, keeping both
    // band edges half the thickness from each side.
    const float reach = half / cosine;
    const SDL_Color color = colorAt(current);
    mesh.vertices.push_back(
        vertexAt({current.x + miter.x * reach, current.y + miter.y * reach}, matrix, color));
    mesh.vertices.push_back(
        vertexAt({current.x - miter.x * reach, current.y - miter.y * reach}, matrix, color));
  }
  for (int i = 0; i < count; ++i) {
    const int a = first + 2 * i;
    const int b = first + 2 * ((i + 1) % count);
    // Edge i to i + 1 as triangles a-b-a1 and a1-b-b1, the last edge wrapping to point 0.
    mesh.indices.insert(mesh.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
  }
}

void addLine(Mesh& mesh, PointF from, PointF to, float thickness, const Matrix& matrix,
             SDL_Color color) {
  if (thickness <= 0 || std::hypot(to.x - from.x, to.y - from.y) < 1e-6f) return;
  const PointF n = unitNormal(from, to);
  const float half = thickness / 2;
  const int first = nextIndex(mesh);
  // Corners pushed in order around the band so addQuadIndices can split it.
  mesh.vertices.push_back(vertexAt({from.x + n.x * half, from.y + n.y * half}, matrix, color));
  mesh.vertices.push_back(vertexAt({to.x + n.x * half, to.y + n.y * half}, matrix, color));
  mesh.vertices.push_back(vertexAt({to.x - n.x * half, to.y - n.y * half}, matrix, color));
  mesh.vertices.push_back(vertexAt({from.x - n.x * half, from.y - n.y * half}, matrix, color));
  addQuadIndices(mesh, first);
}

void addQuad(Mesh& mesh, const RectF& destination, const RectF& source, const Matrix& matrix,
             SDL_Color color) {
  const int first = nextIndex(mesh);
  // Corners top-left, top-right, bottom-right, bottom-left, each with the matching source corner
  // as texture coordinate.
  mesh.vertices.push_back(
      vertexAt({destination.left, destination.top}, matrix, color, {source.left, source.top}));
  mesh.vertices.push_back(
      vertexAt({destination.right, destination.top}, matrix, color, {source.right, source.top}));
  mesh.vertices.push_back(vertexAt({destination.right, destination.bottom}, matrix, color,
                                   {source.right, source.bottom}));
  mesh.vertices.push_back(vertexAt({destination.left, destination.bottom}, matrix, color,
                                   {source.left, source.bottom}));
  addQuadIndices(mesh, first);
}

void addClippedQuad(Mesh& mesh, const RectF& destination, const RectF& source, const RectF& clip,
                    const Matrix& matrix, SDL_Color color) {
  const RectF cut = intersection(destination, clip);
  if (cut.width() <= 0 || cut.height() <= 0) return;
  // A zero-size destination would divide by zero in u and v.
  if (destination.width() <= 0 || destination.height() <= 0) return;
  // Maps a local x linearly onto the source: destination 0..100, source 0..1, cut left 25 gives u
  // 0.25.
  const auto u = [&](float x) {
    return source.left + (x - destination.left) / destination.width() * source.width();
  };
  const auto v = [&](float y) {
    return source.top + (y - destination.top) / destination.height() * source.height();
  };
  addQuad(mesh, cut, RectF{u(cut.left), v(cut.top), u(cut.right), v(cut.bottom)}, matrix, color);
}

}  // namespace platform::render
