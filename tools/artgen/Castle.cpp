// The castle world: tile sets, parallax layers (a stormy sky, the castle's towers far off, a
// near curtain wall), torches and banners, a sign, its creatures (a knight, a ghost, spikes, a
// barrel thrower and its barrel, the dark lord who guards the console) and the console pictures.
// Slate and dusk purple with a torch-orange accent.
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

constexpr art::Ramp kDusk{art::rgb(0x1a1428), art::rgb(0x2e2642), art::rgb(0x4a3e60),
                          art::rgb(0x6e6284)};
constexpr art::Ramp kFarStone{art::rgb(0x1c1a2a), art::rgb(0x2a283c), art::rgb(0x383650),
                              art::rgb(0x4c4a66)};
constexpr art::Ramp kNearStone{art::rgb(0x121218), art::rgb(0x1e1e28), art::rgb(0x2c2c3a),
                               art::rgb(0x3e3e52)};
constexpr art::Ramp kFlame{art::rgb(0x7a2008), art::rgb(0xd85a10), art::rgb(0xf8a028),
                           art::rgb(0xfff0a0)};
constexpr art::Ramp kGhost{art::rgb(0x4a5a78), art::rgb(0x9aaccc), art::rgb(0xd4e2f4),
                           art::rgb(0xffffff)};
constexpr art::Ramp kLord{art::rgb(0x14081c), art::rgb(0x32163e), art::rgb(0x542a64),
                          art::rgb(0x8a52a0)};

// Battlements along `top` across a wide canvas, three periods wide, the middle one kept.
void crenellate(art::Mask& m, int top, int merlon, int gap) {
  for (int x = 0; x < m.width(); ++x)
    if ((x % (merlon + gap)) < merlon)
      for (int y = top - 10; y < top; ++y) m.set(x, y);
}

// The stormy sky: a dusk gradient with rolling cloud bands.
Canvas skyLayer() {
  Canvas c(kLayerWidth, kLayerHeight);
  const art::Rgba top = kDusk.dark, bottom = art::mix(kDusk.light, kFlame.shadow, 0.25f);
  const art::PeriodicNoise clouds(201, kLayerWidth, kLayerHeight, 96);
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      const float t = std::min(1.0f, y / 300.0f);
      art::Rgba tone = art::mix(top, bottom, std::round(t * 6) / 6);
      const float n = clouds.fractal(float(x), float(y) * 2.5f, 3);
      if (n > 0.58f) tone = art::mix(tone, kDusk.base, 0.6f);
      if (n > 0.7f) tone = art::mix(tone, kDusk.light, 0.5f);
      c.set(x, y, tone);
    }
  return c;
}

// The castle far off: a hill with a keep and towers, the hill from about row 95.
Canvas towersLayer() {
  Canvas wide = wideLayer();
  art::Mask m(wide.width(), wide.height());
  const art::PeriodicNoise hill(211, kLayerWidth, 64, 96);
  for (int x = 0; x < wide.width(); ++x) {
    const int crest = 112 - int(36 * hill.fractal(float(x), 0, 3));
    for (int y = crest; y < kLayerHeight; ++y) m.set(x, y);
  }
  for (int period = 0; period < 3; ++period) {
    const int o = period * kLayerWidth;
    art::fillRect(m, o + 300, 50, 120, 120);  // the keep
    crenellate(m, 50, 8, 6);
    for (int tx : {250, 440, 600}) {
      art::fillRect(m, o + tx, 30, 30, 120);
      art::fillPolygon(
          m, {{float(o + tx - 4), 30}, {float(o + tx + 15), 0}, {float(o + tx + 34), 30}});
    }
  }
  // Battlements only where there is wall under them.
  art::Mask clean(wide.width(), wide.height());
  for (int y = 0; y < kLayerHeight; ++y)
    for (int x = 0; x < wide.width(); ++x)
      if (m.at(x, y) && (y >= 50 || m.at(x, 51))) clean.set(x, y);
  art::paintShaded(wide, clean, kFarStone, {1, 2, false});
  for (int y = 130; y < kLayerHeight; ++y)
    for (int x = 0; x < wide.width(); ++x)
      if (clean.at(x, y) && art::ditherOn(x, y, std::min(0.9f, (y - 130) / 200.0f)))
        wide.set(x, y, kFarStone.shadow);
  // Lit windows.
  for (int period = 0; period < 3; ++period)
    for (int wx : {330, 370, 262, 452, 612})
      for (int y = 80; y < 88; ++y) wide.set(period * kLayerWidth + wx, y, kFlame.base);
  return middlePeriod(wide);
}

