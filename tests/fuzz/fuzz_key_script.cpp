// Fuzzes the key scripts of the level tool: a script that is not "KEYS:TICKS,..." must fail
// with a message naming the faulty step, never crash.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "playlevel/KeyScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    playlevel::parseKeyScript(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const std::invalid_argument&) {
  }
  return 0;
}
