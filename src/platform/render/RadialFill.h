// The radial gradient fill of a rectangle, painted into pixels.
//
// Each pixel lies between the centre colour and the rim colour by the larger of its distances
// from the middle across and down (as a fan of triangles from the middle to the corners shades
// it). The rectangle so falls into four triangles: in the top and bottom ones a pixel's colour
// depends only on its row, in the left and right ones only on its column. Each row is therefore
// painted from one row of column colours, worked out once, left and right of a run of the row's
// own colour in the middle: painting costs about what copying the pixels does.
#pragma once

#include <cstdint>

#include "platform/core/Types.h"

namespace platform::render {

// Paints the fill of width x height pixels into `pixels`, whose rows lie `pitch` pixels apart.
void paintRadialFill(int width, int height, AlphaColor centre, AlphaColor rim,
                     std::uint32_t* pixels, int pitch);

}  // namespace platform::render
