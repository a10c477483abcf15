// The desert hills: tile sets, parallax layers (a hot sky over far mesas, rolling dunes, a near
// band of red rocks), cacti, rocks, dry tufts, a sign, the console pictures and the creatures
// (a scorpion, a vulture, a spiny cactus that hurts). Warm ochres, lit from the top left like
// every world; the creatures are saturated so they stand out from the sand.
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

constexpr art::Ramp kHaze{art::rgb(0x8a6a58), art::rgb(0xc89a78), art::rgb(0xe8c29a),
                          art::rgb(0xfae6c4)};
constexpr art::Ramp kMesa{art::rgb(0x4a2418), art::rgb(0x86442a), art::rgb(0xb4643a),
                          art::rgb(0xdc9460)};
constexpr art::Ramp kCactus{art::rgb(0x102a1a), art::rgb(0x2a5a32), art::rgb(0x4a8a44),
                            art::rgb(0x8ac070)};
constexpr art::Ramp kScorpion{art::rgb(0x3a0c08), art::rgb(0x8a2014), art::rgb(0xd0401e),
                              art::rgb(0xff8a50)};
constexpr art::Ramp kVulture{art::rgb(0x140e10), art::rgb(0x32262a), art::rgb(0x584448),
                             art::rgb(0x8a7276)};
constexpr art::Ramp kConsoleGrey{art::rgb(0x141218), art::rgb(0x34323c), art::rgb(0x56545e),
                                 art::rgb(0x8a8896)};
constexpr art::Ramp kButtons[4] = {
    {art::rgb(0x3a0a10), art::rgb(0x8a1a28), art::rgb(0xd83a48), art::rgb(0xff8a90)},
    {art::rgb(0x3a300a), art::rgb(0x8a7a1a), art::rgb(0xd8c23a), art::rgb(0xfff08a)},
    {art::rgb(0x0a1a3a), art::rgb(0x1a3a8a), art::rgb(0x3a6ad8), art::rgb(0x8ab4ff)},
    {art::rgb(0x0a3a14), art::rgb(0x1a8a30), art::rgb(0x3ad854), art::rgb(0x8aff9a)}};

art::Ramp hazed(const art::Ramp& r, float amount) {
  return faded(r, kHaze.base, amount);
}

// A band whose top follows periodic noise around `crest`, painted in `ramp` with a lit rim.
void ridge(Canvas& c, std::uint32_t seed, int crest, int swing, float scale,
           const art::Ramp& ramp) {
  const art::PeriodicNoise noise(seed, kLayerWidth, 64, scale);
  for (int x = 0; x < c.width(); ++x) {
    const int top = crest - static_cast<int>(swing * noise.fractal(static_cast<float>(x), 0, 3));
    for (int y = std::max(0, top); y < c.height(); ++y) {
      art::Rgba tone = y - top < 2 ? ramp.light : y - top < 30 ? ramp.base : ramp.shadow;
      if (y - top > 60 && art::ditherOn(x, y, std::min(1.0f, (y - top - 60) / 120.0f)))
        tone = ramp.dark;
      c.set(x, y, tone);
    }
  }
}

// The far layer: a sky paling toward the horizon, a low sun, flat-topped mesas in the haze.
Canvas skyLayer() {
  Canvas c(kLayerWidth, kLayerHeight);
  const art::Rgba top = art::rgb(0x6ea0d0), bottom = kHaze.light;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      const float t = std::min(1.0f, y / 170.0f);
      const int band = static_cast<int>(t * 7);
      const bool up = art::ditherOn(x, y, t * 7 - band);
      c.set(x, y, art::mix(top, bottom, std::min(7, band + (up ? 1 : 0)) / 7.0f));
    }
  shadedCircle(c, {560, 54}, 22,
               {kHaze.light, art::rgb(0xfff4d0), art::rgb(0xfffae8), art::rgb(0xffffff)},
               {0, 0, false});
  const art::Ramp mesa = hazed(kMesa, 0.6f);
  art::Random random(301);
  Canvas wide = wideLayer();
  for (int i = 0; i < 4; ++i) {
    const float x = i * (kLayerWidth / 4.0f) + random.range(0, 80);
    const float w = random.range(70, 130), h = random.range(40, 70);
    for (float shift : kShifts)
      shadedPolygon(wide,
                    {{x + shift, 160 - h},
                     {x + shift + w, 160 - h},
                     {x + shift + w + 24, 162},
                     {x + shift - 24, 162}},
                    mesa, {1, 3, false});
  }
  ridge(wide, 302, 168, 12, 96, hazed(kHaze, 0.0f));
  const Canvas mid = middlePeriod(wide);
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if (mid.at(x, y).a) c.set(x, y, mid.at(x, y));
  return c;
}

