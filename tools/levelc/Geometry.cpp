/*
 * Reads a level grid of characters as cells, and derives from it both the game's collision pieces
 * and the tile kind painted in each cell. Grid::at maps symbols to cell kinds and reads anything
 * outside the grid as empty, and the helpers rely on this at the edges. deriveGround collects
 * rising and falling slope squares, floor strips along exposed tops, walls down exposed columns,
 * ceiling blocks under ceiling stone, and optional border walls just outside the grid. Pieces
 * carry a column, the row just below their bottom edge, and a width and height in pixels. tileOf
 * and groundFaults read the same cells, one for painting and the other for checking a grid
 * beforehand.
 */
#include "levelc/Geometry.h"

namespace levelc {

namespace {

constexpr int kTile = art::kTileSize;
// A wall whose first open cell is a surface begins this many pixels below that cell's top.
constexpr int kWallBelowSurface = 2;
// '%' reads as stone like 'S', but also gives ceilings.
constexpr char kCeilingStone = '%';

bool solid(Cell c) {
  return c == Cell::Ground || c == Cell::Stone;
}

bool slope(Cell c) {
  return c == Cell::SlopeUp || c == Cell::SlopeDown;
}

// A side of a solid cell is open when the hero can walk there: not into ground or a slope.
bool open(Cell c) {
  return c == Cell::Empty || c == Cell::Plank;
}

bool inside(const Grid& g, int row, int column) {
  return row >= 0 && column >= 0 && row < g.rows() && column < g.columns();
}

// Open on the left or the right; the level's own edges are closed by the border walls.
bool sideOpen(const Grid& g, int row, int column) {
  // The column checks keep the grid's edges closed, since Grid::at would read outside cells as
  // empty, and so as open.
  const bool left = column > 0 && open(g.at(row, column - 1));
  const bool right = column + 1 < g.columns() && open(g.at(row, column + 1));
  return left || right;
}

bool surface(const Grid& g, int row, int column) {
  const Cell cell = g.at(row, column);
  // A plank is always a surface. A solid cell is one when the cell above is air or a plank; in the
  // top row it always is, because the cell above reads as empty.
  if (cell == Cell::Plank) return true;
  if (!solid(cell)) return false;
  const Cell above = g.at(row - 1, column);
  return !solid(above) && !slope(above);
}

void addFloors(const Grid& g, Ground& ground) {
  for (int r = 0; r < g.rows(); ++r) {
    int c = 0;
    while (c < g.columns()) {
      if (!surface(g, r, c)) {
        ++c;
        continue;
      }
      const int first = c;
      while (c < g.columns() && surface(g, r, c)) ++c;
      // Surface cells at columns 2 to 4 of row 6 give the piece {2, 7, 96, 32}.
      ground.floors.push_back({first, r + 1, (c - first) * kTile, kTile});
    }
  }
}

// A chain of slope cells along a diagonal becomes one square piece.
void addSlopes(const Grid& g, Ground& ground) {
  for (int r = 0; r < g.rows(); ++r)
    for (int c = 0; c < g.columns(); ++c) {
      // A rising chain is found from its bottom-left cell: '/' at (5, 2), (4, 3) and (3, 4) gives
      // one piece, {2, 6, 96, 96}.
      if (g.at(r, c) == Cell::SlopeUp && g.at(r + 1, c - 1) != Cell::SlopeUp) {
        int n = 1;
        while (g.at(r - n, c + n) == Cell::SlopeUp) ++n;
        ground.slopesUp.push_back({c, r + 1, n * kTile, n * kTile});
      }
      // A falling chain starts at its top-left and runs down-right; its row is r + n, just below
      // its last cell.
      if (g.at(r, c) == Cell::SlopeDown && g.at(r - 1, c - 1) != Cell::SlopeDown) {
        int n = 1;
        while (g.at(r + n, c + n) == Cell::SlopeDown) ++n;
        ground.slopesDown.push_back({c, r + n, n * kTile, n * kTile});
      }
    }
}

// One wall per run of solid cells of a column that has an open side somewhere: from the
// first open cell down to the run's bottom.
void addWalls(const Grid& g, Ground& ground) {
  for (int c = 0; c < g.columns(); ++c) {
    int r = 0;
    while (r < g.rows()) {
      if (!solid(g.at(r, c))) {
        ++r;
        continue;
      }
      int firstOpen = -1;
      while (r < g.rows() && solid(g.at(r, c))) {
        if (firstOpen < 0 && sideOpen(g, r, c)) firstOpen = r;
        ++r;
      }
      // Runs closed on both sides all the way down get no wall.
      if (firstOpen < 0) continue;
      int top = firstOpen * kTile;
      if (surface(g, firstOpen, c)) top += kWallBelowSurface;
      // A solid run over rows 3 to 6 whose first open cell, row 3, is a surface gives top = 96 + 2
      // = 98, and the wall {c, 7, 32, 224 - 98 = 126}.
      ground.walls.push_back({c, r, kTile, r * kTile - top});
    }
  }
}

bool ceilingStone(const Grid& g, int row, int column) {
  return inside(g, row, column) && g.symbol(row, column) == kCeilingStone;
}

// One block per run of ceiling stone with open cells under it, in the run's own row.
void addCeilings(const Grid& g, Ground& ground) {
  for (int r = 0; r < g.rows(); ++r) {
    int c = 0;
    while (c < g.columns()) {
      // Below the bottom row reads as empty, so a ceiling stone there still counts.
      if (!ceilingStone(g, r, c) || !open(g.at(r + 1, c))) {
        ++c;
        continue;
      }
      const int first = c;
      while (c < g.columns() && ceilingStone(g, r, c) && open(g.at(r + 1, c))) ++c;
      ground.ceilings.push_back({first, r + 1, (c - first) * kTile, kTile});
    }
  }
}

art::TileKind groundTile(bool top, bool leftOpen, bool rightOpen) {
  using art::TileKind;
  // Open on both sides or on neither gives the plain tile; only a single open side picks a sided
  // one.
  if (leftOpen == rightOpen) return top ? TileKind::GrassTop : TileKind::Earth;
  if (leftOpen) return top ? TileKind::GrassLeft : TileKind::EarthLeft;
  return top ? TileKind::GrassRight : TileKind::EarthRight;
}

}  // namespace

Grid::Grid(const std::vector<std::string>& rows) : rows_(rows) {}

Cell Grid::at(int row, int column) const {
  if (!inside(*this, row, column)) return Cell::Empty;
  switch (rows_[row][column]) {
    case '#':
      return Cell::Ground;
    case 'S':
    case kCeilingStone:
      return Cell::Stone;
    case '/':
      return Cell::SlopeUp;
    case '\\':
      return Cell::SlopeDown;
    case '=':
      return Cell::Plank;
    default:
      return Cell::Empty;
  }
}

Ground deriveGround(const Grid& grid, bool borders) {
  Ground ground;
  addSlopes(grid, ground);
  addFloors(grid, ground);
  addWalls(grid, ground);
  addCeilings(grid, ground);
  // Border walls sit in column -1 and in the column past the last, as high as the grid.
  if (borders) {
    const int height = grid.rows() * kTile;
    ground.walls.push_back({-1, grid.rows(), kTile, height});
    ground.walls.push_back({grid.columns(), grid.rows(), kTile, height});
  }
  return ground;
}

art::TileKind tileOf(const Grid& g, int row, int column) {
  using art::TileKind;
  const Cell cell = g.at(row, column);
  // Same edge rule as sideOpen: columns outside the grid count as closed.
  const bool leftOpen = column > 0 && open(g.at(row, column - 1));
  const bool rightOpen = column + 1 < g.columns() && open(g.at(row, column + 1));
  switch (cell) {
    case Cell::Empty:
      return TileKind::Empty;
    case Cell::Ground:
      return groundTile(surface(g, row, column), leftOpen, rightOpen);
    case Cell::Stone:
      return surface(g, row, column) ? TileKind::StoneTop : TileKind::Stone;
    case Cell::SlopeUp:
      return TileKind::SlopeUp;
    case Cell::SlopeDown:
      return TileKind::SlopeDown;
    case Cell::Plank: {
      // A run of planks ends where the air begins; against a wall or the ground it runs flush.
      const bool first = g.at(row, column - 1) == Cell::Empty;
      const bool last = g.at(row, column + 1) == Cell::Empty;
      if (first && !last) return TileKind::PlankLeft;
      if (last && !first) return TileKind::PlankRight;
      return TileKind::PlankMiddle;
    }
  }
  return TileKind::Empty;
}

std::vector<std::string> groundFaults(const Grid& g) {
  std::vector<std::string> faults;
  for (int r = 0; r < g.rows(); ++r)
    for (int c = 0; c < g.columns(); ++c) {
      // Slopes in the bottom row pass; any other slope needs ground or stone right under it.
      if (!slope(g.at(r, c)) || r + 1 >= g.rows() || solid(g.at(r + 1, c))) continue;
      faults.push_back("the slope at column " + std::to_string(c) + ", row " + std::to_string(r) +
                       " has no ground under it");
    }
  Ground ground;
  addCeilings(g, ground);
  // The stone's own row is p.row - 1, because pieces record the row below them.
  for (const Piece& p : ground.ceilings)
    if (p.width <= kTile)
      faults.push_back("the ceiling stone at column " + std::to_string(p.column) + ", row " +
                       std::to_string(p.row - 1) +
                       " is one cell wide: a jump from below would go through it");
  return faults;
}

}  // namespace levelc
