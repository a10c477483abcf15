// Front-end pictures: the game's title, our maker's logo for the intro, the arrows of the option
// rows and the close and confirm buttons of the menu's panels.
#include <algorithm>
#include <cmath>
#include <string>

#include "artgen/Draw.h"
#include "artgen/Picture.h"
#include "artlib/Font.h"

namespace artgen {

using art::Canvas;
using art::Vec2;

namespace {

// Block letters filled with a vertical blend, each letter on a dark rim with a drop shadow.
void blockText(Canvas& c, const std::string& text, int scale, int x, int y, art::Rgba top,
               art::Rgba bottom) {
  const int w = c.width(), h = c.height();
  art::Mask letters = art::textMask(text, scale, w, h, x, y);
  letters.add(art::textMask(text, scale, w, h, x + scale / 3, y));
  art::Mask shadow = art::textMask(text, scale, w, h, x + scale / 2, y + scale * 2 / 3);
  shadow.add(art::textMask(text, scale, w, h, x + scale / 2 + scale / 3, y + scale * 2 / 3));
  art::paintFlat(c, shadow, art::rgb(0x0c0a12, 170));
  Canvas face(w, h);
  for (int yy = 0; yy < h; ++yy)
    for (int xx = 0; xx < w; ++xx) {
      if (!letters.at(xx, yy)) continue;
      const float t = std::clamp(static_cast<float>(yy - y) / (7.0f * scale), 0.0f, 1.0f);
      const bool band = t > 0.14f && t < 0.26f;  // light on metal across the top
      face.set(xx, yy, band ? art::mix(top, art::rgb(0xffffff), 0.65f) : art::mix(top, bottom, t));
    }
  art::outline(face);
  art::outline(face);
  c.draw(face, 0, 0);
}

// "TARVIK" over a sword laid across the title, 545 x 166.
Canvas titlePicture() {
  Canvas c(545, 166);
  // The sword behind the letters: a steel blade from left to right with a gold guard.
  const art::Ramp& steel = art::palette::steel;
  shadedPolygon(c, {{40, 122}, {470, 112}, {510, 118}, {470, 124}, {40, 130}}, steel,
                {1, 2, false});
  shadedRect(c, 20, 118, 24, 16, art::palette::leather, {1, 2, false});
  shadedPolygon(c, {{44, 100}, {56, 100}, {56, 150}, {44, 150}}, art::palette::gold, {1, 2, false});
  shadedCircle(c, {14, 126}, 8, art::palette::gold, {1, 2, false});
  art::outline(c);
  const int scale = 12;
  const std::string text = "TARVIK";
  const int x = (c.width() - art::textWidth(text, scale)) / 2;
  blockText(c, text, scale, x, 14, art::palette::gold.light, art::rgb(0xd0501c));
  return c;
}

// Our maker's logo, 500 x 250: a kestrel's head in a ring beside the word "KESTREL".
Canvas makerLogo() {
  Canvas c(500, 250);
  const art::Ramp ring{art::rgb(0x10284a), art::rgb(0x1a4a86), art::rgb(0x2a6ac0),
                       art::rgb(0x7ab4f0)};
  shadedCircle(c, {110, 110}, 78, ring, {3, 4, false});
  shadedCircle(c, {110, 110}, 64, art::palette::ink, {0, 2, false});
  // The bird's head seen from the side: crown, cheek, the hooked beak and the dark eye stripe.
  const art::Ramp rust{art::rgb(0x4a1c0c), art::rgb(0x9a4418), art::rgb(0xc8682a),
                       art::rgb(0xf0a060)};
  shadedEllipse(c, {104, 104}, 40, 36, rust, {2, 3, false});
  shadedEllipse(c, {98, 122}, 26, 20, art::palette::cloud, {1, 2, false});
  shadedPolygon(c, {{138, 94}, {162, 102}, {156, 118}, {140, 112}}, art::palette::gold,
                {1, 2, false});
  shadedPolygon(c, {{112, 100}, {118, 100}, {110, 140}, {102, 140}}, art::palette::ink,
                {0, 0, false});
  shadedCircle(c, {122, 94}, 7, art::palette::ink, {0, 0, false});
  c.set(120, 92, art::rgb(0xffffff));
  c.set(121, 92, art::rgb(0xffffff));
  art::outline(c);
  blockText(c, "KESTREL", 6, 204, 80, art::palette::cloud.light, art::palette::sky.shadow);
  art::paintFlat(c, art::textMask("GAMES", 3, 500, 250, 296, 146), art::palette::sky.light);
  return c;
}

// An arrow head in a round button, pointing right; the left one is its mirror.
Canvas arrow() {
  Canvas c(32, 32);
  const art::Ramp button{art::rgb(0x0a2a4b), art::rgb(0x03739e), art::rgb(0x2ca5be),
                         art::rgb(0x9ae0f0)};
  shadedCircle(c, {16, 16}, 14, button, {1, 2, false});
  shadedPolygon(c, {{12, 8}, {23, 16}, {12, 24}}, art::palette::cloud, {1, 1, false});
  art::outline(c);
  return c;
}

// A cross (close) or a tick (confirm) in a round button, 48 x 48.
Canvas roundButton(bool confirm) {
  Canvas c(48, 48);
  const art::Ramp red{art::rgb(0x4a0c1c), art::rgb(0xa8162c), art::rgb(0xd83a3c),
                      art::rgb(0xff9a8a)};
  const art::Ramp green{art::rgb(0x0e3a1e), art::rgb(0x2f7a3a), art::rgb(0x4ba848),
                        art::rgb(0xaee88a)};
  shadedCircle(c, {24, 24}, 21, confirm ? green : red, {2, 3, false});
  art::Mask sign(48, 48);
  if (confirm) {
    art::thickLine(sign, {13, 25}, {21, 33}, 5);
    art::thickLine(sign, {21, 33}, {35, 15}, 5);
  } else {
    art::thickLine(sign, {15, 15}, {33, 33}, 5);
    art::thickLine(sign, {33, 15}, {15, 33}, 5);
  }
  art::paintShaded(c, sign, art::palette::cloud, {1, 1, false});
  art::outline(c);
  return c;
}

// A panel: a dark blue rounded box with a light rim, drawn 9-slice-free at its final size.
Canvas panel(int w, int h) {
  Canvas c(w, h);
  art::Mask box(w, h);
  const float r = 14;
  art::fillRect(box, static_cast<int>(r), 0, w - 2 * static_cast<int>(r), h);
  art::fillRect(box, 0, static_cast<int>(r), w, h - 2 * static_cast<int>(r));
  for (const Vec2 centre : {Vec2{r, r}, Vec2{w - r, r}, Vec2{r, h - r}, Vec2{w - r, h - r}})
    art::fillCircle(box, centre, r);
  art::paintShaded(c, box,
                   {art::rgb(0x06101e), art::rgb(0x0a1a30), art::rgb(0x10284a), art::rgb(0x5a8ac4)},
                   {2, 2, false});
  fade(c, 0.94f);
  return c;
}

}  // namespace

Family frontEndPictures() {
  const Canvas right = arrow();
  return {
      {"titre", titlePicture(), 1},
      {"logokestrel", makerLogo(), 1},
      {"flechedroite", right, 1},
      {"flechegauche", art::mirrored(right), 1},
      {"boutonfermer", roundButton(false), 1},
      {"boutonvalider", roundButton(true), 1},
      {"panneaumenu", panel(520, 420), 1},
  };
}

}  // namespace artgen
