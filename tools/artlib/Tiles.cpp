#include "artlib/Tiles.h"

#include <algorithm>
#include <array>
#include <optional>

#include "artlib/Effects.h"

namespace art {

namespace {

// Tile set order; new kinds go at the end so existing tile numbers never change.
constexpr std::array<TileKind, 13> kKinds{
    TileKind::GrassTop,   TileKind::Earth,     TileKind::SlopeUp,    TileKind::SlopeDown,
    TileKind::Stone,      TileKind::StoneTop,  TileKind::PlankLeft,  TileKind::PlankMiddle,
    TileKind::PlankRight, TileKind::GrassLeft, TileKind::GrassRight, TileKind::EarthLeft,
    TileKind::EarthRight};

bool grassOnTop(TileKind kind) {
  return kind != TileKind::Earth && kind != TileKind::EarthLeft && kind != TileKind::EarthRight;
}

// Distance of a pixel from the exposed side of the cell (large when no side is exposed).
int distanceFromSide(TileKind kind, int lx) {
  if (kind == TileKind::GrassLeft || kind == TileKind::EarthLeft) return lx;
  if (kind == TileKind::GrassRight || kind == TileKind::EarthRight) return kTileSize - 1 - lx;
  return kTileSize;
}

// Earth: soft darker veins from seamless noise, with small pebbles lit from the top left.
// Everything follows the absolute position, so cells painted anywhere join up.
Rgba earthAt(const Material& m, int x, int y) {
  static const PeriodicNoise veins(97, 512, 512, 16);
  const float n = veins.fractal(static_cast<float>(x + m.seed * 31), static_cast<float>(y), 2);
  // One possible pebble per 8 x 8 block, 3 x 2 pixels.
  const int bx = x >> 3, by = y >> 3;
  const float pick = hashUnit(m.seed + 9, bx, by);
  if (pick > 0.55f) {
    const int px = (bx << 3) + static_cast<int>(hashUnit(m.seed + 10, bx, by) * 5.0f);
    const int py = (by << 3) + static_cast<int>(hashUnit(m.seed + 11, bx, by) * 6.0f);
    if (x >= px && x < px + 3 && y >= py && y < py + 2)
      return y == py ? m.ground.light : m.ground.shadow;
    if (x >= px && x < px + 3 && y == py + 2) return m.ground.dark;
  }
  if (n > 0.66f) return ditherOn(x, y, (n - 0.66f) * 6.0f) ? m.ground.dark : m.ground.shadow;
  if (n > 0.52f) return ditherOn(x, y, (n - 0.52f) * 10.0f) ? m.ground.shadow : m.ground.base;
  return m.ground.base;
}

// Depth below the surface of a pixel of the cell (negative = above the surface, i.e. empty).
int depthBelowSurface(TileKind kind, int lx, int ly, int slopeShift) {
  switch (kind) {
    case TileKind::GrassTop:
    case TileKind::GrassLeft:
    case TileKind::GrassRight:
    case TileKind::StoneTop:
      return ly;
    case TileKind::SlopeUp:
      return lx + ly - (kTileSize - 1) - slopeShift;
    case TileKind::SlopeDown:
      return ly - lx + slopeShift;
    default:
      return kTileSize;
  }
}

// Grass: a band below the surface with a ragged lower edge.
bool paintGrass(Canvas& c, const Material& m, int x, int y, int depth) {
  const int band = 5 + static_cast<int>(hashUnit(m.seed + 3, x / 2, 0) * 3.0f);
  // Nothing grows above the surface: the drawn ground is exactly the ground walked on.
  if (depth < 0) return false;
  if (depth > band) return false;
  Rgba tone = depth <= 1 ? m.grass.light : m.grass.base;
  if (depth == band)
    tone = m.grass.dark;
  else if (depth >= band - 2)
    tone = m.grass.shadow;
  c.set(x, y, tone);
  return true;
}

// The surface a slope painted beside the cell brings into it, as a depth; it either replaces the
// cell's own surface or counts only where it lies higher. Nothing for a cell beside no slope.
struct EdgeDepth {
  int depth;
  bool replaces;
};
std::optional<EdgeDepth> slopeEdgeDepth(int lx, int ly, SlopePainting slope) {
  const int shift = slope.shift;
  switch (slope.edge) {
    case SlopeEdge::None:
      return std::nullopt;
    case SlopeEdge::RisingOnTheLeft:
      return EdgeDepth{depthBelowSurface(TileKind::SlopeUp, lx + kTileSize, ly, shift), false};
    case SlopeEdge::GroundOnTheLeft:
      return EdgeDepth{ly, false};
    case SlopeEdge::RisingAbove:
      if (lx < shift) return EdgeDepth{ly, false};
      return EdgeDepth{depthBelowSurface(TileKind::SlopeUp, lx, ly + kTileSize, shift), false};
    case SlopeEdge::FallingOnTheLeft:
      return EdgeDepth{depthBelowSurface(TileKind::SlopeDown, lx + kTileSize, ly, shift), true};
    case SlopeEdge::FallingAboveLeft:
      if (lx >= shift) return std::nullopt;
      return EdgeDepth{
          depthBelowSurface(TileKind::SlopeDown, lx + kTileSize, ly + kTileSize, shift), true};
  }
  return std::nullopt;
}

void paintGround(Canvas& c, int x, int y, TileKind kind, const Material& m, SlopePainting slope) {
  for (int ly = 0; ly < kTileSize; ++ly)
    for (int lx = 0; lx < kTileSize; ++lx) {
      const int px = x + lx, py = y + ly;
      int depth = depthBelowSurface(kind, lx, ly, slope.shift);
      bool grassy = grassOnTop(kind);
      if (const auto edge = slopeEdgeDepth(lx, ly, slope);
          edge && (edge->replaces || edge->depth < depth)) {
        depth = edge->depth;
        grassy = true;
      }
      const int side = distanceFromSide(kind, lx);
      // On an exposed side the grass hangs over the edge a little way, ragged.
      const int overhang = 8 + static_cast<int>(hashUnit(m.seed + 17, 0, py / 3) * 6.0f);
      if (grassy && side <= 2 && depth < overhang && depth >= 0) {
        c.set(px, py, side == 0 ? m.grass.shadow : m.grass.base);
        continue;
      }
      if (grassy && paintGrass(c, m, px, py, depth)) continue;
      if (depth < 0) continue;
      // The exposed side: a dark rim, then a shaded band.
      if (side == 0)
        c.set(px, py, m.ground.dark);
      else if (side <= 2)
        c.set(px, py, m.ground.shadow);
      else
        c.set(px, py, earthAt(m, px, py));
    }
}

void paintStone(Canvas& c, int x, int y, bool mossy, const Material& m) {
  for (int ly = 0; ly < kTileSize; ++ly)
    for (int lx = 0; lx < kTileSize; ++lx) {
      const int px = x + lx, py = y + ly;
      // Blocks of 16 x 16, every other row offset by half a block.
      const int row = py / 16;
      const int bx = (px + (row % 2) * 8) % 16, by = py % 16;
      Rgba tone = m.rock.base;
      if (bx == 15 || by == 15)
        tone = m.rock.dark;
      else if (bx == 0 || by == 0)
        tone = m.rock.light;
      else if (bx == 14 || by == 14)
        tone = m.rock.shadow;
      else if (hashUnit(m.seed + 11, px / 2, py / 2) > 0.86f)
        tone = m.rock.shadow;
      c.set(px, py, tone);
      if (mossy) paintGrass(c, m, px, py, ly - 0);
    }
}

void paintPlank(Canvas& c, int x, int y, TileKind kind, const Material& m) {
  constexpr int kThickness = 12;
  const bool left = kind == TileKind::PlankLeft, right = kind == TileKind::PlankRight;
  Mask plank(c.width(), c.height());
  const int x0 = x + (left ? 2 : 0), x1 = x + kTileSize - (right ? 2 : 0);
  for (int py = y; py < y + kThickness; ++py)
    for (int px = x0; px < x1; ++px) plank.set(px, py);
  paintShaded(c, plank, m.plank, {1, 2, false});
  for (int px = x0; px < x1; ++px) {
    if (hashUnit(m.seed + 13, px / 6, 0) > 0.7f) c.set(px, y + 5, m.plank.shadow);
  }
  // Nails near the ends of each piece, and a bracket under the outer pieces.
  c.set(x0 + 3, y + 3, m.rock.light);
  c.set(x1 - 4, y + 3, m.rock.light);
  for (int px = x0; px < x1; ++px) c.set(px, y + kThickness, m.plank.dark);
  if (left || right) {
    Mask bracket(c.width(), c.height());
    const int bx = left ? x + 6 : x + kTileSize - 10;
    for (int py = y + kThickness; py < y + 22; ++py)
      for (int px = bx; px < bx + 4; ++px) bracket.set(px, py);
    paintShaded(c, bracket, m.plank, {1, 1, false});
  }
}

// Back plane: the same materials, darker and closer to the leaf shadows.
Ramp dimmed(const Ramp& r) {
  const Rgba shade = palette::leaf.dark;
  return Ramp{mix(r.dark, shade, 0.3f), mix(r.shadow, shade, 0.35f), mix(r.base, shade, 0.35f),
              mix(r.light, shade, 0.35f)};
}

}  // namespace

Material forestFront() {
  return {palette::earth, palette::tunic, palette::stone, palette::wood, 21};
}

Material forestBack() {
  return {dimmed(palette::earth), dimmed(palette::leaf), dimmed(palette::stone),
          dimmed(palette::wood), 22};
}

Material villageFront() {
  return {palette::lane, palette::meadow, palette::sandstone, palette::wood, 31};
}

Material villageBack() {
  return {dimmed(palette::lane), dimmed(palette::meadow), dimmed(palette::sandstone),
          dimmed(palette::wood), 32};
}

Material villageHouse() {
  return {palette::lane, palette::wood, palette::sandstone, palette::wood, 33};
}

namespace {

// The jungle's ground: laterite red earth, a deep emerald moss, green-grey stone, bamboo.
constexpr Ramp kJungleEarth{rgb(0x2a1410), rgb(0x56291a), rgb(0x7c4026), rgb(0xa8643a)};
constexpr Ramp kJungleMoss{rgb(0x0c3020), rgb(0x1a6a36), rgb(0x2e9a46), rgb(0x78d85a)};
constexpr Ramp kJungleStone{rgb(0x1a2424), rgb(0x384a46), rgb(0x587068), rgb(0x8aa492)};
constexpr Ramp kBamboo{rgb(0x3a3010), rgb(0x7a6a24), rgb(0xb2a240), rgb(0xe2d47c)};

}  // namespace

Material jungleFront() {
  return {kJungleEarth, kJungleMoss, kJungleStone, kBamboo, 41};
}

Material jungleBack() {
  return {dimmed(kJungleEarth), dimmed(kJungleMoss), dimmed(kJungleStone), dimmed(kBamboo), 42};
}

namespace {

// The cave's ground: brown-grey clay, pale lichen, blue-grey rock, old mine planks.
constexpr Ramp kCaveClay{rgb(0x1a1418), rgb(0x3a2e30), rgb(0x5a4844), rgb(0x86705e)};
constexpr Ramp kCaveLichen{rgb(0x22302c), rgb(0x4a6a5a), rgb(0x7aa08a), rgb(0xb8dcc0)};
constexpr Ramp kCaveRock{rgb(0x161a26), rgb(0x323a50), rgb(0x525e78), rgb(0x8290aa)};
// The castle's ground: dark wet earth, a dull turf, slate stone, oak.
constexpr Ramp kCastleEarth{rgb(0x181418), rgb(0x342c30), rgb(0x4e4448), rgb(0x746a68)};
constexpr Ramp kCastleTurf{rgb(0x14241a), rgb(0x2a4a30), rgb(0x467046), rgb(0x7aa468)};
constexpr Ramp kCastleStone{rgb(0x1c1c26), rgb(0x3c3e4e), rgb(0x62667a), rgb(0x9a9eb2)};

}  // namespace

Material caveFront() {
  return {kCaveClay, kCaveLichen, kCaveRock, palette::wood, 51};
}

Material caveBack() {
  return {dimmed(kCaveClay), dimmed(kCaveLichen), dimmed(kCaveRock), dimmed(palette::wood), 52};
}

Material castleFront() {
  return {kCastleEarth, kCastleTurf, kCastleStone, palette::wood, 61};
}

Material castleBack() {
  return {dimmed(kCastleEarth), dimmed(kCastleTurf), dimmed(kCastleStone), dimmed(palette::wood),
          62};
}

namespace {

// The desert hills' ground: pale sand over ochre, tufts of dry grass, sandstone, sun-bleached
// planks.
constexpr Ramp kSand{rgb(0x4a2c18), rgb(0x9a6a3a), rgb(0xcc9a58), rgb(0xf0cc88)};
constexpr Ramp kDryGrass{rgb(0x3a3010), rgb(0x7a7224), rgb(0xb0a040), rgb(0xe4d882)};
constexpr Ramp kDesertStone{rgb(0x3c2018), rgb(0x7a4430), rgb(0xb06a46), rgb(0xe0a070)};
constexpr Ramp kBleachedWood{rgb(0x3a2a1c), rgb(0x7a6048), rgb(0xae9270), rgb(0xdcc8a4)};
// The mountains': grey-brown scree under a cap of snow, granite, dark pine planks.
constexpr Ramp kScree{rgb(0x1c1a20), rgb(0x3e3a40), rgb(0x625a5c), rgb(0x8e8480)};
constexpr Ramp kSnowCap{rgb(0x4a5a78), rgb(0x9aaccc), rgb(0xd8e4f4), rgb(0xffffff)};
constexpr Ramp kGranite{rgb(0x1a2030), rgb(0x3a4458), rgb(0x5e6a80), rgb(0x98a4b8)};
constexpr Ramp kPine{rgb(0x24140c), rgb(0x4a2c18), rgb(0x744a2a), rgb(0xa0744a)};

}  // namespace

Material desertFront() {
  return {kSand, kDryGrass, kDesertStone, kBleachedWood, 71};
}

Material desertBack() {
  return {dimmed(kSand), dimmed(kDryGrass), dimmed(kDesertStone), dimmed(kBleachedWood), 72};
}

Material mountainFront() {
  return {kScree, kSnowCap, kGranite, kPine, 81};
}

Material mountainBack() {
  return {dimmed(kScree), dimmed(kSnowCap), dimmed(kGranite), dimmed(kPine), 82};
}

std::optional<PlaneMaterials> materialsNamed(const std::string& name) {
  if (name == "forest") return PlaneMaterials{forestFront(), forestBack()};
  if (name == "village") return PlaneMaterials{villageFront(), villageBack()};
  if (name == "villagehouse") return PlaneMaterials{villageHouse(), villageHouse()};
  if (name == "jungle") return PlaneMaterials{jungleFront(), jungleBack()};
  if (name == "cave") return PlaneMaterials{caveFront(), caveBack()};
  if (name == "castle") return PlaneMaterials{castleFront(), castleBack()};
  if (name == "desert") return PlaneMaterials{desertFront(), desertBack()};
  if (name == "mountain") return PlaneMaterials{mountainFront(), mountainBack()};
  return std::nullopt;
}

void paintTile(Canvas& canvas, int x, int y, TileKind kind, const Material& material,
               SlopePainting slope) {
  switch (kind) {
    case TileKind::Empty:
      if (slope.edge == SlopeEdge::FallingOnTheLeft)
        paintGround(canvas, x, y, kind, material, slope);
      return;
    case TileKind::Stone:
    case TileKind::StoneTop:
      paintStone(canvas, x, y, kind == TileKind::StoneTop, material);
      return;
    case TileKind::PlankLeft:
    case TileKind::PlankMiddle:
    case TileKind::PlankRight:
      paintPlank(canvas, x, y, kind, material);
      return;
    default:
      paintGround(canvas, x, y, kind, material, slope);
  }
}

int tileNumber(TileKind kind) {
  for (std::size_t i = 0; i < kKinds.size(); ++i)
    if (kKinds[i] == kind) return static_cast<int>(i) + 1;
  return 0;
}

Canvas tileSet(const Material& material) {
  Canvas set(512, kTileSize);
  for (TileKind kind : kKinds) {
    const int n = tileNumber(kind) - 1;
    paintTile(set, (n % 16) * kTileSize, (n / 16) * kTileSize, kind, material);
  }
  return set;
}

}  // namespace art
