// The failures the runtime raises. Their texts are the ones the player may see in a message box.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "Resource <name> not found"
class ResourceNotFound : public Exception {
 public:
  explicit ResourceNotFound(const std::string& name)
      : Exception("Resource " + name + " not found") {}
};

// "<source> is not a JSON object (<reason>)"
class NotAJsonObject : public Exception {
 public:
  NotAJsonObject(const std::string& source, const std::string& reason)
      : Exception(source + " is not a JSON object (" + reason + ")") {}
};

// "Value '<path>' not found"
class JsonValueNotFound : public Exception {
 public:
  explicit JsonValueNotFound(const std::string& path)
      : Exception("Value '" + path + "' not found") {}
};

// "Value '<path>' is not a valid <type>"
class JsonConversionError : public Exception {
 public:
  JsonConversionError(const std::string& path, const std::string& type)
      : Exception("Value '" + path + "' is not a valid " + type) {}
};

// "Value '<path>' is <value>, outside the limit <min> to <max>"
class JsonRangeError : public Exception {
 public:
  JsonRangeError(const std::string& path, const std::string& value, const std::string& min,
                 const std::string& max)
      : Exception("Value '" + path + "' is " + value + ", outside the limit " + min + " to " +
                  max) {}
};

// "'<text>' is not a valid integer value" / "... floating point value"
class ConvertError : public Exception {
 public:
  using Exception::Exception;
};

// "Invalid argument to time encode"
class InvalidTime : public Exception {
 public:
  InvalidTime() : Exception("Invalid argument to time encode") {}
};

// "Invalid argument to date encode"
class InvalidDate : public Exception {
 public:
  InvalidDate() : Exception("Invalid argument to date encode") {}
};

// "List index out of bounds (<i>)"
class ListIndexError : public Exception {
 public:
  explicit ListIndexError(long long index)
      : Exception("List index out of bounds (" + std::to_string(index) + ")") {}
};

// "Division by zero"
class DivByZero : public Exception {
 public:
  DivByZero() : Exception("Division by zero") {}
};

}  // namespace platform