// The near curtain wall: battlements from about row 110, arrow slits, dark stone.
Canvas wallLayer() {
  Canvas c(kLayerWidth, kLayerHeight);
  art::Mask m(kLayerWidth, kLayerHeight);
  art::fillRect(m, 0, 125, kLayerWidth, kLayerHeight - 125);
  for (int x = 0; x < kLayerWidth; x += 32) art::fillRect(m, x, 112, 18, 14);
  for (int x = 96; x < kLayerWidth; x += 256) art::fillRect(m, x, 90, 48, 40);  // towers
  art::paintShaded(c, m, kNearStone, {1, 2, false});
  // Dressed blocks of 32 x 16, every other course shifted by half a block, each a little
  // lighter or darker than its neighbours, with dark mortar between them.
  for (int y = 0; y < kLayerHeight; ++y)
    for (int x = 0; x < kLayerWidth; ++x) {
      if (!m.at(x, y) || !m.at(x, std::max(0, y - 2))) continue;
      const int course = y / 16, bx = (x + (course % 2) * 16) / 32;
      const float shade = art::hashUnit(207, bx, course);
      // Kept within one step of the base tone, so the wall stays behind the playfield.
      art::Rgba tone = shade > 0.7f    ? art::mix(kNearStone.base, kNearStone.light, 0.3f)
                       : shade < 0.25f ? art::mix(kNearStone.shadow, kNearStone.base, 0.4f)
                                       : kNearStone.base;
      if (y % 16 == 0 || (x + (course % 2) * 16) % 32 == 0) tone = kNearStone.dark;
      c.set(x, y, tone);
    }
  // Arrow slits.
  for (int x = 40; x < kLayerWidth; x += 128)
    for (int y = 150; y < 170; ++y) c.set(x, y, kNearStone.dark), c.set(x + 1, y, kNearStone.dark);
  return c;
}

// A torch on a wall bracket, its flame flickering: 4 frames of 16 x 40.
Picture torch() {
  std::vector<Canvas> frames;
  for (int i = 0; i < 4; ++i) {
    Canvas f(16, 40);
    shadedRect(f, 6, 18, 4, 20, art::palette::wood, {1, 1, false});
    shadedRect(f, 4, 16, 8, 3, art::palette::steel, {1, 1, false});
    const float sway = std::sin(i * kPi / 2) * 1.5f;
    const float tall = 12 + (i % 2) * 3;
    shadedPolygon(f, {{3, 16}, {13, 16}, {8 + sway, 16 - tall}}, kFlame, {1, 1, false});
    shadedCircle(f, {8, 12}, 2.5f, {kFlame.base, kFlame.light, kFlame.light, art::rgb(0xffffff)},
                 {1, 1, false});
    frames.push_back(f);
  }
  return {"torchechateau", art::joinFrames(frames), 4};
}

// A banner waving on a pole: 4 frames of 32 x 56.
Picture banner() {
  std::vector<Canvas> frames;
  for (int i = 0; i < 4; ++i) {
    Canvas f(32, 56);
    shadedRect(f, 2, 0, 3, 56, art::palette::wood, {1, 1, false});
    std::vector<Vec2> cloth;
    for (int y = 4; y <= 44; y += 4)
      cloth.push_back({float(28 + 2 * std::sin(y * 0.2f + i * kPi / 2)), float(y)});
    cloth.push_back({16, 52});
    cloth.push_back({5, 44});
    cloth.push_back({5, 4});
    shadedPolygon(f, cloth, art::palette::cape, {1, 2, false});
    shadedCircle(f, {16, 22}, 5, art::palette::gold, {1, 1, false});
    art::outline(f);
    frames.push_back(f);
  }
  return {"bannierechateau", art::joinFrames(frames), 4};
}

