// Effects are data: children of the control they change, drawn by the renderer as cheap
// approximations. Only their enabled state, parameters and timing are rules of the game.
#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Bitmap.h"
#include "platform/core/Types.h"
#include "platform/scene/Object.h"

namespace platform {

class Effect : public Object {
 public:
  explicit Effect(Object* owner = nullptr) : Object(owner) {}
  bool enabled = true;
  // When set, `enabled` follows the pointer-over state of the parent control.
  bool triggerOnMouseOver = false;
  void park() override;  // disables it
  bool isEffect() const override { return true; }
};

class InnerGlowEffect : public Effect {
 public:
  explicit InnerGlowEffect(Object* owner = nullptr) : Effect(owner) {}
  AlphaColor glowColor = colors::White;
  float softness = 2;
  float opacity = 0.9f;
};

class GlowEffect : public Effect {
 public:
  explicit GlowEffect(Object* owner = nullptr) : Effect(owner) {}
  AlphaColor glowColor = 0xFFFFD700;
  float softness = 0.4f;
  float opacity = 0.9f;
};

// Draws the subtree in one colour (keeping its alpha).
class FillRGBEffect : public Effect {
 public:
  explicit FillRGBEffect(Object* owner = nullptr) : Effect(owner) {}
  AlphaColor color = 0xFF808080;
};

class MonochromeEffect : public Effect {
 public:
  explicit MonochromeEffect(Object* owner = nullptr) : Effect(owner) {}
};

class PixelateEffect : public Effect {
 public:
  explicit PixelateEffect(Object* owner = nullptr) : Effect(owner) {}
  float blockCount = 25;
  std::optional<float> property(std::string_view path) const override;
  bool setProperty(std::string_view path, float value) override;
};

class RippleEffect : public Effect {
 public:
  explicit RippleEffect(Object* owner = nullptr) : Effect(owner) {}
  float amplitude = 0.1f;
  float aspectRatio = 1.5f;
  float frequency = 70;
  float phase = 0;
  std::optional<float> property(std::string_view path) const override;
  bool setProperty(std::string_view path, float value) override;
};

class DissolveTransitionEffect : public Effect {
 public:
  explicit DissolveTransitionEffect(Object* owner = nullptr) : Effect(owner) {}
  float progress = 0;  // 0..100
  Bitmap target;
  float randomSeed = 0.3f;
  std::optional<float> property(std::string_view path) const override;
  bool setProperty(std::string_view path, float value) override;
};

}  // namespace platform
