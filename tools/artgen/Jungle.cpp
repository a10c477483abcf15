// The jungle world: tile sets, parallax layers (a misty far layer, the canopy, a near thicket
// hung with lianas), still and swaying decor, waterfalls, a foliage mask, a sign and the
// console pictures.
#include "artgen/Jungle.h"

#include <algorithm>
#include <cmath>
#include <string>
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

// On the smallest view (240 rows, the ground at about row 144) each layer shows a band of its
// own above the next: the mist from the top, the canopy from about row 60, the near undergrowth
// from about row 110.

// Scenery fades toward the mist with distance.
art::Ramp misted(const art::Ramp& r, float amount) {
  return faded(r, jungle::kMist.base, amount);
}

// A bunch of round leaf clusters, lit from the top left, wrapping around the layer's width.
void crown(Canvas& c, Vec2 centre, float radius, const art::Ramp& ramp, std::uint32_t seed) {
  art::Random random(seed);
  struct Cluster {
    Vec2 at;
    float radius;
  };
  std::vector<Cluster> clusters;
  for (int k = 0; k < 6; ++k) {
    const Vec2 p{centre.x + random.range(-radius, radius) * 0.8f,
                 centre.y + random.range(-radius, radius) * 0.35f};
    clusters.push_back({p, radius * random.range(0.45f, 0.7f)});
  }
  // The same clusters in every period, so the crown wraps around.
  art::Mask m(c.width(), c.height());
  for (float shift : kShifts)
    for (const Cluster& k : clusters) art::fillCircle(m, {k.at.x + shift, k.at.y}, k.radius);
  art::paintShaded(c, m, ramp, {2, 4, false});
}

// The misty far layer: a pale, warm haze overhead thickening into mist, with the ghosts of
// giant trees and a far ridge. Covers the whole view, so the layer never moves vertically.
Canvas mistLayer() {
  Canvas c = wideLayer();
  const art::Rgba top = art::rgb(0xcfe6c0), bottom = jungle::kMist.shadow;
  constexpr int kBands = 8;
  for (int y = 0; y < c.height(); ++y) {
    const float t = static_cast<float>(y) / c.height() * kBands;
    const int band = std::min(kBands - 1, static_cast<int>(t));
    const bool next = band + 1 < kBands && t - band > 0.75f;
    for (int x = 0; x < c.width(); ++x) {
      const int b = band + (next && art::ditherOn(x, y, (t - band - 0.75f) * 4) ? 1 : 0);
      c.set(x, y, art::mix(top, bottom, static_cast<float>(b) / (kBands - 1)));
    }
  }
  // Giant trees far off: pale trunks with flat crowns, lost in the haze.
  const art::Ramp ghost = misted(jungle::kFoliage, 0.72f);
  const art::Ramp ghostBark = misted(jungle::kBark, 0.75f);
  art::Random random(41);
  for (int i = 0; i < 6; ++i) {
    const float x = i * (kLayerWidth / 6.0f) + random.range(-30, 30);
    const float y = random.range(30, 60);
    for (float shift : kShifts)
      shadedRect(c, static_cast<int>(x + shift) - 5, static_cast<int>(y), 10, kLayerHeight,
                 ghostBark, {1, 2, false});
    crown(c, {x, y}, random.range(40, 60), ghost, 400 + i);
  }
  // A far ridge of canopy, then mist rising over its foot.
  const art::PeriodicNoise noise(43, kLayerWidth, 64, 96);
  const art::Ramp ridge = misted(jungle::kFoliage, 0.6f);
  for (int x = 0; x < c.width(); ++x) {
    const int crest = 150 - static_cast<int>(70 * noise.fractal(static_cast<float>(x), 0, 3));
    for (int y = crest; y < c.height(); ++y)
      c.set(x, y, y - crest < 2 ? ridge.light : y - crest < 40 ? ridge.base : ridge.shadow);
  }
  const art::PeriodicNoise wisps(44, kLayerWidth, kLayerHeight, 48);
  for (int y = 120; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      const float n = wisps.fractal(static_cast<float>(x), static_cast<float>(y) * 3, 2);
      const float rise = std::min(1.0f, (y - 120) / 180.0f);
      if (art::ditherOn(x, y, std::clamp(n * rise * 1.3f - 0.15f, 0.0f, 0.85f)))
        c.set(x, y, jungle::kMist.base);
    }
  return middlePeriod(c);
}

