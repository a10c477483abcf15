// The village world: tile sets, parallax layers (sky, fields and hills, roofs), house fronts,
// street and interior furniture, lamps and chimney smoke, creatures, the boss and the console.
// Same palette rules and top-left light as the forest; the village's own accents are the warm
// plaster, red roofs and golden light.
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

namespace pal = art::palette;

// The late-afternoon haze the far scenery fades into.
constexpr art::Rgba kHaze = art::rgb(0xf4e2c0);

art::Ramp hazed(const art::Ramp& r, float amount) {
  return faded(r, kHaze, amount);
}

art::Ramp flat(art::Rgba c) {
  return {c, c, c, c};
}

// Draws `draw` once in each period of a wide layer.
template <typename Draw>
void wrapped(Draw draw) {
  for (float shift : kShifts) draw(shift);
}

// Sky: blue overhead warming to a golden horizon, in dithered bands, with soft clouds.
Canvas sky() {
  Canvas c = wideLayer(432);
  constexpr int kBands = 9;
  const art::Rgba top = pal::sky.shadow, middle = pal::sky.base, horizon = kHaze;
  for (int y = 0; y < c.height(); ++y) {
    const float t = static_cast<float>(y) / c.height() * kBands;
    const int band = std::min(kBands - 1, static_cast<int>(t));
    const float within = t - band;
    for (int x = 0; x < c.width(); ++x) {
      const bool next =
          band + 1 < kBands && within > 0.75f && art::ditherOn(x, y, (within - 0.75f) * 4.0f);
      const float k = static_cast<float>(band + (next ? 1 : 0)) / (kBands - 1);
      c.set(x, y,
            k < 0.55f ? art::mix(top, middle, k / 0.55f)
                      : art::mix(middle, horizon, (k - 0.55f) / 0.45f));
    }
  }
  art::Random random(41);
  for (int i = 0; i < 6; ++i) {
    const float cx = random.range(0, kLayerWidth), cy = random.range(30, 170);
    const float w = random.range(50, 110);
    wrapped([&](float shift) {
      art::Mask cloud(c.width(), c.height());
      for (int k = 0; k < 5; ++k)
        art::fillCircle(cloud, {cx + shift + (k - 2) * w / 5, cy - (k % 2) * 6.0f}, w / 6);
      art::fillCapsule(cloud, {cx + shift - w / 2, cy + 5}, {cx + shift + w / 2, cy + 5}, 5, 5);
      art::paintShaded(c, cloud, hazed(pal::cloud, 0.25f), {2, 3, false});
    });
  }
  return middlePeriod(c);
}

// Rolling hills under a patchwork of fields, with a windmill on the highest one.
Canvas fields() {
  constexpr int kHeight = 280;
  constexpr int kStrip = 46;  // width of a field strip; three strips make one pattern
  constexpr float kStripSlant = 2.0f * 3 * kStrip / kLayerWidth;
  Canvas c = wideLayer(kHeight);
  const art::PeriodicNoise noise(53, kLayerWidth, 64, 192);
  const art::Ramp grass = hazed(pal::meadow, 0.55f), wheat = hazed(pal::gold, 0.6f);
  int highest = 0;
  float highestTop = kHeight;
  for (int x = 0; x < c.width(); ++x) {
    const float top = 120 - 90 * noise.fractal(static_cast<float>(x), 0, 3);
    if (top < highestTop) highestTop = top, highest = x;
    for (int y = std::max(0, static_cast<int>(top)); y < kHeight; ++y) {
      // Fields: slanted strips, alternately grass and ripe wheat.
      // The strips' slant repeats exactly once across the layer, so it wraps.
      const float across = x * kStripSlant + y * 1.2f;
      const int strip = static_cast<int>(across / kStrip) % 3;
      const art::Ramp& r = strip == 1 ? wheat : grass;
      art::Rgba tone = y - top < 2 ? r.light : r.base;
      if (static_cast<int>(across) % kStrip == 0) tone = r.shadow;  // hedgerows
      c.set(x, y, tone);
    }
  }
  // The windmill: a tower and four sails.
  const art::Ramp mill = hazed(pal::plaster, 0.35f), sails = hazed(pal::wood, 0.45f);
  const float mx = static_cast<float>(highest), my = highestTop + 4;
  wrapped([&](float shift) {
    shadedPolygon(c,
                  {{mx + shift - 9, my},
                   {mx + shift - 6, my - 40},
                   {mx + shift + 6, my - 40},
                   {mx + shift + 9, my}},
                  mill, {1, 2, false});
    shadedPolygon(c, {{mx + shift - 8, my - 40}, {mx + shift, my - 50}, {mx + shift + 8, my - 40}},
                  hazed(pal::roof, 0.45f), {1, 1, false});
    for (int k = 0; k < 4; ++k) {
      const Vec2 hub{mx + shift, my - 38};
      const Vec2 tip = hub + art::direction(45.0f + 90.0f * k) * 26.0f;
      art::Mask sail(c.width(), c.height());
      art::thickLine(sail, hub, tip, 3.5f);
      art::paintShaded(c, sail, sails, {1, 1, false});
    }
  });
  return middlePeriod(c);
}

