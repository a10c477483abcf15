/*
 * Builds, for each 8 x 8 cell of a picture, the bounds of its pixels with a nonzero alpha, the top
 * byte of each 32-bit pixel, in one pass row by row. within() only reads the cells, joining the
 * bounds of those an area touches and clipping them to it.
 */
#include "platform/render/ContentGrid.h"

#include <algorithm>

namespace platform::render {

ContentGrid::ContentGrid(const Bitmap& pixels)
    : width_(pixels.width()),
      height_(pixels.height()),
      columns_((pixels.width() + kCellSize - 1) / kCellSize) {
  // Rounded up, so a 1001-pixel height gives 126 rows of cells and the last one is partial.
  const int rows = (height_ + kCellSize - 1) / kCellSize;
  cells_.resize(static_cast<std::size_t>(columns_) * rows);
  for (int y = 0; y < height_; ++y) {
    const std::uint32_t* row = pixels.data() + static_cast<std::ptrdiff_t>(y) * width_;
    const auto inCellY = static_cast<std::uint8_t>(y % kCellSize);
    for (int x = 0; x < width_; ++x) {
      if ((row[x] >> 24) == 0) continue;
      Cell& cell = cells_[static_cast<std::size_t>(y / kCellSize) * columns_ + x / kCellSize];
      const auto inCellX = static_cast<std::uint8_t>(x % kCellSize);
      // A shown pixel makes right at least 1, so right == 0 marks a cell with none yet.
      if (cell.right == 0) {
        cell = {inCellX, inCellY, static_cast<std::uint8_t>(inCellX + 1),
                static_cast<std::uint8_t>(inCellY + 1)};
        continue;
      }
      cell.left = std::min(cell.left, inCellX);
      cell.right = std::max(cell.right, static_cast<std::uint8_t>(inCellX + 1));
      // Rows come top to bottom, so the latest shown row is the bottom; top was fixed by the
      // first.
      cell.bottom = static_cast<std::uint8_t>(inCellY + 1);
    }
  }
}

RectI ContentGrid::within(const RectI& area) const {
  const int areaLeft = std::max(area.x, 0);
  const int areaTop = std::max(area.y, 0);
  const int areaRight = std::min(area.x + area.width, width_);
  const int areaBottom = std::min(area.y + area.height, height_);
  // An area wholly outside the picture gives an empty rectangle.
  if (areaRight <= areaLeft || areaBottom <= areaTop) return {};
  // The union of each cell's bounds cut to the area.
  int left = areaRight;
  // The bounds start inverted, so the first cell with content replaces them; with none, right
  // stays at or below left.
  int top = areaBottom;
  int right = areaLeft;
  int bottom = areaTop;
  // The cells from the one holding the area's first pixel up to the last one starting before its
  // end. For example, x from 10 to 30 visits cells 1 to 3.
  for (int cellY = areaTop / kCellSize; cellY * kCellSize < areaBottom; ++cellY) {
    for (int cellX = areaLeft / kCellSize; cellX * kCellSize < areaRight; ++cellX) {
      const Cell& cell = cells_[static_cast<std::size_t>(cellY) * columns_ + cellX];
      if (cell.right == 0) continue;
      const int cellLeft = std::max(cellX * kCellSize + cell.left, areaLeft);
      const int cellTop = std::max(cellY * kCellSize + cell.top, areaTop);
      const int cellRight = std::min(cellX * kCellSize + cell.right, areaRight);
      const int cellBottom = std::min(cellY * kCellSize + cell.bottom, areaBottom);
      if (cellRight <= cellLeft || cellBottom <= cellTop) continue;
      left = std::min(left, cellLeft);
      top = std::min(top, cellTop);
      right = std::max(right, cellRight);
      bottom = std::max(bottom, cellBottom);
    }
  }
  if (right <= left) return {};
  // Widened by the ring of neighbours, within the area asked about.
  left = std::max(left - 1, area.x);
  top = std::max(top - 1, area.y);
  right = std::min(right + 1, area.x + area.width);
  bottom = std::min(bottom + 1, area.y + area.height);
  return {left, top, right - left, bottom - top};
}

}  // namespace platform::render
