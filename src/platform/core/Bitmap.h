// Pictures: 32-bit RGBA pixels with copy-on-write sharing.
//
// A Bitmap is a cheap handle: copying it shares the pixels, and the first change to a shared
// picture copies them (so an image "takes a copy" of a picture at no cost until one of them is
// drawn on). Renderers key their texture caches on pixelsId() and version().
//
// A picture of the game's own resources keeps the PNG bytes it came from (they live as long as
// the program): its pixels are decoded when they are first read, and a renderer that holds them
// in textures of its own lets them go again (releasePixels), so that a picture is not kept twice
// and one not drawn for a while (a screen of the front end during play) takes only its size.
// Reading it decodes it anew, the same pixels; a change makes it a picture like any other.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Types.h"

namespace platform {

class Bitmap {
 public:
  // Pictures are read from PNG only, and a PNG whose header gives more than these is refused
  // before it is decoded.
  static constexpr int kMaxSide = 16384;
  static constexpr long long kMaxPixels = 1LL << 24;

  Bitmap() = default;             // 0 x 0
  Bitmap(int width, int height);  // every pixel fully transparent
  // A PNG in memory; throws Exception naming `name` on bad data.
  static Bitmap fromPng(std::span<const std::uint8_t> bytes, const std::string& name = "data");
  static Bitmap fromFile(const std::string& path);  // PNG file; throws on failure
  // A PNG among the game's resources, whose bytes last as long as the program; throws naming
  // `name` on bad data, as fromPng does.
  static Bitmap fromResource(std::span<const std::uint8_t> bytes, const std::string& name);

  int width() const;
  int height() const;
  bool isEmpty() const { return width() == 0 || height() == 0; }

  // Pixel access, 0xAARRGGBB, not premultiplied. Reads outside the picture give 0.
  AlphaColor pixel(int x, int y) const;
  void setPixel(int x, int y, AlphaColor color);  // outside: ignored
  const std::uint32_t* data() const;              // row-major, width() * height(), or nullptr
  std::uint32_t* mutableData();                   // detaches a shared picture first

  // Replaces the content with a transparent picture of that size (SetSize).
  void setSize(int width, int height);
  // Fills every pixel with one colour (Clear).
  void clear(AlphaColor color);
  // Copies the area (x, y, w, h) of src to (dx, dy) of this picture, clipped to both pictures
  // (CopyFromBitmap); pixels are replaced, not blended.
  void copyFrom(const Bitmap& src, RectI area, int dx, int dy);
  // Replaces this picture's content with src's (Assign): shares until one changes.
  void assign(const Bitmap& src) { *this = src; }

  // Lets the decoded pixels of a picture of the resources go (for every handle sharing them)
  // until they are read again; any other picture keeps them.
  void releasePixels() const;

  // Identity of the pixel store, and a version number that no other content of any picture
  // ever had (it changes with every change), for texture caches.
  std::uintptr_t pixelsId() const;
  std::uint64_t version() const;

  // Writes a PNG file (tools and snapshots); throws Exception on failure.
  void savePng(const std::string& path) const;

 private:
  struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;  // empty while a resource's pixels are let go
    std::uint64_t version = 0;
    std::span<const std::uint8_t> png;  // a resource's bytes, while the pixels are its own
    std::string name;                   // the resource's name
  };
  std::shared_ptr<Pixels> pixels_;
  void detach();
  // Decodes a resource's pixels again when they were let go.
  void decoded() const;
};

}  // namespace platform
