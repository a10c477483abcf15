/*
 * Text and number helpers shared by the platform code. Case changes and case-insensitive
 * comparisons touch ASCII letters only, so UTF-8 bytes pass through unchanged. Number parsing
 * accepts a strict shape, reads the decimal separator from locale(), and throws ConvertError in
 * the throwing variants, while floatToStr writes the locale's separator back. One UTF-8 decoder
 * serves both sanitizing and UTF-16 conversion, replacing each invalid byte with U+FFFD.
 */
#include "platform/core/Rtl.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/core/Errors.h"
#include "platform/core/Locale.h"

namespace platform {
namespace {

char lowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
char upperAscii(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
bool isBlank(char c) {
  // Every byte up to the space counts as blank, control characters included; the cast keeps bytes
  // 0x80 and above, negative as a signed char, out of it.
  return static_cast<unsigned char>(c) <= ' ';
}

std::string_view trimView(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && isBlank(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

void appendUtf8(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at `pos` and advances; invalid sequences give U+FFFD and skip one byte.
char32_t decodeUtf8(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  int length = 0;
  char32_t codePoint = 0;
  char32_t minimum = 0;
  // Lead bytes 0xC0, 0xC1 and 0xF5 upward, and lone continuation bytes 0x80 to 0xBF, all fall to
  // the last branch.
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, codePoint = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, codePoint = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, codePoint = lead & 0x07, minimum = 0x10000;
  } else {
    ++pos;
    return kReplacement;
  }
  // A sequence cut short by the end of the text gives one replacement per byte: a final E2 82
  // becomes two U+FFFD.
  if (pos + static_cast<std::size_t>(length) > text.size()) {
    ++pos;
    return kReplacement;
  }
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
    // On failure only the lead byte is consumed, so the byte that broke the sequence is decoded
    // again as a possible new start.
    if ((next & 0xC0) != 0x80) {
      ++pos;
      return kReplacement;
    }
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  // Refuses overlong forms such as E0 80 80 for U+0000, values past U+10FFFF, and UTF-16
  // surrogates.
  if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
    ++pos;
    return kReplacement;
  }
  pos += static_cast<std::size_t>(length);
  return codePoint;
}

}  // namespace

std::string lowerCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    c = lowerAscii(c);
  }
  return result;
}

std::string upperCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    c = upperAscii(c);
  }
  return result;
}

bool sameText(std::string_view a, std::string_view b) {
  return lowerCase(a) == lowerCase(b);
}

bool containsText(std::string_view text, std::string_view part) {
  return lowerCase(text).find(lowerCase(part)) != std::string::npos;
}

// The prefix comes first, then the text; ASCII case is ignored.
bool startsText(std::string_view prefix, std::string_view text) {
  return text.size() >= prefix.size() && sameText(text.substr(0, prefix.size()), prefix);
}

std::vector<std::string> split(std::string_view text, char delimiter) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  // Running one past the end closes the last field, so there is always at least one: "" gives
  // {""}, and "a,,b," gives "a", "", "b", "".
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == delimiter) {
      fields.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return fields;
}

std::string trim(std::string_view text) {
  return std::string(trimView(text));
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  if (from.empty()) {
    return std::string(text);
  }
  std::string result;
  std::size_t pos = 0;
  // Matches are replaced left to right without overlap, and inserted text is not searched again:
  // "aaa" with "aa" -> "b" gives "ba".
  for (std::size_t found = text.find(from); found != std::string_view::npos;
       found = text.find(from, pos)) {
    result.append(text.substr(pos, found - pos)).append(to);
    pos = found + from.size();
  }
  result.append(text.substr(pos));
  return result;
}

std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '\r' || text[i] == '\n') {
      lines.emplace_back(text.substr(start, i - start));
      // A CR directly followed by LF ends one line, not two: "a\r\n\rb" gives "a", "", "b".
      const bool crLf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
      i += crLf ? 2 : 1;
      start = i;
    } else {
      ++i;
    }
  }
  // The last line is added only when text follows the final break, so "a\n" gives just "a" and ""
  // gives no line.
  if (start < text.size()) {
    lines.emplace_back(text.substr(start));
  }
  return lines;
}

std::string join(const std::vector<std::string>& items, std::string_view separator) {
  std::string result;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) {
      result.append(separator);
    }
    result.append(items[i]);
  }
  return result;
}

bool tryStrToInt(std::string_view text, int& value) {
  // Leading blanks are skipped but trailing ones are not: " 12" parses, while "12 " and a lone
  // sign fail.
  while (!text.empty() && isBlank(text.front())) {
    text.remove_prefix(1);
  }
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) {
    return false;
  }
  long long magnitude = 0;
  for (char c : text) {
    if (!isDigit(c)) {
      return false;
    }
    magnitude = magnitude * 10 + (c - '0');
    // The bound 2147483648 lets "-2147483648" through as the int minimum, and stopping here keeps
    // a long digit string from overflowing the long long.
    if (magnitude > 2147483648LL) {
      return false;
    }
  }
  const long long signedValue = negative ? -magnitude : magnitude;
  // A positive 2147483648 passes the digit loop and is refused here. On every failure `value` is
  // left unchanged.
  if (signedValue > std::numeric_limits<int>::max()) {
    return false;
  }
  value = static_cast<int>(signedValue);
  return true;
}

int strToIntDef(std::string_view text, int defaultValue) {
  int value = 0;
  return tryStrToInt(text, value) ? value : defaultValue;
}

int strToInt(std::string_view text) {
  int value = 0;
  if (!tryStrToInt(text, value)) {
    throw ConvertError("'" + std::string(text) + "' is not a valid integer value");
  }
  return value;
}