// One gabled house seen from afar: walls, roof, a chimney; shapes only, flat tones.
void roofline(Canvas& c, float x, float ground, float width, float wall, float roofHeight,
              const art::Ramp& walls, const art::Ramp& roofs) {
  shadedRect(c, static_cast<int>(x), static_cast<int>(ground - wall), static_cast<int>(width),
             static_cast<int>(wall) + 400, walls, {1, 3, false});
  shadedRect(c, static_cast<int>(x + width * 0.65f), static_cast<int>(ground - wall - roofHeight),
             6, static_cast<int>(roofHeight), roofs, {1, 1, false});
  shadedPolygon(c,
                {{x - 4, ground - wall},
                 {x + width / 2, ground - wall - roofHeight},
                 {x + width + 4, ground - wall}},
                roofs, {2, 3, false});
  // Windows: small dark squares lit on one side.
  for (float wx = x + 6; wx + 6 < x + width - 4; wx += 14)
    shadedRect(c, static_cast<int>(wx), static_cast<int>(ground - wall * 0.6f), 5, 6,
               flat(art::mix(walls.dark, pal::gold.base, 0.35f)), {0, 0, false});
}

// The village beyond the street: roofs, a church tower and trees, hazed.
Canvas roofs() {
  constexpr int kHeight = 400;  // down to the bottom of the largest view
  constexpr float kGround = 120;
  Canvas c = wideLayer(kHeight);
  const art::Ramp walls = hazed(pal::plaster, 0.3f), roofRamp = hazed(pal::roof, 0.3f);
  const art::Ramp trees = hazed(pal::meadow, 0.4f), tower = hazed(pal::sandstone, 0.3f);
  art::Random random(67);
  // Trees behind the houses.
  for (int i = 0; i < 12; ++i) {
    const float x = i * 64.0f + random.range(0, 40), r = random.range(16, 26);
    wrapped([&](float shift) {
      art::Mask crown(c.width(), c.height());
      art::fillCircle(crown, {x + shift, kGround - 40}, r);
      art::fillCircle(crown, {x + shift + r * 0.7f, kGround - 30}, r * 0.7f);
      art::paintShaded(c, crown, trees, {2, 3, false});
    });
  }
  // The church tower, once per period.
  wrapped([&](float shift) {
    const float x = 520 + shift;
    shadedRect(c, static_cast<int>(x), static_cast<int>(kGround - 110), 30, 300, tower,
               {1, 3, false});
    shadedPolygon(c, {{x - 3, kGround - 110}, {x + 15, kGround - 150}, {x + 33, kGround - 110}},
                  hazed(pal::stone, 0.3f), {1, 2, false});
    shadedRect(c, static_cast<int>(x + 11), static_cast<int>(kGround - 96), 8, 12, flat(walls.dark),
               {0, 0, false});
  });
  float x = 6;
  while (x < kLayerWidth) {
    const float width = random.range(44, 70), wall = random.range(26, 46);
    const float rise = random.range(20, 34), lift = random.range(-8, 6);
    if (x + width > 500 && x < 556) {  // leave the tower free
      x = 560;
      continue;
    }
    if (x + width + 4 > kLayerWidth) break;  // the row ends before the layer repeats
    wrapped([&](float shift) {
      roofline(c, x + shift, kGround + lift, width, wall, rise, walls, roofRamp);
    });
    x += width + random.range(6, 18);
  }
  // Hedges along the bottom hide the houses' feet; below them meadows run down toward the
  // street, in bands that darken as they come nearer, with bushes along their edges.
  const art::PeriodicNoise noise(68, kLayerWidth, 64, 24);
  const art::Ramp meadow = hazed(pal::meadow, 0.3f);
  for (int px = 0; px < c.width(); ++px) {
    const int top = static_cast<int>(kGround - 6 - 10 * noise.at(static_cast<float>(px), 0));
    for (int y = top; y < kHeight; ++y) {
      const int depth = y - top;
      art::Rgba tone = depth < 2 ? trees.base : trees.shadow;
      if (depth >= 14) {
        const float band = (depth - 14) / 36.0f;
        const bool darker = (static_cast<int>(band) % 2 == 1) ||
                            art::ditherOn(px, y, band - static_cast<int>(band) - 0.5f);
        tone = darker ? meadow.shadow : meadow.base;
        if (depth > 120) tone = art::ditherOn(px, y, (depth - 120) / 60.0f) ? meadow.dark : tone;
      }
      c.set(px, y, tone);
    }
  }
  for (int i = 0; i < 18; ++i) {
    const float bx = random.range(0, kLayerWidth), by = kGround + 30 + 36.0f * random.between(0, 3);
    const float r = random.range(6, 11);
    wrapped([&](float shift) { shadedCircle(c, {bx + shift, by}, r, trees, {1, 2, false}); });
  }
  return middlePeriod(c);
}

// Timber framing: dark beams over a plaster wall, drawn over the given rectangle.
void timberFrame(Canvas& c, int x, int y, int w, int h) {
  const art::Ramp beam = pal::wood;
  shadedRect(c, x, y, w, 4, beam, {1, 1, false});
  shadedRect(c, x, y + h / 2 - 2, w, 4, beam, {1, 1, false});
  for (int bx = x; bx <= x + w - 4; bx += std::max(20, (w - 4) / 4))
    shadedRect(c, bx, y, 4, h, beam, {1, 1, false});
  shadedRect(c, x + w - 4, y, 4, h, beam, {1, 1, false});
}

