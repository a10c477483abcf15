// The mountains: tile sets, parallax layers (a cold sky over far snowy peaks, nearer grey
// crags, a dark band of snowy pines), pines, a mountain refuge, a sign, the console pictures and
// the creatures (a snowman, a mountain bird, an ice spike). Cold blues and greys, lit
// from the top left like every world; the creatures carry warm accents so they stand out.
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

constexpr art::Ramp kSky{art::rgb(0x5a6e96), art::rgb(0x8aa0c4), art::rgb(0xbccbe2),
                         art::rgb(0xe6eef8)};
constexpr art::Ramp kSnow{art::rgb(0x6a7c9a), art::rgb(0xb4c4dc), art::rgb(0xe2eaf6),
                          art::rgb(0xffffff)};
constexpr art::Ramp kNeedles{art::rgb(0x0a1c1a), art::rgb(0x163a30), art::rgb(0x285a44),
                             art::rgb(0x4a8466)};
constexpr art::Ramp kLogs{art::rgb(0x2a160c), art::rgb(0x5a3218), art::rgb(0x865028),
                          art::rgb(0xb47c44)};
constexpr art::Ramp kScarf{art::rgb(0x4a0a10), art::rgb(0x9a1a24), art::rgb(0xe03a3a),
                           art::rgb(0xff9080)};
constexpr art::Ramp kIce{art::rgb(0x3a6a9a), art::rgb(0x7ab0dc), art::rgb(0xb8e0f8),
                         art::rgb(0xf0fcff)};
constexpr art::Ramp kConsoleWhite{art::rgb(0x3a3e4a), art::rgb(0xa4aab8), art::rgb(0xdce0ea),
                                  art::rgb(0xffffff)};

art::Ramp chilled(const art::Ramp& r, float amount) {
  const art::Rgba haze = kSky.base;
  return {art::mix(r.dark, haze, amount), art::mix(r.shadow, haze, amount),
          art::mix(r.base, haze, amount), art::mix(r.light, haze, amount)};
}

// A row of peaks wrapping around the layer: rock below, snow on the tops, lit from the left.
void peaks(Canvas& c, std::uint32_t seed, int count, float base, float low, float high,
           const art::Ramp& rock, const art::Ramp& snow) {
  art::Random random(seed);
  for (int i = 0; i < count; ++i) {
    const float x = (i + random.range(0.0f, 0.6f)) * kLayerWidth / count;
    const float top = random.range(low, high), half = (base - top) * random.range(0.9f, 1.4f);
    for (float shift : kShifts) {
      const float px = x + shift;
      shadedPolygon(c, {{px, top}, {px + half, base}, {px - half, base}}, rock, {2, 4, false});
      const float cap = (base - top) * 0.32f;
      shadedPolygon(c,
                    {{px, top},
                     {px + half * 0.32f, top + cap},
                     {px + half * 0.1f, top + cap * 0.8f},
                     {px - half * 0.12f, top + cap * 1.1f},
                     {px - half * 0.32f, top + cap}},
                    snow, {1, 2, false});
    }
  }
}

// The far layer: a cold sky paling downward, far peaks under snow lost in the haze.
Canvas skyLayer() {
  Canvas c = wideLayer();
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      const float t = std::min(1.0f, y / 180.0f) * 6;
      const int band = static_cast<int>(t);
      const int b = std::min(6, band + (art::ditherOn(x, y, t - band) ? 1 : 0));
      c.set(x, y, art::mix(art::rgb(0x4a6ea8), kSky.light, b / 6.0f));
    }
  peaks(c, 401, 5, 150, 24, 60, chilled(art::mountainFront().rock, 0.55f), chilled(kSnow, 0.3f));
  for (int y = 146; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) c.set(x, y, chilled(kSnow, 0.35f).shadow);
  return middlePeriod(c);
}

