// The store's pictures: the shop's plank wall behind everything, the red cloth banner under the
// title, the parchment under the shopkeeper's words, and the ten articles on sale (swords of
// bronze, silver and gold, the great boots, four potions, a cherry and a joint of meat). The
// articles are drawn on a 64 x 64 grid in the game's pixel style, lit from the top left.
#include <algorithm>
#include <cmath>

#include "artgen/Draw.h"
#include "artgen/Picture.h"

namespace artgen {

using art::Canvas;
using art::Ramp;
using art::Vec2;
namespace pal = art::palette;

namespace {

constexpr int kArticle = 64;
constexpr art::Shading kPiece{2, 3, false};

// Metals of the three swords' blades.
constexpr Ramp kBronze{art::rgb(0x3e200c), art::rgb(0x8a4e1c), art::rgb(0xc07a34),
                       art::rgb(0xeab070)};
// Liquids of the potions: red life, green stamina, icy freeze; energy uses the diamond blue.
constexpr Ramp kVert{art::rgb(0x0e3a1e), art::rgb(0x2f7a3a), art::rgb(0x4ba848),
                     art::rgb(0xaee88a)};
constexpr Ramp kGlace{art::rgb(0x1a3a5a), art::rgb(0x6aa8d8), art::rgb(0xb8e4f8),
                      art::rgb(0xf4ffff)};
constexpr Ramp kViande{art::rgb(0x3a1410), art::rgb(0x8a3a22), art::rgb(0xb85a34),
                       art::rgb(0xe08a5a)};

// ---------------------------------------------------------------------------------------------
// The frame's pictures

// Vertical planks of warm wood, each with its own tone and grain, a dark beam along the top
// and the bottom, and a soft darkening toward the edges so the middle reads first.
Canvas storeBackground() {
  const int w = 800, h = 520, plank = 50;
  Canvas c(w, h);
  art::PeriodicNoise grain(71, w, h, 24);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int n = x / plank;
      const float tone = 0.35f + 0.3f * art::hashUnit(72, n, 0) +
                         0.25f * grain.fractal(x * 0.25f + n * 17.0f, y * 2.0f, 3);
      art::Rgba p = art::mix(pal::wood.shadow, pal::wood.base, std::clamp(tone, 0.0f, 1.0f));
      if (x % plank == 0) p = pal::wood.dark;
      if (x % plank == 1) p = art::mix(p, pal::wood.light, 0.35f);
      const float ex = std::fabs(x + 0.5f - w / 2.0f) / (w / 2.0f);
      const float ey = std::fabs(y + 0.5f - h / 2.0f) / (h / 2.0f);
      p = art::mix(p, pal::wood.dark, 0.45f * std::pow(std::max(ex, ey), 3.0f));
      c.set(x, y, p);
    }
  for (int top : {0, h - 18}) {
    shadedRect(c, 0, top, w, 18, pal::wood, {2, 3, false});
    for (int x = 24; x < w; x += 96) shadedCircle(c, {float(x), top + 9.0f}, 3, pal::stone);
  }
  // A thin gold rim all round, as on the store's sign.
  for (int i = 0; i < 3; ++i) {
    const art::Rgba rim = i == 1 ? pal::gold.base : pal::gold.shadow;
    c.fillRect(i, i, w - 2 * i, 1, rim);
    c.fillRect(i, h - 1 - i, w - 2 * i, 1, rim);
    c.fillRect(i, i, 1, h - 2 * i, rim);
    c.fillRect(w - 1 - i, i, 1, h - 2 * i, rim);
  }
  return c;
}

// A red cloth banner with swallow-tailed ends folded behind, a gold hem and two rivets.
Canvas storeBanner() {
  const int w = 460, h = 76;
  Canvas c(w, h);
  for (int side : {0, 1}) {
    const float x0 = side == 0 ? 0.0f : w - 60.0f, x1 = x0 + 60;
    const float inner = side == 0 ? x1 : x0, outer = side == 0 ? x0 : x1;
    shadedPolygon(c,
                  {{inner, 14},
                   {outer, 14},
                   {(outer + inner) / 2 - (side ? -8 : 8), 40},
                   {outer, 66},
                   {inner, 66}},
                  {pal::cape.dark, pal::cape.dark, pal::cape.shadow, pal::cape.base},
                  {1, 2, false});
  }
  art::Mask cloth(w, h);
  art::fillRect(cloth, 40, 4, w - 80, 62);
  art::paintShaded(c, cloth, pal::cape, {3, 4, false});
  art::Mask hem(w, h);
  art::fillRect(hem, 40, 8, w - 80, 2);
  art::fillRect(hem, 40, 60, w - 80, 2);
  art::paintFlat(c, hem, pal::gold.base);
  for (float x : {52.0f, w - 52.0f}) shadedCircle(c, {x, 35}, 4, pal::gold, {1, 1, false});
  art::outline(c);
  return c;
}

// A parchment scroll: a pale sheet with darker, uneven edges between two wooden rods.
Canvas messagePanel() {
  const int w = 600, h = 72;
  Canvas c(w, h);
  art::PeriodicNoise stains(81, w, h, 18);
  for (int y = 6; y < h - 6; ++y)
    for (int x = 12; x < w - 12; ++x) {
      const float edge = std::min({x - 12.0f, w - 13.0f - x, y - 6.0f, h - 7.0f - y}) / 10.0f;
      const float age =
          0.25f * stains.fractal(float(x), float(y), 3) + 0.5f * std::max(0.0f, 1.0f - edge);
      c.set(x, y, art::mix(pal::plaster.light, pal::plaster.shadow, std::clamp(age, 0.0f, 1.0f)));
    }
  for (int x : {4, w - 20}) {
    shadedRect(c, x, 2, 16, h - 4, pal::wood, {1, 2, false});
    shadedRect(c, x - 2, 0, 20, 5, pal::gold, {1, 1, false});
    shadedRect(c, x - 2, h - 5, 20, 5, pal::gold, {1, 1, false});
  }
  art::outline(c);
  return c;
}

// ---------------------------------------------------------------------------------------------
// The articles

// A sword laid on the diagonal, point up and right: the blade in its metal with a bright edge
// line, a guard and pommel of `garde`, a leather grip.
Canvas sword(const Ramp& lame, const Ramp& garde) {
  Canvas c(kArticle, kArticle);
  shadedPolygon(c, {{19, 41}, {50, 10}, {56, 8}, {54, 14}, {23, 45}}, lame, kPiece);
  art::Mask fil(kArticle, kArticle);
  art::thickLine(fil, {22, 41}, {51, 12}, 1.2f);
  art::paintFlat(c, fil, lame.light);
  shadedCapsule(c, {12, 36}, {28, 52}, 3, 3, garde, {1, 2, false});
  shadedCapsule(c, {10, 54}, {19, 45}, 2.6f, 2.6f, pal::leather, {1, 1, false});
  shadedCircle(c, {8, 56}, 4, garde, {1, 2, false});
  shadedCircle(c, {20, 44}, 2.2f, pal::cherry, {1, 1, false});
  art::outline(c);
  return c;
}

// A tall leather boot with a winged gold cuff: the great boots.
Canvas greatBoots() {
  Canvas c(kArticle, kArticle);
  shadedPolygon(c, {{20, 10}, {38, 10}, {38, 40}, {54, 44}, {56, 56}, {16, 56}, {18, 30}},
                pal::leather, kPiece);
  shadedRect(c, 16, 52, 41, 6, pal::wood, {1, 2, false});
  shadedRect(c, 17, 10, 24, 8, pal::gold, {1, 2, false});
  shadedPolygon(c, {{40, 12}, {54, 4}, {58, 8}, {52, 12}, {58, 14}, {50, 19}, {40, 18}}, pal::cloud,
                {1, 2, false});
  art::Mask laces(kArticle, kArticle);
  for (int y = 24; y <= 40; y += 5) art::thickLine(laces, {26, float(y)}, {35, float(y) + 2}, 1.4f);
  art::paintFlat(c, laces, pal::gold.light);
  art::outline(c);
  return c;
}

// A round flask of liquid with a cork, a highlight on the glass and the potion's sign.
Canvas potion(const Ramp& liquide, int signe) {
  Canvas c(kArticle, kArticle);
  shadedRect(c, 27, 4, 10, 8, pal::wood, {1, 2, false});
  shadedRect(c, 25, 11, 14, 12, pal::cloud, {1, 2, false});
  shadedCircle(c, {32, 40}, 20, pal::cloud, {1, 2, false});
  shadedCircle(c, {32, 42}, 17, liquide, {2, 4, false});
  art::Mask surface(kArticle, kArticle);
  art::fillRect(surface, 17, 30, 30, 2);
  art::paintFlat(c, surface, liquide.light);
  shadedEllipse(c, {24, 34}, 3, 6, pal::cloud, {0, 0, false});
  art::Mask sign(kArticle, kArticle);
  if (signe == 0) {  // energy: a lightning bolt
    art::fillPolygon(sign, {{34, 34}, {27, 45}, {32, 45}, {29, 54}, {38, 41}, {33, 41}, {37, 34}});
  } else if (signe == 1) {  // life: a heart
    art::fillCircle(sign, {29, 42}, 4);
    art::fillCircle(sign, {36, 42}, 4);
    art::fillPolygon(sign, {{25, 43}, {40, 43}, {32.5f, 52}});
  } else if (signe == 2) {  // stamina: a winged foot's wing
    art::fillPolygon(sign, {{26, 50}, {40, 36}, {42, 40}, {36, 42}, {40, 44}, {32, 48}});
  } else {  // freeze: a snowflake
    for (float a : {0.0f, 60.0f, 120.0f}) {
      const Vec2 d = art::direction(a) * 9;
      art::thickLine(sign, Vec2{32, 44} - d, Vec2{32, 44} + d, 2);
    }
  }
  art::paintShaded(c, sign, pal::cloud, {1, 1, false});
  art::outline(c);
  return c;
}

// Two cherries on their stalks with a leaf, large.
Canvas cherries() {
  Canvas c(kArticle, kArticle);
  art::Mask stalks(kArticle, kArticle);
  art::thickLine(stalks, {20, 40}, {34, 10}, 2);
  art::thickLine(stalks, {44, 42}, {34, 10}, 2);
  art::paintFlat(c, stalks, pal::leaf.shadow);
  shadedEllipse(c, {42, 12}, 9, 5, pal::leaf, {1, 2, false});
  shadedCircle(c, {19, 46}, 12, pal::cherry, kPiece);
  shadedCircle(c, {45, 47}, 12, pal::cherry, kPiece);
  for (Vec2 p : {Vec2{14, 41}, Vec2{40, 42}}) shadedCircle(c, p, 2.5f, pal::cherry, {0, 0, false});
  c.fillRect(13, 40, 2, 2, art::rgb(0xffffff));
  c.fillRect(39, 41, 2, 2, art::rgb(0xffffff));
  art::outline(c);
  return c;
}

// A roast joint on its bone.
Canvas joint() {
  Canvas c(kArticle, kArticle);
  shadedCapsule(c, {12, 52}, {28, 36}, 4, 4, pal::cloud, {1, 2, false});
  shadedCircle(c, {9, 51}, 5, pal::cloud, {1, 2, false});
  shadedCircle(c, {13, 56}, 5, pal::cloud, {1, 2, false});
  shadedEllipse(c, {38, 26}, 20, 17, kViande, kPiece);
  shadedEllipse(c, {33, 21}, 8, 5, {kViande.shadow, kViande.base, kViande.light, pal::skin.light},
                {0, 0, false});
  art::Mask grill(kArticle, kArticle);
  for (int i = 0; i < 3; ++i) art::thickLine(grill, {30.0f + 7 * i, 34}, {40.0f + 7 * i, 22}, 1.5f);
  art::paintFlat(c, grill, kViande.dark);
  art::outline(c);
  return c;
}

}  // namespace

Family storePictures() {
  return {
      {"magasinfond", storeBackground(), 1},
      {"magasinbanniere", storeBanner(), 1},
      {"magasinmessage", messagePanel(), 1},
      {"articleepee1", sword(kBronze, pal::leather), 1},
      {"articleepee2", sword(pal::steel, pal::steel), 1},
      {"articleepee3", sword(pal::gold, pal::gold), 1},
      {"articlebottes", greatBoots(), 1},
      {"articleenergie", potion(pal::diamond, 0), 1},
      {"articlevie", potion(pal::cherry, 1), 1},
      {"articleendurance", potion(kVert, 2), 1},
      {"articlegel", potion(kGlace, 3), 1},
      {"articlecerise", cherries(), 1},
      {"articleviande", joint(), 1},
  };
}

}  // namespace artgen
