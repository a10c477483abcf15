// The jungle's creatures, drawn facing right frame by frame: a snake that slithers and turns,
// a parrot that flies its round, a man-eating plant that snaps (a hazard), a spider that drops
// on its thread, and the boss, a great ape that stomps to and fro.
#include <cmath>

#include "artgen/Draw.h"
#include "artgen/Jungle.h"

namespace artgen {

using art::Canvas;
using art::Vec2;

namespace {

// Creature ramps: saturated, so they stand out from the muted greens.
constexpr art::Ramp kSnake{art::rgb(0x4a1808), art::rgb(0xa83c14), art::rgb(0xec6e2a),
                           art::rgb(0xffb878)};
constexpr art::Ramp kParrotBlue{art::rgb(0x10205a), art::rgb(0x2a4cb0), art::rgb(0x4a84e8),
                                art::rgb(0x9ac4ff)};
constexpr art::Ramp kPlant{art::rgb(0x3a0a2a), art::rgb(0x8a1a52), art::rgb(0xc8347a),
                           art::rgb(0xf27ab0)};
constexpr art::Ramp kSpider{art::rgb(0x120c16), art::rgb(0x2e2236), art::rgb(0x4a3a58),
                            art::rgb(0x7a6a8c)};
constexpr art::Ramp kApe{art::rgb(0x141018), art::rgb(0x342a3c), art::rgb(0x54465e),
                         art::rgb(0x7e6e88)};

void eye(Canvas& f, int x, int y) {
  f.set(x, y, art::rgb(0xffffff));
  f.set(x + 1, y, art::palette::ink.dark);
}

// A snake of 48 x 20 whose body waves from tail to head.
Canvas snakeFrame(int i) {
  Canvas f(48, 20);
  art::Mask body(48, 20);
  auto at = [&](float x) { return 13 - 3.5f * std::sin(x * 0.32f - i * kPi / 2) * (x / 38); };
  for (float x = 3; x <= 36; x += 0.5f) art::fillCircle(body, {x, at(x)}, 1.5f + x / 14);
  art::fillEllipse(body, {40, at(36) - 1}, 6, 4);
  art::paintShaded(f, body, kSnake, {1, 2, false});
  // Dark bands across the back.
  for (float x = 8; x < 34; x += 6)
    for (int dy = -3; dy <= 3; ++dy) {
      const int px = static_cast<int>(x), py = static_cast<int>(at(x)) + dy;
      if (body.at(px, py)) f.set(px, py, kSnake.dark), f.set(px + 1, py, kSnake.dark);
    }
  const int hy = static_cast<int>(at(36)) - 2;
  eye(f, 42, hy);
  f.set(46, hy + 3, art::palette::cherry.base);  // the tongue
  f.set(47, hy + 2, art::palette::cherry.base);
  art::outline(f);
  return f;
}

// A parrot of 32 x 28 beating its blue wings.
Canvas parrotFrame(int i) {
  Canvas f(32, 28);
  const float lift = std::cos(i * kPi / 2) * 8;
  shadedPolygon(f, {{6, 16}, {1, 25}, {5, 25}, {10, 18}}, art::palette::gold, {1, 1, false});
  shadedPolygon(f, {{12, 13}, {4, 8 - lift}, {10, 14 - lift * 0.3f}, {18, 17}}, kParrotBlue,
                {1, 1, false});
  shadedEllipse(f, {16, 15}, 8, 5.5f, art::palette::cape, {1, 2, false});
  shadedCircle(f, {23, 10}, 4.5f, art::palette::cape, {1, 1, false});
  shadedPolygon(f, {{26, 8}, {31, 10}, {27, 14}}, art::palette::gold, {1, 1, false});
  shadedPolygon(f, {{14, 14}, {22, 9 - lift}, {22, 15 - lift * 0.3f}, {18, 18}}, kParrotBlue,
                {1, 1, false});
  eye(f, 23, 9);
  art::outline(f);
  return f;
}

// A man-eating plant of 32 x 40 snapping its jaws on a swaying stem.
Canvas plantFrame(int i) {
  Canvas f(32, 40);
  const float open = (i % 2 == 0 ? 1.0f : 0.2f) * (i == 2 ? 1.3f : 1.0f);
  const float sway = std::sin(i * kPi / 2) * 2;
  for (float side : {-1.0f, 1.0f})
    shadedEllipse(f, {16 + side * 8, 36}, 8, 3, jungle::kVine, {1, 1, false});
  art::Mask stem(32, 40);
  art::thickLine(stem, {16, 39}, {16 + sway, 20}, 3);
  art::paintShaded(f, stem, jungle::kVine, {1, 1, false});
  const Vec2 c{16 + sway, 14};
  shadedPolygon(f,
                {{c.x - 12, c.y},
                 {c.x + 12, c.y},
                 {c.x + 8, c.y - 6 * open - 4},
                 {c.x - 9, c.y - 6 * open - 3}},
                kPlant, {1, 2, false});
  shadedPolygon(f,
                {{c.x - 12, c.y + 1}, {c.x + 12, c.y + 1}, {c.x + 7, c.y + 7}, {c.x - 8, c.y + 7}},
                kPlant, {1, 2, false});
  for (int k = -9; k <= 9; k += 4) {  // teeth
    f.set(static_cast<int>(c.x) + k, static_cast<int>(c.y - 1), art::rgb(0xffffff));
    f.set(static_cast<int>(c.x) + k + 1, static_cast<int>(c.y + 2), art::rgb(0xffffff));
  }
  for (int k = -6; k <= 6; k += 6)  // spots
    f.set(static_cast<int>(c.x) + k, static_cast<int>(c.y - 4 * open - 2), kPlant.light);
  art::outline(f);
  return f;
}

// A spider of 32 x 32 hanging from its thread, legs paddling.
Canvas spiderFrame(int i) {
  Canvas f(32, 32);
  for (int y = 0; y < 14; ++y) f.set(16, y, art::mix(art::palette::cloud.light, {}, 0.3f));
  for (int k = 0; k < 4; ++k)
    for (float side : {-1.0f, 1.0f}) {
      const float wiggle = std::sin((i + k) * kPi / 2) * 2;
      art::Mask legs(32, 32);
      const Vec2 root{16 + side * 3, 19.0f + k};
      const Vec2 knee{16 + side * 10, 13.0f + k * 3 + wiggle};
      art::thickLine(legs, root, knee, 1.2f);
      art::thickLine(legs, knee, {16 + side * 14, 21.0f + k * 3 - wiggle}, 1.2f);
      art::paintFlat(f, legs, kSpider.shadow);
    }
  shadedCircle(f, {16, 21}, 6, kSpider, {1, 2, false});
  shadedCircle(f, {16, 15}, 3.5f, kSpider, {1, 1, false});
  f.set(14, 15, art::palette::cherry.light);
  f.set(17, 15, art::palette::cherry.light);
  f.set(16, 22, art::palette::cherry.base);
  f.set(16, 23, art::palette::cherry.base);
  art::outline(f);
  return f;
}

// The boss: a great ape of 96 x 80, knuckles down, rocking from foot to foot.
Canvas apeFrame(int i) {
  Canvas f(96, 80);
  const float step = std::sin(i * kPi / 2);
  const float bob = std::fabs(step) * 2;
  // Far arm and leg first, a shade darker.
  const art::Ramp far{kApe.dark, kApe.dark, kApe.shadow, kApe.base};
  shadedCapsule(f, {34 - step * 6, 56 - bob}, {30 - step * 8, 78}, 8, 7, far, {1, 2, false});
  shadedCapsule(f, {64, 36 - bob}, {76 + step * 6, 77}, 9, 7, far, {1, 2, false});
  // Body, the silver back lit on top, the chest lighter.
  shadedEllipse(f, {46, 44 - bob}, 30, 22, kApe, {3, 4, false});
  art::Mask silver(96, 80);
  art::fillEllipse(silver, {40, 32 - bob}, 22, 8);
  art::paintShaded(f, silver, art::palette::steel, {1, 2, false});
  shadedEllipse(f, {62, 50 - bob}, 10, 12, art::palette::leather, {1, 2, false});
  // Near leg and arm.
  shadedCapsule(f, {40 + step * 6, 58 - bob}, {42 + step * 8, 78}, 9, 8, kApe, {1, 2, false});
  shadedCapsule(f, {70, 40 - bob}, {82 - step * 6, 77}, 10, 8, kApe, {2, 2, false});
  // Head with a heavy brow, facing right, and red eyes.
  shadedCircle(f, {76, 24 - bob}, 13, kApe, {2, 3, false});
  shadedEllipse(f, {82, 29 - bob}, 8, 6, art::palette::leather, {1, 2, false});
  shadedRect(f, 72, static_cast<int>(17 - bob), 16, 3,
             {kApe.dark, kApe.dark, kApe.shadow, kApe.shadow}, {0, 0, false});
  for (int ex : {78, 84}) {
    f.set(ex, static_cast<int>(21 - bob), art::palette::cherry.light);
    f.set(ex + 1, static_cast<int>(21 - bob), art::palette::cherry.base);
  }
  for (int tx = 80; tx < 88; tx += 2) f.set(tx, static_cast<int>(32 - bob), art::rgb(0xffffff));
  art::outline(f);
  return f;
}

}  // namespace

void addJungleCreatures(Family& f) {
  addCreature(f, "serpent", snakeFrame, 4);
  addCreature(f, "perroquet", parrotFrame, 4);
  addCreature(f, "plantecarnivore", plantFrame, 4);
  addCreature(f, "araignee", spiderFrame, 4);
  addCreature(f, "gorille", apeFrame, 4);
}

}  // namespace artgen
