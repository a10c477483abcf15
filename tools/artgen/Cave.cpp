// The cave world: tile sets, parallax walls (a far rock wall repeating both ways, then rows of
// stalagmites nearer), stalagmites and glinting crystals, a rock mask over secrets, a sign, its
// creatures (a bat, a spider, a falling drip, the rising water) and the console pictures.
// Cold blue-grey rock with a pale teal accent; the playfield is lit, the walls stay dim.
#include <algorithm>
#include <cmath>
#include <vector>

#include "artgen/Draw.h"
#include "artgen/Layer.h"
#include "artgen/Picture.h"
#include "artlib/Png.h"
#include "artlib/Tiles.h"

namespace artgen {

using art::Canvas;
using art::Vec2;

namespace {

// The cave's layers repeat sooner than other worlds'; its shapes are placed in the middle period
// and shifted both ways from there.
constexpr int kCaveWidth = 512;
const float kCaveShifts[] = {-static_cast<float>(kCaveWidth), 0.0f, static_cast<float>(kCaveWidth)};

// Scenery ramps: dim and cold so the lit ground and the creatures read first.
constexpr art::Ramp kWall{art::rgb(0x07080e), art::rgb(0x10131c), art::rgb(0x191e2a),
                          art::rgb(0x262d3c)};
constexpr art::Ramp kRock{art::rgb(0x0c0e16), art::rgb(0x1c2130), art::rgb(0x2c3446),
                          art::rgb(0x48546a)};
constexpr art::Ramp kCrystal{art::rgb(0x0e3a44), art::rgb(0x1e7a84), art::rgb(0x48c4c0),
                             art::rgb(0xc8fff0)};
// Creatures: warmer and brighter than the rock.
constexpr art::Ramp kBat{art::rgb(0x1e0c24), art::rgb(0x4a2258), art::rgb(0x76408a),
                         art::rgb(0xa878b8)};
constexpr art::Ramp kSpider{art::rgb(0x2a0c08), art::rgb(0x6a2212), art::rgb(0xa8441e),
                            art::rgb(0xe88a4a)};
constexpr art::Ramp kWater{art::rgb(0x08203a), art::rgb(0x124a7a), art::rgb(0x2a7ab4),
                           art::rgb(0x9ad8f4)};

// A ramp pushed toward the far wall's darkness.
art::Ramp misted(const art::Ramp& r) {
  return {art::mix(r.dark, kWall.shadow, 0.5f), art::mix(r.shadow, kWall.shadow, 0.5f),
          art::mix(r.base, kWall.base, 0.5f), art::mix(r.light, kWall.light, 0.5f)};
}

// The far wall: a rock face of rounded blocks and cracks, seamless in both directions, so it
// can repeat as the view climbs.
Canvas farWall() {
  Canvas c(kCaveWidth, kLayerHeight);
  const art::PeriodicNoise noise(101, kCaveWidth, kLayerHeight, 64);
  const art::PeriodicNoise fine(102, kCaveWidth, kLayerHeight, 16);
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      const float n =
          noise.fractal(float(x), float(y), 3) * 0.8f + fine.at(float(x), float(y)) * 0.2f;
      art::Rgba tone = n > 0.62f ? kWall.light : n > 0.45f ? kWall.base : kWall.shadow;
      if (std::abs(n - 0.45f) < 0.012f) tone = kWall.dark;  // cracks between the blocks
      c.set(x, y, tone);
    }
  // Faint crystal veins.
  art::Random random(103);
  for (int i = 0; i < 14; ++i) {
    const Vec2 p{random.range(0, kCaveWidth), random.range(0, kLayerHeight)};
    const int px = int(p.x), py = int(p.y);
    for (int k = 0; k < 3; ++k)
      c.set((px + k) % kCaveWidth, (py + k) % kLayerHeight,
            art::mix(kCrystal.shadow, kWall.base, 0.5f));
  }
  return c;
}

// Blotches and strata inside a rock mass, darker deeper down, so a band of rock reads as
// rock and not as a flat slab. Its top rows keep their lit edge.
void rockTexture(Canvas& c, const art::Mask& m, const art::Ramp& ramp, std::uint32_t seed) {
  const art::PeriodicNoise blotches(seed, kCaveWidth, kLayerHeight, 24);
  for (int x = 0; x < c.width(); ++x) {
    int depth = 0;
    for (int y = 0; y < c.height(); ++y) {
      depth = m.at(x, y) ? depth + 1 : 0;
      if (depth < 6) continue;
      const float n = blotches.fractal(float(x), float(y), 3);
      art::Rgba tone = n > 0.62f ? ramp.base : n < 0.36f ? ramp.dark : ramp.shadow;
      if ((y + int(6 * n)) % 23 == 0) tone = ramp.dark;  // strata
      if (art::ditherOn(x, y, std::min(0.8f, (depth - 6) / 260.0f))) tone = ramp.dark;
      c.set(x, y, tone);
    }
  }
}

// A rolling rock floor about row `floor`, stalagmites of up to `tallest` pixels rising from it
// and `pillars` columns of rock joining it to the roof; `ramp` sets how near it looks.
Canvas stalagmiteRow(std::uint32_t seed, int floor, int tallest, int pillars,
                     const art::Ramp& ramp) {
  Canvas wide(3 * kCaveWidth, kLayerHeight);
  art::Mask m(wide.width(), wide.height());
  const art::PeriodicNoise noise(seed, kCaveWidth, 64, 48);
  for (int x = 0; x < wide.width(); ++x) {
    const int top = floor + int(24 * (noise.fractal(float(x), 0, 3) - 0.5f));
    for (int y = top; y < kLayerHeight; ++y) m.set(x, y);
  }
  art::Random random(seed + 1);
  for (int i = 0; i < 9; ++i) {
    const float x = random.range(0, kCaveWidth), h = random.range(tallest * 0.4f, tallest);
    const float w = random.range(10, 22), base = float(floor + 12);
    for (float shift : kCaveShifts)
      art::fillPolygon(m, {{x + kCaveWidth + shift - w, base},
                           {x + kCaveWidth + shift - 2, base - h},
                           {x + kCaveWidth + shift + 2, base - h},
                           {x + kCaveWidth + shift + w, base}});
  }
  // Pillars, narrow in the middle like a stalactite met by a stalagmite.
  for (int i = 0; i < pillars; ++i) {
    const float x = (i + random.range(0.2f, 0.8f)) * kCaveWidth / pillars;
    const float w = random.range(14, 22);
    for (float shift : kCaveShifts)
      for (int y = 0; y < floor + 4; ++y) {
        const float t = float(y) / float(floor + 4);
        const float half = w * (0.45f + 0.55f * std::abs(2 * t - 1));
        art::fillRect(m, int(x + kCaveWidth + shift - half), y, int(2 * half), 1);
      }
  }
  art::paintShaded(wide, m, ramp, {1, 3, false});
  rockTexture(wide, m, ramp, seed + 2);
  return middlePeriod(wide, kCaveWidth);
}

Canvas stalagmite() {
  Canvas c(48, 64);
  shadedPolygon(c, {{4, 63}, {18, 10}, {22, 2}, {27, 12}, {44, 63}}, art::caveFront().rock,
                {2, 4, false});
  shadedPolygon(c, {{30, 63}, {36, 36}, {40, 34}, {46, 63}}, art::caveFront().rock, {1, 2, false});
  for (int y = 20; y < 60; y += 9) c.set(20 + y % 5, y, art::caveFront().rock.dark);
  return c;
}

// Crystals glinting in turn: 4 frames of 32 x 32.
Picture crystals() {
  std::vector<Canvas> frames;
  for (int i = 0; i < 4; ++i) {
    Canvas f(32, 32);
    const float tips[3][3] = {{8, 14, -20}, {16, 2, 0}, {25, 12, 18}};
    for (const auto& t : tips) {
      const Vec2 base{t[0], 31}, tip = art::rotate({t[0], t[1]}, base, t[2]);
      const Vec2 n{3.5f, 0};
      shadedPolygon(f, {base - n, tip - Vec2{1, 0}, tip + Vec2{1, 0}, base + n}, kCrystal,
                    {1, 1, false});
    }
    const Vec2 glint[4] = {{16, 4}, {24, 13}, {9, 15}, {17, 16}};
    f.set(int(glint[i].x), int(glint[i].y), art::rgb(0xffffff));
    f.set(int(glint[i].x) + 1, int(glint[i].y), kCrystal.light);
    f.set(int(glint[i].x) - 1, int(glint[i].y), kCrystal.light);
    f.set(int(glint[i].x), int(glint[i].y) - 1, kCrystal.light);
    art::outline(f);
    frames.push_back(f);
  }
  return {"cristaux", art::joinFrames(frames), 4};
}

// A glowing lantern hung from a hook, its flame flickering: 4 frames of 16 x 32, in front.
Picture lantern() {
  std::vector<Canvas> frames;
  for (int i = 0; i < 4; ++i) {
    Canvas f(16, 32);
    art::Mask hook(16, 32);
    art::thickLine(hook, {8, 0}, {8, 10}, 1);
    art::paintFlat(f, hook, art::palette::ink.base);
    shadedRect(f, 3, 10, 10, 16, art::palette::steel, {1, 1, false});
    const float flicker = (i % 2 == 0 ? 1.0f : 0.7f);
    shadedEllipse(f, {8, 19}, 3.5f, 5 * flicker, art::palette::gold, {1, 1, false});
    f.set(8, 19, art::rgb(0xffffff));
    art::outline(f);
    frames.push_back(f);
  }
  return {"lanternegrotte", art::joinFrames(frames), 4};
}

// A slab of rock that hides a secret passage until the hero walks in.
Canvas rockMask() {
  constexpr int kW = 160, kH = 128;
  Canvas c(kW, kH);
  art::Mask m(kW, kH);
  art::fillRect(m, 8, 8, kW - 16, kH - 8);
  art::Random random(111);
  for (int i = 0; i < 16; ++i)
    art::fillCircle(m, {random.range(12, kW - 12.0f), random.range(12, kH - 12.0f)},
                    random.range(10, 20));
  art::paintShaded(c, m, art::caveFront().rock, {3, 5, false});
  for (int i = 0; i < 10; ++i) {
    const int x = int(random.range(14, kW - 14.0f)), y = int(random.range(14, kH - 6.0f));
    for (int k = 0; k < 6; ++k) c.set(x + k, y + k / 2, art::caveFront().rock.dark);
  }
  return c;
}

// A board on a post, with a lantern's glow on it.
Canvas caveSign() {
  Canvas c(32, 40);
  shadedRect(c, 14, 12, 4, 28, art::palette::wood, {1, 1, false});
  shadedRect(c, 2, 4, 28, 16, art::palette::wood, {1, 2, false});
  for (int x = 5; x < 27; x += 2) c.set(x, 11, art::palette::wood.dark);
  shadedCircle(c, {27, 6}, 2.5f, kCrystal, {1, 1, false});
  art::outline(c);
  return c;
}

// A bat of 32 x 24 beating its wings.
Canvas batFrame(int i) {
  Canvas f(32, 24);
  const float lift = std::cos(i * kPi / 2) * 8;
  for (float side : {-1.0f, 1.0f})
    shadedPolygon(f,
                  {{16 + side * 3, 10},
                   {16 + side * 15, 6 - lift},
                   {16 + side * 12, 14 - lift * 0.4f},
                   {16 + side * 8, 12},
                   {16 + side * 5, 16}},
                  kBat, {1, 1, false});
  shadedEllipse(f, {16, 12}, 5, 6, kBat, {1, 2, false});
  shadedPolygon(f, {{12, 8}, {13, 3}, {15, 7}}, kBat, {1, 1, false});
  shadedPolygon(f, {{17, 7}, {19, 3}, {20, 8}}, kBat, {1, 1, false});
  eye(f, 14, 10, art::palette::cherry.light);
  eye(f, 18, 10, art::palette::cherry.light);
  art::outline(f);
  return f;
}

// A cave spider of 32 x 28 hanging on its thread, legs working.
Canvas spiderFrame(int i) {
  Canvas f(32, 28);
  art::Mask thread(32, 28);
  art::thickLine(thread, {16, 0}, {16, 10}, 1);
  art::paintFlat(f, thread, art::rgb(0xc8d0d8));
  art::Mask legs(32, 28);
  for (int k = 0; k < 4; ++k)
    for (float side : {-1.0f, 1.0f}) {
      const float bend = std::sin((i + k) * kPi / 2) * 2;
      const Vec2 knee{16 + side * (8 + k), 10.0f + k * 3 - 4 + bend};
      art::thickLine(legs, {16, 16}, knee, 1.2f);
      art::thickLine(legs, knee, {16 + side * (13 + k), 14.0f + k * 3 + bend}, 1.2f);
    }
  art::paintFlat(f, legs, kSpider.dark);
  shadedEllipse(f, {16, 17}, 6, 7, kSpider, {1, 2, false});
  shadedCircle(f, {16, 11}, 3.5f, kSpider, {1, 1, false});
  eye(f, 14, 11, art::palette::gold.light);
  eye(f, 17, 11, art::palette::gold.light);
  art::outline(f);
  return f;
}

// A drop of cold water gathering under a stalactite and falling: a hazard of 16 x 32.
Canvas dripFrame(int i) {
  Canvas f(16, 32);
  shadedPolygon(f, {{2, 0}, {14, 0}, {9, 10}, {7, 10}}, art::caveFront().rock, {1, 1, false});
  const float y = 12 + i * 5.0f, r = 2.5f + (i == 0 ? 0 : 0.8f);
  shadedPolygon(f, {{8, y - r * 2}, {8 + r, y}, {8, y + r}, {8 - r, y}}, kWater, {1, 1, false});
  art::outline(f);
  return f;
}

// The rising water: one wide sheet of 800 x 1760, a foaming crest over deep, see-through water.
Canvas risingWater() {
  constexpr int kW = 800, kH = 1760;
  Canvas c(kW, kH);
  const art::PeriodicNoise waves(121, kW, 64, 32);
  for (int x = 0; x < kW; ++x) {
    const int crest = 6 + int(5 * waves.fractal(float(x), 0, 2));
    for (int y = crest; y < kH; ++y) {
      art::Rgba tone = y - crest < 3 ? kWater.light : y - crest < 10 ? kWater.base : kWater.shadow;
      if (y - crest > 60) tone = kWater.dark;
      c.set(x, y, art::withAlpha(tone, y - crest < 3 ? 255 : 230));
    }
  }
  return c;
}

}  // namespace

