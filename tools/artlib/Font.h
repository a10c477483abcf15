// A 5 x 7 block font for titles and icon captions, drawn at any whole scale.
#pragma once

#include <string>

#include "artlib/Canvas.h"

namespace art {

// Coverage of the text at the given scale (glyph cell 6 x 8 units, 1 unit of spacing);
// unknown characters are blank.
Mask textMask(const std::string& text, int scale, int width, int height, int x, int y);
// Width in pixels of the text at that scale.
int textWidth(const std::string& text, int scale);

}  // namespace art
