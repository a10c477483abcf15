// The radial gradient fill of a rectangle, painted pixel by pixel.
//
// Each pixel lies between the centre colour and the rim colour by the larger of its distances
// from the middle across and down (as a fan of triangles from the middle to the corners shades
// it). The rectangle so falls into four triangles: in the top and bottom ones a pixel's colour
// depends only on its row, in the left and right ones only on its column. A row is therefore
// a copy of the columns' colours with one run of the row's colour in the middle: painting costs
// about what copying the pixels does, far less than stretching a small picture smoothly over a
// window in software.
#pragma once

#include <cstdint>

#include "platform/core/Types.h"

namespace platform::render {

// Paints the fill of width x height pixels into `pixels` (ARGB, `pitch` bytes a row).
void paintRadialFill(std::uint32_t* pixels, int pitch, int width, int height, AlphaColor centre,
                     AlphaColor rim);

}  // namespace platform::render
