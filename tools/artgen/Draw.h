// Small drawing helpers shared by the picture families.
#pragma once

#include <vector>

#include "artgen/Picture.h"
#include "artlib/Canvas.h"
#include "artlib/Effects.h"
#include "artlib/Palette.h"
#include "artlib/Shapes.h"

namespace artgen {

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
// Multiplies every pixel's alpha by opacity.
void fade(art::Canvas& c, float opacity);

// Both facings of a creature strip of `count` frames drawn facing right: name faces right,
// name + "gauche" faces left.
void addCreature(Family& f, const std::string& name, art::Canvas (*frame)(int), int count);

}  // namespace artgen