// The canopy: a wall of crowns between the far mist and the level, its understorey darker
// below.
Canvas canopyLayer() {
  Canvas c = wideLayer();
  const art::Ramp leaves = misted(jungle::kFoliage, 0.38f);
  const art::Ramp bark = misted(jungle::kBark, 0.45f);
  // The understorey: a dense band whose top rolls, darker further down.
  const art::PeriodicNoise noise(52, kLayerWidth, 64, 48);
  for (int x = 0; x < c.width(); ++x) {
    const int top = 130 - static_cast<int>(30 * noise.fractal(static_cast<float>(x), 0, 3));
    for (int y = top; y < c.height(); ++y) {
      art::Rgba tone = y - top < 2 ? leaves.light : leaves.base;
      if (y - top > 24)
        tone = art::ditherOn(x, y, (y - top - 24) / 90.0f) ? leaves.dark : leaves.shadow;
      c.set(x, y, tone);
    }
  }
  art::Random random(51);
  for (int i = 0; i < 14; ++i) {
    const float x = i * (kLayerWidth / 14.0f) + random.range(-10, 10);
    const float y = random.range(88, 110);
    for (float shift : kShifts)
      shadedRect(c, static_cast<int>(x + shift) - 5, static_cast<int>(y), 10, 60, bark,
                 {1, 3, false});
    crown(c, {x, y}, random.range(30, 40), leaves, 500 + i);
  }
  return middlePeriod(c);
}

// The near undergrowth: dark trunks rising out of a thicket whose top rolls at about row 110,
// lianas hanging between them. Darker than the level, so the hero and the ground stand out.
Canvas nearLayer() {
  Canvas c = wideLayer();
  const art::Ramp bark = misted(jungle::kBark, 0.25f);
  const art::Ramp vine = misted(jungle::kVine, 0.2f);
  const art::Ramp thicket{jungle::kFoliage.dark,
                          art::mix(jungle::kFoliage.dark, jungle::kFoliage.shadow, 0.5f),
                          jungle::kFoliage.shadow, misted(jungle::kFoliage, 0.3f).base};
  art::Random random(61);
  // The thicket: a rolling top of leaf clusters over a dark body.
  const art::PeriodicNoise noise(63, kLayerWidth, 64, 32);
  art::Mask body(c.width(), c.height());
  for (int x = 0; x < c.width(); ++x) {
    const int top = 118 - static_cast<int>(24 * noise.fractal(static_cast<float>(x), 0, 3));
    for (int y = top; y < c.height(); ++y) body.set(x, y);
  }
  for (int i = 0; i < 40; ++i) {
    const Vec2 p{random.range(0, kLayerWidth), random.range(96, 118)};
    const float r = random.range(8, 16);
    for (float shift : kShifts) art::fillCircle(body, {p.x + shift, p.y}, r);
  }
  art::paintShaded(c, body, thicket, {2, 3, false});
  // Fans of broad leaves inside it, lit on their tops, fewer further down.
  art::Mask fans(c.width(), c.height());
  for (int i = 0; i < 70; ++i) {
    const float x = random.range(0, kLayerWidth);
    const float y = 130 + (kLayerHeight - 140.0f) * random.unit() * random.unit();
    const float size = random.range(10, 22);
    for (int k = 0; k < 4; ++k) {
      const Vec2 tip = art::rotate({x, y - size}, {x, y}, -60 + 40.0f * k);
      for (float shift : kShifts)
        art::fillCapsule(fans, {x + shift, y}, {tip.x + shift, tip.y}, 1.5f, size * 0.22f);
    }
  }
  art::paintShaded(c, fans, {thicket.dark, thicket.shadow, thicket.base, thicket.light},
                   {1, 2, false});
  // Trunks standing in front of the thicket, and lianas hanging between them.
  for (int i = 0; i < 3; ++i) {
    const int x = static_cast<int>(i * (kLayerWidth / 3.0f) + random.range(40, 120));
    for (float shift : kShifts)
      shadedRect(c, x + static_cast<int>(shift), -8, 24, c.height() + 8, bark, {2, 6, false});
  }
  art::Mask lianas(c.width(), c.height());
  for (int i = 0; i < 9; ++i) {
    const float x = random.range(0, kLayerWidth);
    const float sway = random.range(4, 10), length = random.range(110, 260);
    for (int y = 0; y < length; ++y)
      for (float shift : kShifts)
        art::fillCircle(lianas, {x + shift + sway * std::sin(y * 0.05f + i), static_cast<float>(y)},
                        1.6f);
  }
  art::paintShaded(c, lianas, vine, {1, 1, false});
  return middlePeriod(c);
}

