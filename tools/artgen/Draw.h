// Small drawing helpers shared by the picture families.
#pragma once

#include <algorithm>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "artgen/Picture.h"
#include "artlib/Canvas.h"
#include "artlib/Effects.h"
#include "artlib/Palette.h"
#include "artlib/Shapes.h"

namespace artgen {

inline constexpr float kPi = std::numbers::pi_v<float>;

// Shaded shapes painted straight onto a canvas.
void shadedCircle(art::Canvas& c, art::Vec2 centre, float radius, const art::Ramp& ramp,
                  art::Shading shading = {});
void shadedEllipse(art::Canvas& c, art::Vec2 centre, float rx, float ry, const art::Ramp& ramp,
                   art::Shading shading = {});
void shadedPolygon(art::Canvas& c, const std::vector<art::Vec2>& points, const art::Ramp& ramp,
                   art::Shading shading = {});
void shadedCapsule(art::Canvas& c, art::Vec2 a, art::Vec2 b, float ra, float rb,
                   const art::Ramp& ramp, art::Shading shading = {});
void shadedRect(art::Canvas& c, int x, int y, int w, int h, const art::Ramp& ramp,
                art::Shading shading = {});
// Block letters with a vertical gradient between two colours, a dark rim and a drop shadow,
// centred in a picture of the given size.
art::Canvas title(const std::string& text, int width, int height, art::Rgba top, art::Rgba bottom);
// Multiplies every pixel's alpha by opacity.
void fade(art::Canvas& c, float opacity);
// A ramp faded `amount` of the way toward `haze`: far scenery melting into the air.
art::Ramp faded(const art::Ramp& r, art::Rgba haze, float amount);
// A creature's eye: two pixels side by side from (x, y).
void eye(art::Canvas& f, int x, int y, art::Rgba colour);

// Both facings of a creature strip of `count` frames drawn facing right: name faces right,
// name + "gauche" faces left.
void addCreature(Family& f, const std::string& name, art::Canvas (*frame)(int), int count);

// A waterfall: four frames 64 wide, streaks sliding down a quarter of their period per frame so
// the loop is seamless, and foam churning at the foot. Its look, world by world:
struct WaterfallLook {
  int height;                 // of the strip
  int waterRows;              // rows of falling water from the top
  int margin;                 // clear columns each side; the next three stay in shadow
  std::uint32_t streakSeed;   // of the streaks' noise, sampled four times faster across
  art::Ramp water;            // shadow, base and light tones of the streaks
  float lightAbove;           // noise above which a streak is lit
  float baseAbove;            // noise above which it has the base tone, else shadow
  std::uint8_t alpha;         // of the water
  std::uint32_t foamSeed;     // of frame 0's foam; each frame one more
  int bubbles;                // foam bubbles per frame
  float foamTop, foamBottom;  // rows the bubbles' centres fall between
  art::Ramp foam;
};
Picture waterfall(const std::string& name, const WaterfallLook& look);

// A world's console is drawn on a 32 x 28 design grid stretched to the requested size, so every
// size shows the same design. The grid maps design points and lengths to pixels and paints the
// shaded boxes the cases, slots and pads are made of, their shadow `shadowEdges` edges deep.
class ConsoleGrid {
 public:
  ConsoleGrid(art::Canvas& c, int shadowEdges);
  // A point of the design, in pixels.
  art::Vec2 at(float x, float y) const { return {x * sx_, y * sy_}; }
  // A length of the design in pixels, by the smaller stretch.
  float length(float units) const { return units * std::min(sx_, sy_); }
  // One design unit in whole pixels, at least one: the depth of a box's light edge.
  int edge() const { return edge_; }
  // A shaded box between two corners of the design.
  void box(float x0, float y0, float x1, float y1, const art::Ramp& ramp) const;
  // The ink cord from the case down to the pad, between two points of the design.
  void cord(art::Vec2 from, art::Vec2 to) const;

 private:
  art::Canvas& c_;
  float sx_, sy_;
  int edge_;
  int shadowEdges_;
};

// A world's console at its three sizes: in the level ("console" + name), as the bonus stage's
// prize ("prix" + name) and in the story ("histoire" + name).
void addConsole(Family& f, const std::string& name, art::Canvas (*draw)(int, int));

}  // namespace artgen
