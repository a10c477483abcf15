// Fuzzes the screen-definition loader: the input is the text of a definition resource, loaded
// into a small form that offers one handler. A definition that cannot be loaded must fail with
// the loader's message, never crash, hang or exhaust the stack.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "platform/core/Resources.h"
#include "platform/scene/Form.h"
#include "platform/scene/UiLoader.h"

// The owner of the fuzzed definitions, with one handler to bind.
class TfFuzz : public platform::Form {
 public:
  explicit TfFuzz(platform::Object* owner = nullptr) : platform::Form(owner) {}
  void btnOkClick(platform::Object*) {}
};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::registerResource("ui_fuzz",
                             std::string_view(reinterpret_cast<const char*>(data), size));
  TfFuzz form;
  platform::UiBinder binder(form);
  binder.handler("btnOkClick", &TfFuzz::btnOkClick);
  try {
    binder.load("fuzz");
  } catch (const platform::UiLoadError&) {
  }
  return 0;
}