// The dunes: two rows of rolling sand, the nearer warmer, their tops about row 70 and 90.
Canvas duneLayer() {
  Canvas c = wideLayer();
  ridge(c, 311, 88, 30, 160, hazed(art::desertFront().ground, 0.45f));
  ridge(c, 312, 104, 22, 120, hazed(art::desertFront().ground, 0.3f));
  return middlePeriod(c);
}

// The near rocks: a dark band of red boulders and buttes, top at about row 105, darker than the
// level so the hero and the ground stand out.
Canvas rockLayer() {
  Canvas c = wideLayer();
  const art::Ramp rock{art::mix(kMesa.dark, art::rgb(0x000000), 0.2f), kMesa.dark, kMesa.shadow,
                       art::mix(kMesa.shadow, kMesa.base, 0.5f)};
  art::Mask body(c.width(), c.height());
  const art::PeriodicNoise noise(321, kLayerWidth, 64, 40);
  for (int x = 0; x < c.width(); ++x) {
    const int top = 122 - static_cast<int>(18 * noise.fractal(static_cast<float>(x), 0, 3));
    for (int y = top; y < c.height(); ++y) body.set(x, y);
  }
  art::Random random(322);
  for (int i = 0; i < 5; ++i) {
    const float x = random.range(0, kLayerWidth), w = random.range(30, 60);
    const float top = random.range(84, 104);
    for (float shift : kShifts)
      art::fillPolygon(body, {{x + shift, top},
                              {x + shift + w, top + 4},
                              {x + shift + w + 10, 130},
                              {x + shift - 10, 130}});
  }
  art::paintShaded(c, body, rock, {2, 4, false});
  // Below the crest, rows of flat-topped buttes down the slope, each row nearer, larger and
  // darker, banded with strata.
  for (int row = 0; row < 6; ++row) {
    const float t = 0.1f * row;
    const art::Ramp tone{rock.dark, art::mix(rock.shadow, rock.dark, t),
                         art::mix(rock.base, rock.shadow, t), art::mix(rock.light, rock.base, t)};
    for (int i = 0; i < 7; ++i) {
      const float x = random.range(0, kLayerWidth), w = random.range(30, 70) + 8 * row;
      const float top = 140.0f + 52 * row + random.range(-8, 8), foot = top + 40 + 6 * row;
      art::Mask butte(c.width(), c.height());
      for (float shift : kShifts)
        art::fillPolygon(butte, {{x + shift, top},
                                 {x + shift + w, top},
                                 {x + shift + w + 16, foot},
                                 {x + shift - 16, foot}});
      art::paintShaded(c, butte, tone, {2, 3, false});
      for (float shift : kShifts)
        for (float y = top + 9; y < foot - 4; y += 9)
          for (int px = static_cast<int>(x + shift - 8); px < x + shift + w + 8; ++px)
            if (butte.at(px, static_cast<int>(y)) && butte.at(px, static_cast<int>(y) - 3))
              c.set(px, static_cast<int>(y), tone.shadow);
    }
  }
  return middlePeriod(c);
}

// A tall saguaro with two raised arms.
Canvas saguaro() {
  Canvas c(56, 96);
  shadedCapsule(c, {28, 94}, {28, 10}, 8, 7, kCactus, {2, 3, false});
  shadedCapsule(c, {20, 52}, {10, 50}, 4, 4, kCactus, {1, 2, false});
  shadedCapsule(c, {9, 52}, {9, 28}, 4.5f, 4, kCactus, {1, 2, false});
  shadedCapsule(c, {36, 62}, {46, 60}, 4, 4, kCactus, {1, 2, false});
  shadedCapsule(c, {47, 62}, {47, 36}, 4.5f, 4, kCactus, {1, 2, false});
  for (int y = 14; y < 92; y += 6) c.set(26, y, kCactus.light), c.set(31, y + 3, kCactus.dark);
  art::outline(c);
  return c;
}

