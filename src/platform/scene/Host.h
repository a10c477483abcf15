// What a host (the SDL window or the headless harness) gives the application.
#pragma once

#include <string>

#include "platform/core/Clock.h"
#include "platform/scene/Form.h"
#include "platform/scene/Gamepad.h"
#include "platform/scene/Media.h"
#include "platform/scene/Text.h"

namespace platform {

// One frame's length: every host draws (and the headless one steps) at most 60 frames a second.
inline constexpr double kFrameMs = 1000.0 / 60.0;

class IHost {
 public:
  virtual ~IHost() = default;
  virtual IClock& clock() = 0;
  // A modal message box; returns when the player dismissed it.
  virtual void showMessage(const std::string& text) = 0;
  // Blocks the main thread: no events, timers or animations meanwhile.
  virtual void sleepMs(int milliseconds) = 0;
  virtual IWindowServices& window() = 0;
  virtual IAudioBackend& audio() = 0;
  virtual IGamepadBackend& gamepads() = 0;
  virtual ITextMeasurer& textMeasurer() = 0;
  virtual void openUrl(const std::string& url) = 0;
};

}  // namespace platform
