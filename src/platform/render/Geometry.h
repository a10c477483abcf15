// Triangle meshes for SDL_RenderGeometry: shapes are built in a control's own units and mapped
// through its absolute matrix, so any rotation and scale draws right.
#pragma once

#include <SDL2/SDL_render.h>

#include <functional>
#include <vector>

#include "platform/core/Types.h"

namespace platform::render {

struct Mesh {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;

  bool empty() const { return indices.empty(); }
  void clear() {
    vertices.clear();
    indices.clear();
  }
};

// The common part of two rectangles (width or height <= 0 when they do not meet).
RectF intersection(const RectF& a, const RectF& b);

// Colour with straight alpha, as SDL vertices carry it.
SDL_Color toSdlColor(AlphaColor color, float opacity);

// The length of one local unit in output pixels (the larger axis scale of the matrix).
float pixelScale(const Matrix& matrix);

// The outline of a rectangle with elliptic corners of radii rx, ry (clamped to half the sides),
// clockwise from the top-left corner; corners get enough points to look round at `scale`.
std::vector<PointF> roundedRectOutline(const RectF& rect, float rx, float ry, float scale);

// A speech bubble: a rounded body over the top (height - calloutLength) and a pointer of
// calloutWidth centred under it.
std::vector<PointF> calloutOutline(const RectF& rect, float rx, float ry, float calloutLength,
                                   float calloutWidth, float scale);

// The outline of an ellipse inscribed in `rect`.
std::vector<PointF> ellipseOutline(const RectF& rect, float scale);

// Fills a convex polygon as a fan around its centroid; `colorAt` gives each vertex's colour from
// its local position.
void addConvexFill(Mesh& mesh, const std::vector<PointF>& polygon, const Matrix& matrix,
                   const std::function<SDL_Color(PointF)>& colorAt);

// A radial fill: centre colour at the polygon's centre, rim colour on the outline.
void addRadialFill(Mesh& mesh, const std::vector<PointF>& polygon, const Matrix& matrix,
                   SDL_Color centre, SDL_Color rim);

// A closed band of `thickness` centred on the polygon's outline; `colorAt` colours each point.
void addClosedStroke(Mesh& mesh, const std::vector<PointF>& polygon, float thickness,
                     const Matrix& matrix, const std::function<SDL_Color(PointF)>& colorAt);

// A line segment as a band of `thickness`.
void addLine(Mesh& mesh, PointF from, PointF to, float thickness, const Matrix& matrix,
             SDL_Color color);

// A textured quad: `destination` in local units shows `source` (texture coordinates 0..1).
void addQuad(Mesh& mesh, const RectF& destination, const RectF& source, const Matrix& matrix,
             SDL_Color color);

// A quad cut to `clip`, with its texture coordinates cut to match; nothing when outside.
void addClippedQuad(Mesh& mesh, const RectF& destination, const RectF& source, const RectF& clip,
                    const Matrix& matrix, SDL_Color color);

}  // namespace platform::render
