// Push buttons and group boxes.
#pragma once

#include <string>

#include "platform/scene/Control.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Text.h"

namespace platform {

// The default look of a push button: a light grey face with a thin grey border.
inline constexpr AlphaColor kButtonFace = 0xFFE1E1E1;
inline constexpr AlphaColor kButtonBorder = 0xFFADADAD;
inline constexpr float kButtonRadius = 3;

// A clickable control showing a text over its face; onClick runs on press and release over it.
// The face is a rounded shape with a fill and a stroke, like a rectangle's.
class Button : public Control {
 public:
  explicit Button(Object* owner = nullptr);
  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  TextSettings textSettings;
  Brush fill;          // solid kButtonFace by default
  StrokeBrush stroke;  // solid kButtonBorder, 1 thick, by default
  float xRadius = kButtonRadius;
  float yRadius = kButtonRadius;

 private:
  std::string text_;
};

// A captioned frame around a group of controls: a thin border with the caption over its top
// edge, near the left.
class GroupBox : public Control {
 public:
  explicit GroupBox(Object* owner = nullptr);
  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  TextSettings textSettings;
  AlphaColor borderColor = kButtonBorder;

 private:
  std::string text_;
};

}  // namespace platform
