/*
 * Implements a one-line text edit and a number box built on it. Edit stores its text as code
 * points, converting to and from UTF-8 through UTF-16, and its caret is an index into those code
 * points. Typing, deleting and setText all call the textChanged hook, which fires onChange.
 * NumberBox treats its float value as the source: showValue rewrites the text from the value, and
 * commitText parses typed text back on Enter or on losing the focus; its empty textChanged means
 * onChange fires only from setValue.
 */
#include "platform/scene/EditBoxes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Rtl.h"

namespace platform {

namespace {

// UTF-8 -> code points; invalid bytes become U+FFFD (through the UTF-16 conversion).
std::u32string toCodePoints(std::string_view utf8) {
  const std::u16string units = utf8ToUtf16(utf8);
  std::u32string points;
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t c = units[i];
    // A high surrogate joins the next unit into one code point: 0xD83D then 0xDE00 give 0x1F600. A
    // high surrogate at the end is kept as it stands.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size()) {
      c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
      ++i;
    }
    points.push_back(c);
  }
  return points;
}

std::string toUtf8(const std::u32string& points) {
  std::u16string units;
  for (char32_t c : points) {
    // The reverse split: 0x1F600 becomes 0xD83D then 0xDE00.
    if (c >= 0x10000) {
      units.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      units.push_back(static_cast<char16_t>(c));
    }
  }
  return utf16ToUtf8(units);
}

// Control characters: C0, DEL and C1.
bool isControlCharacter(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Upper and lower case of the letters of ASCII and Latin-1 (the keyboards the game meets);
// other characters are kept as typed.
char32_t upperOf(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  // Latin-1 lowercase 0xE0 to 0xFE, except 0xF7, moves down by 0x20; 0xFF maps to 0x178, outside
  // Latin-1, and lowerOf maps it back.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  if (c == 0xFF) return 0x178;
  return c;
}

char32_t lowerOf(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  if (c == 0x178) return 0xFF;
  return c;
}

}  // namespace

// --- Edit -----------------------------------------------------------------------------------

Edit::Edit(Object* owner) : Control(owner) {
  canFocus = true;
  // Goes through setSize, so the default 100 by 22 size also triggers layout.
  setSize(100, 22);
  fill.color = kEditFace;
  stroke.color = kEditBorder;
}

std::string Edit::text() const {
  return toUtf8(chars_);
}

std::string Edit::textBefore(int count) const {
  // Counts are pinned to the text: 10 on a 3-character text gives all 3, and a negative count
  // gives an empty string.
  const auto length =
      static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(chars_.size())));
  return toUtf8(chars_.substr(0, length));
}

void Edit::setText(std::string_view utf8) {
  std::u32string points = toCodePoints(utf8);
  // The case rule is applied before comparing, so setting the same text in another case fires no
  // change when the rule folds it anyway.
  for (char32_t& c : points) c = applyCase(c);
  replaceText(std::move(points));
}

void Edit::replaceText(std::u32string characters) {
  const bool changed = characters != chars_;
  chars_ = std::move(characters);
  // The caret moves to the end even when the text did not change.
  caret_ = static_cast<int>(chars_.size());
  if (changed) textChanged();
}

void Edit::textChanged() {
  onChange(this);
}

void Edit::setCaretPosition(int position) {
  caret_ = std::clamp(position, 0, static_cast<int>(chars_.size()));
}

void Edit::setCharCase(CharCase charCase) {
  // The rule is stored first because applyCase reads it.
  charCase_ = charCase;
  std::u32string cased = chars_;
  for (char32_t& c : cased) c = applyCase(c);
  if (cased == chars_) return;
  const int caret = caret_;
  replaceText(std::move(cased));
  // replaceText moves the caret to the end; the old position is restored afterwards. Its value
  // still fits, since case mapping keeps one code point per character.
  caret_ = caret;
}

char32_t Edit::applyCase(char32_t c) const {
  switch (charCase_) {
    case CharCase::Normal:
      return c;
    case CharCase::UpperCase:
      return upperOf(c);
    case CharCase::LowerCase:
      return lowerOf(c);
  }
  return c;
}

bool Edit::accepts(char32_t c) const {
  return !isControlCharacter(c);
}

void Edit::typeText(std::string_view utf8) {
  std::u32string inserted;
  for (char32_t c : toCodePoints(utf8)) {
    // Refused characters are dropped and the rest are inserted at the caret: "ab" typed at caret 1
    // in "xy" gives "xaby" with the caret at 3. Nothing accepted means no event.
    if (accepts(c)) inserted.push_back(applyCase(c));
  }
  if (inserted.empty()) return;
  chars_.insert(static_cast<std::size_t>(caret_), inserted);
  caret_ += static_cast<int>(inserted.size());
  textChanged();
}

