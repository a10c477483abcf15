/*
 * Turns JSON text into a document and reads typed values out of it by dotted path. parseObject
 * checks both the syntax and the root's kind; findValue walks the path one key at a time, and
 * getValue turns its null result into JsonValueNotFound. Every typed getter starts from getValue
 * and throws JsonConversionError for a value of another kind. The range getters add bounds on top
 * of getInt and getFloat, and getEnumOrdinal and forEachObject build on getInt and getArray, so a
 * missing path surfaces as JsonValueNotFound naming the full path.
 */
#include "platform/core/Json.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <sstream>

#include "platform/core/Errors.h"

namespace platform {
namespace {

// A JSON number with no fraction that fits in 32 bits (3 and 3.0 alike), or nothing.
std::optional<int> wholeNumber(const Json& value) {
  constexpr auto kMin = std::numeric_limits<int>::min();
  constexpr auto kMax = std::numeric_limits<int>::max();
  // Checked before is_number_integer, which the library also reports for unsigned values, so a
  // large unsigned such as 4000000000 is compared in unsigned arithmetic and gives nothing.
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    return number <= static_cast<std::uint64_t>(kMax) ? std::optional(static_cast<int>(number))
                                                      : std::nullopt;
  }
  if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    return number >= kMin && number <= kMax ? std::optional(static_cast<int>(number))
                                            : std::nullopt;
  }
  // A float counts only with no fraction and inside the int range: 3.0 gives 3, while 3.5 and
  // 2147483648.0 give nothing.
  if (value.is_number_float()) {
    const double number = value.get<double>();
    return std::trunc(number) == number && number >= kMin && number <= kMax
               ? std::optional(static_cast<int>(number))
               : std::nullopt;
  }
  return std::nullopt;
}

// A number as the messages show it: "0.8", "1e+06".
std::string floatText(float number) {
  // The stream's default six significant digits give the short form: 0.8 prints as "0.8" and
  // 1000000 as "1e+06".
  std::ostringstream text;
  text << number;
  return text.str();
}

}  // namespace

Json parseObject(std::string_view text, const std::string& source) {
  Json document;
  try {
    document = Json::parse(text.begin(), text.end());
  } catch (const Json::exception& error) {  // a syntax error, a number beyond a double
    // The reader's own text without its "[json.exception.parse_error.101] " tag.
    const std::string_view what = error.what();
    // Only the first "] " is searched; a text without such a tag is kept whole.
    const std::size_t tag = what.find("] ");
    throw NotAJsonObject(source, std::string(tag == what.npos ? what : what.substr(tag + 2)));
  }
  // Valid JSON with another root, such as an array or the number 5, is still refused, its kind
  // named through type_name.
  if (!document.is_object()) {
    throw NotAJsonObject(source, std::string("its root is ") + document.type_name());
  }
  return document;
}

const Json* findValue(const Json& object, std::string_view path) {
  const Json* current = &object;
  std::size_t start = 0;
  while (true) {
    // Each pass takes the text up to the next dot as one key: "niveau.decor" looks up "niveau",
    // then "decor" inside it. A key that holds a dot cannot be reached, and an empty path or
    // "a..b" looks up an empty key.
    const std::size_t dot = path.find('.', start);
    const std::string key(
        path.substr(start, dot == std::string_view::npos ? path.npos : dot - start));
    // The check runs before every step, the first included, so a root or intermediate value that
    // is not an object gives nullptr rather than a throw.
    if (!current->is_object()) {
      return nullptr;
    }
    const auto found = current->find(key);
    if (found == current->end()) {
      return nullptr;
    }
    current = &*found;
    if (dot == std::string_view::npos) {
      return current;
    }
    start = dot + 1;
  }
}

bool hasValue(const Json& object, std::string_view path) {
  return findValue(object, path) != nullptr;
}

const Json& getValue(const Json& object, std::string_view path) {
  const Json* value = findValue(object, path);
  if (value == nullptr) {
    throw JsonValueNotFound(std::string(path));
  }
  return *value;
}

int getInt(const Json& object, std::string_view path) {
  const Json& value = getValue(object, path);
  if (const std::optional<int> number = wholeNumber(value)) {
    return *number;
  }
  throw JsonConversionError(std::string(path), "integer");
}

bool getBool(const Json& object, std::string_view path) {
  const Json& value = getValue(object, path);
  if (!value.is_boolean()) {
    throw JsonConversionError(std::string(path), "Boolean");
  }
  return value.get<bool>();
}

std::string getString(const Json& object, std::string_view path) {
  const Json& value = getValue(object, path);
  if (!value.is_string()) {
    throw JsonConversionError(std::string(path), "string");
  }
  return value.get<std::string>();
}

float getFloat(const Json& object, std::string_view path) {
  const Json& value = getValue(object, path);
  // A number beyond the float's range has no float value (the conversion would be undefined).
  constexpr double kLargest = std::numeric_limits<float>::max();
  // Any JSON number passes the kind test, integers included; 1e39 is refused as larger than the
  // float's largest value, while a tiny value such as 1e-50 is accepted.
  if (!value.is_number() || std::abs(value.get<double>()) > kLargest) {
    throw JsonConversionError(std::string(path), "float");
  }
  return static_cast<float>(value.get<double>());
}

int getIntInRange(const Json& object, std::string_view path, int min, int max) {
  const int number = getInt(object, path);
  if (number < min || number > max) {
    throw JsonRangeError(std::string(path), std::to_string(number), std::to_string(min),
                         std::to_string(max));
  }
  return number;
}

float getFloatInRange(const Json& object, std::string_view path, float min, float max) {
  const float number = getFloat(object, path);
  // Both bounds are inclusive: with 0 .. 1, both 0 and 1 pass, and 1.5 throws with its text from
  // floatText.
  if (!(number >= min && number <= max)) {
    throw JsonRangeError(std::string(path), floatText(number), floatText(min), floatText(max));
  }
  return number;
}

const Json& getArray(const Json& object, std::string_view path) {
  const Json& value = getValue(object, path);
  if (!value.is_array()) {
    throw JsonConversionError(std::string(path), "array");
  }
  return value;
}

int getEnumOrdinal(const Json& object, std::string_view path, int count,
                   const std::string& typeName) {
  // A missing path keeps its JsonValueNotFound; only a wrong kind of value is renamed, so the
  // message names the enumeration rather than "integer". With count 3, the ordinals 0, 1 and 2
  // pass, and 3 or -1 throws the same error.
  int ordinal = 0;
  try {
    ordinal = getInt(object, path);
  } catch (const JsonConversionError&) {
    throw JsonConversionError(std::string(path), typeName);
  }
  if (ordinal < 0 || ordinal >= count) {
    throw JsonConversionError(std::string(path), typeName);
  }
  return ordinal;
}

void forEachObject(const Json& object, std::string_view path,
                   const std::function<void(const Json& item, std::size_t index)>& visit) {
  const Json& array = getArray(object, path);
  // Items are visited in index order, and a non-object item throws only when reached, after
  // `visit` has already run for the items before it.
  for (std::size_t index = 0; index < array.size(); ++index) {
    const Json& item = array[index];
    if (!item.is_object()) {
      throw JsonConversionError(std::string(path) + "[" + std::to_string(index) + "]", "object");
    }
    visit(item, index);
  }
}

}  // namespace platform
