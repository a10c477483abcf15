// The story and the how-to-play are drawn for one size. Their content fills a smaller window,
// and the block that holds the drawing inside it, centred by its alignment, shrinks just enough
// to fit there whole: at any window size the screen looks as drawn, every button inside.
#pragma once

#include "platform/scene/Control.h"

namespace ecrans {

// Scales `dessin` (its size is the drawing's) so that it fits in `zone`, its parent, never
// above its own size.
void ajusterDessin(platform::Control& dessin, const platform::Control& zone);

}  // namespace ecrans