bool tryStrToFloat(std::string_view text, double& value) {
  const std::string_view body = trimView(text);
  // Checks the shape first, so that strtod's own extras (hex, "inf", "nan") stay out.
  std::string normalized;
  std::size_t i = 0;
  if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
    normalized += body[i++];
  }
  std::size_t digits = 0;
  for (; i < body.size() && isDigit(body[i]); ++i, ++digits) {
    normalized += body[i];
  }
  // A ',' or '.' is taken whatever the locale, as is the locale's own separator, and each is
  // written as '.' for strtod: "1,5" and "1.5" both read 1.5.
  if (i < body.size() &&
      (body[i] == '.' || body[i] == ',' || body[i] == locale().decimalSeparator)) {
    normalized += '.';
    for (++i; i < body.size() && isDigit(body[i]); ++i, ++digits) {
      normalized += body[i];
    }
  }
  // Digits on either side of the separator count, so ".5" and "5." pass while "." alone fails.
  if (digits == 0) {
    return false;
  }
  if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
    normalized += 'e';
    ++i;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
      normalized += body[i++];
    }
    std::size_t exponentDigits = 0;
    for (; i < body.size() && isDigit(body[i]); ++i, ++exponentDigits) {
      normalized += body[i];
    }
    // An exponent needs at least one digit: "1e5" passes, "1e" and "1e+" fail.
    if (exponentDigits == 0) {
      return false;
    }
  }
  if (i != body.size()) {
    return false;
  }
  errno = 0;
  const double parsed = std::strtod(normalized.c_str(), nullptr);
  // Overflow such as "1e400" fails; underflow also sets ERANGE but returns a finite value, which
  // is kept.
  if (errno == ERANGE && std::isinf(parsed)) {
    return false;
  }
  value = parsed;
  return true;
}

double strToFloatDef(std::string_view text, double defaultValue) {
  double value = 0;
  return tryStrToFloat(text, value) ? value : defaultValue;
}

double strToFloat(std::string_view text) {
  double value = 0;
  if (!tryStrToFloat(text, value)) {
    throw ConvertError("'" + std::string(text) + "' is not a valid floating point value");
  }
  return value;
}

std::string floatToStr(double value) {
  char buffer[64];
  // Fifteen significant digits: 0.1 gives "0.1" and 1e20 gives "1e+20".
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  std::string text(buffer);
  // snprintf uses the C locale's "."; the player's locale decides the separator.
  for (char& c : text) {
    if (c == '.') {
      c = locale().decimalSeparator;
    }
  }
  return text;
}

std::string intToStr(long long value) {
  return std::to_string(value);
}

bool strToBoolDef(std::string_view text, bool defaultValue) {
  double number = 0;
  // Numbers are tried first, so "0" gives false and "2,5" gives true; "TRUE" and " false " match
  // ignoring case and surrounding blanks.
  if (tryStrToFloat(text, number)) {
    return number != 0;
  }
  if (sameText(trimView(text), "true")) {
    return true;
  }
  if (sameText(trimView(text), "false")) {
    return false;
  }
  return defaultValue;
}

std::int64_t roundHalfEven(double value) {
  const double rounded = std::nearbyint(value);     // default rounding mode: to nearest, ties even
  constexpr double kLimit = 9223372036854775808.0;  // 2^63
  // The negated test also refuses NaN; 2^63 is out as too large for int64, while -2^63 is in. With
  // ties to even, 2.5 gives 2 and 3.5 gives 4.
  if (!(rounded >= -kLimit && rounded < kLimit)) {
    throw Exception("Invalid floating point operation");
  }
  return static_cast<std::int64_t>(rounded);
}

int intDiv(int dividend, int divisor) {
  if (divisor == 0) {
    throw DivByZero();
  }
  // The division runs in long long, where INT_MIN / -1 does not overflow; it truncates toward
  // zero, so intDiv(-7, 2) gives -3.
  return static_cast<int>(static_cast<long long>(dividend) / divisor);
}

int intMod(int dividend, int divisor) {
  if (divisor == 0) {
    throw DivByZero();
  }
  // The remainder takes the dividend's sign: intMod(-7, 2) gives -1.
  return static_cast<int>(static_cast<long long>(dividend) % divisor);
}

std::u16string utf8ToUtf16(std::string_view text) {
  std::u16string result;
  // One unit per input byte is enough room, as no code point needs more UTF-16 units than UTF-8
  // bytes.
  result.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char32_t codePoint = decodeUtf8(text, pos);
    // Code points past U+FFFF become a surrogate pair: U+1F600 gives offset 0xF600, hence 0xD83D
    // then 0xDE00.
    if (codePoint >= 0x10000) {
      const char32_t offset = codePoint - 0x10000;
      result += static_cast<char16_t>(0xD800 + (offset >> 10));
      result += static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
    } else {
      result += static_cast<char16_t>(codePoint);
    }
  }
  return result;
}

std::string utf16ToUtf8(std::u16string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    char32_t codePoint = unit;
    // Only a high surrogate directly followed by a low one forms a pair; every other surrogate
    // unit becomes U+FFFD.
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      codePoint = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      codePoint = kReplacement;
    }
    appendUtf8(result, codePoint);
  }
  return result;
}

std::string sanitizeUtf8(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    // Valid input comes out byte for byte the same; each invalid byte becomes the three bytes EF
    // BF BD.
    appendUtf8(result, decodeUtf8(text, pos));
  }
  return result;
}

std::string_view skipUtf8Bom(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) {
    text.remove_prefix(3);
  }
  return text;
}

}  // namespace platform