// One snowy pine `height` pixels tall, its point at the top middle of its picture: four tiers
// of needles capped with snow over a short trunk.
Canvas pine(float height, const art::Ramp& needles, const art::Ramp& snow) {
  const float half = height * 0.35f;
  Canvas c(static_cast<int>(2 * half) + 4, static_cast<int>(height) + 1);
  const float x = c.width() / 2.0f;
  for (int k = 0; k < 4; ++k) {
    const float y0 = height * k * 0.2f, y1 = height * (0.32f + k * 0.2f);
    const float w = height * (0.14f + k * 0.07f);
    shadedPolygon(c, {{x, y0}, {x + w, y1}, {x - w, y1}}, needles, {1, 2, false});
    shadedPolygon(
        c,
        {{x, y0}, {x + w * 0.45f, y0 + (y1 - y0) * 0.45f}, {x - w * 0.45f, y0 + (y1 - y0) * 0.45f}},
        snow, {1, 1, false});
  }
  shadedRect(c, static_cast<int>(x - 2), static_cast<int>(height * 0.92f), 4,
             static_cast<int>(height * 0.08f) + 1, kLogs, {0, 1, false});
  return c;
}

// Stands a tree picture with its foot's middle at (x, foot), in every period of a wide layer.
void plant(Canvas& c, const Canvas& tree, float x, float foot) {
  for (float shift : kShifts)
    c.draw(tree, static_cast<int>(x + shift) - tree.width() / 2,
           static_cast<int>(foot) - tree.height() + 1);
}