// A band of ferns and palms for the bonus stage's nearest layer, its top at about row 150.
Canvas undergrowthLayer() {
  Canvas c = wideLayer();
  const art::Ramp leaves = misted(jungle::kFoliage, 0.1f);
  const art::PeriodicNoise noise(71, kLayerWidth, 64, 40);
  for (int x = 0; x < c.width(); ++x) {
    const int top = 170 - static_cast<int>(40 * noise.fractal(static_cast<float>(x), 0, 3));
    for (int y = top; y < c.height(); ++y)
      c.set(x, y, y - top < 3 ? leaves.light : y - top < 30 ? leaves.base : leaves.shadow);
  }
  art::Random random(72);
  for (int i = 0; i < 10; ++i) {
    const float x = random.range(0, kLayerWidth), y = random.range(150, 190);
    for (int k = 0; k < 5; ++k) {
      const float a = -70 + 35.0f * k;
      const Vec2 tip = art::rotate({x, y - 46}, {x, y}, a);
      for (float shift : kShifts)
        shadedCapsule(c, {x + shift, y}, {tip.x + shift, tip.y}, 2, 7, leaves, {1, 2, false});
    }
  }
  return middlePeriod(c);
}

// A tall jungle tree: buttress roots, a straight trunk ringed with lianas, a broad crown.
Canvas jungleTree() {
  constexpr int kW = 128, kH = 224;
  Canvas c(kW, kH);
  const art::Ramp& bark = jungle::kBark;
  shadedPolygon(c, {{52, 60}, {74, 60}, {78, 190}, {100, kH}, {28, kH}, {48, 190}}, bark,
                {2, 4, false});
  shadedPolygon(c, {{50, 180}, {30, kH}, {20, kH}}, bark, {1, 2, false});
  shadedPolygon(c, {{78, 180}, {108, kH}, {98, kH}}, bark, {1, 2, false});
  for (int y = 70; y < 200; y += 11) c.set(60 + (y / 11) % 4 * 3, y, bark.dark);
  art::Mask liana(kW, kH);
  for (int y = 60; y < 200; ++y)
    art::fillCircle(liana, {63 + 13 * std::sin(y * 0.09f), static_cast<float>(y)}, 1.5f);
  art::paintShaded(c, liana, jungle::kVine, {1, 1, false});
  art::Mask leaves(kW, kH);
  art::fillEllipse(leaves, {64, 40}, 58, 26);
  art::fillCircle(leaves, {30, 52}, 22);
  art::fillCircle(leaves, {98, 52}, 22);
  art::fillCircle(leaves, {64, 24}, 24);
  art::paintShaded(c, leaves, jungle::kFoliage, {3, 5, false});
  art::Random random(81);
  for (int i = 0; i < 18; ++i) {
    art::Mask tuft(kW, kH);
    art::fillCircle(tuft, {random.range(14, 114), random.range(14, 60)}, random.range(4, 8));
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        if (!leaves.at(x, y)) tuft.clear(x, y);
    art::paintShaded(c, tuft,
                     {jungle::kFoliage.dark, jungle::kFoliage.base, jungle::kFoliage.base,
                      jungle::kFoliage.light},
                     {1, 2, false});
  }
  // Lianas hanging from the crown.
  for (float x : {26.0f, 92.0f, 104.0f}) {
    art::Mask hang(kW, kH);
    art::thickLine(hang, {x, 60}, {x + 3, 60 + random.range(40, 80)}, 2);
    art::paintShaded(c, hang, jungle::kVine, {1, 1, false});
  }
  return c;
}