Canvas statue() {
  Canvas c(48, 80);
  const art::Ramp& s = art::castleFront().rock;
  shadedRect(c, 6, 60, 36, 20, s, {1, 3, false});
  shadedPolygon(c, {{14, 60}, {12, 30}, {24, 18}, {36, 30}, {34, 60}}, s, {2, 3, false});
  shadedCircle(c, {24, 14}, 8, s, {1, 2, false});
  shadedPolygon(c, {{4, 30}, {12, 26}, {10, 48}}, s, {1, 1, false});
  shadedPolygon(c, {{44, 30}, {36, 26}, {38, 48}}, s, {1, 1, false});
  return c;
}

Canvas castleSign() {
  Canvas c(32, 40);
  shadedRect(c, 14, 12, 4, 28, art::palette::steel, {1, 1, false});
  shadedRect(c, 2, 4, 28, 16, art::palette::wood, {1, 2, false});
  shadedCircle(c, {16, 12}, 4, art::palette::cape, {1, 1, false});
  art::outline(c);
  return c;
}

// A knight of 40 x 48 marching, sword raised.
Canvas knightFrame(int i) {
  Canvas f(40, 48);
  const float step = std::sin(i * kPi / 2) * 4;
  shadedCapsule(f, {16, 34}, {16 - step, 46}, 3, 3, art::palette::steel, {1, 1, false});
  shadedCapsule(f, {22, 34}, {22 + step, 46}, 3, 3, art::palette::steel, {1, 1, false});
  shadedRect(f, 11, 16, 17, 20, art::palette::steel, {1, 2, false});
  shadedRect(f, 11, 26, 17, 4, art::palette::cape, {1, 1, false});
  shadedCircle(f, {19, 10}, 7, art::palette::steel, {1, 2, false});
  for (int x = 16; x < 26; ++x) f.set(x, 10, art::palette::ink.dark);
  shadedPolygon(f, {{17, 3}, {19, -2}, {21, 3}}, art::palette::cape, {1, 1, false});
  art::Mask blade(40, 48);
  art::thickLine(blade, {30, 24}, {38, 6 + step}, 2);
  art::paintShaded(f, blade, art::palette::steel, {1, 1, false});
  shadedEllipse(f, {8, 24}, 5, 8, art::palette::cape, {1, 2, false});  // the shield
  art::outline(f);
  return f;
}

// A ghost of 32 x 36 drifting, its tail waving.
Canvas ghostFrame(int i) {
  Canvas f(32, 36);
  std::vector<Vec2> body{{4, 16}};
  for (int k = 0; k <= 6; ++k)
    body.push_back({4 + k * 4.0f, 32 + 3 * std::sin(k * 1.6f + i * kPi / 2)});
  body.push_back({28, 16});
  art::Mask m(32, 36);
  art::fillPolygon(m, body);
  art::fillCircle(m, {16, 14}, 12);
  art::Canvas tinted(32, 36);
  art::paintShaded(tinted, m, kGhost, {1, 2, false});
  fade(tinted, 0.85f);
  f.draw(tinted, 0, 0);
  shadedEllipse(f, {20, 13}, 2, 3, art::palette::ink, {0, 0, false});
  shadedEllipse(f, {26, 13}, 2, 3, art::palette::ink, {0, 0, false});
  art::outline(f);
  return f;
}

// A row of spikes of 32 x 16 whose points glint in turn (a hazard).
Canvas spikesFrame(int i) {
  Canvas f(32, 16);
  for (int k = 0; k < 4; ++k)
    shadedPolygon(f, {{k * 8.0f, 15}, {k * 8.0f + 4, 1}, {k * 8.0f + 8, 15}}, art::palette::steel,
                  {1, 1, false});
  f.set(i * 8 + 4, 2, art::rgb(0xffffff));
  art::outline(f);
  return f;
}

