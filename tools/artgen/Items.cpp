// Level items shared by every world: pick-ups, doors, signs, exits, store signs, the teleport
// marker, transparent trigger pictures and the forest's console (in the level and as a prize).
#include <cmath>
#include <string>

#include "artgen/Draw.h"
#include "artgen/Picture.h"
#include "artlib/Png.h"

namespace artgen {

using art::Canvas;
using art::Vec2;

namespace {

// A cut gem: five frames of a glint crossing its facets (the game plays them back and forth).
Picture diamondStrip() {
  std::vector<Canvas> frames;
  for (int i = 0; i < 5; ++i) {
    Canvas f(16, 16);
    shadedPolygon(f, {{4, 3}, {12, 3}, {15, 7}, {8, 15}, {1, 7}}, art::palette::diamond,
                  {1, 2, false});
    art::Mask facets(16, 16);
    art::thickLine(facets, {1.5f, 7.5f}, {14.5f, 7.5f}, 1);
    art::thickLine(facets, {6, 4}, {8, 14}, 0.8f);
    art::thickLine(facets, {10, 4}, {8, 14}, 0.8f);
    art::paintFlat(f, facets, art::palette::diamond.shadow);
    art::Mask glint(16, 16);
    // The glint moves 3 pixels right each frame, from x 0..2 at i = 0 to x 12..14 at i = 4, so it
    // crosses the gem from left to right.
    art::thickLine(glint, {2.0f + 3 * i, 3}, {0.0f + 3 * i, 9}, 1.6f);
    art::Mask gem(16, 16);
    art::fillPolygon(gem, {{4, 3}, {12, 3}, {15, 7}, {8, 15}, {1, 7}});
    // Every glint pixel outside the gem is cleared, so in every frame the stroke shows only on the
    // gem.
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        if (!gem.at(x, y)) glint.clear(x, y);
    art::paintFlat(f, glint, art::palette::diamond.light);
    art::outline(f);
    frames.push_back(f);
  }
  // The last value is 5, the number of frames joined into the strip.
  return {"bonus", art::joinFrames(frames), 5};
}

// Two cherries on one stalk, swaying a little.
Picture cherryStrip() {
  std::vector<Canvas> frames;
  for (int i = 0; i < 4; ++i) {
    Canvas f(16, 16);
    // sin(i * pi / 2) gives 0, 1, 0 and -1 over the four frames. The stalk top and the leaf
    // anchored to it swing one pixel right, back, one pixel left and back, while the fruit stays
    // fixed.
    const float sway = std::sin(i * kPi / 2) * 1.0f;
    art::Mask stalk(16, 16);
    art::thickLine(stalk, {9 + sway, 2}, {5, 9}, 1);
    art::thickLine(stalk, {9 + sway, 2}, {11, 10}, 1);
    art::paintFlat(f, stalk, art::palette::leaf.base);
    shadedPolygon(f, {{9 + sway, 2}, {14 + sway, 1}, {12 + sway, 4}}, art::palette::tunic,
                  {1, 1, false});
    shadedCircle(f, {4.5f, 11.5f}, 3.5f, art::palette::cherry, {1, 1, false});
    shadedCircle(f, {11.5f, 12.0f}, 3.5f, art::palette::cherry, {1, 1, false});
    f.set(3, 10, art::rgb(0xffffff));
    f.set(10, 11, art::rgb(0xffffff));
    art::outline(f);
    frames.push_back(f);
  }
  return {"cherry", art::joinFrames(frames), 4};
}

// The extra life: a heart with a gold rim.
Canvas lifeHeart() {
  Canvas c(16, 16);
  art::Mask heart(16, 16);
  art::fillCircle(heart, {5, 6}, 3.8f);
  art::fillCircle(heart, {11, 6}, 3.8f);
  // The triangle starts at row 7, just under the lobes' centres, and closes them into the point at
  // (8, 14.5).
  art::fillPolygon(heart, {{1.4f, 7}, {14.6f, 7}, {8, 14.5f}});
  art::paintShaded(c, heart, art::palette::cape, {1, 2, false});
  c.set(4, 4, art::rgb(0xffffff));
  c.set(4, 5, art::rgb(0xffffff));
  art::outline(c);
  return c;
}

Canvas meat() {
  Canvas c(16, 16);
  shadedCapsule(c, {3, 13}, {7, 9}, 1.2f, 1.2f, art::palette::cloud, {1, 1, false});
  shadedCircle(c, {2.5f, 13.5f}, 1.6f, art::palette::cloud, {1, 1, false});
  // The meat is drawn after the bone and covers its upper end, because (7, 9) lies inside the
  // ellipse around (10, 6).
  shadedEllipse(c, {10, 6}, 5, 4.5f,
                {art::rgb(0x3a1410), art::rgb(0x8a3a22), art::rgb(0xb85a34), art::rgb(0xe08a5a)},
                {1, 2, false});
  art::outline(c);
  return c;
}

// A wooden door in a stone arch: 48 x 64.
Canvas door() {
  Canvas c(48, 64);
  art::Mask arch(48, 64);
  art::fillCircle(arch, {24, 24}, 22);
  art::fillRect(arch, 2, 24, 44, 40);
  art::paintShaded(c, arch, art::palette::stone, {2, 2, false});
  art::Mask leaf(48, 64);
  // The leaf repeats the arch's shape 6 pixels narrower on each side, so a band of stone shows
  // around it.
  art::fillCircle(leaf, {24, 26}, 16);
  art::fillRect(leaf, 8, 26, 32, 38);
  art::paintShaded(c, leaf, art::palette::wood, {1, 2, false});
  art::Mask planks(48, 64);
  for (int x : {16, 24, 32}) art::fillRect(planks, x, 11, 1, 53);
  for (int y : {24, 48}) art::fillRect(planks, 8, y, 32, 2);
  // Seam pixels outside the leaf are cleared so that no seam runs onto the stone. The vertical
  // seams start at row 11, just under the leaf's top at 26 - 16 = 10.
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 48; ++x)
      if (!leaf.at(x, y)) planks.clear(x, y);
  art::paintFlat(c, planks, art::palette::wood.shadow);
  shadedCircle(c, {33, 40}, 1.8f, art::palette::gold, {1, 1, false});
  art::outline(c);
  return c;
}

// A board on a post; the board's shape is given.
Canvas signOnPost(const std::vector<Vec2>& board, int width, int height) {
  Canvas c(width, height);
  // The post is 4 pixels wide, centred, and runs from a third of the height down to the bottom.
  // The board is drawn after it and covers its top. For 32 x 32 the post spans x 14..17 and rows
  // 10..31.
  shadedRect(c, width / 2 - 2, height / 3, 4, height - height / 3, art::palette::wood,
             {1, 1, false});
  shadedPolygon(c, board, art::palette::wood, {1, 2, false});
  art::outline(c);
  return c;
}

Canvas signpost() {
  Canvas c = signOnPost({{3, 6}, {29, 6}, {29, 19}, {3, 19}}, 32, 32);
  art::Mask lines(32, 32);
  art::fillRect(lines, 7, 10, 18, 1);
  art::fillRect(lines, 7, 14, 14, 1);
  art::paintFlat(c, lines, art::palette::wood.dark);
  return c;
}

Canvas arrowPanel() {
  Canvas c = signOnPost({{2, 7}, {22, 7}, {22, 3}, {30, 12}, {22, 21}, {22, 17}, {2, 17}}, 32, 32);
  return c;
}

// The way back to the map: a pennant on a pole.
Canvas mapFlag() {
  Canvas c(32, 48);
  shadedRect(c, 8, 4, 3, 44, art::palette::wood, {1, 1, false});
  shadedCircle(c, {9.5f, 4}, 2.5f, art::palette::gold, {1, 1, false});
  shadedPolygon(c, {{11, 6}, {29, 10}, {26, 14}, {29, 19}, {11, 22}}, art::palette::cape,
                {1, 2, false});
  shadedCircle(c, {18, 14}, 3, art::palette::gold, {1, 1, false});
  art::outline(c);
  return c;
}

// A hanging store board with the shop's emblem.
Canvas storeSign(int emblem) {
  Canvas c(32, 32);
  shadedRect(c, 2, 2, 28, 3, art::palette::wood, {1, 1, false});
  art::Mask chains(32, 32);
  // The chains at columns 7 and 24 join the bar (rows 2..4) to the board, which starts at row 9.
  art::fillRect(chains, 7, 5, 1, 4);
  art::fillRect(chains, 24, 5, 1, 4);
  art::paintFlat(c, chains, art::palette::stone.base);
  shadedRect(c, 3, 9, 26, 21, art::palette::wood, {1, 2, false});
  if (emblem == 0) {  // anvil
    shadedPolygon(c, {{8, 14}, {24, 14}, {21, 18}, {18, 18}, {19, 24}, {13, 24}, {14, 18}, {8, 17}},
                  art::palette::stone, {1, 1, false});
  } else if (emblem == 1) {  // potion
    shadedRect(c, 14, 12, 4, 4, art::palette::cloud, {1, 1, false});
    shadedCircle(c, {16, 21}, 5.5f, art::palette::slime, {1, 2, false});
  } else {  // meat
    shadedCapsule(c, {9, 25}, {13, 21}, 1.2f, 1.2f, art::palette::cloud, {1, 1, false});
    shadedEllipse(c, {18, 17}, 6, 5, art::palette::cherry, {1, 2, false});
  }
  art::outline(c);
  return c;
}

// A glowing ring on the ground where the hero is moved elsewhere.
Canvas teleportMarker() {
  Canvas c(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // Scaling by 14 across and 5 down around (16, 26) makes distance 1 a flat ellipse. The ring
      // is the band where that distance is within 0.2 of 0.8, and its bright core is within 0.08.
      const float dx = (x + 0.5f - 16) / 14, dy = (y + 0.5f - 26) / 5;
      const float ring = std::fabs(std::sqrt(dx * dx + dy * dy) - 0.8f);
      // The beam fades to nothing 10 columns from the centre and grows from 0 on the top row
      // toward 1 above row 26. Rows from 26 down get no beam. For example, column 16 at row 13
      // gives 0.95 * 0.5 = 0.475, which becomes alpha 57.
      const float beam =
          std::max(0.0f, 1.0f - std::fabs(x + 0.5f - 16) / 10) * (y < 26 ? y / 26.0f : 0);
      // The ring is tested first, so it wins over the beam. Pixels whose beam is 0.05 or less are
      // left untouched.
      if (ring < 0.2f)
        c.set(x, y, ring < 0.08f ? art::palette::diamond.light : art::palette::diamond.base);
      else if (beam > 0.05f)
        c.blend(x, y,
                art::withAlpha(art::palette::diamond.light, static_cast<std::uint8_t>(120 * beam)));
    }
  return c;
}

// A fictional console: a box with a cartridge slot and two buttons, plus a pad on a cord.
Canvas console(int width, int height) {
  Canvas c(width, height);
  // The layout uses a grid 32 units wide, and at() maps grid points to pixels. Only the width sets
  // s: 32 x 28 gives s = 1, and 150 x 128 gives s = 4.6875.
  const float s = width / 32.0f;
  auto at = [&](float x, float y) { return Vec2{x * s, y * s}; };
  art::Mask box(width, height);
  art::fillPolygon(box, {at(2, 9), at(24, 9), at(24, 22), at(2, 22)});
  // The shading widths grow with s but never fall below 1 and 2. For s = 4.6875 they are 4 and 9.
  art::paintShaded(c, box, art::palette::cloud,
                   {std::max(1, static_cast<int>(s)), std::max(2, static_cast<int>(2 * s)), false});
  shadedPolygon(c, {at(3, 13), at(23, 13), at(23, 16), at(3, 16)}, art::palette::ink,
                {1, 1, false});
  shadedPolygon(c, {at(6, 4), at(18, 4), at(18, 10), at(6, 10)}, art::palette::stone,
                {1, 1, false});
  shadedCircle(c, at(18, 19), 1.2f * s, art::palette::cherry, {1, 1, false});
  shadedCircle(c, at(21, 19), 1.2f * s, art::palette::cherry, {1, 1, false});
  art::Mask cord(width, height);
  art::thickLine(cord, at(24, 16), at(27, 18), std::max(1.0f, s * 0.8f));
  art::paintFlat(c, cord, art::palette::ink.base);
  shadedPolygon(c, {at(25, 18), at(31, 18), at(31, 26), at(25, 26)}, art::palette::stone,
                {1, 1, false});
  shadedPolygon(c, {at(26, 21), at(28, 21), at(28, 22), at(26, 22)}, art::palette::ink,
                {0, 0, false});
  art::outline(c);
  return c;
}

}  // namespace

Family itemPictures() {
  Family f;
  f.push_back(diamondStrip());
  f.push_back(cherryStrip());
  f.push_back({"vie", lifeHeart(), 1});
  f.push_back({"meat", meat(), 1});
  f.push_back({"porte", door(), 1});
  f.push_back({"panneau", signpost(), 1});
  f.push_back({"panneaufleche", arrowPanel(), 1});
  f.push_back({"panneaucarte", mapFlag(), 1});
  f.push_back({"enseigneforge", storeSign(0), 1});
  f.push_back({"enseignepotions", storeSign(1), 1});
  f.push_back({"enseignenourriture", storeSign(2), 1});
  f.push_back({"teleporteur", teleportMarker(), 1});
  // These two are canvases with nothing drawn on them.
  f.push_back({"invisible32x32", Canvas(32, 32), 1});
  f.push_back({"invisible32x64", Canvas(32, 64), 1});
  f.push_back({"consolenes", console(32, 28), 1});
  f.push_back({"prixnes", console(106, 77), 1});
  f.push_back({"histoirenes", console(150, 128), 1});
  return f;
}

}  // namespace artgen
