/*
 * Blends two colours channel by channel. apply uses this to write both stop colours of a
 * rectangle's fill gradient at the eased time.
 */
#include "platform/scene/GradientAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Shapes.h"

namespace platform {

AlphaColor interpolateColor(AlphaColor from, AlphaColor to, double t) {
  const auto channel = [t](std::uint8_t a, std::uint8_t b) {
    // For example, from 0 to 255 at t 0.5 gives 127.5, which rounds to 128. The clamp keeps eased
    // values outside 0..1 within one byte.
    const double value = std::nearbyint(a + (static_cast<double>(b) - a) * t);
    return static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0));
  };
  return makeColor(channel(alphaOf(from), alphaOf(to)), channel(redOf(from), redOf(to)),
                   channel(greenOf(from), greenOf(to)), channel(blueOf(from), blueOf(to)));
}

void GradientAnimation::apply(double easedT) {
  auto* rectangle = dynamic_cast<Rectangle*>(target());
  // Only the colours are written. The gradient's style and points are left untouched.
  if (rectangle == nullptr) return;
  Gradient& gradient = rectangle->fill.gradient;
  gradient.start.color = interpolateColor(startValue.start, stopValue.start, easedT);
  gradient.stop.color = interpolateColor(startValue.stop, stopValue.stop, easedT);
}

}  // namespace platform