// A length of a giant trunk, 64 x 256, that repeats downward: stacked, it makes a trunk of any
// height for planks to hang from. Its shading follows x only; grooves, moss and the liana
// spiral all repeat with its height.
Canvas giantTrunk() {
  constexpr int kW = 64, kH = 256;
  Canvas c(kW, kH);
  const art::Ramp& bark = jungle::kBark;
  for (int y = 0; y < kH; ++y)
    for (int x = 8; x < 56; ++x) {
      const int fromLeft = x - 8, fromRight = 55 - x;
      art::Rgba tone = fromLeft < 3 ? bark.light : fromRight < 10 ? bark.shadow : bark.base;
      if (fromRight == 0 || fromLeft == 0) tone = bark.dark;
      // Long vertical grooves that wander a little.
      const int groove = (x + static_cast<int>(2 * std::sin(2 * kPi * y / kH * 2))) % 9;
      if (groove == 0 && fromLeft > 2 && fromRight > 1) tone = bark.dark;
      c.set(x, y, tone);
    }
  // Moss patches and a liana winding round, both periodic in the height.
  art::Mask moss(kW, kH);
  for (int k = 0; k < 4; ++k) art::fillEllipse(moss, {14.0f + 7 * (k % 2), 30.0f + 64 * k}, 5, 12);
  art::paintShaded(c, moss, jungle::kVine, {1, 1, false});
  art::Mask liana(kW, kH);
  for (int y = 0; y < kH; ++y) {
    const float phase = 2 * kPi * y / kH * 2;
    if (std::cos(phase) < 0) continue;  // behind the trunk
    art::fillCircle(liana, {32 + 23 * std::sin(phase), static_cast<float>(y)}, 2);
  }
  art::paintShaded(c, liana, jungle::kVine, {1, 1, false});
  return c;
}

// One long pointed leaf from `base` toward `tip`, with its midrib.
void leaf(Canvas& c, Vec2 base, Vec2 tip, float width, const art::Ramp& ramp) {
  const Vec2 d = tip - base;
  const float len = d.length();
  const Vec2 n{-d.y / len * width, d.x / len * width};
  const Vec2 mid = base + d * 0.45f;
  shadedPolygon(c, {base, mid + n, tip, mid - n}, ramp, {1, 2, false});
  art::Mask rib(c.width(), c.height());
  art::thickLine(rib, base, tip - d * 0.1f, 1);
  art::paintFlat(c, rib, ramp.shadow);
}

// Giant leaves spreading from one root, taller than the hero.
Canvas giantLeaves() {
  Canvas c(112, 72);
  const art::Ramp& r = jungle::kFoliage;
  const art::Ramp bright{r.dark, r.base, r.light, art::mix(r.light, art::rgb(0xffffff), 0.3f)};
  leaf(c, {56, 71}, {6, 30}, 11, r);
  leaf(c, {56, 71}, {106, 26}, 11, r);
  leaf(c, {56, 71}, {22, 4}, 12, bright);
  leaf(c, {56, 71}, {92, 6}, 12, bright);
  leaf(c, {56, 71}, {58, 2}, 10, r);
  art::outline(c);
  return c;
}

// A low fern, in front of the hero's feet.
Canvas fern() {
  Canvas c(48, 28);
  for (int k = 0; k < 5; ++k) {
    const Vec2 tip = art::rotate({24, 2}, {24, 27}, -64 + 32.0f * k);
    leaf(c, {24, 27}, tip, 4, jungle::kVine);
  }
  return c;
}

Canvas mossyRock() {
  Canvas c(48, 32);
  shadedPolygon(c, {{3, 31}, {6, 16}, {16, 6}, {30, 5}, {42, 14}, {46, 31}},
                art::jungleFront().rock, {2, 4, false});
  art::Mask moss(48, 32);
  art::fillEllipse(moss, {24, 8}, 14, 4);
  art::fillEllipse(moss, {12, 14}, 6, 3);
  art::paintShaded(c, moss, art::jungleFront().grass, {1, 1, false});
  return c;
}

// Red trumpet flowers on their stems, swaying: 4 frames of 48 x 32.
Picture swayingFlowers() {
  std::vector<Canvas> frames;
  const art::Ramp petals[3] = {art::palette::cape, art::palette::gold, art::palette::slime};
  for (int i = 0; i < 4; ++i) {
    Canvas f(48, 32);
    leaf(f, {24, 31}, {6, 20}, 4, jungle::kVine);
    leaf(f, {24, 31}, {42, 18}, 4, jungle::kVine);
    for (int k = 0; k < 3; ++k) {
      const float bx = 10.0f + 14.0f * k, top = 8.0f + 4 * (k % 2);
      const float sway = std::sin((i + k) * kPi / 2) * 2.5f;
      art::Mask stem(48, 32);
      art::thickLine(stem, {bx, 31}, {bx + sway, top + 4}, 1);
      art::paintFlat(f, stem, jungle::kVine.shadow);
      shadedPolygon(f,
                    {{bx + sway - 5, top - 3},
                     {bx + sway + 5, top - 3},
                     {bx + sway + 1.5f, top + 5},
                     {bx + sway - 1.5f, top + 5}},
                    petals[k], {1, 1, false});
      f.set(static_cast<int>(bx + sway), static_cast<int>(top - 2), art::palette::gold.light);
    }
    frames.push_back(f);
  }
  return {"fleursjungle", art::joinFrames(frames), 4};
}

