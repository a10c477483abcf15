// The ground of a plane, derived from its grid: where the hero stands (invisible platforms and
// slopes), what stops him (walls), and which tile each cell is painted with. Painting and
// collisions come from the same cells, so the hero stands on what he sees.
#pragma once

#include <string>
#include <vector>

#include "artlib/Tiles.h"

namespace levelc {

enum class Cell { Empty, Ground, Stone, SlopeUp, SlopeDown, Plank };

// A grid of cells; characters that are not ground (definitions, "@") count as empty.
class Grid {
 public:
  explicit Grid(const std::vector<std::string>& rows);

  int rows() const { return static_cast<int>(rows_.size()); }
  int columns() const { return rows_.empty() ? 0 : static_cast<int>(rows_[0].size()); }
  // Outside the grid every cell is empty.
  Cell at(int row, int column) const;
  char symbol(int row, int column) const { return rows_[row][column]; }

 private:
  std::vector<std::string> rows_;
};

// An object of the level in placement terms: its left column, the grid line its bottom rests
// on, and its size in pixels.
struct Piece {
  int column = 0;
  int row = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const Piece&, const Piece&) = default;
};

struct Ground {
  std::vector<Piece> slopesUp;    // square pieces, surface rising to the right
  std::vector<Piece> slopesDown;  // square pieces, surface falling to the right
  std::vector<Piece> floors;      // flat surfaces, one tile high, one per run of cells
  std::vector<Piece> walls;       // vertical blocking blocks, one tile wide
  std::vector<Piece> ceilings;    // horizontal blocking blocks under ceiling stone, one tile high
};

// Derives the ground. Walls stand in the solid cells beside an open side; a wall's top is
// 2 pixels below a surface, so a hero standing on that surface does not touch it, and it runs
// down through the solid cells below, so a step's wall is taller than wide (a wider block
// bounces the hero instead). Only the lip of an overhang, one cell with nothing under it, gives
// a wide block: it then acts as a ceiling. Ceiling stone ("%") is stone whose underside stops a
// jump: each run of it over open cells gives one block as wide as the run, which the hero
// bounces off. With `borders`, walls also close both sides.
Ground deriveGround(const Grid& grid, bool borders);

// The tile a cell is painted with.
art::TileKind tileOf(const Grid& grid, int row, int column);

// Faults of the grid that would leave the hero standing on nothing he sees (a slope with
// empty space under it), or jumping through a ceiling (ceiling stone one cell wide, whose
// square block would not bounce him); one message per fault.
std::vector<std::string> groundFaults(const Grid& grid);

}  // namespace levelc
