// Labels and their text settings; text is measured by whoever draws it (ITextMeasurer).
#pragma once

#include <string>

#include "platform/core/Types.h"
#include "platform/scene/Control.h"

namespace platform {

enum class TextAlign { Center, Leading, Trailing };

struct TextSettings {
  std::string family = "Segoe UI";
  float size = 12;
  bool bold = false;
  bool strikeOut = false;
  AlphaColor fontColor = colors::Black;
  TextAlign horzAlign = TextAlign::Leading;
  TextAlign vertAlign = TextAlign::Center;
  bool wordWrap = false;
  friend bool operator==(const TextSettings&, const TextSettings&) = default;
};

// Measures text as it will be drawn. `maxWidth` <= 0 means a single unwrapped line.
class ITextMeasurer {
 public:
  virtual ~ITextMeasurer() = default;
  virtual SizeF measure(const std::string& text, const TextSettings& settings, float maxWidth) = 0;
};

// A measurer without fonts: every character is 0.6 em wide, a line is 1.2 em high.
class ApproximateTextMeasurer final : public ITextMeasurer {
 public:
  SizeF measure(const std::string& text, const TextSettings& settings, float maxWidth) override;
};

// The measurer in force; the approximate one unless a host installed another.
ITextMeasurer& textMeasurer();
void setTextMeasurer(ITextMeasurer* measurer);  // nullptr restores the approximate one

class Label : public Control {
 public:
  explicit Label(Object* owner = nullptr);
  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  TextSettings textSettings;
  // The size the text takes with the current settings (wrapped to the width when wordWrap).
  SizeF textSize() const;

 private:
  std::string text_;
};

}  // namespace platform
