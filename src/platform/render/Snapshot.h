// Pictures of a scene drawn without a window or video driver, through SDL's software renderer
// (tests, and for looking at the game).
#pragma once

#include <optional>
#include <string>

#include "platform/core/Bitmap.h"
#include "platform/scene/Control.h"

namespace platform::render {

// Draws `root` (its top-left corner at the picture's origin) over a transparent picture of
// width x height pixels. Empty when the size is not positive or SDL fails.
std::optional<Bitmap> snapshotBitmap(Control& root, int width, int height);

// The same picture written as a PNG file; false (with nothing written) on failure.
bool snapshot(Control& root, int width, int height, const std::string& pngPath);

}  // namespace platform::render
