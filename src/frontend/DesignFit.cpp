#include "frontend/DesignFit.h"

#include <algorithm>

namespace ecrans {

void ajusterDessin(platform::Control& dessin, const platform::Control& zone) {
  // The smallest of the three ratios wins and is capped at 1, so the drawing shrinks evenly but
  // never grows.
  const float echelle =
      std::min({1.0f, zone.width() / dessin.width(), zone.height() / dessin.height()});
  dessin.setScale(echelle, echelle);
}

}  // namespace ecrans