// A tall waterfall pouring into a foaming pool: 4 frames of 64 x 448, high enough to fall from
// above the view; the streaks slide a quarter of their period per frame so the loop is seamless.
Picture jungleWaterfall() {
  constexpr int kHeight = 448, kFoam = 424;
  const art::Ramp water = {art::palette::diamond.dark,
                           art::mix(art::palette::diamond.shadow, jungle::kFoliage.dark, 0.3f),
                           art::mix(art::palette::diamond.base, jungle::kFoliage.base, 0.3f),
                           art::mix(art::palette::diamond.light, jungle::kMist.light, 0.3f)};
  return waterfall("cascadejungle", {.height = kHeight,
                                     .waterRows = kFoam + 8,
                                     .margin = 8,
                                     .streakSeed = 91,
                                     .water = water,
                                     .lightAbove = 0.68f,
                                     .baseAbove = 0.42f,
                                     .alpha = 220,
                                     .foamSeed = 900,
                                     .bubbles = 18,
                                     .foamTop = kFoam - 6.0f,
                                     .foamBottom = kHeight - 5.0f,
                                     .foam = jungle::kMist});
}

// Broad leaves that hide a secret passage until the hero walks in.
Canvas leafMask() {
  constexpr int kW = 160, kH = 128;
  Canvas c(kW, kH);
  art::Mask m(kW, kH);
  art::fillRect(m, 10, 10, kW - 20, kH - 10);
  art::Random random(93);
  for (int i = 0; i < 24; ++i)
    art::fillCircle(m, {random.range(10, kW - 10.0f), random.range(10, kH - 10.0f)},
                    random.range(10, 18));
  art::paintShaded(c, m, jungle::kFoliage, {3, 4, false});
  for (int i = 0; i < 22; ++i) {
    const Vec2 base{random.range(10, kW - 10.0f), random.range(30, kH - 4.0f)};
    const Vec2 tip = base + Vec2{random.range(-30, 30), random.range(-34, -18)};
    leaf(c, base, tip, random.range(5, 8),
         i % 3 == 0
             ? jungle::kVine
             : art::Ramp{jungle::kFoliage.dark, jungle::kFoliage.base, jungle::kFoliage.light,
                         art::mix(jungle::kFoliage.light, art::rgb(0xffffff), 0.25f)});
  }
  return c;
}

// A board lashed to a bamboo pole.
Canvas jungleSign() {
  Canvas c(32, 40);
  const art::Ramp bamboo = art::jungleFront().plank;
  shadedRect(c, 14, 10, 5, 30, bamboo, {1, 1, false});
  for (int y : {18, 28, 37}) c.set(15, y, bamboo.dark), c.set(16, y, bamboo.dark);
  shadedRect(c, 2, 4, 28, 16, art::palette::wood, {1, 2, false});
  art::Mask lash(32, 40);
  art::thickLine(lash, {12, 6}, {21, 17}, 1.4f);
  art::thickLine(lash, {21, 6}, {12, 17}, 1.4f);
  art::paintFlat(c, lash, jungle::kVine.base);
  for (int x = 5; x < 27; x += 2) c.set(x, 11, art::palette::wood.dark);
  art::outline(c);
  return c;
}

}  // namespace

Family junglePictures() {
  Family f;
  f.push_back({"tilesjungle", art::tileSet(art::jungleFront()), 1});
  f.push_back({"tilesjungle2", art::tileSet(art::jungleBack()), 1});
  f.push_back({"junglebrume", mistLayer(), 1});
  f.push_back({"junglecanopee", canopyLayer(), 1});
  f.push_back({"junglelianes", nearLayer(), 1});
  f.push_back({"junglefourres", undergrowthLayer(), 1});
  f.push_back({"arbrejungle", jungleTree(), 1});
  f.push_back({"troncgeant", giantTrunk(), 1});
  f.push_back({"feuillesgeantes", giantLeaves(), 1});
  f.push_back({"fougere", fern(), 1});
  f.push_back({"rochermousse", mossyRock(), 1});
  f.push_back(swayingFlowers());
  f.push_back(jungleWaterfall());
  f.push_back({"masquejungle", leafMask(), 1});
  f.push_back({"panneaujungle", jungleSign(), 1});
  addConsole(f, "pc", jungleConsole);
  addJungleCreatures(f);
  return f;
}

}  // namespace artgen
