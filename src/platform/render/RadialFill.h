// The radial gradient fill of a rectangle, as runs of one colour.
//
// Each pixel lies between the centre colour and the rim colour by the larger of its distances
// from the middle across and down (as a fan of triangles from the middle to the corners shades
// it). The rectangle so falls into four triangles: in the top and bottom ones a pixel's colour
// depends only on its row, in the left and right ones only on its column. The fill is therefore
// one run of the row's colour in the middle of each row and one run of the column's colour down
// the middle of each column beside them: painting them costs about what copying the pixels does.
#pragma once

#include <vector>

#include "platform/core/Types.h"

namespace platform::render {

struct RadialRun {
  RectI area;  // within the fill's width x height pixels
  AlphaColor color = 0;
};

// The runs of a fill of width x height pixels: every pixel lies in exactly one of them.
std::vector<RadialRun> radialFillRuns(int width, int height, AlphaColor centre, AlphaColor rim);

}  // namespace platform::render