Canvas redRock() {
  Canvas c(64, 40);
  shadedPolygon(c, {{2, 39}, {8, 14}, {22, 4}, {44, 6}, {58, 18}, {62, 39}}, kMesa, {2, 4, false});
  for (int x = 12; x < 56; x += 3) c.set(x, 22 + (x % 7 == 0 ? 1 : 0), kMesa.shadow);
  art::outline(c);
  return c;
}

// Dry grass tufts in front of the hero's feet.
Canvas dryTuft() {
  Canvas c(40, 20);
  const art::Ramp& g = art::desertFront().grass;
  for (int k = 0; k < 9; ++k) {
    art::Mask blade(40, 20);
    const float x = 6.0f + 3.5f * k;
    art::thickLine(blade, {x, 19}, {x + (k - 4) * 1.5f, 4.0f + (k % 3) * 3}, 0.8f);
    art::paintFlat(c, blade, k % 2 ? g.base : g.light);
  }
  return c;
}

// A tumbleweed rolling on the spot: 4 frames of 32 x 32.
Picture tumbleweed() {
  std::vector<Canvas> frames;
  for (int i = 0; i < 4; ++i) {
    Canvas f(32, 32);
    art::Mask twigs(32, 32);
    for (int k = 0; k < 7; ++k) {
      const float a = i * kPi / 8 + k * kPi / 7;
      art::thickLine(twigs, {16 + 11 * std::cos(a), 18 + 11 * std::sin(a)},
                     {16 - 11 * std::cos(a + 0.6f), 18 - 11 * std::sin(a + 0.6f)}, 0.8f);
    }
    art::paintShaded(f, twigs, art::palette::wood, {1, 1, false});
    frames.push_back(f);
  }
  return {"virevoltant", art::joinFrames(frames), 4};
}

// A weathered board on a post, lashed with rope.
Canvas desertSign() {
  Canvas c(32, 40);
  const art::Ramp& wood = art::desertFront().plank;
  shadedRect(c, 14, 10, 5, 30, wood, {1, 1, false});
  shadedRect(c, 2, 4, 28, 16, wood, {1, 2, false});
  for (int x = 5; x < 27; x += 2) c.set(x, 11, wood.dark);
  c.set(6, 7, kMesa.base), c.set(25, 7, kMesa.base);
  art::outline(c);
  return c;
}

// A scorpion of 48 x 24, its tail swaying over its back.
Canvas scorpionFrame(int i) {
  Canvas f(48, 24);
  const float sway = std::sin(i * kPi / 2) * 2;
  for (int k = 0; k < 3; ++k)
    for (float side : {-1.0f, 1.0f}) {
      art::Mask leg(48, 24);
      const float x = 18.0f + 6 * k + side * std::sin((i + k) * kPi / 2);
      art::thickLine(leg, {x, 18}, {x - 3, 23}, 0.8f);
      art::paintFlat(f, leg, kScorpion.dark);
    }
  shadedEllipse(f, {24, 17}, 11, 5, kScorpion, {1, 2, false});
  Vec2 p{14, 16};
  for (int k = 0; k < 5; ++k) {
    const float a = kPi * (0.9f + k * 0.25f) + sway * 0.05f;
    const Vec2 q{p.x + 4.5f * std::cos(a), p.y + 4.5f * std::sin(a)};
    shadedCapsule(f, p, q, 2.8f - k * 0.3f, 2.5f - k * 0.3f, kScorpion, {1, 1, false});
    p = q;
  }
  shadedPolygon(f, {{p.x, p.y}, {p.x + 6, p.y + 1 + sway}, {p.x + 2, p.y + 4}}, art::palette::gold,
                {1, 1, false});
  for (int y : {12, 20}) {  // claws
    shadedCapsule(f, {34, 16}, {41, static_cast<float>(y)}, 1.5f, 1.5f, kScorpion, {1, 1, false});
    shadedCircle(f, {43, static_cast<float>(y)}, 2.6f, kScorpion, {1, 1, false});
  }
  f.set(35, 14, art::rgb(0xffffff));
  art::outline(f);
  return f;
}

