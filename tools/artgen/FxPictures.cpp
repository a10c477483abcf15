// Pictures the game's code names itself: the bonus stage's gold and storm clouds, fog, the
// falling barrel, the explosion, the pick-up sparkle and the night mask.
#include <algorithm>
#include <cmath>
#include <string>

#include "artgen/Draw.h"
#include "artgen/Picture.h"
#include "artlib/Png.h"

namespace artgen {

using art::Canvas;
using art::Vec2;

namespace {

// A gold coin turning about its vertical axis: 7 frames of 16 x 14.
Picture goldCoin() {
  std::vector<Canvas> frames;
  for (int i = 0; i < 7; ++i) {
    Canvas f(16, 14);
    const float turn = std::fabs(std::cos(kPi * i / 7.0f));
    const float rx = std::max(1.0f, 5.5f * turn);
    shadedEllipse(f, {8, 7}, rx, 5.5f, art::palette::gold, {1, 1, false});
    if (rx > 3.0f) {
      art::Mask mark(16, 14);
      art::fillRect(mark, 7, 4, 2, 6);
      art::paintFlat(f, mark, art::palette::gold.shadow);
    }
    art::outline(f);
    frames.push_back(f);
  }
  return {"bonusOr", art::joinFrames(frames), 7};
}

// Dark storm clouds the flying hero must avoid: lumps of shaded puffs over a flat base.
Picture stormCloud(int index, int width, int height) {
  constexpr art::Ramp kStorm{art::rgb(0x1e1a30), art::rgb(0x4a4668), art::rgb(0x6e6a8c),
                             art::rgb(0x9c9ab8)};
  Canvas c(width, height);
  art::Random random(static_cast<std::uint32_t>(100 + index));
  art::Mask body(width, height);
  const int lumps = 3 + width / 32;
  for (int i = 0; i < lumps; ++i) {
    const float t = (i + 0.5f) / lumps;
    const float r = random.range(0.28f, 0.42f) * height;
    const float cx = 4 + r + t * (width - 8 - 2 * r);
    const float cy = height - 4 - r - random.range(0.0f, 0.35f) * height * std::sin(t * kPi);
    art::fillCircle(body, {cx, cy}, r);
  }
  art::fillCapsule(body, {height * 0.3f, height - 4 - height * 0.22f},
                   {width - height * 0.3f, height - 4 - height * 0.22f}, height * 0.2f,
                   height * 0.2f);
  art::paintShaded(c, body, kStorm, {2, 3, false});
  // A bolt flickers under the bigger clouds.
  if (index % 2 == 1) {
    art::Mask bolt(width, height);
    const float x = width * 0.55f;
    art::thickLine(bolt, {x, height * 0.7f}, {x - 4, height * 0.85f}, 2);
    art::thickLine(bolt, {x - 4, height * 0.85f}, {x + 1, height * 0.85f}, 2);
    art::thickLine(bolt, {x + 1, height * 0.85f}, {x - 3, height - 2.0f}, 2);
    art::paintFlat(c, bolt, art::palette::gold.light);
  }
  art::outline(c);
  return {"cloud" + std::to_string(index), c, 1};
}

// Soft fog blobs: white, translucent, fading out toward the edges.
Picture fogBlob(int index) {
  constexpr int kWidth = 256, kHeight = 96;
  Canvas c(kWidth, kHeight);
  const art::PeriodicNoise noise(static_cast<std::uint32_t>(40 + index), kWidth, kHeight, 32);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const float dx = (x + 0.5f - kWidth / 2.0f) / (kWidth / 2.0f);
      const float dy = (y + 0.5f - kHeight / 2.0f) / (kHeight / 2.0f);
      const float falloff = std::max(0.0f, 1.0f - (dx * dx + dy * dy));
      const float density = falloff * (0.4f + 0.8f * noise.fractal(x, y, 3));
      const auto alpha = static_cast<std::uint8_t>(std::clamp(density * 200.0f, 0.0f, 200.0f));
      c.set(x, y, art::withAlpha(art::palette::cloud.light, alpha));
    }
  return {"brouillard" + std::to_string(index), c, 1};
}

// The barrel a barrel thrower drops: wood staves, iron hoops, a warning mark.
Picture barrel() {
  Canvas c(32, 32);
  shadedEllipse(c, {16, 16}, 11, 14, art::palette::wood, {2, 3, false});
  art::Mask staves(32, 32);
  for (int x : {11, 16, 21}) art::fillRect(staves, x, 4, 1, 24);
  art::Mask inside(32, 32);
  art::fillEllipse(inside, {16, 16}, 10, 13);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (!inside.at(x, y)) staves.clear(x, y);
  art::paintFlat(c, staves, art::palette::wood.shadow);
  for (int y : {7, 23}) shadedRect(c, 5, y, 22, 3, art::palette::stone, {1, 1, false});
  shadedPolygon(c, {{16, 11}, {21, 19}, {11, 19}}, art::palette::cherry, {1, 1, false});
  c.set(16, 14, art::palette::gold.light);
  c.set(16, 15, art::palette::gold.light);
  c.set(16, 17, art::palette::gold.light);
  art::outline(c);
  return {"barilExplose", c, 1};
}

// A fireball that swells, breaks up into flames, then leaves drifting smoke: 9 frames 48 x 48.
Picture explosion() {
  constexpr int kSize = 48;
  const art::Rgba core = art::rgb(0xfffbe0), yellow = art::rgb(0xffd84a),
                  orange = art::rgb(0xf47a26), red = art::rgb(0xb82a22), smoke = art::rgb(0x5a5266);
  const art::PeriodicNoise noise(7, kSize, kSize, 8);
  std::vector<Canvas> frames;
  for (int i = 0; i < 9; ++i) {
    const float t = i / 8.0f;
    const float radius = 6.0f + 17.0f * std::sqrt(t);
    const float burnt = std::clamp((t - 0.3f) / 0.7f, 0.0f, 1.0f);  // fire turning to smoke
    Canvas f(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const float d = (Vec2{x + 0.5f, y + 0.5f} - Vec2{24, 24}).length() / radius;
        const float ragged = d + (noise.fractal(x + i * 5.0f, y - i * 3.0f, 2) - 0.5f) * 0.6f;
        if (ragged > 1.0f) continue;
        const float heat = (1.0f - ragged) * (1.0f - burnt);
        art::Rgba colour = heat > 0.7f ? core : heat > 0.45f ? yellow : heat > 0.22f ? orange : red;
        if (heat < 0.1f) colour = smoke;
        // Holes open up as it burns out.
        if (burnt > 0 && noise.at(x * 2.0f, y * 2.0f + i * 7.0f) < burnt * 0.9f - 0.1f) continue;
        const auto alpha = static_cast<std::uint8_t>(255 * (1.0f - 0.6f * burnt * burnt));
        f.set(x, y, art::withAlpha(colour, alpha));
      }
    frames.push_back(f);
  }
  return {"explosion", art::joinFrames(frames), 9};
}

// A four-pointed sparkle with a soft halo, shown growing when a pick-up is taken.
Picture sparkle() {
  Canvas c(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const float dx = std::fabs(x + 0.5f - 16), dy = std::fabs(y + 0.5f - 16);
      const float star = std::max(0.0f, 1.0f - (dx * dy) / 6.0f - (dx + dy) / 26.0f);
      const float halo = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy) / 12.0f) * 0.5f;
      const float level = std::min(1.0f, star + halo);
      if (level <= 0.02f) continue;
      const art::Rgba tone = level > 0.75f ? art::rgb(0xffffff) : art::palette::gold.light;
      c.set(x, y, art::withAlpha(tone, static_cast<std::uint8_t>(255 * level)));
    }
  return {"particulebonus", c, 1};
}

