// The real window: one SDL window whose client area is the main form, SDL events turned into
// the application's input, and the loop that fires timers, steps animations and draws at most
// 60 frames a second while timers keep their own times.
// Opening it sets how the process takes large blocks of memory (platform/core/Memory.h): a
// window's pictures and textures are given back to the system once freed.
#pragma once

#include <SDL2/SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Bitmap.h"
#include "platform/core/Clock.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/TextEngine.h"
#include "platform/scene/Application.h"
#include "platform/scene/Host.h"
#include "platform/scene/Media.h"

namespace platform::sdl {

inline constexpr int kDefaultClientWidth = 1000;
inline constexpr int kDefaultClientHeight = 576;
inline constexpr const char* kDefaultCaption = "Tarvik";

// The renderer of a game window: hardware (GL) when available, software otherwise; nullptr when
// neither can be made. On a machine without a graphics device, GL could only be a software
// rasteriser, which fills each pixel several times dearer than SDL's own software renderer and
// maps some 60 MiB of driver and compiler: there the window draws in software, straight to the
// X framebuffer. SDL_RENDER_DRIVER, when set, names the renderer as SDL's own hint does. SDL's 2D
// drawing never tests depth, so a GL context is made without the depth buffer SDL asks for by
// default, which a software GL driver would otherwise keep and handle through every frame.
SDL_Renderer* createWindowRenderer(SDL_Window* window);
// Whether the machine has a graphics device a GL driver could draw with (a render node).
bool hasGraphicsDevice();

class SdlHost final : public IHost, public IWindowServices {
 public:
  // Opens the video subsystem and a hidden, centred, fixed-border window of 1000 x 576 with a
  // renderer (hardware when available, software otherwise). A window needs a real display:
  // without one SDL would draw off screen, so the host fails instead. On failure ok() is false
  // and error() is one line for the player, "no display: ..." when no display was found, else
  // "no window: ..."; such a host must not run.
  SdlHost();
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  bool ok() const { return window_ != nullptr && renderer_ != nullptr; }
  const std::string& error() const { return error_; }

  // IHost
  IClock& clock() override { return clock_; }
  void showMessage(const std::string& text) override;
  void sleepMs(int milliseconds) override;
  IWindowServices& window() override { return *this; }
  IAudioBackend& audio() override { return *audio_; }
  IGamepadBackend& gamepads() override { return *gamepads_; }
  ITextMeasurer& textMeasurer() override { return render::sharedTextEngine(); }
  void openUrl(const std::string& url) override;

  // IWindowServices: the form's client size is the window's; full screen covers the desktop.
  void setCaption(const std::string& caption) override;
  void setClientSize(int width, int height) override;
  void setFullScreen(bool fullScreen) override;
  void setWindowPosition(int left, int top) override;
  SizeF screenSize() const override;
  void close() override { closeRequested_ = true; }
  void setBorderStyle(BorderStyle style) override;
  void setWindowState(WindowState state) override;
  RectF usableArea() const override;

  // Back ends written beside this host plug in here (silent audio and no pads until then). They
  // must outlive the host's use of them.
  void setAudio(IAudioBackend& audio) { audio_ = &audio; }
  void setGamepads(IGamepadBackend& gamepads) { gamepads_ = &gamepads; }
  // Sees every SDL event before the host; returns true when it took the event (pads).
  using EventHook = std::function<bool(const SDL_Event&, Application&)>;
  void setEventHook(EventHook hook) { eventHook_ = std::move(hook); }

  void showWindow() {
    if (window_ != nullptr) SDL_ShowWindow(window_);
  }
  // Shows the window and runs turns until the window closes (or the application closed it).
  void run(Application& app);
  // One turn: events, due timers, one animation step, and a frame when one is due. Waits at
  // most `maxWaitMs` for the next event, timer or frame. False once the window is closing.
  bool runTurn(Application& app, int maxWaitMs = 100);
  // Turns one SDL event into the application's input.
  void dispatch(Application& app, const SDL_Event& event);

  // Draws the main form once and presents it.
  void drawFrame(Application& app);
  // Draws the main form and reads the window's pixels back (checks of the real window).
  std::optional<Bitmap> drawAndRead(Application& app);
  long frameCount() const { return frames_; }
  SDL_Window* sdlWindow() const { return window_; }
  SDL_Renderer* sdlRenderer() const { return renderer_; }

 private:
  void drawScene(Application& app);
  void dispatchWindowEvent(Application& app, const SDL_WindowEvent& event);
  void dispatchFinger(Application& app, const SDL_TouchFingerEvent& finger, TouchAction action);
  void closeWindow(Application& app);

  RealClock clock_;
  SilentAudioBackend silentAudio_;
  struct NoGamepads final : IGamepadBackend {
    std::vector<int> connectedIds() const override { return {}; }
  } noGamepads_;
  IAudioBackend* audio_ = &silentAudio_;
  IGamepadBackend* gamepads_ = &noGamepads_;
  EventHook eventHook_;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<render::SceneRenderer> scene_;
  std::string error_;
  bool videoReady_ = false;
  bool fullScreen_ = false;
  bool closeRequested_ = false;
  double lastStepMs_ = -1;
  double nextFrameMs_ = 0;
  long frames_ = 0;
};

}  // namespace platform::sdl
