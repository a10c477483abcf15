// Terrain materials: paints one tile kind into a 32 x 32 cell of any canvas, so the tile sets
// and the painted level pictures share the same ground. Textures are computed from the
// absolute pixel position, so neighbouring cells join without seams.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "artlib/Canvas.h"
#include "artlib/Palette.h"

namespace art {

inline constexpr int kTileSize = 32;

enum class TileKind {
  Empty,
  GrassTop,    // ground with grass on its top edge
  Earth,       // ground fill
  GrassLeft,   // grass-topped ground ending on its left side (a cliff edge)
  GrassRight,  // the same, ending on its right side
  EarthLeft,   // ground fill whose left side is exposed
  EarthRight,  // ground fill whose right side is exposed
  SlopeUp,     // surface rises 1 px per px to the right, from the bottom-left corner
  SlopeDown,   // surface falls 1 px per px to the right, from the top-left corner
  Stone,       // stone blocks
  StoneTop,    // stone blocks with moss on top
  PlankLeft,   // wooden platform pieces (the plank fills the cell's top 12 rows)
  PlankMiddle,
  PlankRight,
};

struct Material {
  Ramp ground, grass, rock, plank;
  std::uint32_t seed = 1;
};

// The forest's front-plane ground, and the flatter, darker back-plane version.
Material forestFront();
Material forestBack();
// The village's: meadow over packed lanes, warm stone; inside its houses, floorboards.
Material villageFront();
Material villageBack();
Material villageHouse();
// The jungle's: red earth under emerald moss, mossy stone and bamboo planks.
Material jungleFront();
Material jungleBack();
// The cave's: dark clay under grey-blue rock, with pale lichen on top and old mine planks.
Material caveFront();
Material caveBack();
// The castle's: wet slate-grey flagstones, dark turf, dressed stone and oak planks.
Material castleFront();
Material castleBack();
// The desert hills': sand under dry grass, red sandstone, bleached planks.
Material desertFront();
Material desertBack();
// The mountains': scree under snow, granite, pine planks.
Material mountainFront();
Material mountainBack();

// The ground of both planes of a world, by the material name its levels give.
struct PlaneMaterials {
  Material front, back;
};
std::optional<PlaneMaterials> materialsNamed(const std::string& name);

// Slopes painted with their surface moved `shift` pixels to the right of their cells' diagonal
// (a rising one lower, a falling one higher). The cells around a slope then take the moved
// surface's ends, as `edge` says.
enum class SlopeEdge {
  None,
  RisingOnTheLeft,   // solid: the rising slope runs on into its top-left corner
  GroundOnTheLeft,   // a falling slope: the ground's flat top runs on until the slope drops
  RisingAbove,       // solid, under a rising slope's first cell: its top shows until the rise
  FallingOnTheLeft,  // empty: the foot of the falling slope
  FallingAboveLeft,  // solid, under that foot: the foot covers its top-left corner
};
struct SlopePainting {
  int shift = 0;
  SlopeEdge edge = SlopeEdge::None;
};

// Paints the tile kind into the cell whose top-left pixel is (x, y).
void paintTile(Canvas& canvas, int x, int y, TileKind kind, const Material& material,
               SlopePainting slope = {});

// Tile number (from 1, row by row, 16 per line in a 512-wide set) of each kind in our tile sets.
int tileNumber(TileKind kind);
// A tile set picture (512 x 32): every kind at its number.
Canvas tileSet(const Material& material);

}  // namespace art