// A window with shutters, lit from inside.
void window(Canvas& c, int x, int y, const art::Ramp& shutters) {
  shadedRect(c, x, y, 16, 18, pal::sandstone, {1, 1, false});
  shadedRect(c, x + 2, y + 2, 12, 14, flat(art::mix(pal::gold.base, pal::wood.shadow, 0.35f)),
             {0, 0, false});
  c.fillRect(x + 7, y + 2, 2, 14, pal::wood.dark);
  c.fillRect(x + 2, y + 8, 12, 2, pal::wood.dark);
  shadedRect(c, x - 7, y, 6, 18, shutters, {1, 1, false});
  shadedRect(c, x + 17, y, 6, 18, shutters, {1, 1, false});
}

// A tiled roof: a shaded triangle-topped band with rows of tiles.
void tiledRoof(Canvas& c, const std::vector<Vec2>& shape, const art::Ramp& ramp) {
  art::Mask m(c.width(), c.height());
  art::fillPolygon(m, shape);
  art::paintShaded(c, m, ramp, {2, 3, false});
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if (m.at(x, y) && (y % 6 == 0 || (x + (y / 6) * 4) % 9 == 0)) c.set(x, y, ramp.shadow);
}

// A house front: plaster and beams on a stone footing, a tiled roof and a chimney; the door
// stands in front of it at `doorX` (a separate picture, so the way in is the same everywhere).
Canvas houseFront(int width, int height, const art::Ramp& shutters, const art::Ramp& roofRamp,
                  bool timbered) {
  Canvas c(width, height);
  const int wallTop = height * 2 / 5, roofTop = 6;
  // Chimney first, the roof overlaps its foot. It is centred in a column of cells and tops
  // the picture, so smoke placed on the cell above rises straight out of it.
  const int chimney = width * 3 / 4 / 32 * 32 + 16;
  shadedRect(c, chimney - 7, 4, 14, wallTop, pal::sandstone, {1, 2, false});
  shadedRect(c, chimney - 9, 1, 18, 5, pal::stone, {1, 1, false});
  shadedRect(c, 4, wallTop, width - 8, height - wallTop, timbered ? pal::plaster : pal::sandstone,
             {2, 3, false});
  if (timbered) timberFrame(c, 4, wallTop, width - 8, height - wallTop - 14);
  if (!timbered)
    for (int y = wallTop + 8; y < height - 14; y += 10)
      for (int x = 6 + (y / 10 % 2) * 8; x < width - 6; x += 16) c.set(x, y, pal::sandstone.shadow);
  shadedRect(c, 4, height - 14, width - 8, 14, pal::stone, {1, 2, false});
  tiledRoof(c,
            {{0, static_cast<float>(wallTop + 4)},
             {width * 0.5f, static_cast<float>(roofTop)},
             {static_cast<float>(width), static_cast<float>(wallTop + 4)}},
            roofRamp);
  const int windowY = wallTop + (height - wallTop) / 4;
  window(c, 20, windowY, shutters);
  window(c, width - 36, windowY, shutters);
  // A round window in the gable.
  shadedCircle(c, {width * 0.5f, wallTop - 14.0f}, 6, pal::wood, {1, 1, false});
  shadedCircle(c, {width * 0.5f, wallTop - 14.0f}, 3.5f,
               flat(art::mix(pal::gold.base, pal::wood.shadow, 0.35f)), {0, 0, false});
  return c;
}

// The taverne: wider, two storeys, a hanging sign with a mug.
Canvas tavernFront() {
  Canvas c = houseFront(224, 192, pal::cherry, pal::roof, true);
  shadedRect(c, 150, 92, 40, 3, pal::wood, {1, 1, false});
  c.fillRect(156, 95, 1, 6, pal::stone.base);
  c.fillRect(182, 95, 1, 6, pal::stone.base);
  shadedRect(c, 152, 101, 36, 24, pal::wood, {1, 2, false});
  shadedRect(c, 162, 106, 12, 14, pal::gold, {1, 1, false});
  shadedRect(c, 163, 105, 10, 3, pal::cloud, {1, 1, false});
  art::Mask handle(224, 192);
  art::thickLine(handle, {175, 109}, {178, 113}, 2);
  art::thickLine(handle, {178, 113}, {175, 117}, 2);
  art::paintFlat(c, handle, pal::gold.shadow);
  return c;
}

// The lord's manor, where the boss waits: dark stone, a tower and a banner.
Canvas manorFront() {
  constexpr int kW = 224, kH = 224;
  Canvas c(kW, kH);
  const art::Ramp stone = {pal::ink.dark, pal::stone.dark, pal::stone.shadow, pal::stone.base};
  shadedRect(c, 150, 20, 56, kH - 20, stone, {2, 3, false});
  for (int x = 150; x < 206; x += 12) shadedRect(c, x, 10, 8, 12, stone, {1, 1, false});
  shadedRect(c, 10, 80, 150, kH - 80, stone, {2, 3, false});
  for (int y = 86; y < kH - 4; y += 10)
    for (int x = 14 + (y / 10 % 2) * 8; x < 206; x += 16) c.set(x, y, pal::ink.dark);
  tiledRoof(c, {{2, 84}, {85, 36}, {168, 84}},
            {pal::ink.dark, pal::slime.dark, pal::slime.shadow,
             art::mix(pal::slime.shadow, pal::stone.base, 0.5f)});
  for (int wx : {40, 110, 170}) {
    shadedCircle(c, {wx + 7.0f, 110}, 7, stone, {1, 1, false});
    shadedRect(c, wx, 110, 14, 20, stone, {1, 1, false});
    c.fillRect(wx + 3, 106, 8, 22, art::mix(pal::cherry.shadow, pal::gold.base, 0.3f));
  }
  // The banner hanging from the tower.
  shadedPolygon(c, {{166, 44}, {190, 44}, {190, 84}, {178, 76}, {166, 84}}, pal::cape,
                {1, 2, false});
  shadedCircle(c, {178, 58}, 5, pal::gold, {1, 1, false});
  return c;
}

