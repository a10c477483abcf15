// Contact sheets: every picture of a set on one page, for review.
#pragma once

#include "artgen/Picture.h"
#include "artlib/Canvas.h"

namespace artgen {

// Pictures stacked top to bottom on a neutral checkerboard (so transparency shows), each
// strip's frames separated by a thin gap.
art::Canvas contactSheet(const Family& pictures);

}  // namespace artgen