// Nearer crags, darker, their snowy tops at about row 50 to 80.
Canvas cragLayer() {
  Canvas c = wideLayer();
  peaks(c, 411, 7, 124, 48, 80, chilled(art::mountainFront().rock, 0.3f), chilled(kSnow, 0.15f));
  for (int y = 118; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      c.set(x, y, chilled(art::mountainFront().rock, 0.3f).shadow);
  // Far woods on the lower slopes, in rows that grow nearer downward.
  const art::Ramp woods = chilled(kNeedles, 0.45f), frost = chilled(kSnow, 0.4f);
  art::Random random(412);
  for (int row = 0; row < 5; ++row)
    for (int i = 0; i < 30; ++i)
      plant(c, pine(random.range(18, 26) + 4 * row, woods, frost), random.range(0, kLayerWidth),
            150.0f + 45 * row);
  return middlePeriod(c);
}

// The near band: dark snowy pines on a snow bank, their tops at about row 80, and below it a
// forest slope of rows of pines, each row nearer and darker, down to the bottom of the view.
Canvas pineLayer() {
  Canvas c = wideLayer();
  const art::Ramp snow = chilled(kSnow, 0.25f);
  const art::PeriodicNoise noise(422, kLayerWidth, 64, 60);
  for (int x = 0; x < c.width(); ++x) {
    const int top = 118 - static_cast<int>(10 * noise.fractal(static_cast<float>(x), 0, 3));
    for (int y = top; y < c.height(); ++y)
      c.set(x, y, y - top < 2 ? snow.light : y - top < 20 ? snow.base : snow.shadow);
  }
  art::Random random(421);
  for (int row = 0; row < 6; ++row) {
    const float darker = 0.12f * row;
    const art::Ramp needles{kNeedles.dark, art::mix(kNeedles.shadow, kNeedles.dark, darker),
                            art::mix(chilled(kNeedles, 0.1f).base, kNeedles.shadow, darker),
                            art::mix(chilled(kNeedles, 0.1f).light, kNeedles.base, darker)};
    const art::Ramp cap{art::mix(snow.dark, kNeedles.dark, darker),
                        art::mix(snow.shadow, kNeedles.dark, darker),
                        art::mix(snow.base, snow.shadow, darker), snow.light};
    const float foot = 130.0f + 60 * row, height = 52.0f + 6 * row;
    for (int i = 0; i < 14 + 2 * row; ++i) {
      const float x = random.range(0, kLayerWidth);
      plant(c, pine(height * random.range(0.8f, 1.1f), needles, cap), x, foot);
    }
  }
  return middlePeriod(c);
}

Canvas snowyPine() {
  Canvas c(64, 112);
  c.draw(pine(109, kNeedles, kSnow), -8, 2);
  art::outline(c);
  return c;
}

// The mountain refuge: a log hut under a snow-laden roof, a lit window and a door.
Canvas refuge() {
  Canvas c(192, 144);
  shadedRect(c, 20, 60, 152, 84, kLogs, {2, 3, false});
  for (int y = 66; y < 144; y += 8)
    for (int x = 22; x < 170; ++x) c.set(x, y, kLogs.dark);
  shadedPolygon(c, {{4, 66}, {96, 8}, {188, 66}}, kLogs, {2, 3, false});
  shadedPolygon(c, {{0, 64}, {96, 2}, {192, 64}, {180, 70}, {96, 16}, {12, 70}}, kSnow,
                {2, 2, false});
  shadedRect(c, 36, 84, 30, 24, art::palette::gold, {1, 2, false});  // the lit window
  for (int y = 84; y < 108; ++y) c.set(50, y, kLogs.dark);
  for (int x = 36; x < 66; ++x) c.set(x, 95, kLogs.dark);
  shadedRect(c, 110, 88, 32, 56, art::palette::wood, {1, 2, false});  // the door
  c.set(136, 118, art::palette::gold.light);
  shadedRect(c, 144, 20, 14, 36, art::mountainFront().rock, {1, 2, false});  // the chimney
  art::outline(c);
  return c;
}

// A low snow drift in front of the hero's feet.
Canvas snowDrift() {
  Canvas c(48, 16);
  shadedEllipse(c, {24, 15}, 23, 9, kSnow, {2, 2, false});
  return c;
}

// A board on a post, snow on its top edge.
Canvas mountainSign() {
  Canvas c(32, 40);
  shadedRect(c, 14, 10, 5, 30, kLogs, {1, 1, false});
  shadedRect(c, 2, 6, 28, 14, art::palette::wood, {1, 2, false});
  shadedRect(c, 1, 3, 30, 4, kSnow, {1, 1, false});
  for (int x = 5; x < 27; x += 2) c.set(x, 12, art::palette::wood.dark);
  art::outline(c);
  return c;
}

// A snowman of 32 x 44 with a red scarf, hopping and waving a twig arm.
Canvas snowmanFrame(int i) {
  Canvas f(32, 44);
  const float hop = i % 2 ? 2.0f : 0.0f, wave = std::sin(i * kPi / 2) * 4;
  shadedCircle(f, {16, 32 - hop}, 11, kSnow, {2, 3, false});
  art::Mask arm(32, 44);
  art::thickLine(arm, {21, 20 - hop}, {30, 12 - hop - wave}, 0.8f);
  art::thickLine(arm, {11, 20 - hop}, {2, 24 - hop}, 0.8f);
  art::paintFlat(f, arm, kLogs.shadow);
  shadedCircle(f, {16, 15 - hop}, 8, kSnow, {1, 2, false});
  shadedRect(f, 9, static_cast<int>(20 - hop), 14, 3, kScarf, {1, 1, false});
  shadedRect(f, 9, static_cast<int>(1 - hop + 2), 14, 5, art::palette::ink, {1, 1, false});
  f.set(18, static_cast<int>(13 - hop), art::palette::ink.dark);
  f.set(21, static_cast<int>(13 - hop), art::palette::ink.dark);
  shadedPolygon(f, {{22, 15 - hop}, {29, 16 - hop}, {22, 17 - hop}}, art::palette::cape,
                {0, 1, false});  // the carrot nose
  art::outline(f);
  return f;
}

// A mountain bird of 32 x 24 flapping blue-grey wings, a red breast.
Canvas birdFrame(int i) {
  Canvas f(32, 24);
  const float lift = std::cos(i * kPi / 2) * 7;
  const art::Ramp wing = art::mountainFront().rock;
  shadedPolygon(f, {{12, 12}, {3, 6 - lift}, {8, 13 - lift * 0.3f}, {16, 15}}, wing, {1, 1, false});
  shadedEllipse(f, {15, 14}, 8, 4.5f, wing, {1, 2, false});
  shadedEllipse(f, {19, 16}, 4, 3, kScarf, {1, 1, false});
  shadedPolygon(f, {{8, 13}, {1, 16}, {8, 16}}, wing, {1, 1, false});
  shadedCircle(f, {23, 10}, 3.8f, wing, {1, 1, false});
  shadedPolygon(f, {{26, 9}, {31, 11}, {26, 12}}, art::palette::gold, {1, 1, false});
  shadedPolygon(f, {{14, 13}, {22, 3 - lift}, {22, 11 - lift * 0.3f}, {18, 16}}, wing,
                {1, 1, false});
  f.set(24, 9, art::rgb(0xffffff));
  art::outline(f);
  return f;
}

// An ice spike of 16 x 40 rising from a snow drift, a glint running up its edge.
Canvas iceSpikeFrame(int i) {
  Canvas f(16, 40);
  shadedPolygon(f, {{2, 36}, {14, 36}, {8, 4}}, kIce, {1, 2, false});
  shadedEllipse(f, {8, 36}, 7, 4, kSnow, {1, 1, false});
  f.set(6, 30 - 6 * i, art::rgb(0xffffff));
  art::outline(f);
  return f;
}

}  // namespace