Canvas fence() {
  Canvas c(64, 24);
  for (int x : {4, 24, 44}) shadedRect(c, x, 2, 6, 22, pal::wood, {1, 2, false});
  shadedRect(c, 0, 7, 64, 4, pal::wood, {1, 1, false});
  shadedRect(c, 0, 15, 64, 4, pal::wood, {1, 1, false});
  for (int x : {4, 24, 44})
    shadedPolygon(c, {{4.0f + x - 4, 3}, {7.0f + x - 4, 0}, {10.0f + x - 4, 3}}, pal::wood,
                  {1, 1, false});
  art::outline(c);
  return c;
}

Canvas well() {
  Canvas c(56, 64);
  shadedRect(c, 10, 6, 4, 36, pal::wood, {1, 1, false});
  shadedRect(c, 42, 6, 4, 36, pal::wood, {1, 1, false});
  shadedPolygon(c, {{4, 12}, {28, 0}, {52, 12}}, pal::roof, {1, 2, false});
  shadedRect(c, 12, 18, 32, 3, pal::wood, {1, 1, false});
  c.fillRect(27, 21, 2, 10, pal::lane.dark);
  shadedRect(c, 24, 30, 8, 7, pal::wood, {1, 1, false});
  shadedRect(c, 4, 40, 48, 24, pal::sandstone, {2, 3, false});
  for (int y = 46; y < 64; y += 6)
    for (int x = 6 + (y / 6 % 2) * 5; x < 50; x += 10)
      c.fillRect(x, y, 1, 6, pal::sandstone.shadow);
  shadedRect(c, 2, 38, 52, 5, pal::stone, {1, 1, false});
  art::outline(c);
  return c;
}

// A market stall: a striped awning on posts over a counter of fruit.
Canvas marketStall() {
  Canvas c(96, 72);
  shadedRect(c, 6, 14, 4, 58, pal::wood, {1, 1, false});
  shadedRect(c, 86, 14, 4, 58, pal::wood, {1, 1, false});
  shadedRect(c, 4, 44, 88, 28, pal::wood, {1, 2, false});
  for (int x = 8; x < 88; x += 16) c.fillRect(x, 48, 1, 22, pal::wood.shadow);
  art::Random random(81);
  const art::Ramp fruit[3] = {pal::cherry, pal::gold, pal::meadow};
  for (int i = 0; i < 22; ++i)
    shadedCircle(c, {random.range(10, 86), random.range(37, 44)}, 3.5f, fruit[i % 3],
                 {1, 1, false});
  for (int k = 0; k < 6; ++k) {
    const float x = 2 + k * 15.3f;
    shadedPolygon(c, {{x, 4}, {x + 15.3f, 4}, {x + 15.3f, 18}, {x + 7.6f, 22}, {x, 18}},
                  k % 2 ? pal::plaster : pal::cape, {1, 1, false});
  }
  art::outline(c);
  return c;
}

Canvas barrel() {
  Canvas c(24, 32);
  shadedEllipse(c, {12, 16}, 11, 15.5f, pal::wood, {2, 3, false});
  for (int y : {6, 25}) shadedRect(c, 2, y, 20, 2, pal::stone, {1, 0, false});
  art::outline(c);
  return c;
}

Canvas hayBale() {
  Canvas c(48, 32);
  shadedRect(c, 1, 4, 46, 28, hazed(pal::gold, 0.15f), {2, 3, false});
  art::Random random(91);
  for (int i = 0; i < 40; ++i) {
    const int x = random.between(3, 44), y = random.between(6, 29);
    c.fillRect(x, y, random.between(2, 4), 1, pal::gold.shadow);
  }
  for (int x : {14, 32}) c.fillRect(x, 4, 2, 28, pal::wood.shadow);
  art::outline(c);
  return c;
}

// A street lamp whose flame flickers: 4 frames of 16 x 64.
Picture lamp() {
  std::vector<Canvas> frames;
  for (int i = 0; i < 4; ++i) {
    Canvas f(16, 64);
    shadedRect(f, 6, 20, 4, 44, pal::ink, {1, 1, false});
    shadedRect(f, 3, 60, 10, 4, pal::ink, {1, 1, false});
    shadedRect(f, 2, 6, 12, 14, pal::ink, {1, 1, false});
    const float h = 5.5f + std::sin(i * kPi / 2) * 1.2f;
    f.fillRect(4, 8, 8, 10, art::mix(pal::gold.light, pal::gold.base, 0.3f));
    shadedEllipse(f, {8, 15 - h / 2}, 2.5f, h / 2, pal::gold, {1, 0, false});
    shadedPolygon(f, {{1, 6}, {8, 1}, {15, 6}}, pal::ink, {1, 1, false});
    art::outline(f);
    frames.push_back(f);
  }
  return {"lanterne", art::joinFrames(frames), 4};
}