// The cave's console, a fictional 16-bit machine: a low black case with a cartridge slot and a
// red stripe, a pad with a cross and three buttons. Drawn on a 32 x 28 design grid stretched to
// the requested size, so every size shows the same design.
Canvas caveConsole(int width, int height) {
  Canvas c(width, height);
  const ConsoleGrid g(c, 1);
  g.box(2, 6, 30, 17, art::palette::ink);    // the case
  g.box(9, 3, 23, 8, art::palette::ink);     // the cartridge
  g.box(10, 4, 22, 6, art::palette::steel);  // its label
  g.box(2, 12, 30, 13, art::palette::cape);  // the red stripe
  shadedCircle(c, g.at(6, 9), g.length(1.2f), art::palette::cherry, {1, 1, false});
  g.box(5, 19, 27, 27, art::palette::ink);       // the pad
  g.box(8, 22, 13, 23.5f, art::palette::stone);  // its cross
  g.box(9.8f, 20.5f, 11.2f, 25, art::palette::stone);
  for (float x : {18.0f, 21.0f, 24.0f})
    shadedCircle(c, g.at(x, 23), g.length(1.1f), art::palette::cherry, {1, 1, false});
  art::outline(c);
  return c;
}

Family cavePictures() {
  Family f;
  f.push_back({"tilesgrotte", art::tileSet(art::caveFront()), 1});
  f.push_back({"tilesgrotte2", art::tileSet(art::caveBack()), 1});
  f.push_back({"grottefond", farWall(), 1});
  f.push_back({"grottepiliers", stalagmiteRow(131, 84, 40, 2, misted(kRock)), 1});
  f.push_back({"grotterochers", stalagmiteRow(141, 122, 70, 0, kRock), 1});
  f.push_back({"stalagmite", stalagmite(), 1});
  f.push_back(crystals());
  f.push_back(lantern());
  f.push_back({"masquegrotte", rockMask(), 1});
  f.push_back({"panneaugrotte", caveSign(), 1});
  f.push_back({"eaumontante", risingWater(), 1});
  addConsole(f, "md", caveConsole);
  addCreature(f, "chauvesourisgrotte", batFrame, 4);
  addCreature(f, "araigneegrotte", spiderFrame, 4);
  addCreature(f, "goutte", dripFrame, 4);
  return f;
}

}  // namespace artgen
