// Fuzzes the picture decoder: the input is the bytes of an embedded picture. Anything but a
// sound PNG of a reasonable size must fail with the decoder's message, never crash, hang, leak
// or ask for more memory than the size limit allows.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/core/Bitmap.h"
#include "platform/core/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const platform::Bitmap picture = platform::Bitmap::fromPng(std::span(data, size));
    (void)picture.pixel(picture.width() - 1, picture.height() - 1);
  } catch (const platform::Exception&) {
  }
  return 0;
}