// Chimney smoke: puffs rising and fading, 6 frames of 32 x 64 that loop.
Picture smoke() {
  std::vector<Canvas> frames;
  constexpr int kFrames = 6;
  for (int i = 0; i < kFrames; ++i) {
    Canvas f(32, 64);
    for (int k = 0; k < 4; ++k) {
      const float t = (k + static_cast<float>(i) / kFrames) / 4;  // 0 at the chimney, 1 at the top
      const Vec2 p{16 + 6 * std::sin(t * 5), 60 - t * 52};
      Canvas puff(32, 64);
      shadedCircle(puff, p, 4 + 7 * t, hazed(pal::cloud, 0.1f), {1, 2, false});
      fade(puff, 0.75f * (1 - t));
      f.draw(puff, 0, 0);
    }
    frames.push_back(f);
  }
  return {"fumee", art::joinFrames(frames), kFrames};
}

// The stream's water, one cell wide: ripples drift a quarter cell per frame, so the four
// frames loop and neighbouring cells join. 4 frames of 32 x 48.
Picture streamWater() {
  const art::Ramp w = {pal::diamond.dark, art::mix(pal::diamond.shadow, pal::meadow.dark, 0.3f),
                       art::mix(pal::diamond.base, pal::meadow.dark, 0.25f),
                       art::mix(pal::diamond.light, pal::meadow.light, 0.2f)};
  std::vector<Canvas> frames;
  for (int i = 0; i < 4; ++i) {
    Canvas f(32, 48);
    for (int y = 2; y < 48; ++y)
      for (int x = 0; x < 32; ++x) {
        const int phase = (x + i * 8 + (y / 6) * 11) % 32;
        art::Rgba tone = y < 4 ? w.light : y < 16 ? w.base : w.shadow;
        if (phase < 5 && y % 6 == 2) tone = w.light;
        f.set(x, y, art::withAlpha(tone, 230));
      }
    frames.push_back(f);
  }
  return {"ruisseau", art::joinFrames(frames), 4};
}

// Hay piled high: hides a secret until the hero walks in.
Canvas hayMask() {
  Canvas c(128, 96);
  art::Mask m(128, 96);
  art::fillEllipse(m, {64, 60}, 62, 40);
  art::fillRect(m, 2, 60, 124, 36);
  art::paintShaded(c, m, hazed(pal::gold, 0.1f), {3, 4, false});
  art::Random random(95);
  for (int i = 0; i < 160; ++i) {
    const int x = random.between(6, 120), y = random.between(26, 92);
    if (!m.at(x, y)) continue;
    c.fillRect(x, y, random.between(2, 5), 1, i % 3 ? pal::gold.shadow : pal::gold.light);
  }
  return c;
}

// An interior wall: plaster between dark beams over a wooden wainscot, with a window per
// stretch; drawn at the size of the room.
// A room's back wall over a floor `floorCells` cells deep.
Canvas interiorWall(int width, int height, const art::Ramp& plaster, int floorCells = 2) {
  Canvas c(width, height, plaster.base);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (art::hashUnit(7, x / 3, y / 3) > 0.94f) c.set(x, y, plaster.shadow);
  const int wainscot = height - floorCells * 32 - 40;
  shadedRect(c, 0, wainscot, width, 40, pal::wood, {1, 2, false});
  for (int x = 0; x < width; x += 24) c.fillRect(x, wainscot + 3, 1, 37, pal::wood.shadow);
  shadedRect(c, 0, 0, width, 10, pal::wood, {1, 2, false});
  for (int x = 0; x < width; x += 160) {
    shadedRect(c, x, 0, 10, wainscot, pal::wood, {1, 2, false});
    if (x + 80 < width) {
      shadedRect(c, x + 62, 60, 36, 44, pal::wood, {1, 1, false});
      shadedRect(c, x + 66, 64, 28, 36, flat(hazed(pal::sky, 0.3f).base), {0, 0, false});
      c.fillRect(x + 79, 64, 2, 36, pal::wood.shadow);
      c.fillRect(x + 66, 81, 28, 2, pal::wood.shadow);
    }
  }
  return c;
}

Canvas table() {
  Canvas c(64, 32);
  shadedRect(c, 0, 4, 64, 6, pal::wood, {1, 2, false});
  for (int x : {4, 54}) shadedRect(c, x, 10, 6, 22, pal::wood, {1, 2, false});
  shadedRect(c, 20, 0, 8, 5, pal::cloud, {1, 1, false});  // a mug
  shadedCircle(c, {42, 2}, 3, pal::cherry, {1, 1, false});
  art::outline(c);
  return c;
}

Canvas bench() {
  Canvas c(48, 20);
  shadedRect(c, 0, 4, 48, 5, pal::wood, {1, 2, false});
  for (int x : {4, 38}) shadedRect(c, x, 9, 6, 11, pal::wood, {1, 2, false});
  art::outline(c);
  return c;
}

// Shelves of pots and jars, or of potions in the potion seller's house.
Canvas shelf(bool potions) {
  Canvas c(64, 72);
  shadedRect(c, 0, 0, 64, 72, pal::wood, {1, 2, false});
  shadedRect(c, 4, 4, 56, 64, flat(pal::wood.shadow), {0, 0, false});
  art::Random random(potions ? 83 : 84);
  const art::Ramp colours[4] = {pal::slime, pal::diamond, pal::cherry, pal::meadow};
  for (int row = 0; row < 3; ++row) {
    const int y = 24 + row * 22;
    shadedRect(c, 2, y, 60, 4, pal::wood, {1, 1, false});
    for (int x = 8; x < 58; x += 12) {
      const art::Ramp& r = potions ? colours[random.between(0, 3)] : pal::lane;
      const float h = random.range(7, 12);
      shadedEllipse(c, {static_cast<float>(x), y - h / 2}, 4, h / 2, r, {1, 1, false});
      shadedRect(c, x - 1, static_cast<int>(y - h - 3), 3, 3, pal::cloud, {0, 1, false});
    }
  }
  art::outline(c);
  return c;
}

