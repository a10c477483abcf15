// The forest world: tile sets, parallax layers, still and animated decor, enemies, a mask.
#include <algorithm>
#include <cmath>
#include <string>

#include "artgen/Draw.h"
#include "artgen/Layer.h"
#include "artgen/Picture.h"
#include "artlib/Png.h"
#include "artlib/Tiles.h"

namespace artgen {

using art::Canvas;
using art::Vec2;

namespace {

// Scenery fades toward the sky colour with distance.
art::Ramp hazed(const art::Ramp& r, float amount) {
  return faded(r, art::palette::sky.light, amount);
}

// The parallax layers stand still vertically while the level's ground sits 96 px above the
// view's bottom, from row 134 of the smallest view (1000 x 576) to row 336 of the default one
// (768 x 432). So the far hills rise from about row 70 and the tree line from about row 105
// (the posY the forest's levels give them, 30 and 95, plus their pictures' tops), and every
// layer reaches down to the deepest view a full screen gives.
constexpr int kHillsPosY = 30;
constexpr int kTreesPosY = 95;

// Sky: a vertical gradient in dithered bands, with a few soft clouds that wrap around, high
// enough to show over the hills on the smallest view.
Canvas sky() {
  Canvas c(kLayerWidth, kLayerHeight);
  const art::Ramp& s = art::palette::sky;
  // Eight flat bands from the deep blue overhead to the pale horizon, dithered only where
  // one band gives way to the next; the horizon lies behind the hills.
  constexpr int kBands = 8;
  constexpr float kHorizon = 160;
  for (int y = 0; y < c.height(); ++y) {
    const float t = std::min(static_cast<float>(y) / kHorizon, 1.0f) * kBands;
    const int band = std::min(kBands - 1, static_cast<int>(t));
    const float within = t - band;
    for (int x = 0; x < c.width(); ++x) {
      const bool next =
          band + 1 < kBands && within > 0.75f && art::ditherOn(x, y, (within - 0.75f) * 4.0f);
      const float k = static_cast<float>(band + (next ? 1 : 0)) / (kBands - 1);
      c.set(x, y,
            k < 0.5f ? art::mix(s.shadow, s.base, k * 2) : art::mix(s.base, s.light, k * 2 - 1));
    }
  }
  art::Random random(5);
  for (int i = 0; i < 7; ++i) {
    const float cx = random.range(0, kLayerWidth), cy = random.range(14, 56);
    const float w = random.range(40, 90);
    for (float shift : {-static_cast<float>(kLayerWidth), 0.0f, static_cast<float>(kLayerWidth)}) {
      art::Mask cloud(c.width(), c.height());
      for (int k = 0; k < 4; ++k)
        art::fillCircle(cloud, {cx + shift + (k - 1.5f) * w / 4, cy - (k % 2) * 5.0f}, w / 5);
      art::fillCapsule(cloud, {cx + shift - w / 2, cy + 4}, {cx + shift + w / 2, cy + 4}, 5, 5);
      art::paintShaded(c, cloud, hazed(art::palette::cloud, 0.2f), {2, 2, false});
    }
  }
  return c;
}

// A ridge line from seamless noise, filled below and shaded flat, darkening with depth.
Canvas ridge(int height, std::uint32_t seed, float base, float amplitude, const art::Ramp& ramp) {
  Canvas c(kLayerWidth, height);
  const art::PeriodicNoise noise(seed, kLayerWidth, 64, 128);
  for (int x = 0; x < kLayerWidth; ++x) {
    const float top = base - amplitude * noise.fractal(static_cast<float>(x), 0, 4);
    for (int y = std::max(0, static_cast<int>(top)); y < height; ++y) {
      const float depth = y - top;
      art::Rgba tone = depth < 2 ? ramp.light : ramp.base;
      if (depth > 40 && art::ditherOn(x, y, (depth - 40) / 60)) tone = ramp.shadow;
      c.set(x, y, tone);
    }
  }
  return c;
}

Canvas farHills() {
  return ridge(kLayerHeight - kHillsPosY, 31, 70, 70, hazed(art::palette::leaf, 0.62f));
}

// Round crowns along a row, wrapping around the layer; `top` bounds where crowns start.
void crownRow(Canvas& c, std::uint32_t seed, int count, float topMin, float topMax,
              const art::Ramp& crown) {
  art::Random random(seed);
  for (int i = 0; i < count; ++i) {
    const float x = i * (static_cast<float>(kLayerWidth) / count) + random.range(-8, 8);
    const float r = random.range(20, 34);
    const float top = random.range(topMin, topMax);
    for (float shift : {-static_cast<float>(kLayerWidth), 0.0f, static_cast<float>(kLayerWidth)}) {
      art::Mask m(c.width(), c.height());
      art::fillCircle(m, {x + shift, top + r}, r);
      art::fillCircle(m, {x + shift - r * 0.6f, top + r * 1.5f}, r * 0.7f);
      art::fillCircle(m, {x + shift + r * 0.6f, top + r * 1.5f}, r * 0.7f);
      art::paintShaded(c, m, crown, {3, 5, false});
    }
  }
}

// The near forest: a line of round crowns over a deep wood of trunks and lower crowns that
// darkens downward, so that it reads on a short view (crowns only) as on a tall one.
Canvas treeLine() {
  constexpr int kHeight = kLayerHeight - kTreesPosY;
  constexpr int kCanopy = 40;  // where the wood behind the front crowns starts
  Canvas c(kLayerWidth, kHeight);
  const art::Ramp crown = hazed(art::palette::leaf, 0.38f);
  const art::Ramp deep = hazed(art::palette::leaf, 0.5f);
  const art::Ramp trunk = hazed(art::palette::wood, 0.5f);
  // The wood's shade, from the canopy's shadow down to its dark.
  const art::PeriodicNoise edge(79, kLayerWidth, 64, 32);
  for (int x = 0; x < kLayerWidth; ++x) {
    const int top = kCanopy + static_cast<int>(14 * edge.at(static_cast<float>(x), 0));
    for (int y = top; y < kHeight; ++y) {
      const float depth = static_cast<float>(y - top) / (kHeight - top);
      c.set(x, y, art::ditherOn(x, y, depth * 1.6f) ? deep.dark : deep.shadow);
    }
  }
  // Trunks in the wood, paler than its shade.
  art::Random random(78);
  for (int i = 0; i < 30; ++i) {
    const int x = static_cast<int>(i * (kLayerWidth / 30.0f) + random.range(-6, 6));
    const int w = static_cast<int>(random.range(5, 10));
    for (int shift : {-kLayerWidth, 0, kLayerWidth})
      shadedRect(c, x + shift, kCanopy, w, kHeight - kCanopy, trunk, {1, 2, false});
  }
  // Lower crowns deep in the wood, then the front line of crowns on top.
  crownRow(c, 80, 16, 120, 200, deep);
  crownRow(c, 77, 22, 0, 34, crown);
  return c;
}

Canvas tree() {
  Canvas c(96, 128);
  shadedPolygon(c, {{42, 60}, {54, 60}, {58, 128}, {38, 128}}, art::palette::wood, {2, 3, false});
  art::Mask crown(96, 128);
  art::fillCircle(crown, {48, 40}, 30);
  art::fillCircle(crown, {26, 58}, 20);
  art::fillCircle(crown, {70, 58}, 20);
  art::fillCircle(crown, {48, 66}, 18);
  art::paintShaded(c, crown, art::palette::leaf, {3, 5, false});
  // Leaf clusters catch the light on the crown's upper left.
  art::Random random(9);
  for (int i = 0; i < 14; ++i) {
    const Vec2 p{random.range(22, 70), random.range(18, 64)};
    art::Mask tuft(96, 128);
    art::fillCircle(tuft, p, random.range(4, 7));
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 96; ++x)
        if (!crown.at(x, y)) tuft.clear(x, y);
    art::paintShaded(c, tuft,
                     {art::palette::leaf.dark, art::palette::leaf.base, art::palette::leaf.base,
                      art::palette::leaf.light},
                     {1, 2, false});
  }
  return c;
}

Canvas rock() {
  Canvas c(48, 32);
  shadedPolygon(c, {{4, 31}, {8, 14}, {18, 5}, {32, 6}, {42, 16}, {45, 31}}, art::palette::stone,
                {2, 4, false});
  return c;
}

Canvas bush() {
  Canvas c(48, 28);
  art::Mask m(48, 28);
  art::fillCircle(m, {14, 18}, 10);
  art::fillCircle(m, {26, 13}, 12);
  art::fillCircle(m, {36, 19}, 9);
  art::fillRect(m, 6, 20, 36, 8);
  art::paintShaded(c, m, art::palette::tunic, {2, 3, false});
  return c;
}

// Flowers nodding in the wind: 4 frames of 32 x 16.
Picture flowers() {
  std::vector<Canvas> frames;
  const art::Ramp petals[3] = {art::palette::cherry, art::palette::gold, art::palette::diamond};
  for (int i = 0; i < 4; ++i) {
    Canvas f(32, 16);
    for (int k = 0; k < 3; ++k) {
      const float bx = 6.0f + 10.0f * k;
      const float sway = std::sin((i + k) * kPi / 2) * 1.5f;
      art::Mask stem(32, 16);
      art::thickLine(stem, {bx, 16}, {bx + sway, 6}, 1);
      art::paintFlat(f, stem, art::palette::tunic.shadow);
      shadedCircle(f, {bx + sway, 5}, 3, petals[k], {1, 1, false});
      f.set(static_cast<int>(bx + sway), 4, art::palette::gold.light);
    }
    frames.push_back(f);
  }
  return {"fleurs", art::joinFrames(frames), 4};
}

// A waterfall of 64 x 128, the foam from row 108.
Picture forestWaterfall() {
  // Water is scenery: the gem blue, dulled toward the forest's shadows.
  const art::Ramp water = {art::palette::diamond.dark,
                           art::mix(art::palette::diamond.shadow, art::palette::leaf.dark, 0.25f),
                           art::mix(art::palette::diamond.base, art::palette::leaf.dark, 0.2f),
                           art::mix(art::palette::diamond.light, art::palette::leaf.light, 0.15f)};
  return waterfall("cascade", {.height = 128,
                               .waterRows = 128,
                               .margin = 6,
                               .streakSeed = 61,
                               .water = water,
                               .lightAbove = 0.7f,
                               .baseAbove = 0.45f,
                               .alpha = 225,
                               .foamSeed = 300,
                               .bubbles = 14,
                               .foamTop = 108,
                               .foamBottom = 128 - 4.0f,
                               .foam = art::palette::cloud});
}

// A slime that squashes and stretches as it hops along (facing right): 4 frames of 32 x 24.
Canvas slimeFrame(int i) {
  Canvas f(32, 24);
  const float squash = std::sin(i * kPi / 2);
  const float rx = 12 + 2 * squash, ry = 9 - 2 * squash;
  const Vec2 centre{16, 23 - ry};
  shadedEllipse(f, centre, rx, ry, art::palette::slime, {2, 3, false});
  shadedRect(f, static_cast<int>(16 - rx + 2), 21, static_cast<int>(2 * rx - 4), 2,
             art::palette::slime, {0, 1, false});
  const int ey = static_cast<int>(centre.y - 2);
  for (int ex : {19, 24}) {
    f.set(ex, ey, art::rgb(0xffffff));
    f.set(ex, ey + 1, art::rgb(0xffffff));
    f.set(ex + 1, ey, art::palette::ink.dark);
    f.set(ex + 1, ey + 1, art::palette::ink.dark);
  }
  f.set(12, static_cast<int>(centre.y - ry + 3), art::palette::slime.light);
  art::outline(f);
  return f;
}

// A bat beating its wings: 4 frames of 32 x 24.
Canvas batFrame(int i) {
  constexpr art::Ramp kBat{art::rgb(0x1a1024), art::rgb(0x3e2650), art::rgb(0x5e3a78),
                           art::rgb(0x8a62a8)};
  Canvas f(32, 24);
  const float lift = std::cos(i * kPi / 2) * 7;
  for (float side : {-1.0f, 1.0f}) {
    shadedPolygon(f,
                  {{16 + side * 3, 11},
                   {16 + side * 14, 11 - lift},
                   {16 + side * 12, 15 - lift * 0.3f},
                   {16 + side * 8, 13},
                   {16 + side * 5, 16}},
                  kBat, {1, 1, false});
  }
  shadedEllipse(f, {16, 13}, 4.5f, 5, kBat, {1, 2, false});
  shadedPolygon(f, {{13, 9}, {14, 5}, {15, 9}}, kBat, {0, 0, false});
  shadedPolygon(f, {{17, 9}, {18, 5}, {19, 9}}, kBat, {0, 0, false});
  f.set(14, 12, art::palette::gold.light);
  f.set(18, 12, art::palette::gold.light);
  art::outline(f);
  return f;
}

Canvas spikes() {
  Canvas c(32, 16);
  for (int i = 0; i < 4; ++i) {
    const float x = 4 + 8.0f * i;
    shadedPolygon(c, {{x - 4, 16}, {x, 2}, {x + 4, 16}}, art::palette::steel, {1, 1, false});
  }
  art::outline(c);
  return c;
}

// Foliage that hides a secret passage until the hero walks in. It fills its whole picture,
// so that set at the hollow's mouth (5 cells wide, 2 high, under a roof of earth) nothing of
// the hollow shows through; only its top edge is ragged, where the roof hides it.
Canvas foliageMask() {
  constexpr int kWidth = 176, kHeight = 96;
  Canvas c(kWidth, kHeight);
  art::Mask m(kWidth, kHeight);
  art::fillRect(m, 0, 10, kWidth, kHeight - 10);
  art::Random random(12);
  for (int x = 6; x < kWidth; x += 14)
    art::fillCircle(m, {static_cast<float>(x) + random.range(-3, 3), 12}, random.range(7, 11));
  art::paintShaded(c, m, art::palette::leaf, {3, 4, false});
  for (int i = 0; i < 44; ++i) {
    const Vec2 p{random.range(6, kWidth - 6.0f), random.range(10, kHeight - 6.0f)};
    art::Mask tuft(kWidth, kHeight);
    art::fillCircle(tuft, p, random.range(3, 6));
    art::paintShaded(c, tuft,
                     {art::palette::leaf.dark, art::palette::leaf.shadow, art::palette::leaf.base,
                      art::palette::leaf.light},
                     {1, 1, false});
  }
  return c;
}

}  // namespace

Family forestPictures() {
  Family f;
  f.push_back({"tilesforet", art::tileSet(art::forestFront()), 1});
  f.push_back({"tilesforet2", art::tileSet(art::forestBack()), 1});
  f.push_back({"foretciel", sky(), 1});
  f.push_back({"foretcollines", farHills(), 1});
  f.push_back({"foretarbres", treeLine(), 1});
  f.push_back({"arbre1", tree(), 1});
  f.push_back({"rocher", rock(), 1});
  f.push_back({"buisson", bush(), 1});
  f.push_back(flowers());
  f.push_back(forestWaterfall());
  addCreature(f, "slime", slimeFrame, 4);
  addCreature(f, "chauvesouris", batFrame, 4);
  f.push_back({"pics", spikes(), 1});
  f.push_back({"masqueforet", foliageMask(), 1});
  return f;
}

}  // namespace artgen