void Edit::keyDownDefault(std::uint16_t& key, char32_t&, ShiftState) {
  const int length = static_cast<int>(chars_.size());
  switch (key) {
    case vk::Back:
      // At either end of the text Backspace or Delete changes nothing and fires nothing.
      if (caret_ == 0) return;
      chars_.erase(static_cast<std::size_t>(caret_ - 1), 1);
      --caret_;
      textChanged();
      return;
    case vk::Delete:
      if (caret_ == length) return;
      chars_.erase(static_cast<std::size_t>(caret_), 1);
      textChanged();
      return;
    case vk::Left:
      // Caret moves never fire onChange; Left and Right are clamped by setCaretPosition.
      setCaretPosition(caret_ - 1);
      return;
    case vk::Right:
      setCaretPosition(caret_ + 1);
      return;
    case vk::Home:
      caret_ = 0;
      return;
    case vk::End:
      caret_ = length;
      return;
    default:
      return;
  }
}

// --- NumberBox ------------------------------------------------------------------------------

NumberBox::NumberBox(Object* owner) : Edit(owner) {
  textSettings.horzAlign = TextAlign::Trailing;
  // Shows the starting value 0 as "0" ("0.00" with its trailing zeros and point removed).
  showValue();
}

void NumberBox::setValue(float value) {
  // NaN becomes the minimum. The upper bound is at least min, so min wins: with min 10 and max 5,
  // 7 becomes 10. The text is rewritten even when the value stays, which also discards any typed
  // text.
  if (std::isnan(value)) value = min_;
  const float clamped = std::clamp(value, min_, std::max(min_, max_));
  const bool changed = clamped != value_;
  value_ = clamped;
  showValue();
  if (changed) onChange(this);
}

void NumberBox::setMin(float min) {
  min_ = min;
  setValue(value_);
}

void NumberBox::setMax(float max) {
  max_ = max;
  setValue(value_);
}

void NumberBox::setDecimalDigits(int digits) {
  // Digit counts outside 0..6 are pinned, so 9 becomes 6.
  decimalDigits_ = std::clamp(digits, 0, 6);
  showValue();
}

// The value with decimalDigits digits after a point, trailing zeros dropped ("0.4", "1").
void NumberBox::showValue() {
  char buffer[64];
  // Trailing zeros are trimmed only when there is a point: 0.4 with 2 digits gives "0.40" then
  // "0.4", 1 gives "1.00" then "1", while 10 with 0 digits stays "10". -0.001 gives "-0.00", then
  // "-0", shown as "0".
  std::snprintf(buffer, sizeof buffer, "%.*f", decimalDigits_, static_cast<double>(value_));
  std::string shown = buffer;
  if (shown.find('.') != std::string::npos) {
    shown.erase(shown.find_last_not_of('0') + 1);
    if (shown.back() == '.') shown.pop_back();
  }
  if (shown == "-0") shown = "0";
  // ASCII characters widen straight to code points. The text is replaced only when it differs,
  // which also moves the caret to the end.
  std::u32string points(shown.begin(), shown.end());
  if (points != characters()) replaceText(std::move(points));
}

bool NumberBox::accepts(char32_t c) const {
  // Digits, point, comma and minus are taken anywhere; only commitText checks the result is a
  // number.
  return (c >= U'0' && c <= U'9') || c == U'.' || c == U',' || c == U'-';
}

// Typed text becomes the value: a comma counts as the decimal point; text that is no number
// gives the value's own text back.
void NumberBox::commitText() {
  std::string typed = text();
  // "1,5" becomes 1.5. The whole text must parse, so "1-2" is refused, and a digit string too long
  // for a double, which gives infinity, is refused too.
  std::replace(typed.begin(), typed.end(), ',', '.');
  char* end = nullptr;
  const double number = std::strtod(typed.c_str(), &end);
  if (typed.empty() || end != typed.c_str() + typed.size() || !std::isfinite(number)) {
    showValue();
    return;
  }
  setValue(static_cast<float>(number));
  showValue();
}

void NumberBox::keyDownDefault(std::uint16_t& key, char32_t& keyChar, ShiftState shift) {
  switch (key) {
    // Enter commits the typed text; Up and Down step the value, clamped by setValue; every other
    // key gets the Edit behaviour.
    case vk::Return:
      commitText();
      return;
    case vk::Up:
      setValue(value_ + increment);
      return;
    case vk::Down:
      setValue(value_ - increment);
      return;
    default:
      Edit::keyDownDefault(key, keyChar, shift);
  }
}

void NumberBox::focusChanged(bool focused) {
  // Only losing the focus commits; gaining it changes nothing.
  if (!focused) commitText();
}

}  // namespace platform