// The mountains' console, a fictional small white console with a card slot on top and a blue
// stripe, its pad in front, drawn on a 32 x 28 design grid stretched to the requested size.
Canvas mountainConsole(int width, int height) {
  Canvas c(width, height);
  const ConsoleGrid g(c, 2);
  g.box(5, 4, 27, 17, kConsoleWhite);       // the case
  g.box(5, 9, 27, 11, kIce);                // its stripe
  g.box(9, 2, 23, 5, art::palette::ink);    // the card slot
  g.box(11, 1, 21, 3, art::palette::gold);  // a card in it
  g.box(7, 13, 11, 15, art::palette::ink);  // the power switch
  shadedCircle(c, g.at(23, 14), g.length(1.1f), kScarf, {1, 1, false});
  g.box(8, 20, 24, 27, kConsoleWhite);  // the pad
  g.box(10, 22.5f, 14, 23.5f, art::palette::ink);
  g.box(11.5f, 21, 12.5f, 25, art::palette::ink);
  for (float x : {19.0f, 22.0f})
    shadedCircle(c, g.at(x, 23.5f), g.length(1.0f), kScarf, {1, 1, false});
  g.cord({16, 17}, {16, 20});
  art::outline(c);
  return c;
}

Family mountainPictures() {
  Family f;
  f.push_back({"tilesmontagne", art::tileSet(art::mountainFront()), 1});
  f.push_back({"tilesmontagne2", art::tileSet(art::mountainBack()), 1});
  f.push_back({"montagneciel", skyLayer(), 1});
  f.push_back({"montagnepics", cragLayer(), 1});
  f.push_back({"montagnesapins", pineLayer(), 1});
  f.push_back({"sapinneige", snowyPine(), 1});
  f.push_back({"refuge", refuge(), 1});
  f.push_back({"congere", snowDrift(), 1});
  f.push_back({"panneaumontagne", mountainSign(), 1});
  addConsole(f, "super", mountainConsole);
  addCreature(f, "bonhommeneige", snowmanFrame, 4);
  addCreature(f, "oiseaumontagne", birdFrame, 4);
  addCreature(f, "picglace", iceSpikeFrame, 4);
  return f;
}

}  // namespace artgen
