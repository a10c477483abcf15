// The forest world: tile sets, parallax layers, still and animated decor, enemies, a mask.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "Draw.h"
#include "Picture.h"
#include "Png.h"
#include "Tiles.h"

namespace artgen {

using art::Canvas;
using art::Vec2;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kLayerWidth = 768;  // parallax wrap period

// Scenery fades toward the sky colour with distance.
art::Ramp hazed(const art::Ramp& r, float amount) {
  const art::Rgba haze = art::palette::sky.light;
  return {art::mix(r.dark, haze, amount), art::mix(r.shadow, haze, amount),
          art::mix(r.base, haze, amount), art::mix(r.light, haze, amount)};
}

// Sky: a vertical gradient in dithered bands, with a few soft clouds that wrap around.
Canvas sky() {
  Canvas c(kLayerWidth, 432);
  const art::Ramp& s = art::palette::sky;
  // Eight flat bands from the deep blue overhead to the pale horizon, dithered only where
  // one band gives way to the next.
  constexpr int kBands = 8;
  for (int y = 0; y < c.height(); ++y) {
    const float t = static_cast<float>(y) / c.height() * kBands;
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
    const float cx = random.range(0, kLayerWidth), cy = random.range(40, 220);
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

// A ridge line from seamless noise, filled below and shaded flat.
Canvas ridge(int height, std::uint32_t seed, float base, float amplitude, const art::Ramp& ramp) {
  Canvas c(kLayerWidth, height);
  const art::PeriodicNoise noise(seed, kLayerWidth, 64, 128);
  for (int x = 0; x < kLayerWidth; ++x) {
    const float top = base - amplitude * noise.fractal(static_cast<float>(x), 0, 4);
    for (int y = std::max(0, static_cast<int>(top)); y < height; ++y) {
      const float depth = y - top;
      art::Rgba tone = depth < 2 ? ramp.light : ramp.base;
      if (depth > height * 0.4f && art::ditherOn(x, y, (depth - height * 0.4f) / (height * 0.3f)))
        tone = ramp.shadow;
      c.set(x, y, tone);
    }
  }
  return c;
}

Canvas farHills() {
  return ridge(200, 31, 150, 120, hazed(art::palette::leaf, 0.62f));
}

// The near tree line: round crowns on trunks, repeated so the layer wraps.
Canvas treeLine() {
  constexpr int kHeight = 240;
  Canvas c(kLayerWidth, kHeight);
  const art::Ramp crown = hazed(art::palette::leaf, 0.38f);
  const art::Ramp trunk = hazed(art::palette::wood, 0.45f);
  art::Random random(77);
  for (int i = 0; i < 22; ++i) {
    const float x = i * (kLayerWidth / 22.0f) + random.range(-8, 8);
    const float r = random.range(22, 38);
    const float top = random.range(30, 90);
    for (float shift : {-static_cast<float>(kLayerWidth), 0.0f, static_cast<float>(kLayerWidth)}) {
      shadedRect(c, static_cast<int>(x + shift) - 4, static_cast<int>(top + r), 8, kHeight, trunk,
                 {1, 2, false});
      art::Mask m(c.width(), c.height());
      art::fillCircle(m, {x + shift, top + r}, r);
      art::fillCircle(m, {x + shift - r * 0.6f, top + r * 1.5f}, r * 0.7f);
      art::fillCircle(m, {x + shift + r * 0.6f, top + r * 1.5f}, r * 0.7f);
      art::paintShaded(c, m, crown, {3, 5, false});
    }
  }
  // Undergrowth along the bottom hides the trunks' feet.
  const art::PeriodicNoise noise(78, kLayerWidth, 64, 32);
  for (int x = 0; x < kLayerWidth; ++x) {
    const int top = kHeight - 40 - static_cast<int>(30 * noise.at(static_cast<float>(x), 0));
    for (int y = top; y < kHeight; ++y) c.set(x, y, y - top < 2 ? crown.base : crown.shadow);
  }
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

// A waterfall: streaks sliding down a quarter of their period per frame, so the four frames
// loop seamlessly, and foam churning at the foot. 4 frames of 64 x 128.
Picture waterfall() {
  constexpr int kWidth = 64, kHeight = 128, kFoam = 108;
  // Sampled four times faster across than down, so the cells become long vertical streaks.
  const art::PeriodicNoise streaks(61, kWidth * 4, kHeight, 8);
  // Water is scenery: the gem blue, dulled toward the forest's shadows.
  const art::Ramp w = {art::palette::diamond.dark,
                       art::mix(art::palette::diamond.shadow, art::palette::leaf.dark, 0.25f),
                       art::mix(art::palette::diamond.base, art::palette::leaf.dark, 0.2f),
                       art::mix(art::palette::diamond.light, art::palette::leaf.light, 0.15f)};
  std::vector<Canvas> frames;
  for (int i = 0; i < 4; ++i) {
    Canvas f(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 6; x < kWidth - 6; ++x) {
        const float n = streaks.at(x * 4.0f, y - i * kHeight / 4.0f);
        art::Rgba tone = n > 0.7f ? w.light : n > 0.45f ? w.base : w.shadow;
        if (x < 9 || x >= kWidth - 9) tone = w.shadow;
        f.set(x, y, art::withAlpha(tone, 225));
      }
    art::Random random(static_cast<std::uint32_t>(300 + i));
    for (int k = 0; k < 14; ++k) {
      const Vec2 p{random.range(4, kWidth - 4.0f), random.range(kFoam, kHeight - 4.0f)};
      shadedCircle(f, p, random.range(3, 6), art::palette::cloud, {1, 1, false});
    }
    frames.push_back(f);
  }
  return {"cascade", art::joinFrames(frames), 4};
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

// Foliage that hides a secret passage until the hero walks in.
Canvas foliageMask() {
  Canvas c(128, 96);
  art::Mask m(128, 96);
  art::fillRect(m, 8, 8, 112, 80);
  art::Random random(12);
  for (int i = 0; i < 26; ++i)
    art::fillCircle(m, {random.range(8, 120), random.range(8, 88)}, random.range(9, 16));
  art::paintShaded(c, m, art::palette::leaf, {3, 4, false});
  for (int i = 0; i < 30; ++i) {
    const Vec2 p{random.range(10, 118), random.range(10, 86)};
    art::Mask tuft(128, 96);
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
  f.push_back(waterfall());
  addCreature(f, "slime", slimeFrame, 4);
  addCreature(f, "chauvesouris", batFrame, 4);
  f.push_back({"pics", spikes(), 1});
  f.push_back({"masqueforet", foliageMask(), 1});
  return f;
}

}  // namespace artgen
