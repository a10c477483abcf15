// Heads-up display icons: the heart beside the lives and the gem beside the diamonds. They are
// drawn at the play area's own pixel size (10 x 10), so they scale with the level like its
// pick-ups and match the ones the hero collects.
#include <vector>

#include "artgen/Draw.h"
#include "artgen/Picture.h"

namespace artgen {

using art::Canvas;

namespace {

constexpr int kIconSize = 10;

Canvas heartIcon() {
  Canvas c(kIconSize, kIconSize);
  art::Mask heart(kIconSize, kIconSize);
  art::fillCircle(heart, {3.2f, 3.6f}, 2.5f);
  art::fillCircle(heart, {6.8f, 3.6f}, 2.5f);
  art::fillPolygon(heart, {{0.7f, 4.2f}, {9.3f, 4.2f}, {5, 9.2f}});
  art::paintShaded(c, heart, art::palette::cape, {1, 1, false});
  c.set(2, 2, art::palette::cape.light);
  c.set(2, 3, art::rgb(0xffffff));
  art::outline(c);
  return c;
}

Canvas diamondIcon() {
  Canvas c(kIconSize, kIconSize);
  const std::vector<art::Vec2> gem{{2.5f, 1.5f}, {7.5f, 1.5f}, {9.5f, 4}, {5, 9.5f}, {0.5f, 4}};
  shadedPolygon(c, gem, art::palette::diamond, {1, 1, false});
  art::Mask girdle(kIconSize, kIconSize);
  art::fillRect(girdle, 1, 4, 8, 1);
  art::paintFlat(c, girdle, art::palette::diamond.shadow);
  c.set(3, 2, art::palette::diamond.light);
  c.set(2, 3, art::palette::diamond.light);
  art::outline(c);
  return c;
}

}  // namespace

Family hudPictures() {
  return {
      {"hudvie", heartIcon(), 1},
      {"huddiamant", diamondIcon(), 1},
  };
}

}  // namespace artgen
