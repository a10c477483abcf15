// Shape rasterisers: they fill a Mask. A pixel is inside a shape when its centre
// (x + 0.5, y + 0.5) is inside, so shapes given in pixel units land on whole pixels.
#pragma once

#include <cmath>
#include <vector>

#include "artlib/Canvas.h"

namespace art {

struct Vec2 {
  float x = 0, y = 0;
  Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(float s) const { return {x * s, y * s}; }
  float length() const { return std::sqrt(x * x + y * y); }
};

// Unit vector of an angle in degrees measured from straight down (0) toward +x (90).
Vec2 direction(float degrees);
// Rotates p about centre by degrees (positive turns +x toward +y, i.e. clockwise on screen).
Vec2 rotate(Vec2 p, Vec2 centre, float degrees);
Vec2 lerp(Vec2 a, Vec2 b, float t);

void fillPolygon(Mask& mask, const std::vector<Vec2>& points);
void fillEllipse(Mask& mask, Vec2 centre, float rx, float ry);
void fillCircle(Mask& mask, Vec2 centre, float radius);
// Segment a-b with round ends of radius ra at a and rb at b (a tapered capsule).
void fillCapsule(Mask& mask, Vec2 a, Vec2 b, float ra, float rb);
// A line of the given width (a capsule of half that radius at both ends).
void thickLine(Mask& mask, Vec2 a, Vec2 b, float width);
void fillRect(Mask& mask, int x, int y, int w, int h);

}  // namespace art
