// Push buttons.
#pragma once

#include <string>

#include "platform/scene/Control.h"
#include "platform/scene/Text.h"

namespace platform {

// A clickable control showing a text; onClick runs on press and release over it.
class Button : public Control {
 public:
  explicit Button(Object* owner = nullptr);
  const std::string& text() const { return text_; }
  void setText(std::string text) { text_ = std::move(text); }
  TextSettings textSettings;

 private:
  std::string text_;
};

}  // namespace platform