// A hooded thrower of 32 x 40 on the battlements, rocking a barrel over his head.
Canvas throwerFrame(int i) {
  Canvas f(32, 40);
  const float lift = (i % 2) * 3.0f;
  shadedPolygon(f, {{6, 39}, {10, 16}, {22, 16}, {26, 39}}, kLord, {1, 2, false});
  shadedCircle(f, {16, 14}, 6, kLord, {1, 1, false});
  eye(f, 16, 13, kFlame.light);
  shadedEllipse(f, {16, 5 - lift + 4}, 8, 5, art::palette::wood, {1, 2, false});
  art::outline(f);
  return f;
}

// The dark lord, 64 x 72: a tall cloaked figure with a crown, swaying as he paces.
Canvas lordFrame(int i) {
  Canvas f(64, 72);
  const float sway = std::sin(i * kPi / 2) * 3;
  shadedPolygon(f, {{10 + sway, 71}, {22, 20}, {42, 20}, {54 + sway, 71}}, kLord, {2, 3, false});
  shadedCircle(f, {32, 16}, 10, art::palette::skin, {1, 2, false});
  shadedPolygon(f, {{22, 8}, {24, 0}, {28, 5}, {32, 0}, {36, 5}, {40, 0}, {42, 8}},
                art::palette::gold, {1, 1, false});
  eye(f, 34, 15, art::palette::cherry.base);
  eye(f, 28, 15, art::palette::cherry.base);
  art::Mask staff(64, 72);
  art::thickLine(staff, {50, 70}, {52 + sway, 14}, 2);
  art::paintShaded(f, staff, art::palette::wood, {1, 1, false});
  shadedCircle(f, {52 + sway, 12}, 4, art::palette::slime, {1, 1, false});
  art::outline(f);
  return f;
}

}  // namespace

// The castle's console, a fictional arcade-born machine: a long black and gold case, two
// memory cards in its front, a big stick pad. Drawn on a 32 x 28 design grid stretched to the
// requested size, so every size shows the same design.
Canvas castleConsole(int width, int height) {
  Canvas c(width, height);
  const ConsoleGrid g(c, 1);
  g.box(1, 4, 31, 15, art::palette::ink);    // the case
  g.box(1, 4, 31, 6, art::palette::gold);    // its gold top stripe
  g.box(5, 9, 11, 13, art::palette::stone);  // memory cards
  g.box(13, 9, 19, 13, art::palette::stone);
  shadedCircle(c, g.at(26, 11), g.length(1.2f), art::palette::cherry, {1, 1, false});
  g.box(4, 18, 28, 27, art::palette::ink);  // the stick pad
  g.box(8.5f, 15, 10.5f, 22, art::palette::steel);
  shadedCircle(c, g.at(9.5f, 15), g.length(2.2f), art::palette::cherry, {1, 1, false});
  for (int k = 0; k < 4; ++k)
    shadedCircle(c, g.at(16 + k * 3.0f, 22 - (k % 2)), g.length(1.1f),
                 k % 2 ? art::palette::gold : art::palette::diamond, {1, 1, false});
  art::outline(c);
  return c;
}

Family castlePictures() {
  Family f;
  f.push_back({"tileschateau", art::tileSet(art::castleFront()), 1});
  f.push_back({"tileschateau2", art::tileSet(art::castleBack()), 1});
  f.push_back({"chateauciel", skyLayer(), 1});
  f.push_back({"chateautours", towersLayer(), 1});
  f.push_back({"chateaumuraille", wallLayer(), 1});
  f.push_back(torch());
  f.push_back(banner());
  f.push_back({"statuechateau", statue(), 1});
  f.push_back({"panneauchateau", castleSign(), 1});
  addConsole(f, "neogeo", castleConsole);
  addCreature(f, "chevalierchateau", knightFrame, 4);
  addCreature(f, "fantome", ghostFrame, 4);
  addCreature(f, "piqueschateau", spikesFrame, 4);
  addCreature(f, "lanceurbaril", throwerFrame, 4);
  addCreature(f, "seigneurnoir", lordFrame, 4);
  return f;
}

}  // namespace artgen
