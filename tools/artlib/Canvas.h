// RGBA pictures and coverage masks for the art generator.
//
// A Canvas holds straight (not premultiplied) 8-bit RGBA pixels, row-major. A Mask holds one
// coverage byte per pixel (0 = outside, anything else = inside) and is what the shape rasterisers
// fill; colour is applied later by the shading passes, so one shape can be lit as a whole.
#pragma once

#include <cstdint>
#include <vector>

namespace art {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

constexpr Rgba rgb(std::uint32_t hex, std::uint8_t alpha = 255) {
  return Rgba{static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
              static_cast<std::uint8_t>(hex), alpha};
}

// Linear mix of two colours (t = 0 gives a, 1 gives b), alpha included.
Rgba mix(Rgba a, Rgba b, float t);
// Same colour with another alpha.
Rgba withAlpha(Rgba c, std::uint8_t alpha);

class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height, Rgba fill = {});

  int width() const { return width_; }
  int height() const { return height_; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // Reads outside the picture give a transparent pixel; writes outside are ignored.
  Rgba at(int x, int y) const;
  void set(int x, int y, Rgba c);
  // Source-over blending of c onto the pixel.
  void blend(int x, int y, Rgba c);
  void fill(Rgba c);
  void fillRect(int x, int y, int w, int h, Rgba c);

  // Draws src with its top-left corner at (x, y), blended or copied.
  void draw(const Canvas& src, int x, int y);
  void copy(const Canvas& src, int x, int y);
  Canvas crop(int x, int y, int w, int h) const;

  const std::vector<Rgba>& pixels() const { return pixels_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Rgba> pixels_;
};

class Mask {
 public:
  Mask() = default;
  Mask(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  bool at(int x, int y) const;
  void set(int x, int y, bool inside = true);
  void clear(int x, int y) { set(x, y, false); }
  bool empty() const;
  // Union and difference with another mask of the same size.
  void add(const Mask& other);
  void subtract(const Mask& other);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> bits_;
};

}  // namespace art
