// Boxes the player types into: a one-line text edit and a number box.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Types.h"
#include "platform/scene/Control.h"
#include "platform/scene/Event.h"
#include "platform/scene/Shapes.h"
#include "platform/scene/Text.h"

namespace platform {

// What an edit box does to the letters typed into it.
enum class CharCase { Normal, UpperCase, LowerCase };

// The default look of a box the player types into: a white face with a grey border.
inline constexpr AlphaColor kEditFace = 0xFFFFFFFF;
inline constexpr AlphaColor kEditBorder = 0xFF7A7A7A;

// A one-line text box. It takes the focus when pressed and then receives the text typed
// (Application::textInput) at its caret; Backspace and Delete remove the character before and
// after the caret, Left, Right, Home and End move the caret. Its key handler (onKeyDown) sees
// every key first, Enter included, and can consume it by setting the key to 0. Control
// characters typed are refused. The text is kept as Unicode code points so that Backspace
// removes whole characters; text() gives it as UTF-8.
class Edit : public Control {
 public:
  explicit Edit(Object* owner = nullptr);

  std::string text() const;
  // Replaces the text (case rule applied) and puts the caret after it. Fires onChange when the
  // text changed.
  void setText(std::string_view utf8);
  // The caret, as a number of characters from the start (0..length).
  int caretPosition() const { return caret_; }
  void setCaretPosition(int position);
  // The first `count` characters, as UTF-8 (where the caret stands when count is its position).
  std::string textBefore(int count) const;

  CharCase charCase() const { return charCase_; }
  void setCharCase(CharCase charCase);

  TextSettings textSettings;
  Brush fill;          // solid kEditFace by default
  StrokeBrush stroke;  // solid kEditBorder, 1 thick, by default

  // The text changed (typed, deleted or set from code).
  Event<void(Object*)> onChange;

  void keyDownDefault(std::uint16_t& key, char32_t& keyChar, ShiftState shift) override;
  void typeText(std::string_view utf8) override;

 protected:
  // Whether a typed character is taken (printable characters by default).
  virtual bool accepts(char32_t c) const;
  // The text changed; an edit box fires onChange.
  virtual void textChanged();
  const std::u32string& characters() const { return chars_; }
  void replaceText(std::u32string characters);

 private:
  char32_t applyCase(char32_t c) const;

  std::u32string chars_;
  int caret_ = 0;
  CharCase charCase_ = CharCase::Normal;
};

// A box holding one floating value kept within min..max. The value changes from code, by
// typing a number (taken on Enter or when the box loses the focus; text that is no number
// restores the value's text), or by the Up and Down keys in steps of `increment`. Every actual
// change of the value fires onChange, from code too.
class NumberBox : public Edit {
 public:
  explicit NumberBox(Object* owner = nullptr);

  float value() const { return value_; }
  void setValue(float value);  // clamped to min..max
  float min() const { return min_; }
  float max() const { return max_; }
  // Changing a bound clamps the value (min wins when min > max).
  void setMin(float min);
  void setMax(float max);
  int decimalDigits() const { return decimalDigits_; }
  void setDecimalDigits(int digits);  // 0..6 digits shown after the decimal point
  float increment = 0.1f;

  void keyDownDefault(std::uint16_t& key, char32_t& keyChar, ShiftState shift) override;
  void focusChanged(bool focused) override;

 protected:
  bool accepts(char32_t c) const override;
  void textChanged() override {}  // onChange follows the value, not the text

 private:
  void commitText();
  void showValue();

  float value_ = 0;
  float min_ = 0;
  float max_ = 100;
  int decimalDigits_ = 2;
};

}  // namespace platform