Canvas bed() {
  Canvas c(80, 40);
  shadedRect(c, 0, 2, 8, 38, pal::wood, {1, 2, false});
  shadedRect(c, 72, 12, 8, 28, pal::wood, {1, 2, false});
  shadedRect(c, 6, 20, 68, 12, pal::wood, {1, 2, false});
  shadedRect(c, 6, 14, 68, 10, pal::cape, {1, 2, false});
  shadedEllipse(c, {18, 13}, 9, 5, pal::cloud, {1, 2, false});
  art::outline(c);
  return c;
}

Canvas fireplace() {
  Canvas c(80, 96);
  shadedRect(c, 20, 0, 40, 40, pal::sandstone, {1, 3, false});
  shadedRect(c, 0, 36, 80, 60, pal::sandstone, {2, 3, false});
  shadedRect(c, 0, 36, 80, 8, pal::stone, {1, 2, false});
  shadedRect(c, 16, 52, 48, 44, flat(pal::ink.dark), {0, 0, false});
  shadedCircle(c, {40, 52}, 24, flat(pal::ink.dark), {0, 0, false});
  for (int y = 10; y < 96; y += 9)
    for (int x = 4 + (y / 9 % 2) * 6; x < 76; x += 12)
      if (c.at(x, y) != pal::ink.dark) c.fillRect(x, y, 1, 9, pal::sandstone.shadow);
  shadedRect(c, 22, 88, 36, 6, pal::wood, {1, 1, false});
  return c;
}

Canvas anvil() {
  Canvas c(48, 32);
  shadedPolygon(c,
                {{2, 4},
                 {40, 4},
                 {46, 8},
                 {34, 12},
                 {30, 12},
                 {30, 20},
                 {38, 26},
                 {38, 32},
                 {10, 32},
                 {10, 26},
                 {18, 20},
                 {18, 12},
                 {8, 12}},
                pal::stone, {1, 2, false});
  art::outline(c);
  return c;
}

Canvas cauldron() {
  Canvas c(48, 44);
  for (int x : {10, 36}) shadedRect(c, x, 30, 4, 14, pal::ink, {1, 1, false});
  shadedEllipse(c, {24, 26}, 20, 15, pal::ink, {2, 3, false});
  shadedEllipse(c, {24, 13}, 18, 4, pal::slime, {1, 1, false});
  for (int k = 0; k < 3; ++k)
    shadedCircle(c, {14.0f + k * 9, 8.0f - (k % 2) * 3}, 2.2f, pal::slime, {1, 1, false});
  art::outline(c);
  return c;
}

// The taverne's bar counter with its barrels behind.
Canvas counter() {
  Canvas c(160, 48);
  shadedRect(c, 0, 8, 160, 40, pal::wood, {2, 3, false});
  shadedRect(c, 0, 4, 160, 6, pal::lane, {1, 2, false});
  for (int x = 16; x < 160; x += 32)
    shadedRect(c, x, 16, 20, 26, flat(pal::wood.shadow), {0, 0, false});
  for (int x : {24, 60, 120}) shadedRect(c, x, 0, 7, 5, pal::cloud, {1, 1, false});
  art::outline(c);
  return c;
}

// The lord's banner hanging on his hall's wall.
Canvas banner() {
  Canvas c(32, 72);
  shadedRect(c, 0, 0, 32, 4, pal::wood, {1, 1, false});
  shadedPolygon(c, {{3, 4}, {29, 4}, {29, 70}, {16, 60}, {3, 70}}, pal::cape, {1, 2, false});
  shadedRect(c, 3, 10, 26, 3, pal::gold, {1, 1, false});
  shadedCircle(c, {16, 30}, 7, pal::gold, {1, 2, false});
  shadedPolygon(c, {{16, 25}, {20, 33}, {12, 33}}, pal::cape, {0, 1, false});
  art::outline(c);
  return c;
}

// The lord's throne: a tall carved back, red cushions.
Canvas throne() {
  Canvas c(48, 80);
  shadedRect(c, 6, 0, 36, 56, pal::wood, {2, 3, false});
  shadedPolygon(c, {{6, 0}, {24, -8}, {42, 0}}, pal::gold, {1, 1, false});
  shadedRect(c, 12, 8, 24, 40, pal::cape, {1, 2, false});
  shadedRect(c, 2, 50, 44, 10, pal::cape, {1, 2, false});
  for (int x : {2, 40}) shadedRect(c, x, 44, 6, 36, pal::wood, {1, 2, false});
  shadedRect(c, 8, 60, 32, 20, pal::wood, {1, 2, false});
  shadedCircle(c, {24, 4}, 3, pal::gold, {1, 1, false});
  art::outline(c);
  return c;
}

// Fire in a brazier: a hazard, 4 frames of 32 x 32.
Canvas fireFrame(int i) {
  Canvas f(32, 32);
  shadedPolygon(f, {{3, 20}, {29, 20}, {24, 28}, {8, 28}}, pal::ink, {1, 1, false});
  shadedRect(f, 14, 28, 4, 4, pal::ink, {1, 1, false});
  for (int k = 0; k < 3; ++k) {
    const float sway = std::sin((i + k * 1.3f) * kPi / 2) * 2.5f;
    const float x = 9.0f + 7 * k, h = 11 + ((i + k) % 3) * 3.0f;
    shadedPolygon(f, {{x - 5, 21}, {x + sway, 21 - h}, {x + 5, 21}}, pal::cape, {1, 1, false});
    shadedPolygon(f, {{x - 2.5f, 21}, {x + sway * 0.6f, 21 - h * 0.6f}, {x + 2.5f, 21}}, pal::gold,
                  {1, 0, false});
  }
  art::outline(f);
  return f;
}

