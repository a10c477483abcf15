// Reading JSON documents: a parse that never raises on bad text, and typed reads by member name
// or dotted path ("niveau.decor") whose failures name the path.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace platform {

using Json = nlohmann::json;

// The document when the text is JSON whose root is an object; otherwise throws NotAJsonObject
// naming `source` and what is wrong (a text cut short, a syntax error, another kind of root).
Json parseObject(std::string_view text, const std::string& source);

// The value at a dotted path, or nullptr when a step is missing or not an object.
const Json* findValue(const Json& object, std::string_view path);
bool hasValue(const Json& object, std::string_view path);

// Typed reads. A missing path throws JsonValueNotFound("<path>"); a value of another type
// throws JsonConversionError("<path>", "<type>").
const Json& getValue(const Json& object, std::string_view path);
int getInt(const Json& object, std::string_view path);             // whole number in 32 bits
bool getBool(const Json& object, std::string_view path);           // true / false
std::string getString(const Json& object, std::string_view path);  // a string
float getFloat(const Json& object, std::string_view path);         // a number a float holds
const Json& getArray(const Json& object, std::string_view path);   // an array
// The same reads, bounded: a value outside min .. max throws JsonRangeError naming the path,
// the value and the limit.
int getIntInRange(const Json& object, std::string_view path, int min, int max);
float getFloatInRange(const Json& object, std::string_view path, float min, float max);
// A whole number in 0 .. count - 1, the ordinal of an enumeration named `typeName`.
int getEnumOrdinal(const Json& object, std::string_view path, int count,
                   const std::string& typeName);

// Calls `visit(item, index)` for every item of the array at `path`; an item that is not an
// object throws JsonConversionError naming "<path>[<index>]".
void forEachObject(const Json& object, std::string_view path,
                   const std::function<void(const Json& item, std::size_t index)>& visit);

}  // namespace platform
