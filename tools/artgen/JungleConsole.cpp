// The jungle's console: a fictional home computer, a beige case with a floppy slot under a
// monitor whose screen glows green, and a keyboard in front. Drawn on a 32 x 28 design grid
// stretched to the requested size, so every size shows the same design.
#include <algorithm>

#include "artgen/Draw.h"
#include "artgen/Jungle.h"

namespace artgen {

using art::Canvas;
using art::Vec2;

namespace {

constexpr art::Ramp kBeige{art::rgb(0x4a3e2e), art::rgb(0xa89878), art::rgb(0xd8cca8),
                           art::rgb(0xf8f0d8)};
constexpr art::Ramp kScreen{art::rgb(0x06140c), art::rgb(0x0e3a1c), art::rgb(0x1e6a30),
                            art::rgb(0x6cf08a)};

}  // namespace

Canvas jungleConsole(int width, int height) {
  Canvas c(width, height);
  const float sx = width / 32.0f, sy = height / 28.0f;
  const int edge = std::max(1, static_cast<int>(std::min(sx, sy)));
  auto at = [&](float x, float y) { return Vec2{x * sx, y * sy}; };
  auto box = [&](float x0, float y0, float x1, float y1, const art::Ramp& ramp, int light,
                 int shadow) {
    shadedPolygon(c, {at(x0, y0), at(x1, y0), at(x1, y1), at(x0, y1)}, ramp,
                  {light, shadow, false});
  };
  box(3, 15, 29, 21, kBeige, edge, 2 * edge);       // the case
  box(17, 17, 26, 18.2f, art::palette::ink, 1, 1);  // the floppy slot
  shadedCircle(c, at(6, 18), 0.9f * std::min(sx, sy), art::palette::tunic, {1, 1, false});
  box(7, 2, 25, 15, kBeige, edge, 2 * edge);  // the monitor
  box(9, 4, 23, 13, kScreen, edge, edge);     // its screen
  art::Mask text(width, height);              // lines of text
  for (float y : {5.5f, 7.5f, 9.5f})
    art::fillPolygon(text, {at(10.5f, y), at(10.5f + (y < 9 ? 9 : 5), y),
                            at(10.5f + (y < 9 ? 9 : 5), y + 0.7f), at(10.5f, y + 0.7f)});
  art::fillPolygon(text, {at(16.5f, 9.5f), at(17.5f, 9.5f), at(17.5f, 11), at(16.5f, 11)});
  art::paintFlat(c, text, kScreen.light);
  shadedPolygon(c, {at(2, 23), at(30, 23), at(31, 27), at(1, 27)}, kBeige,
                {edge, edge, false});  // the keyboard
  art::Mask keys(width, height);
  for (float x = 3.5f; x < 28.5f; x += 2.5f)
    for (float y : {23.8f, 25.4f})
      art::fillPolygon(keys, {at(x, y), at(x + 1.6f, y), at(x + 1.6f, y + 0.9f), at(x, y + 0.9f)});
  art::paintFlat(c, keys, kBeige.shadow);
  art::outline(c);
  return c;
}

}  // namespace artgen
