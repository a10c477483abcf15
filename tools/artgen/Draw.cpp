/*
 * Shape helpers that each fill a fresh canvas-sized mask with one shape and paint it from a ramp,
 * plus the builders the world files share: alpha and ramp fading, a four-frame looping waterfall,
 * creature strips with mirrored copies, and consoles drawn on a 32 x 28 design grid at three
 * sizes. ConsoleGrid maps grid units to pixels, so one drawing routine serves every console size.
 */
#include "artgen/Draw.h"

#include <algorithm>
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
      // Only alpha is scaled, rounded to nearest; alpha 230 at opacity 0.5 becomes 115, and the
      // colour channels are kept.
      p.a = static_cast<std::uint8_t>(std::lround(p.a * opacity));
      c.set(x, y, p);
    }
}

art::Ramp faded(const art::Ramp& r, art::Rgba haze, float amount) {
  return {art::mix(r.dark, haze, amount), art::mix(r.shadow, haze, amount),
          art::mix(r.base, haze, amount), art::mix(r.light, haze, amount)};
}

Picture waterfall(const std::string& name, const WaterfallLook& look) {
  constexpr int kWidth = 64;
  // The noise repeats every 256 columns, which x * 4 covers exactly across the 64-pixel width, and
  // every look.height rows vertically.
  const art::PeriodicNoise streaks(look.streakSeed, kWidth * 4, look.height, 8);
  const art::Ramp& w = look.water;
  std::vector<art::Canvas> frames;
  for (int i = 0; i < 4; ++i) {
    art::Canvas f(kWidth, look.height);
    for (int y = 0; y < look.waterRows; ++y)
      for (int x = look.margin; x < kWidth - look.margin; ++x) {
        // Frame i samples look.height / 4 rows higher, so four frames add up to one full vertical
        // period and the strip loops seamlessly.
        const float n = streaks.at(x * 4.0f, y - i * look.height / 4.0f);
        art::Rgba tone = n > look.lightAbove ? w.light : n > look.baseAbove ? w.base : w.shadow;
        // The three outer columns on each side stay shadow, whatever the noise gives, so the fall
        // has dark edges.
        if (x < look.margin + 3 || x >= kWidth - look.margin - 3) tone = w.shadow;
        f.set(x, y, art::withAlpha(tone, look.alpha));
      }
    // Each frame has its own fixed seed, so the bubbles move from frame to frame but every run
    // draws the same ones.
    art::Random random(look.foamSeed + static_cast<std::uint32_t>(i));
    for (int k = 0; k < look.bubbles; ++k) {
      const art::Vec2 p{random.range(4, kWidth - 4.0f),
                        random.range(look.foamTop, look.foamBottom)};
      shadedCircle(f, p, random.range(3, 6), look.foam, {1, 1, false});
    }
    frames.push_back(f);
  }
  return {name, art::joinFrames(frames), 4};
}

void eye(art::Canvas& f, int x, int y, art::Rgba colour) {
  f.set(x, y, colour);
  f.set(x + 1, y, colour);
}

void addCreature(Family& f, const std::string& name, art::Canvas (*frame)(int), int count) {
  std::vector<art::Canvas> right, left;
  for (int i = 0; i < count; ++i) {
    right.push_back(frame(i));
    // The mirror is taken from the frame just pushed, so frame i facing left matches frame i
    // facing right; the left strip is stored under the name plus "gauche".
    left.push_back(art::mirrored(right.back()));
  }
  f.push_back({name, art::joinFrames(right), count});
  f.push_back({name + "gauche", art::joinFrames(left), count});
}

// For a 106 x 77 console, sx is 3.3125 and sy is 2.75, so edge_ is 2; at 32 x 28 it is 1.
ConsoleGrid::ConsoleGrid(art::Canvas& c, int shadowEdges)
    : c_(c),
      sx_(c.width() / 32.0f),
      sy_(c.height() / 28.0f),
      edge_(std::max(1, static_cast<int>(std::min(sx_, sy_)))),
      shadowEdges_(shadowEdges) {}

void ConsoleGrid::box(float x0, float y0, float x1, float y1, const art::Ramp& ramp) const {
  // shadowEdges_ scales the edge width for the second shading value, so the desert's 2 gives a
  // thicker second edge than the cave's 1.
  shadedPolygon(c_, {at(x0, y0), at(x1, y0), at(x1, y1), at(x0, y1)}, ramp,
                {edge_, shadowEdges_ * edge_, false});
}

void ConsoleGrid::cord(art::Vec2 from, art::Vec2 to) const {
  Mask cord(c_.width(), c_.height());
  art::thickLine(cord, at(from.x, from.y), at(to.x, to.y), length(0.6f));
  art::paintFlat(c_, cord, art::palette::ink.base);
}

void addConsole(Family& f, const std::string& name, art::Canvas (*draw)(int, int)) {
  // The same draw function yields three sizes under three prefixes.
  f.push_back({"console" + name, draw(32, 28), 1});
  f.push_back({"prix" + name, draw(106, 77), 1});
  f.push_back({"histoire" + name, draw(150, 128), 1});
}

}  // namespace artgen