// A rat scurrying to the right: 4 frames of 32 x 20.
Canvas ratFrame(int i) {
  constexpr art::Ramp kFur{art::rgb(0x241c1c), art::rgb(0x544444), art::rgb(0x7a6a66),
                           art::rgb(0xa89690)};
  Canvas f(32, 20);
  const float step = std::sin(i * kPi / 2);
  art::Mask tail(32, 20);
  art::thickLine(tail, {8, 14}, {2, 10 - step}, 1.2f);
  art::thickLine(tail, {2, 10 - step}, {0, 5}, 1);
  art::paintFlat(f, tail, pal::skin.shadow);
  for (float lx : {12.0f, 22.0f}) {
    const float swing = (lx < 16 ? step : -step) * 2;
    shadedRect(f, static_cast<int>(lx + swing), 15, 3, 5, kFur, {0, 1, false});
  }
  shadedEllipse(f, {16, 13}, 10, 5.5f - step * 0.5f, kFur, {2, 2, false});
  shadedEllipse(f, {25, 12}, 5, 4, kFur, {1, 2, false});
  shadedCircle(f, {22, 8}, 2.5f, pal::skin, {1, 1, false});
  f.set(27, 11, pal::cherry.base);
  f.set(30, 13, pal::skin.shadow);
  art::outline(f);
  return f;
}

// A crow flapping: 4 frames of 32 x 24, facing right.
Canvas crowFrame(int i) {
  constexpr art::Ramp kFeather{art::rgb(0x0e0c16), art::rgb(0x24223a), art::rgb(0x3a3858),
                               art::rgb(0x625e88)};
  Canvas f(32, 24);
  const float lift = std::cos(i * kPi / 2) * 8;
  shadedPolygon(f, {{4, 12}, {12, 10}, {12, 15}}, kFeather, {1, 1, false});  // tail
  shadedEllipse(f, {16, 13}, 8, 4.5f, kFeather, {1, 2, false});
  shadedCircle(f, {24, 10}, 4, kFeather, {1, 1, false});
  shadedPolygon(f, {{27, 9}, {31, 11}, {27, 12}}, pal::gold, {0, 1, false});
  f.set(25, 9, pal::gold.light);
  shadedPolygon(f,
                {{12, 11}, {20, 11}, {14 - lift * 0.3f, 11 - lift}, {8 - lift * 0.2f, 12 - lift}},
                kFeather, {1, 1, false});
  art::outline(f);
  return f;
}

// The village's boss: a black knight with a mace and a shield, marching: 4 frames of 64 x 64.
Canvas knightFrame(int i) {
  const art::Ramp armour{pal::ink.dark, pal::ink.base, pal::ink.light,
                         art::mix(pal::ink.light, pal::steel.base, 0.5f)};
  Canvas f(64, 64);
  const float step = std::sin(i * kPi / 2);
  const float bob = std::fabs(step) * 1.5f;
  for (float side : {-1.0f, 1.0f}) {
    const float swing = side * step * 6;
    shadedCapsule(f, {30 + side * 4, 40 - bob}, {30 + side * 4 + swing, 58}, 4, 3.5f, armour,
                  {1, 2, false});
    shadedRect(f, static_cast<int>(30 + side * 4 + swing - 4), 58, 10, 6, armour, {1, 1, false});
  }
  shadedPolygon(f, {{16, 20 - bob}, {44, 20 - bob}, {42, 44 - bob}, {18, 44 - bob}}, pal::cape,
                {2, 3, false});  // tabard
  shadedRect(f, 18, static_cast<int>(36 - bob), 24, 4, pal::leather, {1, 1, false});
  shadedCircle(f, {30, 12 - bob}, 9, armour, {2, 3, false});
  f.fillRect(26, static_cast<int>(11 - bob), 11, 2, pal::cherry.light);  // eye slit
  shadedPolygon(f, {{30, 2 - bob}, {38, -2 - bob}, {36, 6 - bob}}, pal::gold, {1, 1, false});
  // The mace raised in front, the shield behind.
  shadedPolygon(f, {{8, 22 - bob}, {20, 22 - bob}, {20, 38 - bob}, {14, 44 - bob}, {8, 38 - bob}},
                pal::steel, {1, 2, false});
  const Vec2 hand{46, 28 - bob}, head{54 + step * 2, 12 - bob};
  shadedCapsule(f, {40, 24 - bob}, hand, 3, 3, armour, {1, 1, false});
  art::Mask handle(64, 64);
  art::thickLine(handle, hand, head, 2.5f);
  art::paintShaded(f, handle, pal::wood, {1, 1, false});
  shadedCircle(f, head, 6, pal::steel, {1, 2, false});
  for (int k = 0; k < 4; ++k) {
    const Vec2 spike = head + art::direction(45.0f + 90 * k) * 8;
    shadedCircle(f, spike, 1.6f, pal::steel, {0, 1, false});
  }
  art::outline(f);
  return f;
}

}  // namespace

