/*
 * Gives the parameterised effects named, float-valued properties. For each one, property returns
 * the field whose name matches the path and setProperty writes it and returns true. Any other path
 * is passed to the base class, and its result is returned unchanged. park switches the effect off.
 */
#include "platform/scene/Effects.h"

#include "platform/scene/PropertyNames.h"

namespace platform {

// Parking clears only enabled. The other parameters are kept as they were.
void Effect::park() {
  enabled = false;
}

std::optional<float> PixelateEffect::property(std::string_view path) const {
  if (sameName(path, "BlockCount")) return blockCount;
  return Effect::property(path);
}

bool PixelateEffect::setProperty(std::string_view path, float value) {
  if (sameName(path, "BlockCount")) {
    blockCount = value;
    return true;
  }
  return Effect::setProperty(path, value);
}

std::optional<float> RippleEffect::property(std::string_view path) const {
  if (sameName(path, "Frequency")) return frequency;
  if (sameName(path, "Amplitude")) return amplitude;
  if (sameName(path, "Phase")) return phase;
  if (sameName(path, "AspectRatio")) return aspectRatio;
  return Effect::property(path);
}

// Picks the target field by name. If nothing matches, field stays null and the path goes to the
// base class.
bool RippleEffect::setProperty(std::string_view path, float value) {
  float* field = nullptr;
  if (sameName(path, "Frequency")) field = &frequency;
  if (sameName(path, "Amplitude")) field = &amplitude;
  if (sameName(path, "Phase")) field = &phase;
  if (sameName(path, "AspectRatio")) field = &aspectRatio;
  if (field == nullptr) return Effect::setProperty(path, value);
  *field = value;
  return true;
}

std::optional<float> DissolveTransitionEffect::property(std::string_view path) const {
  if (sameName(path, "Progress")) return progress;
  return Effect::property(path);
}

bool DissolveTransitionEffect::setProperty(std::string_view path, float value) {
  if (sameName(path, "Progress")) {
    progress = value;
    return true;
  }
  return Effect::setProperty(path, value);
}

}  // namespace platform
