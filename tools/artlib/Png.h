// PNG output and frame strips.
#pragma once

#include <string>
#include <vector>

#include "artlib/Canvas.h"

namespace art {

// Writes the canvas as a PNG (with a palette when at most 256 colours, each opaque or fully
// see-through, else RGBA); returns false (and fills error) on failure.
bool savePng(const Canvas& canvas, const std::string& path, std::string* error = nullptr);

// Frames side by side, left to right, in one row (all frames must share the first one's size).
Canvas joinFrames(const std::vector<Canvas>& frames);
// Splits a one-row strip into count frames of equal width.
std::vector<Canvas> splitFrames(const Canvas& strip, int count);

// Enlarges a picture by a whole factor with nearest-neighbour sampling.
Canvas scaledUp(const Canvas& canvas, int factor);

}  // namespace art