// The village's console: a black wedge with a red band, a cartridge slot on top and a square
// pad on a cord. Drawn on a 32 x 28 design grid, scaled to any size (in the level, as the
// bonus stage's prize and on the map).
Canvas villageConsole(int width, int height) {
  Canvas c(width, height);
  const float sx = width / 32.0f, sy = height / 28.0f, s = std::min(sx, sy);
  auto at = [&](float x, float y) { return Vec2{x * sx, y * sy}; };
  const int light = std::max(1, static_cast<int>(s)), shadow = std::max(2, static_cast<int>(2 * s));
  const art::Ramp body{pal::ink.dark, pal::ink.base, pal::ink.light,
                       art::mix(pal::ink.light, pal::cloud.base, 0.4f)};
  shadedPolygon(c, {at(1, 12), at(6, 8), at(26, 8), at(26, 22), at(1, 22)}, body,
                {light, shadow, false});
  shadedPolygon(c, {at(1, 16), at(26, 16), at(26, 18), at(1, 18)}, pal::cape, {1, 1, false});
  shadedPolygon(c, {at(9, 5), at(20, 5), at(20, 9), at(9, 9)}, pal::stone, {1, 1, false});
  shadedPolygon(c, {at(10, 9), at(19, 9), at(19, 10), at(10, 10)}, flat(pal::ink.dark),
                {0, 0, false});
  shadedCircle(c, at(5, 20), 1.1f * s, pal::cherry, {1, 1, false});
  shadedPolygon(c, {at(16, 19.5f), at(23, 19.5f), at(23, 20.5f), at(16, 20.5f)},
                flat(pal::stone.light), {0, 0, false});
  art::Mask cord(width, height);
  art::thickLine(cord, at(26, 14), at(28.5f, 18), std::max(1.0f, s * 0.8f));
  art::paintFlat(c, cord, pal::ink.base);
  shadedPolygon(c, {at(24, 18), at(31, 18), at(31, 27), at(24, 27)}, body, {1, 1, false});
  shadedPolygon(c, {at(25, 21.5f), at(28, 21.5f), at(28, 22.5f), at(25, 22.5f)},
                flat(pal::stone.base), {0, 0, false});
  shadedPolygon(c, {at(26, 20.5f), at(27, 20.5f), at(27, 23.5f), at(26, 23.5f)},
                flat(pal::stone.base), {0, 0, false});
  shadedCircle(c, at(29.5f, 23), 0.8f * s, pal::cape, {0, 0, false});
  art::outline(c);
  return c;
}

Family villagePictures() {
  Family f;
  f.push_back({"tilesvillage", art::tileSet(art::villageFront()), 1});
  f.push_back({"tilesvillage2", art::tileSet(art::villageBack()), 1});
  f.push_back({"villageciel", sky(), 1});
  f.push_back({"villagechamps", fields(), 1});
  f.push_back({"villagetoits", roofs(), 1});
  f.push_back({"maisonfacade", houseFront(128, 160, pal::meadow, pal::roof, true), 1});
  f.push_back({"maisonfacade2", houseFront(128, 160, pal::diamond, pal::roof, false), 1});
  f.push_back({"maisonfacade3", houseFront(160, 192, pal::gold, hazed(pal::slime, 0.2f), true), 1});
  f.push_back({"tavernefacade", tavernFront(), 1});
  f.push_back({"manoirfacade", manorFront(), 1});
  f.push_back({"barriere", fence(), 1});
  f.push_back({"puits", well(), 1});
  f.push_back({"etal", marketStall(), 1});
  f.push_back({"tonneau", barrel(), 1});
  f.push_back({"foin", hayBale(), 1});
  f.push_back(lamp());
  f.push_back(smoke());
  f.push_back(streamWater());
  f.push_back({"masquevillage", hayMask(), 1});
  // Each room's wall in its owner's colours: the black-smith's sooty brick, the potion seller's
  // violet, a bedroom's plaster, a barn's planks, a kitchen's green, the taverne's gold.
  f.push_back({"murforge", interiorWall(768, 448, hazed(pal::roof, 0.45f), 4), 1});
  f.push_back({"murpotions", interiorWall(768, 448, hazed(pal::slime, 0.55f), 4), 1});
  f.push_back({"murmaison", interiorWall(768, 448, pal::plaster, 4), 1});
  f.push_back({"murgrange", interiorWall(768, 448, hazed(pal::wood, 0.45f), 4), 1});
  f.push_back({"murcuisine", interiorWall(768, 448, hazed(pal::meadow, 0.55f), 4), 1});
  f.push_back({"murtaverne", interiorWall(1024, 448, hazed(pal::gold, 0.6f), 3), 1});
  f.push_back({"murmanoir", interiorWall(1152, 448, hazed(pal::stone, 0.25f), 3), 1});
  f.push_back({"table", table(), 1});
  f.push_back({"banc", bench(), 1});
  f.push_back({"etagere", shelf(false), 1});
  f.push_back({"etagerepotions", shelf(true), 1});
  f.push_back({"lit", bed(), 1});
  f.push_back({"cheminee", fireplace(), 1});
  f.push_back({"enclume", anvil(), 1});
  f.push_back({"chaudron", cauldron(), 1});
  f.push_back({"comptoir", counter(), 1});
  f.push_back({"banniere", banner(), 1});
  f.push_back({"trone", throne(), 1});
  addCreature(f, "feu", fireFrame, 4);
  addCreature(f, "rat", ratFrame, 4);
  addCreature(f, "corbeau", crowFrame, 4);
  addCreature(f, "chevalier", knightFrame, 4);
  addConsole(f, "ms", villageConsole);
  return f;
}

}  // namespace artgen
