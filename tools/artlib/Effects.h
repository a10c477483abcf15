// Colouring passes: shaded fills, outlines, mirroring, dithering and seamless noise.
#pragma once

#include <cstdint>

#include "artlib/Canvas.h"
#include "artlib/Palette.h"

namespace art {

struct Shading {
  int lightDepth = 1;      // rows of light tone along the top-left edges
  int shadowDepth = 2;     // rows of shadow tone along the bottom-right edges
  bool innerLine = false;  // darkest tone where the shape lies over something already drawn
};

// Paints a shape with three tones of its ramp, lit from the top left: a pixel whose top-left
// neighbour (within lightDepth) is outside the shape takes the light tone, one whose
// bottom-right neighbour (within shadowDepth) is outside takes the shadow tone, others the base.
void paintShaded(Canvas& canvas, const Mask& mask, const Ramp& ramp, Shading shading = {});
void paintFlat(Canvas& canvas, const Mask& mask, Rgba colour);

// Adds a 1-pixel outline around every opaque area: each transparent pixel touching an opaque
// one (4-neighbourhood) takes a dark tone of that neighbour (not black, so colours stay rich).
// Pixels with alpha below minAlpha count as transparent.
void outline(Canvas& canvas, std::uint8_t minAlpha = 128);
// The dark tone used for outlines of a colour.
Rgba outlineTone(Rgba c);

// Mirror image: pixel x goes to axis2x - x (axis2x = width - 1 mirrors about the centre).
Canvas mirrored(const Canvas& canvas, int axis2x);
inline Canvas mirrored(const Canvas& canvas) {
  return mirrored(canvas, canvas.width() - 1);
}

// Ordered (4 x 4 Bayer) dithering: true when the pixel should take the "on" colour for a
// coverage level in 0..1.
bool ditherOn(int x, int y, float level);

// Value noise that wraps seamlessly with periods periodX and periodY (in pixels); cellSize sets
// the feature size. Values lie in 0..1. Deterministic for a seed.
class PeriodicNoise {
 public:
  PeriodicNoise(std::uint32_t seed, int periodX, int periodY, int cellSize);
  float at(float x, float y) const;
  // Several octaves (each half the cell size, half the weight), normalised to 0..1.
  float fractal(float x, float y, int octaves) const;

 private:
  float lattice(int cx, int cy, int cellsX, int cellsY) const;
  std::uint32_t seed_;
  int periodX_, periodY_, cellSize_;
};

// A small deterministic random generator (so output never depends on the standard library).
class Random {
 public:
  explicit Random(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {
    if (state_ == 0) state_ = 1;
  }
  std::uint32_t next();
  float unit();                     // 0..1
  float range(float lo, float hi);  // lo..hi
  int between(int lo, int hi);      // lo..hi inclusive

 private:
  std::uint32_t state_;
};

// Hash of two integers and a seed, spread over 0..1.
float hashUnit(std::uint32_t seed, int x, int y);

}  // namespace art
