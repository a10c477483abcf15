// Text and number helpers of the runtime library: case, search, split, conversions, rounding,
// checked integer division and UTF-8 / UTF-16 conversion.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Case changes of the ASCII letters only; every other byte is kept.
std::string lowerCase(std::string_view text);
std::string upperCase(std::string_view text);

// Case-insensitive (ASCII) comparisons.
bool sameText(std::string_view a, std::string_view b);
bool containsText(std::string_view text, std::string_view part);
bool startsText(std::string_view prefix, std::string_view text);

// Splits at every delimiter; an empty field still counts ("a;;b" -> "a", "", "b"; "" -> "").
std::vector<std::string> split(std::string_view text, char delimiter);
// Removes the blanks and control characters (<= ' ') at both ends.
std::string trim(std::string_view text);
// Replaces every occurrence of `from` (not empty) by `to`.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
// Lines of a text: CR LF, LF and CR each end a line; a final break adds no empty line.
std::vector<std::string> splitLines(std::string_view text);
// Joins with a separator between items.
std::string join(const std::vector<std::string>& items, std::string_view separator);

// Whole numbers: optional blanks before, optional sign, decimal digits, within 32 bits.
bool tryStrToInt(std::string_view text, int& value);
int strToIntDef(std::string_view text, int defaultValue);
int strToInt(std::string_view text);  // throws ConvertError "'<text>' is not a valid integer value"

// Decimals: blanks around, sign, digits with "." or "," as the decimal mark (the locale's and
// the other one, so files written under another locale still read), optional exponent.
bool tryStrToFloat(std::string_view text, double& value);
double strToFloatDef(std::string_view text, double defaultValue);
double strToFloat(std::string_view text);  // throws "'<text>' is not a valid floating point value"

// General format, 15 significant digits, no trailing zeros, the locale's decimal separator;
// exponent form only for very small or large values. A float is widened first.
std::string floatToStr(double value);
std::string intToStr(long long value);

// A number (non-zero is true), "True" or "False" in any case; anything else gives the default.
bool strToBoolDef(std::string_view text, bool defaultValue);

// Nearest whole number, halves to the even neighbour (10.5 -> 10, 11.5 -> 12). Throws
// Exception "Invalid floating point operation" for NaN, infinities and values out of range.
std::int64_t roundHalfEven(double value);

// Truncating division and remainder; a zero divisor throws DivByZero.
int intDiv(int dividend, int divisor);
int intMod(int dividend, int divisor);

// UTF-8 <-> UTF-16 code units. Invalid input (bad bytes, lone surrogates) becomes U+FFFD.
std::u16string utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);
// The same text with every invalid UTF-8 sequence replaced by U+FFFD.
std::string sanitizeUtf8(std::string_view text);
// Drops a leading UTF-8 byte-order mark.
std::string_view skipUtf8Bom(std::string_view text);

}  // namespace platform
