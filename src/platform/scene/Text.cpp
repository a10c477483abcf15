/*
 * Measures text with a swappable global measurer that starts at a font-free approximation, and
 * gives labels, buttons and group boxes their default sizes. Label::textSize passes its width to
 * the measurer only when word wrap is on, so unwrapped labels always measure as one line.
 */
#include "platform/scene/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Widgets.h"

namespace platform {

namespace {

ApproximateTextMeasurer approximateMeasurer;
ITextMeasurer* currentMeasurer = &approximateMeasurer;

// Counts code points, not bytes, so that accented letters take one place.
std::size_t characterCount(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    // UTF-8 continuation bytes (10xxxxxx) are skipped, so a two-byte "é" counts as one character.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

}  // namespace

SizeF ApproximateTextMeasurer::measure(const std::string& text, const TextSettings& settings,
                                       float maxWidth) {
  const float charWidth = 0.6f * settings.size;
  const float lineHeight = 1.2f * settings.size;
  const float lineWidth = charWidth * static_cast<float>(characterCount(text));
  // A width of 0 or less, or text that fits, gives one line.
  if (maxWidth <= 0 || lineWidth <= maxWidth) return {lineWidth, lineHeight};
  const float lines = std::ceil(lineWidth / maxWidth);
  // With size 12 (7.2 per character, 14.4 per line), 10 characters are 72 wide; at maxWidth 50
  // that is ceil(1.44) = 2 lines, so {50, 28.8}.
  return {maxWidth, lineHeight * lines};
}

ITextMeasurer& textMeasurer() {
  return *currentMeasurer;
}

void setTextMeasurer(ITextMeasurer* measurer) {
  currentMeasurer = measurer != nullptr ? measurer : &approximateMeasurer;
}

Label::Label(Object* owner) : Control(owner) {
  setSize(120, 17);
}

SizeF Label::textSize() const {
  return textMeasurer().measure(text_, textSettings, textSettings.wordWrap ? width() : 0);
}

Button::Button(Object* owner) : Control(owner) {
  setSize(80, 22);
  textSettings.horzAlign = TextAlign::Center;
  fill.color = kButtonFace;
  stroke.color = kButtonBorder;
}

GroupBox::GroupBox(Object* owner) : Control(owner) {
  setSize(120, 100);
}

}  // namespace platform
