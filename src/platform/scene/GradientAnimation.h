// Animates the two colours of its parent's fill gradient.
#pragma once

#include <string>

#include "platform/core/Types.h"
#include "platform/scene/Animation.h"

namespace platform {

// The colours of a two-stop gradient.
struct GradientColors {
  AlphaColor start = colors::Black;
  AlphaColor stop = colors::Black;
  friend bool operator==(const GradientColors&, const GradientColors&) = default;
};

// Each colour goes from startValue to stopValue channel by channel (alpha, red, green, blue,
// each rounded to the nearest whole level). The parent must be a rectangle; the animation
// drives its "Fill.Gradient" (the only property name taken) and leaves the gradient's style and
// points alone. A parent of another kind is left unchanged.
class GradientAnimation : public Animation {
 public:
  explicit GradientAnimation(Object* owner = nullptr) : Animation(owner) {}
  std::string propertyName = "Fill.Gradient";
  GradientColors startValue;
  GradientColors stopValue;

 protected:
  void apply(double easedT) override;
};

// The colour `t` of the way from `from` to `to`, channel by channel.
AlphaColor interpolateColor(AlphaColor from, AlphaColor to, double t);

}  // namespace platform