// A vulture of 40 x 32 gliding on wide wings, its bald red head forward.
Canvas vultureFrame(int i) {
  Canvas f(40, 32);
  const float lift = std::cos(i * kPi / 2) * 7;
  shadedPolygon(f, {{14, 16}, {2, 10 - lift}, {8, 18 - lift * 0.4f}, {20, 20}}, kVulture,
                {1, 1, false});
  shadedEllipse(f, {19, 19}, 10, 5.5f, kVulture, {1, 2, false});
  shadedPolygon(f, {{8, 18}, {1, 22}, {9, 22}}, kVulture, {1, 1, false});
  shadedEllipse(f, {27, 16}, 4, 3, art::palette::cloud, {1, 1, false});  // the ruff
  shadedCircle(f, {32, 13}, 3.5f, art::palette::cherry, {1, 1, false});
  shadedPolygon(f, {{34, 12}, {39, 15}, {34, 16}}, art::palette::gold, {1, 1, false});
  shadedPolygon(f, {{18, 17}, {30, 6 - lift}, {32, 12 - lift * 0.4f}, {24, 21}}, kVulture,
                {1, 1, false});
  f.set(33, 12, art::rgb(0xffffff));
  art::outline(f);
  return f;
}

// A squat spiny cactus of 32 x 40 that hurts and cannot be hurt; its flower opens and shuts.
Canvas spinyCactusFrame(int i) {
  Canvas f(32, 40);
  shadedEllipse(f, {16, 26}, 11, 13, kCactus, {2, 3, false});
  for (int k = 0; k < 12; ++k) {
    const float a = k * 2 * kPi / 12;
    const Vec2 p{16 + 11 * std::cos(a), 26 + 13 * std::sin(a)};
    const Vec2 q{16 + 14 * std::cos(a), 26 + 16 * std::sin(a)};
    art::Mask spine(32, 40);
    art::thickLine(spine, p, q, 0.6f);
    art::paintFlat(f, spine, art::rgb(0xfff4c8));
  }
  const float open = i % 2 ? 4.5f : 3;
  shadedCircle(f, {16, 12}, open, art::palette::cape, {1, 1, false});
  f.set(16, 12, art::palette::gold.light);
  art::outline(f);
  return f;
}

}  // namespace

// The desert's console, a fictional charcoal home console with four coloured buttons on its pad,
// drawn on a 32 x 28 design grid stretched to the requested size.
Canvas desertConsole(int width, int height) {
  Canvas c(width, height);
  const ConsoleGrid g(c, 2);
  g.box(2, 6, 30, 17, kConsoleGrey);       // the case
  g.box(9, 3, 23, 8, kConsoleGrey);        // the cartridge
  g.box(10, 4, 22, 6, kButtons[2]);        // its label
  g.box(4, 12, 9, 14, art::palette::ink);  // the power switch slot
  shadedCircle(c, g.at(26, 10), g.length(1.2f), kButtons[0], {1, 1, false});
  shadedPolygon(c, {g.at(6, 20), g.at(26, 20), g.at(28, 27), g.at(4, 27)}, kConsoleGrey,
                {g.edge(), g.edge(), false});           // the pad
  g.box(7.5f, 22.5f, 11.5f, 23.5f, art::palette::ink);  // the cross
  g.box(9, 21, 10, 25, art::palette::ink);
  const Vec2 buttons[4] = {{21, 23.5f}, {23, 22}, {23, 25}, {25, 23.5f}};
  for (int k = 0; k < 4; ++k)
    shadedCircle(c, g.at(buttons[k].x, buttons[k].y), g.length(0.9f), kButtons[k], {1, 1, false});
  g.cord({16, 17}, {16, 20});
  art::outline(c);
  return c;
}

Family desertPictures() {
  Family f;
  f.push_back({"tilesdesert", art::tileSet(art::desertFront()), 1});
  f.push_back({"tilesdesert2", art::tileSet(art::desertBack()), 1});
  f.push_back({"hillsciel", skyLayer(), 1});
  f.push_back({"hillsdunes", duneLayer(), 1});
  f.push_back({"hillsrochers", rockLayer(), 1});
  f.push_back({"saguaro", saguaro(), 1});
  f.push_back({"rocherrouge", redRock(), 1});
  f.push_back({"touffeseche", dryTuft(), 1});
  f.push_back(tumbleweed());
  f.push_back({"panneaudesert", desertSign(), 1});
  addConsole(f, "snes", desertConsole);
  addCreature(f, "scorpion", scorpionFrame, 4);
  addCreature(f, "vautour", vultureFrame, 4);
  addCreature(f, "cactusepineux", spinyCactusFrame, 4);
  return f;
}

}  // namespace artgen
