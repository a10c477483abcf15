// Where the pixels of a picture that show (any alpha above zero) lie, cell by cell: the bounds of
// those pixels within each small square of the picture.
//
// A GL driver blends every output pixel of the quad it is given, a wholly transparent picture
// pixel as dearly as any other, and a sprite or a see-through run of a plane's picture is mostly
// transparent pixels around its shape. A copy of a part of such a picture can be clipped to where
// that part shows instead. Kept per cell rather than per pixel, the bounds of any area are found
// in a few steps per cell it spans; they may come out a little larger than the pixels that show,
// never smaller.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Bitmap.h"

namespace platform::render {

class ContentGrid {
 public:
  ContentGrid() = default;
  explicit ContentGrid(const Bitmap& pixels);

  // A rectangle within `area` (picture pixels) holding every pixel of `area` that shows and the
  // pixels around each of them (a driver may sample the neighbour of a picture pixel for an
  // output pixel on their shared edge); width 0 when no pixel of `area` shows.
  RectI within(const RectI& area) const;

 private:
  // The bounds of a cell's pixels that show, from its own top-left corner; empty when
  // right == 0.
  struct Cell {
    std::uint8_t left = 0;
    std::uint8_t top = 0;
    std::uint8_t right = 0;
    std::uint8_t bottom = 0;
  };
  static constexpr int kCellSize = 8;

  int width_ = 0;
  int height_ = 0;
  int columns_ = 0;
  std::vector<Cell> cells_;
};

}  // namespace platform::render
