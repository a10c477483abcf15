// Easing curves (Robert Penner's equations). Each family is written once as its "in" curve;
// "out" mirrors it and "in-out" joins a half-speed "in" to a half-speed "out".

#include <cmath>
#include <numbers>

#include "platform/scene/Animation.h"

namespace platform {

namespace {

constexpr double kBackOvershoot = 1.70158;
constexpr double kElasticPeriod = 0.3;

double bounceOut(double t) {
  constexpr double kStrength = 7.5625;
  constexpr double kSpan = 2.75;
  if (t < 1 / kSpan) return kStrength * t * t;
  if (t < 2 / kSpan) {
    t -= 1.5 / kSpan;
    return kStrength * t * t + 0.75;
  }
  if (t < 2.5 / kSpan) {
    t -= 2.25 / kSpan;
    return kStrength * t * t + 0.9375;
  }
  t -= 2.625 / kSpan;
  return kStrength * t * t + 0.984375;
}

// The "in" curve of a family, for t in 0..1.
double easeIn(Interpolation interpolation, double t) {
  using std::numbers::pi;
  switch (interpolation) {
    case Interpolation::Linear:
      return t;
    case Interpolation::Quadratic:
      return t * t;
    case Interpolation::Cubic:
      return t * t * t;
    case Interpolation::Quartic:
      return t * t * t * t;
    case Interpolation::Quintic:
      return t * t * t * t * t;
    case Interpolation::Sinusoidal:
      return 1 - std::cos(t * pi / 2);
    case Interpolation::Exponential:
      return t == 0 ? 0 : std::pow(2, 10 * (t - 1));
    case Interpolation::Circular:
      return 1 - std::sqrt(1 - t * t);
    case Interpolation::Elastic:
      return -std::pow(2, 10 * (t - 1)) *
             std::sin((t - 1 - kElasticPeriod / 4) * 2 * pi / kElasticPeriod);
    case Interpolation::Back:
      return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    case Interpolation::Bounce:
      return 1 - bounceOut(1 - t);
  }
  return t;
}

}  // namespace

double ease(Interpolation interpolation, AnimationType type, double t) {
  if (!(t > 0)) return 0;  // also NaN
  if (t >= 1) return 1;
  switch (type) {
    case AnimationType::In:
      return easeIn(interpolation, t);
    case AnimationType::Out:
      return 1 - easeIn(interpolation, 1 - t);
    case AnimationType::InOut:
      if (t < 0.5) return easeIn(interpolation, 2 * t) / 2;
      return 1 - easeIn(interpolation, 2 - 2 * t) / 2;
  }
  return t;
}

}  // namespace platform
