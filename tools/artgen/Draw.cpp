#include "artgen/Draw.h"

#include <cmath>
#include <string>
#include <vector>

#include "artlib/Png.h"

namespace artgen {

using art::Mask;

void shadedCircle(art::Canvas& c, art::Vec2 centre, float radius, const art::Ramp& ramp,
                  art::Shading shading) {
  shadedEllipse(c, centre, radius, radius, ramp, shading);
}

void shadedEllipse(art::Canvas& c, art::Vec2 centre, float rx, float ry, const art::Ramp& ramp,
                   art::Shading shading) {
  Mask m(c.width(), c.height());
  art::fillEllipse(m, centre, rx, ry);
  art::paintShaded(c, m, ramp, shading);
}

void shadedPolygon(art::Canvas& c, const std::vector<art::Vec2>& points, const art::Ramp& ramp,
                   art::Shading shading) {
  Mask m(c.width(), c.height());
  art::fillPolygon(m, points);
  art::paintShaded(c, m, ramp, shading);
}

void shadedCapsule(art::Canvas& c, art::Vec2 a, art::Vec2 b, float ra, float rb,
                   const art::Ramp& ramp, art::Shading shading) {
  Mask m(c.width(), c.height());
  art::fillCapsule(m, a, b, ra, rb);
  art::paintShaded(c, m, ramp, shading);
}

void shadedRect(art::Canvas& c, int x, int y, int w, int h, const art::Ramp& ramp,
                art::Shading shading) {
  Mask m(c.width(), c.height());
  art::fillRect(m, x, y, w, h);
  art::paintShaded(c, m, ramp, shading);
}

void fade(art::Canvas& c, float opacity) {
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      art::Rgba p = c.at(x, y);
      p.a = static_cast<std::uint8_t>(std::lround(p.a * opacity));
      c.set(x, y, p);
    }
}

void addCreature(Family& f, const std::string& name, art::Canvas (*frame)(int), int count) {
  std::vector<art::Canvas> right, left;
  for (int i = 0; i < count; ++i) {
    right.push_back(frame(i));
    left.push_back(art::mirrored(right.back()));
  }
  f.push_back({name, art::joinFrames(right), count});
  f.push_back({name + "gauche", art::joinFrames(left), count});
}

}  // namespace artgen
