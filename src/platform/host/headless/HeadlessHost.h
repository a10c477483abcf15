// A host without window, sound card or pads: virtual time, recorded message boxes and links,
// simulated audio. advance() runs the application's loop over virtual time.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/host/headless/SimAudio.h"
#include "platform/scene/Application.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Host.h"

namespace platform {

// Pads that tests declare through the application's gamepad entry points.
class HeadlessGamepads final : public IGamepadBackend {
 public:
  std::vector<int> connectedIds() const override { return Gamepad::connectedIds(); }
};

class HeadlessHost final : public IHost {
 public:
  // Installs the virtual clock; the destructor restores the real one.
  HeadlessHost();
  ~HeadlessHost() override;
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;

  IClock& clock() override { return clock_; }
  void showMessage(const std::string& text) override { messages_.push_back(text); }
  void sleepMs(int milliseconds) override;  // moves virtual time on, runs nothing
  IWindowServices& window() override { return window_; }
  IAudioBackend& audio() override { return audio_; }
  IGamepadBackend& gamepads() override { return gamepads_; }
  ITextMeasurer& textMeasurer() override { return measurer_; }
  void openUrl(const std::string& url) override { urls_.push_back(url); }

  VirtualClock& virtualClock() { return clock_; }
  SimAudio& simAudio() { return audio_; }
  NullWindowServices& nullWindow() { return window_; }
  const std::vector<std::string>& messages() const { return messages_; }
  void clearMessages() { messages_.clear(); }
  const std::vector<std::string>& urls() const { return urls_; }

  // Walks `milliseconds` of virtual time: the clock stops at every timer due time (timers fire)
  // and every 1/60 s frame (one animation step, then a paint pass on a null canvas).
  void advance(Application& app, double milliseconds);
  // Frames run so far.
  long frameCount() const { return frames_; }

 private:
  void runFrame(Application& app);

  VirtualClock clock_;
  NullWindowServices window_;
  SimAudio audio_;
  HeadlessGamepads gamepads_;
  ApproximateTextMeasurer measurer_;
  NullCanvas canvas_;
  std::vector<std::string> messages_;
  std::vector<std::string> urls_;
  double nextFrameMs_ = kFrameMs;
  double lastFrameMs_ = 0;
  long frames_ = 0;
};

}  // namespace platform