// The night: black, with a soft clear window in the middle (stretched over the view).
Picture nightMask() {
  constexpr int kWidth = 400, kHeight = 300;
  Canvas c(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const float dx = (x + 0.5f - kWidth / 2.0f) / (kWidth / 2.0f);
      const float dy = (y + 0.5f - kHeight / 2.0f) / (kHeight / 2.0f);
      const float d = std::sqrt(dx * dx + dy * dy);
      const float dark = std::clamp((d - 0.25f) / 0.7f, 0.0f, 1.0f);
      c.set(x, y,
            art::Rgba{0, 0, 0, static_cast<std::uint8_t>(255 * dark * dark * (3 - 2 * dark))});
    }
  return {"nuit", c, 1};
}

}  // namespace

Family effectPictures() {
  Family f;
  f.push_back(goldCoin());
  const int sizes[5][2] = {{64, 40}, {96, 48}, {128, 64}, {80, 44}, {112, 56}};
  for (int i = 0; i < 5; ++i) f.push_back(stormCloud(i + 1, sizes[i][0], sizes[i][1]));
  for (int i = 1; i <= 3; ++i) f.push_back(fogBlob(i));
  f.push_back(barrel());
  f.push_back({"tarviknoir", Canvas(10, 10, art::rgb(0x000000)), 1});
  f.push_back(explosion());
  f.push_back(sparkle());
  f.push_back(nightMask());
  return f;
}

}  // namespace artgen
