// Interface pictures: the info panel, the "ready", "go" and game-over titles, the pause
// picture and the pause menu's icons.
#include <algorithm>
#include <cmath>
#include <string>

#include "artgen/Draw.h"
#include "artgen/Picture.h"
#include "artlib/Font.h"

namespace artgen {

using art::Canvas;
using art::Vec2;

// Centres the text in a width x height picture at the largest whole scale that fits, then paints
// it with a vertical gradient over a drop shadow. The code treats a line of text as 7 * scale rows
// tall.
Canvas title(const std::string& text, int width, int height, art::Rgba top, art::Rgba bottom) {
  // The width term keeps about 10 pixels free on each side and allows one spare unit of text
  // width. The height term keeps 8 rows free above and below. For a 132-row title the height alone
  // allows (132 - 16) / 7 = 16.
  const int scale =
      std::min((width - 20) / std::max(1, art::textWidth(text, 1) + 1), (height - 16) / 7);
  const int x = (width - art::textWidth(text, scale)) / 2;
  const int y = (height - 7 * scale) / 2;
  // Bold strokes: the letters drawn again a third of a unit to the right.
  art::Mask letters = art::textMask(text, scale, width, height, x, y);
  letters.add(art::textMask(text, scale, width, height, x + scale / 3, y));
  Canvas c(width, height);
  // The shadow is the same bold mask moved 4 right and 5 down. It is painted at alpha 150 straight
  // onto the picture, so the letters drawn over it hide most of it.
  art::Mask shadow = art::textMask(text, scale, width, height, x + 4, y + 5);
  shadow.add(art::textMask(text, scale, width, height, x + 4 + scale / 3, y + 5));
  art::paintFlat(c, shadow, art::rgb(0x140c1c, 150));
  // The letters go on their own canvas so that both outline passes touch only them and never the
  // shadow.
  Canvas face(width, height);
  for (int yy = 0; yy < height; ++yy)
    for (int xx = 0; xx < width; ++xx)
      if (letters.at(xx, yy)) {
        // t runs from 0 on the letters' top row toward 1 on their bottom row. With scale 16, a row
        // 28 below y gives t = 28 / 112 = 0.25, which falls inside the bright band.
        const float t = static_cast<float>(yy - y) / (7 * scale);
        // A bright band across the upper third, like light on metal.
        const art::Rgba tone = (t > 0.18f && t < 0.3f) ? art::mix(top, art::rgb(0xffffff), 0.6f)
                                                       : art::mix(top, bottom, t);
        face.set(xx, yy, tone);
      }
  art::outline(face);
  art::outline(face);
  c.draw(face, 0, 0);
  return c;
}

namespace {

// The panel behind the level's info messages: a rounded dark-blue box with a light rim.
Canvas infoPanel() {
  Canvas c(120, 56);
  art::Mask box(120, 56);
  // The two capsules round the top and bottom edges, each reaching 7 rows either side of rows 8
  // and 48. The rectangle fills the rows between them, so the box spans about x 1..119 and y
  // 1..55.
  art::fillCapsule(box, {8, 8}, {112, 8}, 7, 7);
  art::fillCapsule(box, {8, 48}, {112, 48}, 7, 7);
  art::fillRect(box, 1, 8, 118, 40);
  art::paintShaded(c, box,
                   {art::rgb(0x0a1830), art::rgb(0x10284a), art::rgb(0x183a66), art::rgb(0x5a8ac4)},
                   {1, 1, false});
  art::outline(c);
  return c;
}

Canvas pausePicture() {
  Canvas c(64, 64);
  // The disc spans 3..61. The two 8-wide bars sit at x 21 and 35, so the pair spans 21..43 across
  // and rows 18..46, centred on (32, 32).
  shadedCircle(c, {32, 32}, 29,
               {art::rgb(0x0a1830), art::rgb(0x1a4a86), art::rgb(0x2a6ac0), art::rgb(0x7ab4f0)},
               {2, 3, false});
  shadedRect(c, 21, 18, 8, 28, art::palette::cloud, {1, 2, false});
  shadedRect(c, 35, 18, 8, 28, art::palette::cloud, {1, 2, false});
  art::outline(c);
  return c;
}

Canvas musicIcon() {
  Canvas c(32, 32);
  const art::Ramp& r = art::palette::cloud;
  shadedEllipse(c, {10, 24}, 4.5f, 3.5f, r, {1, 1, false});
  shadedEllipse(c, {23, 21}, 4.5f, 3.5f, r, {1, 1, false});
  shadedRect(c, 13, 6, 2, 18, r, {0, 0, false});
  shadedRect(c, 26, 4, 2, 17, r, {0, 0, false});
  // The beam joins the two stem tops, (13, 6) and about (28, 3), and slopes up to the right.
  shadedPolygon(c, {{13, 6}, {28, 3}, {28, 8}, {13, 11}}, r, {1, 1, false});
  art::outline(c);
  return c;
}

Canvas soundIcon() {
  Canvas c(32, 32);
  const art::Ramp& r = art::palette::cloud;
  shadedPolygon(c, {{4, 12}, {10, 12}, {17, 5}, {17, 27}, {10, 20}, {4, 20}}, r, {1, 1, false});
  for (int i = 0; i < 2; ++i) {
    art::Mask arc(32, 32);
    // The arcs have radii 6 and 11 around (15, 16). A pixel joins an arc when its distance is
    // within 1.2 of the radius and it lies less than 0.75 * radius rows from row 16. For radius 11
    // that gives rows of about 8 to 24. Starting at column 18 keeps only the right side.
    const float radius = 6.0f + 5.0f * i;
    for (int y = 0; y < 32; ++y)
      for (int x = 18; x < 32; ++x) {
        const float d = (Vec2{x + 0.5f, y + 0.5f} - Vec2{15, 16}).length();
        if (std::fabs(d - radius) < 1.2f && std::fabs(y + 0.5f - 16) < radius * 0.75f)
          arc.set(x, y);
      }
    art::paintFlat(c, arc, r.light);
  }
  art::outline(c);
  return c;
}

Canvas joypadIcon() {
  Canvas c(32, 32);
  art::Mask pad(32, 32);
  art::fillCapsule(pad, {9, 16}, {23, 16}, 7, 7);
  art::fillCapsule(pad, {8, 18}, {6, 25}, 4, 3);
  art::fillCapsule(pad, {24, 18}, {26, 25}, 4, 3);
  art::paintShaded(c, pad, art::palette::cloud, {1, 2, false});
  art::Mask cross(32, 32);
  // The two rectangles cross at x 9..11, y 15..17 to form the direction pad. The four single
  // pixels on the right make two 2-pixel buttons.
  art::fillRect(cross, 7, 15, 6, 2);
  art::fillRect(cross, 9, 13, 2, 6);
  art::paintFlat(c, cross, art::palette::ink.base);
  c.set(22, 14, art::palette::cherry.base);
  c.set(25, 16, art::palette::diamond.shadow);
  c.set(22, 15, art::palette::cherry.base);
  c.set(25, 17, art::palette::diamond.shadow);
  art::outline(c);
  return c;
}

Canvas fpsIcon() {
  Canvas c(32, 32);
  art::paintFlat(c, art::textMask("FPS", 1, 32, 32, 8, 12), art::palette::cloud.light);
  art::Mask box(32, 32);
  art::fillRect(box, 3, 8, 26, 16);
  art::Mask inner(32, 32);
  art::fillRect(inner, 5, 10, 22, 12);
  // The frame is the 26 x 16 rectangle minus the 22 x 12 one, which leaves a two-pixel border
  // around the word.
  box.subtract(inner);
  art::paintFlat(c, box, art::palette::cloud.base);
  art::outline(c);
  return c;
}

}  // namespace

Family interfacePictures() {
  const art::Rgba gold = art::palette::gold.light, orange = art::rgb(0xe8701c);
  return {
      {"panneauinfo", infoPanel(), 1},
      {"ready", title("READY", 460, 132, gold, orange), 1},
      {"go", title("GO!", 460, 132, art::palette::tunic.light, art::palette::tunic.shadow), 1},
      {"gameover", title("GAME OVER", 460, 132, art::palette::cherry.light, art::rgb(0x7a1020)), 1},
      {"pause", pausePicture(), 1},
      {"iconemusique", musicIcon(), 1},
      {"iconeson", soundIcon(), 1},
      {"iconemanette", joypadIcon(), 1},
      {"iconefps", fpsIcon(), 1},
  };
}

}  // namespace artgen
