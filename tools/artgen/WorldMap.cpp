// The world map's pictures: the painted map (one island, each world's ground around a clearing
// left free for the world's picture, trails between the worlds), the seven world pictures at
// the sizes the map gives them, the padlock of a closed world, the back arrow, and the demo
// panel's slideshow, views of the worlds the demo edition cannot reach.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "artgen/Draw.h"
#include "artgen/Picture.h"
#include "frontend/MapDesign.h"
#include "frontend/Worlds.h"

namespace artgen {

using art::Canvas;
using art::Mask;
using art::Ramp;
using art::Rgba;
using art::Vec2;

namespace {

// The painting's size; every per-pixel loop below and the field buffer that paintLand fills are
// laid out as rows of kMapWidth values, kMapHeight rows.
constexpr int kMapWidth = carte::kLargeurCarte;
constexpr int kMapHeight = carte::kHauteurCarte;

// A world's spot on the painting (where its picture goes) and the colour of its ground.
struct Spot {
  // The rectangle in map pixels, converted from the world's integer emplacement, so the centre can
  // fall on a half pixel.
  float x, y, w, h;
  Rgba ground;
  Vec2 centre() const { return {x + w / 2, y + h / 2}; }
};

// The world index is looked up in mondes::kMondes, so each SpotIndex value below must be that
// world's position there.
Spot spot(std::size_t world, Rgba ground) {
  const carte::TEmplacement& e = mondes::kMondes.at(world).emplacement;
  return {static_cast<float>(e.x), static_cast<float>(e.y), static_cast<float>(e.largeur),
          static_cast<float>(e.hauteur), ground};
}

// In the map's placing order.
enum SpotIndex { kForest, kVillage, kJungle, kMountains, kDesert, kCave, kCastle };
// Indexed by SpotIndex. The same index is used as a world index when building the spots, as the
// result of nearestSpot, and as a slot in scatterLandmarks' sprite array, so reordering any one of
// these breaks the others.
const std::array<Spot, 7> kSpots{{
    spot(kForest, art::rgb(0x3e7038)),
    spot(kVillage, art::rgb(0x78a83a)),
    spot(kJungle, art::rgb(0x2a6030)),
    spot(kMountains, art::rgb(0x8a8c98)),
    spot(kDesert, art::rgb(0xd2b070)),
    spot(kCave, art::rgb(0x5e6070)),
    spot(kCastle, art::rgb(0x6a5c66)),
}};

// A world's picture, as large as its spot.
Canvas spotCanvas(std::size_t world) {
  // Sized from the same emplacement as the spot, so each world picture's fixed drawing coordinates
  // fit only that size.
  const carte::TEmplacement& e = mondes::kMondes.at(world).emplacement;
  return Canvas(e.largeur, e.hauteur);
}

// The trails between worlds, in the order they open.
constexpr std::array<std::pair<int, int>, 8> kTrails{{{kForest, kVillage},
                                                      {kForest, kJungle},
                                                      {kVillage, kCave},
                                                      {kJungle, kMountains},
                                                      {kCave, kDesert},
                                                      {kDesert, kMountains},
                                                      {kVillage, kCastle},
                                                      {kCastle, kMountains}}};

// In paintLand the shallows take the light tone, deeper water base, the open sea shadow, and the
// coastline dark.
const Ramp kSea{art::rgb(0x0a1a30), art::rgb(0x10284a), art::rgb(0x1a4a86), art::rgb(0x5a8ac4)};
const Ramp kSand{art::rgb(0x5a4426), art::rgb(0xb08a58), art::rgb(0xd4bc94), art::rgb(0xf0e0b8)};
const Ramp kButton{art::rgb(0x0a2a4b), art::rgb(0x03739e), art::rgb(0x2ca5be), art::rgb(0x9ae0f0)};

// Hermite easing of x between the edges: 0 below edge0, 1 above edge1. For example smoothstep(0,
// 30, 15) gives t = 0.5 and 0.25 * 2 = 0.5. The edges must differ, or the division is by zero.
float smoothstep(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// Brightens (f > 1) or darkens (f < 1) the colour channels, leaving alpha alone. The clamp keeps a
// bright channel from wrapping: 230 * 1.2 = 276 becomes 255, while 200 * 1.2 gives 240.
Rgba scaleColour(Rgba c, float f) {
  const auto channel = [f](std::uint8_t v) {
    return static_cast<std::uint8_t>(std::clamp(static_cast<float>(v) * f, 0.0f, 255.0f));
  };
  return {channel(c.r), channel(c.g), channel(c.b), c.a};
}

// How far inland a point is: positive on land, negative at sea, the coast wavering with noise.
float landField(const art::PeriodicNoise& noise, float x, float y) {
  // dx and dy are how far the point lies outside the inner rectangle [90, width - 90] by [40,
  // height - 60]. Both are zero inside it.
  const float dx = std::max({90.0f - x, x - (kMapWidth - 90.0f), 0.0f});
  const float dy = std::max({40.0f - y, y - (kMapHeight - 60.0f), 0.0f});
  const float outside = std::sqrt(dx * dx + dy * dy);
  // Inside the rectangle this is the distance to its nearest side. Outside it would be negative,
  // but it is then replaced by the outside distance.
  const float edge = std::min({x - 90.0f, kMapWidth - 90.0f - x, y - 40.0f, kMapHeight - 60 - y});
  // A signed distance: positive inside the rectangle, minus the distance to it outside, so the sea
  // deepens away from the island.
  const float inland = outside > 0 ? -outside : edge;
  // The noise, minus a half and scaled by 220, pushes the coast in or out. Its cell of 160 (set in
  // makeGrid) gives broad bays and capes.
  float field = inland + (noise.fractal(x, y, 4) - 0.5f) * 220;
  // Every world stands well inland.
  for (const Spot& s : kSpots) {
    const Vec2 d = Vec2{x, y} - s.centre();
    const float r = std::max(s.w, s.h) * 0.6f + 30;
    // This only ever raises the field. It is at least 120 at a spot's centre and fades to 0 at r.
    // For a 300 by 200 spot, r = 210, so a point 105 pixels away keeps at least 60.
    field = std::max(field, 120 * (1 - d.length() / r));
  }
  // The back arrow's corner stays sea.
  if (x < 260 && y > 900) field -= 160 * (1 - x / 260) * ((y - 900) / 180);
  return field;
}

// The ground colour of a point: the worlds' grounds blended by nearness.
Rgba groundAt(float x, float y) {
  // A Gaussian-weighted average of the seven grounds, with a 240-pixel spread. The 1e-6 keeps the
  // total above zero far from every world, where the weights underflow.
  float r = 0, g = 0, b = 0, total = 0;
  for (const Spot& s : kSpots) {
    const Vec2 d = Vec2{x, y} - s.centre();
    const float w = std::exp(-(d.x * d.x + d.y * d.y) / (2 * 240.0f * 240.0f)) + 1e-6f;
    r += w * s.ground.r;
    g += w * s.ground.g;
    b += w * s.ground.b;
    total += w;
  }
  const Rgba plain = art::palette::meadow.shadow;
  // The meadow's shadow always counts with weight 0.15. At a world's centre its own weight is
  // about 1, so the plain tone makes up roughly 13%. Far from all worlds it takes over.
  const float wp = 0.15f;
  return {static_cast<std::uint8_t>((r + wp * plain.r) / (total + wp)),
          static_cast<std::uint8_t>((g + wp * plain.g) / (total + wp)),
          static_cast<std::uint8_t>((b + wp * plain.b) / (total + wp)), 255};
}

// Only a strictly smaller distance replaces the best, so a point equally far from two worlds goes
// to the one earlier in kSpots.
int nearestSpot(float x, float y) {
  int best = 0;
  float bestDistance = 1e9f;
  for (int i = 0; i < static_cast<int>(kSpots.size()); ++i) {
    const float d = (Vec2{x, y} - kSpots[i].centre()).length();
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

// Tests the spot's rectangle grown by margin on every side, with strict bounds. A point exactly on
// the grown edge counts as outside.
bool nearASpot(float x, float y, float margin) {
  return std::any_of(kSpots.begin(), kSpots.end(), [&](const Spot& s) {
    return x > s.x - margin && x < s.x + s.w + margin && y > s.y - margin && y < s.y + s.h + margin;
  });
}

// The field, the ground colour and the grain are smooth: they are worked out on a grid of
// blocks and spread over the pixels, which keeps the painting quick to draw.
constexpr int kBlock = 4;
// Samples sit on block corners. The two extra columns and rows let Grid::at read cell ix + 1 for
// the last pixel: x = width - 1 gives ix = (width - 1) / 4, and ix + 1 is still inside.
constexpr int kGridWidth = kMapWidth / kBlock + 2;
constexpr int kGridHeight = kMapHeight / kBlock + 2;

struct Grid {
  std::vector<float> field, grain;
  std::vector<Rgba> ground;
  // Bilinear interpolation of a grid channel at pixel (x, y), which must lie on the map. For
  // example x = 6 gives gx = 1.5, so cells 1 and 2 each count half.
  float at(const std::vector<float>& values, int x, int y) const {
    const float gx = static_cast<float>(x) / kBlock, gy = static_cast<float>(y) / kBlock;
    const int ix = static_cast<int>(gx), iy = static_cast<int>(gy);
    const float tx = gx - static_cast<float>(ix), ty = gy - static_cast<float>(iy);
    const auto v = [&](int cx, int cy) {
      return values[static_cast<std::size_t>(cy) * kGridWidth + cx];
    };
    return (v(ix, iy) * (1 - tx) + v(ix + 1, iy) * tx) * (1 - ty) +
           (v(ix, iy + 1) * (1 - tx) + v(ix + 1, iy + 1) * tx) * ty;
  }
};

// Fixed seeds, so the coast and grain are sampled the same way on every call. The coast noise uses
// cell 160 and the grain cell 48, both periodic over the map's size.
Grid makeGrid() {
  const art::PeriodicNoise coast(71, kMapWidth, kMapHeight, 160);
  const art::PeriodicNoise grain(72, kMapWidth, kMapHeight, 48);
  Grid g;
  const auto cells = static_cast<std::size_t>(kGridWidth) * kGridHeight;
  g.field.resize(cells);
  g.grain.resize(cells);
  g.ground.resize(cells);
  for (int y = 0; y < kGridHeight; ++y)
    for (int x = 0; x < kGridWidth; ++x) {
      const auto fx = static_cast<float>(x * kBlock), fy = static_cast<float>(y * kBlock);
      const std::size_t i = static_cast<std::size_t>(y) * kGridWidth + x;
      // The last row and column of samples lie past the map's edge, where landField returns sea.
      // Only pixels next to the border blend toward them.
      g.field[i] = landField(coast, fx, fy);
      g.grain[i] = grain.fractal(fx, fy, 3);
      // The ground colour is stored per block but never interpolated: paintLand reads it from the
      // block at or left of and above the pixel.
      g.ground[i] = groundAt(fx, fy);
    }
  return g;
}

// A lighter clearing under each world, fading out toward a thin darker rim.
Rgba clearing(Rgba colour, float x, float y) {
  // Only spots whose rectangle, widened by a tenth on each side, holds the point are considered.
  // Where boxes overlap, every such spot applies in kSpots order.
  for (const Spot& s : kSpots) {
    if (x < s.x - s.w * 0.1f || x > s.x + s.w * 1.1f || y < s.y - s.h * 0.1f ||
        y > s.y + s.h * 1.1f)
      continue;
    const Vec2 d = Vec2{x, y} - s.centre();
    // An elliptical distance that reaches 1 at about 0.55 of the spot's width or height from its
    // centre (√0.3 ≈ 0.548). That places the rim just outside the picture yet within the widened
    // box.
    const float e = std::sqrt((d.x * d.x) / (s.w * s.w * 0.3f) + (d.y * d.y) / (s.h * s.h * 0.3f));
    // Mixes toward the world's ground brightened by 1.2, at 45% at the centre, fading as 1 - e² to
    // nothing at e = 1.
    if (e < 1) colour = art::mix(colour, scaleColour(s.ground, 1.2f), 0.45f * (1 - e * e));
    // The rim is the band 0.97 to 1.03, darkened to 78%. At e = 1.03 the offset is about 0.56 of
    // the size, still inside the 0.6 test above.
    if (e >= 0.97f && e < 1.03f) colour = scaleColour(colour, 0.78f);
  }
  return colour;
}

// Sea, coast, land with each world's ground, and the light clearing under each world.
void paintLand(Canvas& c, std::vector<float>& field) {
  // Besides painting, this fills field with the interpolated land field for every pixel.
  // paintWaves and scatterLandmarks read that buffer afterwards.
  const Grid g = makeGrid();
  for (int y = 0; y < kMapHeight; ++y)
    for (int x = 0; x < kMapWidth; ++x) {
      const float f = g.at(g.field, x, y);
      field[static_cast<std::size_t>(y) * kMapWidth + x] = f;
      // The grain plus a small per-pixel hash jitter, so flat areas don't look banded between grid
      // samples.
      const float n = g.at(g.grain, x, y) + (art::hashUnit(76, x, y) - 0.5f) * 0.12f;
      Rgba colour;
      if (f < 0) {
        // The first 30 units of depth go from the light shallows to base. Over 120 units the
        // result is pulled further toward the shadow tone.
        const float depth = smoothstep(0, 120, -f);
        colour =
            art::mix(art::mix(kSea.light, kSea.base, smoothstep(0, 30, -f)), kSea.shadow, depth);
        colour = scaleColour(colour, 0.92f + 0.16f * n);
      } else if (f < 14) {
        colour = scaleColour(kSand.base, 0.9f + 0.2f * n);
      } else {
        const Rgba ground =
            g.ground[static_cast<std::size_t>(y / kBlock) * kGridWidth + x / kBlock];
        colour = clearing(scaleColour(ground, 0.82f + 0.3f * n), static_cast<float>(x),
                          static_cast<float>(y));
      }
      c.set(x, y, colour);
    }
  // The coastline in the sea's darkest tone.
  for (int y = 1; y < kMapHeight - 1; ++y)
    for (int x = 1; x < kMapWidth - 1; ++x) {
      // The border rows and columns are skipped so i ± 1 and i ± kMapWidth stay inside the buffer.
      // A land pixel with any sea neighbour among its four becomes coastline, which needs the
      // whole field filled by the first pass.
      const std::size_t i = static_cast<std::size_t>(y) * kMapWidth + x;
      if (field[i] >= 0 && (field[i - 1] < 0 || field[i + 1] < 0 || field[i - kMapWidth] < 0 ||
                            field[i + kMapWidth] < 0))
        c.set(x, y, kSea.dark);
    }
}

// Short light wave strokes on the open sea.
void paintWaves(Canvas& c, const std::vector<float>& field) {
  // Fixed seed, 420 tries. Only tries at least 40 units out to sea get a stroke. x stays below
  // width - 40, so the 18 pixels to its right fit, and the sine moves the stroke at most 2 rows.
  art::Random random(73);
  for (int i = 0; i < 420; ++i) {
    const int x = random.between(10, kMapWidth - 40);
    const int y = random.between(10, kMapHeight - 10);
    if (field[static_cast<std::size_t>(y) * kMapWidth + x] > -40) continue;
    for (int k = 0; k < 18; ++k) {
      const int wy = y + static_cast<int>(std::lround(2 * std::sin(k * 0.35f)));
      c.blend(x + k, wy, art::withAlpha(kSea.light, 150));
    }
  }
}

// A dotted trail between two worlds along a gentle curve, left out where a world stands.
void paintTrail(Canvas& c, Vec2 from, Vec2 to, int bend) {
  // A quadratic Bézier from from to to. across is the chord turned a quarter turn, so it has the
  // chord's length.
  const Vec2 middle = art::lerp(from, to, 0.5f);
  const Vec2 across{-(to.y - from.y), to.x - from.x};
  const float length = across.length();
  // |across| is the trail's length: the curve bows out by an eighth of it.
  const Vec2 control = middle + across * (static_cast<float>(bend) * 0.12f);
  // One dot per 20 pixels. For a trail shorter than 20, dots is 0, the max avoids dividing by
  // zero, and only the dot at t = 0 is tried.
  const int dots = static_cast<int>(length / 20);
  for (int i = 0; i <= dots; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(std::max(dots, 1));
    const Vec2 p = art::lerp(art::lerp(from, control, t), art::lerp(control, to, t), t);
    // Dots inside a spot's rectangle plus 6 pixels are dropped. Since each trail starts and ends
    // at a world's centre, its ends are always hidden under the pictures.
    if (nearASpot(p.x, p.y, 6)) continue;
    for (int dy = -5; dy <= 5; ++dy)
      for (int dx = -5; dx <= 5; ++dx) {
        // Each dot is a disc of radius 4.6: pale plaster inside 3.2 and a dark lane-coloured ring
        // outside it.
        const float r = std::sqrt(static_cast<float>(dx * dx + dy * dy));
        if (r > 4.6f) continue;
        const int px = static_cast<int>(p.x) + dx, py = static_cast<int>(p.y) + dy;
        c.set(px, py, r > 3.2f ? art::palette::lane.dark : art::palette::plaster.light);
      }
  }
}

// Small landmarks of each world's land, drawn on their own canvas and outlined.
Canvas tree(const Ramp& leaves, int size) {
  // The canvas is half again as tall as wide. The trunk runs from the middle to the bottom, and
  // the round crown fills the top square.
  Canvas t(size, size + size / 2);
  shadedRect(t, size / 2 - 2, size / 2, 4, size, art::palette::wood, {1, 1, false});
  shadedCircle(t, {size / 2.0f, size / 2.0f}, size / 2.0f - 1, leaves, {1, 2, false});
  art::outline(t);
  return t;
}

// The trunk occupies the bottom third, below the triangle's base.
Canvas pine(int size) {
  Canvas t(size, size + size / 3);
  shadedRect(t, size / 2 - 2, size - 2, 4, size / 3, art::palette::wood, {1, 1, false});
  shadedPolygon(t, {{size / 2.0f, 0}, {size - 1.0f, size - 1.0f}, {1, size - 1.0f}},
                art::palette::leaf, {1, 2, false});
  art::outline(t);
  return t;
}

// The snowcap is a smaller triangle from the same apex down to 36% of the height.
Canvas peak(int size) {
  Canvas t(size + 2, size);
  shadedPolygon(t, {{size / 2.0f, 1}, {size + 1.0f, size - 1.0f}, {1, size - 1.0f}},
                art::palette::stone, {1, 3, false});
  shadedPolygon(t, {{size / 2.0f, 1}, {size * 0.68f, size * 0.36f}, {size * 0.34f, size * 0.36f}},
                art::palette::cloud, {1, 1, false});
  art::outline(t);
  return t;
}

// The ellipse's centre lies on the canvas's bottom edge, so only its upper half falls on the
// canvas, giving a dune's hump.
Canvas dune(int size) {
  Canvas t(size, size / 2);
  shadedEllipse(t, {size / 2.0f, size / 2.0f}, size / 2.0f - 1, size / 2.0f - 2, kSand,
                {2, 2, false});
  art::outline(t);
  return t;
}

// Centred below the middle, so the stone sits on the bottom of its canvas.
Canvas boulder(int size) {
  Canvas t(size, size);
  shadedEllipse(t, {size / 2.0f, size * 0.6f}, size / 2.0f - 1, size * 0.38f, art::palette::stone,
                {1, 2, false});
  art::outline(t);
  return t;
}

// Indexed by world: forest, village, jungle, mountains, desert and cave each have their own
// sprite, and the castle's slot holds the pine.
void scatterLandmarks(Canvas& c, const std::vector<float>& field) {
  const Ramp jungleLeaves{art::rgb(0x0e2a16), art::rgb(0x1e5a2a), art::rgb(0x2e8a3a),
                          art::rgb(0x6ac25a)};
  const std::array<Canvas, 7> sprites{tree(art::palette::leaf, 26),
                                      tree(art::palette::meadow, 18),
                                      tree(jungleLeaves, 30),
                                      peak(44),
                                      dune(40),
                                      boulder(22),
                                      pine(22)};
  // Fixed seed and 1400 tries. Not every try draws, and the number of random values taken per try
  // depends on which checks it reaches, so changing a check moves every later landmark.
  art::Random random(74);
  for (int i = 0; i < 1400; ++i) {
    const int x = random.between(40, kMapWidth - 80);
    const int y = random.between(40, kMapHeight - 80);
    const int world = nearestSpot(static_cast<float>(x), static_cast<float>(y));
    // Mountain ground gets a pine instead of a peak about 35% of the time. random.unit() is only
    // drawn for mountain points, because the && stops first.
    const Canvas& sprite = world == kMountains && random.unit() < 0.35f ? sprites[6]
                           : world == kCastle                           ? sprites[6]
                                                                        : sprites[world];
    // Bounds are checked before the field is read, so both indices below stay in the buffer.
    const int bottom = y + sprite.height();
    const int cx = x + sprite.width() / 2;
    if (bottom >= kMapHeight || cx >= kMapWidth) continue;
    // Both the bottom centre and the top-left corner must be at least 30 units inland, keeping
    // sprites off the beach and out of the sea.
    if (field[static_cast<std::size_t>(bottom) * kMapWidth + cx] < 30) continue;
    if (field[static_cast<std::size_t>(y) * kMapWidth + x] < 30) continue;
    // Keeps sprites 36 pixels plus half their width clear of every picture's rectangle, measured
    // from the sprite's centre.
    if (nearASpot(static_cast<float>(cx), static_cast<float>(y + sprite.height() / 2),
                  36 + sprite.width() / 2.0f))
      continue;
    // Sparser in the village's meadows and the desert.
    if ((world == kVillage || world == kDesert) && random.unit() < 0.6f) continue;
    // Sprites are drawn in the order they are picked, not sorted by height, so a later one can
    // overlap one standing in front of it.
    c.draw(sprite, x, y);
  }
}

// A compass rose on the sea in the upper left corner.
void paintCompass(Canvas& c) {
  // Four kite-shaped points at 0, 90, 180 and 270 degrees, each 56 long, 12 wide at its shoulders,
  // meeting in the centre. The third, at 180 degrees, takes the cape tones.
  Canvas rose(120, 120);
  const Vec2 centre{60, 60};
  for (int k = 0; k < 4; ++k) {
    const float a = 90.0f * static_cast<float>(k);
    shadedPolygon(rose,
                  {centre + art::direction(a) * 56, centre + art::direction(a + 45) * 12,
                   centre + art::direction(a + 180) * 0, centre + art::direction(a - 45) * 12},
                  k == 2 ? art::palette::cape : art::palette::gold, {1, 2, false});
  }
  shadedCircle(rose, centre, 7, art::palette::gold, {1, 1, false});
  art::outline(rose);
  // Placed at (22, 14), just inside the 10-pixel frame, where landField pushes the coast inland.
  c.draw(rose, 22, 14);
}

// A dark wooden frame with a gold line inside it.
void paintFrame(Canvas& c) {
  // edge is the distance to the nearest border: the outer 2 pixels take wood's dark tone, up to 8
  // its shadow, and pixels 8 and 9 form the gold line.
  for (int y = 0; y < kMapHeight; ++y)
    for (int x = 0; x < kMapWidth; ++x) {
      const int edge = std::min({x, y, kMapWidth - 1 - x, kMapHeight - 1 - y});
      if (edge < 8) {
        c.set(x, y, edge < 2 ? art::palette::wood.dark : art::palette::wood.shadow);
      } else if (edge < 10) {
        c.set(x, y, art::palette::gold.base);
      }
    }
}

// The order matters. paintLand fills field before paintWaves and scatterLandmarks read it. Trails
// go over landmarks, and the frame comes last over everything.
Canvas paintedMap() {
  Canvas c(kMapWidth, kMapHeight);
  std::vector<float> field(static_cast<std::size_t>(kMapWidth) * kMapHeight);
  paintLand(c, field);
  paintWaves(c, field);
  scatterLandmarks(c, field);
  int bend = 1;
  for (const auto& [from, to] : kTrails) {
    paintTrail(c, kSpots[from].centre(), kSpots[to].centre(), bend);
    // Alternating the sign makes successive trails bow to opposite sides.
    bend = -bend;
  }
  paintCompass(c);
  paintFrame(c);
  return c;
}

// ---------------------------------------------------------------------------------------------
// The world pictures: each a small diorama on its mound of ground, transparent around it.

void mound(Canvas& c, const Ramp& ramp) {
  // An ellipse centred at 80% of the height, with a vertical radius of 17%, so the mound spans
  // roughly 63% to 97% of the picture's height.
  const auto w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  shadedEllipse(c, {w / 2, h * 0.8f}, w / 2 - 2, h * 0.17f, ramp, {2, 3, false});
}

Canvas forestPicture() {
  Canvas c = spotCanvas(kForest);
  mound(c, art::palette::leaf);
  // Each point is the top of a trunk. Trunks run 50 pixels down, and the crown's centre is 22
  // pixels above the top. Each tree is finished before the next, so later trees cover earlier
  // ones.
  const std::array<Vec2, 7> trunks{
      {{70, 170}, {150, 140}, {225, 165}, {110, 200}, {190, 205}, {40, 215}, {255, 215}}};
  for (const Vec2 t : trunks) {
    shadedRect(c, static_cast<int>(t.x) - 6, static_cast<int>(t.y), 12, 50, art::palette::wood,
               {1, 2, false});
    shadedCircle(c, {t.x, t.y - 22}, 40, art::palette::leaf, {2, 4, true});
    shadedCircle(c, {t.x - 10, t.y - 34}, 18, art::palette::meadow, {1, 2, false});
  }
  art::outline(c);
  return c;
}

Canvas cavePicture() {
  Canvas c = spotCanvas(kCave);
  mound(c, art::palette::earth);
  // The rock face. The ink ellipse is its opening, reaching up to y = 66.
  shadedPolygon(c, {{8, 112}, {30, 40}, {62, 12}, {100, 22}, {130, 60}, {140, 112}},
                art::palette::stone, {2, 4, false});
  shadedEllipse(c, {74, 96}, 30, 30, art::palette::ink, {0, 0, false});
  // Four small stone teeth hang from y = 70 to 82 at x = 52, 66, 80 and 94, inside the opening's
  // top.
  for (int k = 0; k < 4; ++k) {
    const float x = 52 + 14.0f * static_cast<float>(k);
    shadedPolygon(c, {{x, 70}, {x + 8, 70}, {x + 4, 82}}, art::palette::stone, {1, 1, false});
  }
  art::outline(c);
  return c;
}

// The roof triangle overhangs the walls by 6 pixels each side and peaks 0.7 of the wall height
// above them. The door sits centred on the bottom edge and the window in the top-left corner.
void house(Canvas& c, int x, int y, int w, int h) {
  shadedRect(c, x, y, w, h, art::palette::plaster, {1, 2, false});
  const auto fx = static_cast<float>(x), fy = static_cast<float>(y), fw = static_cast<float>(w);
  shadedPolygon(c, {{fx - 6, fy + 2}, {fx + fw / 2, fy - h * 0.7f}, {fx + fw + 6, fy + 2}},
                art::palette::roof, {1, 2, false});
  shadedRect(c, x + w / 2 - 5, y + h - 16, 10, 16, art::palette::wood, {1, 1, false});
  shadedRect(c, x + 6, y + 8, 8, 8, art::palette::sky, {0, 1, false});
}

Canvas villagePicture() {
  Canvas c = spotCanvas(kVillage);
  mound(c, art::palette::meadow);
  // The tower and its roof come before the houses, so houses drawn later overlap its foot. The
  // last house, at (90, 180), stands in front.
  shadedRect(c, 176, 40, 26, 120, art::palette::sandstone, {1, 3, false});
  shadedPolygon(c, {{170, 42}, {189, 4}, {208, 42}}, art::palette::roof, {1, 2, false});
  house(c, 40, 130, 70, 56);
  house(c, 120, 150, 60, 50);
  house(c, 215, 140, 74, 58);
  house(c, 295, 160, 52, 44);
  house(c, 90, 180, 56, 40);
  art::outline(c);
  return c;
}

Canvas junglePicture() {
  Canvas c = spotCanvas(kJungle);
  // The same four tones as jungleLeaves in scatterLandmarks, so the picture matches the map's
  // jungle trees.
  const Ramp jungleLeaves{art::rgb(0x0e2a16), art::rgb(0x1e5a2a), art::rgb(0x2e8a3a),
                          art::rgb(0x6ac25a)};
  mound(c, jungleLeaves);
  const std::array<Vec2, 3> tops{{{70, 60}, {150, 40}, {190, 100}}};
  const std::array<Vec2, 3> roots{{{90, 210}, {130, 215}, {170, 205}}};
  // Each palm's trunk runs from its root to its top, then six fronds of 42 pixels fan out from the
  // top, at 30, 90, 150, 210, 270 and 330 degrees.
  for (std::size_t k = 0; k < tops.size(); ++k) {
    shadedCapsule(c, roots[k], tops[k], 7, 5, art::palette::wood, {1, 2, false});
    for (int leaf = 0; leaf < 6; ++leaf) {
      const float a = 60.0f * static_cast<float>(leaf) + 30;
      shadedCapsule(c, tops[k], tops[k] + art::direction(a) * 42, 9, 3, jungleLeaves,
                    {1, 2, false});
    }
  }
  // The bushes are drawn last, so they cover the trunks' feet.
  shadedEllipse(c, {50, 200}, 34, 22, art::palette::leaf, {1, 2, true});
  shadedEllipse(c, {190, 206}, 30, 20, art::palette::leaf, {1, 2, true});
  art::outline(c);
  return c;
}

Canvas mountainsPicture() {
  Canvas c = spotCanvas(kMountains);
  mound(c, art::palette::stone);
  // Each entry is {left, right, top}, with a shared base at y = 170.
  const std::array<std::array<float, 3>, 3> peaks{{{20, 190, 50}, {100, 250, 10}, {150, 240, 60}}};
  for (const auto& p : peaks) {
    // The right foot is clamped to 247, so the second peak's 250 becomes 247, putting its apex at
    // 128.5.
    const float left = p[0], right = std::min(p[1], 247.0f), top = p[2];
    const float mid = (left + right) / 2;
    shadedPolygon(c, {{mid, top}, {right, 170}, {left, 170}}, art::palette::stone, {2, 4, false});
    // The snowcap reaches a third of the way down, with a notch 8 pixels higher in the middle. For
    // {20, 190, 50}: mid = 105, snow = 50 + 120 * 0.32 = 88.4, half = 85 * 0.32 = 27.2, notch at
    // 80.4.
    const float snow = top + (170 - top) * 0.32f;
    const float half = (right - left) / 2 * 0.32f;
    shadedPolygon(c, {{mid, top}, {mid + half, snow}, {mid, snow - 8}, {mid - half, snow}},
                  art::palette::cloud, {1, 1, false});
  }
  art::outline(c);
  return c;
}

Canvas desertPicture() {
  Canvas c = spotCanvas(kDesert);
  mound(c, kSand);
  // The pyramid first, then two dunes in front of its base, then the cactus's stem and two arms.
  shadedPolygon(c, {{60, 130}, {110, 40}, {160, 130}}, art::palette::sandstone, {2, 4, false});
  shadedEllipse(c, {50, 138}, 46, 18, kSand, {2, 2, false});
  shadedEllipse(c, {150, 142}, 40, 14, kSand, {2, 2, false});
  shadedCapsule(c, {30, 136}, {30, 86}, 6, 6, art::palette::leaf, {1, 2, false});
  shadedCapsule(c, {30, 112}, {16, 98}, 4, 4, art::palette::leaf, {1, 1, false});
  shadedCapsule(c, {30, 104}, {44, 92}, 4, 4, art::palette::leaf, {1, 1, false});
  art::outline(c);
  return c;
}

Canvas castlePicture() {
  Canvas c = spotCanvas(kCastle);
  const Ramp darkStone{art::rgb(0x18161e), art::rgb(0x36343e), art::rgb(0x56545e),
                       art::rgb(0x82808c)};
  mound(c, art::palette::earth);
  shadedRect(c, 40, 50, 80, 70, darkStone, {1, 3, false});
  // The two towers at x = 20 and 118 each get three merlons 9 pixels apart, a triangular pennant
  // base, a pole and a cape-coloured flag.
  for (const int x : {20, 118}) {
    shadedRect(c, x, 30, 24, 90, darkStone, {1, 3, false});
    for (int k = 0; k < 3; ++k) shadedRect(c, x + k * 9, 22, 6, 9, darkStone, {1, 1, false});
    shadedPolygon(c, {{x + 12.0f, 4}, {x + 12.0f, 22}, {x + 2.0f, 22}}, darkStone);
    shadedRect(c, x + 12, 4, 2, 18, art::palette::wood, {0, 0, false});
    shadedPolygon(c, {{x + 14.0f, 4}, {x + 28.0f, 9}, {x + 14.0f, 14}}, art::palette::cape,
                  {1, 1, false});
  }
  // Five merlons along the keep's top, then the dark gate and a gold window.
  for (int k = 0; k < 5; ++k) shadedRect(c, 42 + k * 16, 42, 10, 10, darkStone, {1, 1, false});
  shadedEllipse(c, {80, 112}, 14, 20, art::palette::ink, {0, 0, false});
  shadedRect(c, 74, 66, 12, 16, art::palette::gold, {1, 1, false});
  art::outline(c);
  return c;
}

// A padlock, 129 x 113: a steel shackle over a gold body with a keyhole.
Canvas padlock() {
  // The shackle is a ring: the outer ellipse minus the inner one, cut off below y = 50. Two 13 by
  // 14 legs reach down into the body, which starts at y = 52.
  Canvas c(129, 113);
  Mask shackle(129, 113);
  art::fillEllipse(shackle, {64.5f, 46}, 36, 40);
  Mask hole(129, 113);
  art::fillEllipse(hole, {64.5f, 46}, 23, 28);
  shackle.subtract(hole);
  Mask lower(129, 113);
  art::fillRect(lower, 0, 50, 129, 63);
  shackle.subtract(lower);
  art::fillRect(shackle, 28, 44, 13, 14);
  art::fillRect(shackle, 88, 44, 13, 14);
  art::paintShaded(c, shackle, art::palette::steel, {2, 3, false});
  Mask body(129, 113);
  // Two overlapping rectangles, one wider and one taller, give the body cut-off corners.
  art::fillRect(body, 18, 56, 93, 54);
  art::fillRect(body, 24, 52, 81, 60);
  art::paintShaded(c, body, art::palette::gold, {3, 4, false});
  // The keyhole: an ink circle with a trapezoid widening below it.
  shadedCircle(c, {64.5f, 76}, 8, art::palette::ink, {0, 0, false});
  shadedPolygon(c, {{60, 78}, {69, 78}, {72, 98}, {57, 98}}, art::palette::ink, {0, 0, false});
  art::outline(c);
  return c;
}

// The back arrow, 76 x 76: an arrow pointing left in a round button.
Canvas backArrow() {
  // The arrowhead's tip is at x = 14. Its barbs run from y = 18 to 58, and the shaft ends at x =
  // 60.
  Canvas c(76, 76);
  shadedCircle(c, {38, 38}, 34, kButton, {2, 3, false});
  shadedPolygon(c, {{14, 38}, {36, 18}, {36, 30}, {60, 30}, {60, 46}, {36, 46}, {36, 58}},
                art::palette::cloud, {1, 2, false});
  art::outline(c);
  return c;
}

// ---------------------------------------------------------------------------------------------
// The slideshow: views of the worlds the demo cannot reach, 1.8 times as wide as high, each a
// sky and a few ridges of its scenery.

constexpr int kSlideWidth = 432;
// 432 / 240 = 1.8, the ratio the slideshow calls for.
constexpr int kSlideHeight = 240;

// A vertical blend from `top` to `bottom` over the whole slide.
Canvas skySlide(Rgba top, Rgba bottom) {
  Canvas c(kSlideWidth, kSlideHeight);
  for (int y = 0; y < kSlideHeight; ++y) {
    // Dividing by height - 1 makes the last row exactly bottom.
    const Rgba row = art::mix(top, bottom, static_cast<float>(y) / (kSlideHeight - 1));
    for (int x = 0; x < kSlideWidth; ++x) c.set(x, y, row);
  }
  return c;
}

// A ridge of scenery: below a wavering line at `level` (a share of the height) the slide takes
// the ramp's base tone, its edge the light tone. `jagged` sharpens the line into peaks; `fromTop`
// hangs the ridge from the top instead (a cave's ceiling).
struct Ridge {
  // level and amplitude are shares of the slide's height, and cell is the noise cell and half the
  // peak spacing, in pixels. jagged blends from 0 (smooth noise) to 1 (pure peaks).
  float level, amplitude;
  int cell;
  float jagged;
  bool fromTop;
};

void paintRidge(Canvas& c, const Ramp& ramp, Ridge r, std::uint32_t seed) {
  // Periodic over the slide's width and sampled only on row 0, so it acts as a one-dimensional
  // profile.
  const art::PeriodicNoise noise(seed, kSlideWidth, kSlideWidth, r.cell);
  for (int x = 0; x < kSlideWidth; ++x) {
    const auto fx = static_cast<float>(x);
    const float smooth = noise.fractal(fx, 0, 3) - 0.5f;
    // A triangle wave with period 2 * cell: 0 at multiples of 2 * cell and 1 halfway between. With
    // cell 30, x = 0 gives 0 and x = 30 gives 1.
    const float peak = 1 - std::abs(std::fmod(fx / static_cast<float>(r.cell), 2.0f) - 1);
    // Each peak as high as the noise under it, so that no two are alike.
    const float tall = 0.3f + 1.4f * noise.at(std::floor(fx / (2.0f * r.cell)) * 2.0f * r.cell, 0);
    const float height =
        r.level * kSlideHeight +
        r.amplitude * kSlideHeight * (smooth * (1 - r.jagged) + peak * r.jagged * tall);
    // For a bottom ridge, height is measured up from the bottom. For a hanging one it is measured
    // down from the top. An edge past either border fills the whole column or none of it.
    const int edge = static_cast<int>(r.fromTop ? height : kSlideHeight - height);
    for (int y = 0; y < kSlideHeight; ++y) {
      const bool inside = r.fromTop ? y < edge : y > edge;
      if (!inside) continue;
      const int depth = r.fromTop ? edge - y : y - edge;
      // The first 3 pixels past the edge take the light tone, beyond 50 the shadow tone, and base
      // between. Pixels are set, not blended, so later ridges cover earlier ones and slides paint
      // from far to near.
      c.set(x, y, depth < 3 ? ramp.light : depth > 50 ? ramp.shadow : ramp.base);
    }
  }
}

// A wash of one colour over the slide, stronger toward the bottom (fog, mist).
void wash(Canvas& c, Rgba colour, float top, float bottom) {
  for (int y = 0; y < c.height(); ++y) {
    const float t = static_cast<float>(y) / static_cast<float>(c.height() - 1);
    // Alpha moves linearly from top * 255 on the first row to bottom * 255 on the last, so both
    // shares must stay within 0 to 1. It grows downward only when bottom > top: jungleSlide's 0.1
    // to 0 fades out toward the bottom.
    const auto alpha = static_cast<std::uint8_t>(255 * (top + (bottom - top) * t));
    for (int x = 0; x < c.width(); ++x) c.blend(x, y, art::withAlpha(colour, alpha));
  }
}

void sprinkle(Canvas& c, std::uint32_t seed, int count, Rgba colour, int size) {
  art::Random random(seed);
  for (int i = 0; i < count; ++i) {
    // Squares of size by size pixels, placed so each lies wholly on the slide, and blended with
    // the colour's alpha.
    const int x = random.between(0, kSlideWidth - size), y = random.between(0, kSlideHeight - size);
    for (int dy = 0; dy < size; ++dy)
      for (int dx = 0; dx < size; ++dx) c.blend(x + dx, y + dy, colour);
  }
}

Canvas jungleSlide() {
  Canvas c = skySlide(art::rgb(0x8ad0a0), art::rgb(0x2e6a4a));
  const Ramp far{art::rgb(0x1a3a2a), art::rgb(0x2a5a3e), art::rgb(0x3a7a52), art::rgb(0x6aa878)};
  const Ramp near{art::rgb(0x0e2a16), art::rgb(0x1e5a2a), art::rgb(0x2e8a3a), art::rgb(0x6ac25a)};
  // The far ridge goes first. Five trunks, 12 or 18 pixels wide in turn, run from y = 40 to the
  // bottom. The near ridge then covers their feet, and the hanging canopy covers their tops.
  paintRidge(c, far, {0.62f, 0.25f, 36, 0, false}, 81);
  for (int k = 0; k < 5; ++k) {
    const int x = 30 + k * 90;
    shadedRect(c, x, 40, 12 + k % 2 * 6, kSlideHeight - 40, art::palette::wood, {1, 2, false});
  }
  paintRidge(c, near, {0.3f, 0.2f, 24, 0, false}, 82);
  paintRidge(c, near, {0.16f, 0.12f, 18, 0, true}, 83);
  wash(c, art::rgb(0xdcf4e0), 0.1f, 0.0f);
  return c;
}

Canvas caveSlide(bool flooded) {
  Canvas c = skySlide(art::rgb(0x141822), art::rgb(0x2a2e40));
  const Ramp rock{art::rgb(0x0e0e16), art::rgb(0x24242e), art::rgb(0x3a3c4a), art::rgb(0x6e7282)};
  // Flooded slides use their own seeds, so the two cave views differ in every ridge and crystal.
  paintRidge(c, art::palette::stone, {0.4f, 0.3f, 30, 0.6f, false}, flooded ? 91 : 84);
  paintRidge(c, rock, {0.18f, 0.2f, 14, 0.8f, true}, flooded ? 92 : 85);
  paintRidge(c, rock, {0.16f, 0.15f, 26, 0.5f, false}, flooded ? 93 : 86);
  art::Random random(flooded ? 94 : 87);
  for (int i = 0; i < 7; ++i) {
    // Seven crystals, kept 20 pixels from the sides and between y = 120 and 200.
    const float x = random.range(20, kSlideWidth - 20), y = random.range(120, 200);
    shadedPolygon(c, {{x, y - 16}, {x + 7, y}, {x, y + 6}, {x - 7, y}}, art::palette::diamond,
                  {1, 2, false});
  }
  if (flooded) {
    // Water blends over the bottom quarter, from y = 180. Its top row is a crest of 6-pixel
    // dashes.
    for (int y = kSlideHeight * 3 / 4; y < kSlideHeight; ++y)
      for (int x = 0; x < kSlideWidth; ++x) {
        const bool crest = y == kSlideHeight * 3 / 4 && (x / 6) % 2 == 0;
        c.blend(x, y, crest ? art::rgb(0xd2ecf8, 230) : art::rgb(0x2a8ad8, 140));
      }
  }
  return c;
}

Canvas fogSlide() {
  Canvas c = skySlide(art::rgb(0xe8d8b8), art::rgb(0xc8a878));
  // Each wash covers everything already painted, so the farthest ridge takes all three layers of
  // mist and the nearest only the last.
  paintRidge(c, art::palette::sandstone, {0.5f, 0.2f, 90, 0, false}, 88);
  wash(c, art::rgb(0xf0ece4), 0.05f, 0.35f);
  paintRidge(c, art::palette::lane, {0.32f, 0.18f, 60, 0.3f, false}, 89);
  wash(c, art::rgb(0xf0ece4), 0.0f, 0.3f);
  paintRidge(c, art::palette::earth, {0.14f, 0.08f, 40, 0, false}, 90);
  wash(c, art::rgb(0xf0ece4), 0.15f, 0.1f);
  return c;
}

Canvas snowSlide() {
  Canvas c = skySlide(art::rgb(0x5a8ac4), art::rgb(0xd2ecf8));
  paintRidge(c, art::palette::cloud, {0.5f, 0.35f, 54, 0.7f, false}, 95);
  paintRidge(c, art::palette::stone, {0.3f, 0.25f, 34, 0.6f, false}, 96);
  paintRidge(c, art::palette::cloud, {0.12f, 0.06f, 48, 0, false}, 97);
  // 260 snowflakes, each 2 by 2, blended over the finished scenery.
  sprinkle(c, 98, 260, art::rgb(0xffffff, 220), 2);
  return c;
}

void addSlides(Family& f) {
  // Each slide enters the family in this order, after the map pictures that worldMapPictures lists
  // first.
  f.push_back({"tarvikjungle", jungleSlide(), 1});
  f.push_back({"tarvikcaverne", caveSlide(false), 1});
  f.push_back({"tarvikbrouillard", fogSlide(), 1});
  f.push_back({"tarvikneige", snowSlide(), 1});
  f.push_back({"tarvikcaverne2", caveSlide(true), 1});
}

}  // namespace

// The only function outside the unnamed namespace. Each picture is painted once, while the family
// is built, and the slides are appended after the map's ten pictures.
Family worldMapPictures() {
  Family f{
      {"carte", paintedMap(), 1},          {"carteforet", forestPicture(), 1},
      {"cartegrotte", cavePicture(), 1},   {"cartevillage", villagePicture(), 1},
      {"cartejungle", junglePicture(), 1}, {"cartemontagnes", mountainsPicture(), 1},
      {"cartedesert", desertPicture(), 1}, {"cartechateau", castlePicture(), 1},
      {"cadenas", padlock(), 1},           {"flecheretour", backArrow(), 1},
  };
  addSlides(f);
  return f;
}

}  // namespace artgen
