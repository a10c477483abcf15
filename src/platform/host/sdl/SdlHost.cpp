/*
 * Runs the program in one SDL window. The constructor checks for a display, starts SDL video and
 * events, and creates the window, a renderer and the scene renderer, setting error_ and stopping
 * at the first step that fails. run() shows the window and repeats runTurn. Each turn dispatches
 * pending SDL events to the Application, offering each to the event hook first. It then fires due
 * timers, steps animations by the elapsed time, draws a frame when one is due, and waits for the
 * next timer or frame. The window services do nothing while window_ is null, and closeRequested_
 * or app.closed() ends the loop.
 */
#include "platform/host/sdl/SdlHost.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "platform/core/Memory.h"
#include "platform/core/UrlOpener.h"
#include "platform/host/sdl/KeyMap.h"
#include "platform/scene/Timer.h"

namespace platform::sdl {

namespace {

// Only the left, right and middle buttons of the mask become ShiftState flags; any other held
// button is dropped.
ShiftState mouseButtonsOf(Uint32 buttonMask) {
  ShiftState state = 0;
  if ((buttonMask & SDL_BUTTON_LMASK) != 0) state |= ssLeft;
  if ((buttonMask & SDL_BUTTON_RMASK) != 0) state |= ssRight;
  if ((buttonMask & SDL_BUTTON_MMASK) != 0) state |= ssMiddle;
  return state;
}

// Any other button gives nullopt, and dispatch then drops the event.
std::optional<MouseButton> mouseButtonOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
      return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
      return MouseButton::Middle;
    default:
      return std::nullopt;
  }
}

// This reads the modifier state at the time of the call, not the state carried by the event.
ShiftState currentShiftState() {
  return shiftStateOf(static_cast<std::uint16_t>(SDL_GetModState()));
}

// An empty value counts as unset.
bool environmentSet(const char* name) {
  const char* value = SDL_getenv(name);
  return value != nullptr && *value != '\0';
}

// A window needs an X11 or Wayland display, unless a video driver is asked for by name.
bool displayNamed() {
  // Setting SDL_VIDEODRIVER alone passes this check; the driver SDL then picks is tested by
  // drawsOffScreen once video has started.
  return environmentSet("DISPLAY") || environmentSet("WAYLAND_DISPLAY") ||
         environmentSet("SDL_VIDEODRIVER");
}

// SDL falls back on these video drivers when no display answers: a window on them is drawn
// where no player can see it.
bool drawsOffScreen(const char* driver) {
  // A null driver counts as off-screen; the names are compared without regard to case.
  return driver == nullptr || SDL_strcasecmp(driver, "offscreen") == 0 ||
         SDL_strcasecmp(driver, "dummy") == 0;
}

}  // namespace

// With the error_code overload, a missing or unreadable /dev/dri yields an empty range, so the
// answer is then false.
bool hasGraphicsDevice() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    if (entry.path().filename().string().starts_with("renderD")) return true;
  }
  return false;
}

SDL_Renderer* createWindowRenderer(SDL_Window* window) {
  // A renderer asked for by name (SDL's own hint) is SDL's to find.
  if (!environmentSet("SDL_RENDER_DRIVER") && !hasGraphicsDevice()) {
    // Straight to the X framebuffer: SDL would otherwise hand each frame to GL to show it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // If the software renderer cannot be made, the accelerated attempt below still runs.
    if (SDL_Renderer* software = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)) {
      return software;
    }
  }
  // No depth buffer is asked for when SDL makes a GL context.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  // If the accelerated renderer cannot be made, the software renderer is tried last; null then
  // means the constructor reports an error.
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  return renderer;
}

SdlHost::SdlHost() {
  giveLargeBlocksBack();
  // Each failing step sets error_ and returns; the members made later stay null, and the
  // destructor frees only what exists.
  if (!displayNamed()) {
    error_ = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = std::string("no display: SDL video could not start: ") + SDL_GetError();
    return;
  }
  // Set as soon as video starts, so the destructor quits the subsystem even when a later step
  // fails.
  videoReady_ = true;
  // Example: with no display answering, SDL may pick "dummy", and the error message names it.
  if (const char* driver = SDL_GetCurrentVideoDriver(); drawsOffScreen(driver)) {
    error_ = std::string("no display: no X11 or Wayland display answered (SDL chose its \"") +
             (driver != nullptr ? driver : "") + "\" video driver)";
    return;
  }
  // A fixed border (not resizable), centred, shown when the loop starts.
  window_ = SDL_CreateWindow(kDefaultCaption, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             kDefaultClientWidth, kDefaultClientHeight, SDL_WINDOW_HIDDEN);
  if (window_ == nullptr) {
    error_ = std::string("no window: the window could not be created: ") + SDL_GetError();
    return;
  }
  renderer_ = createWindowRenderer(window_);
  if (renderer_ == nullptr) {
    error_ = std::string("no window: no renderer for the window: ") + SDL_GetError();
    return;
  }
  // The scene renderer draws with renderer_, so it is made only once renderer_ exists.
  scene_ = std::make_unique<render::SceneRenderer>(renderer_, render::sharedTextEngine());
  // Keys come as key events, and the text they type (shifted punctuation, accents) as text
  // input events for the focused edit box.
  SDL_StartTextInput();
}

SdlHost::~SdlHost() {
  // The objects are torn down in reverse order of making: the scene renderer before the renderer
  // it uses, and the renderer before its window.
  scene_.reset();
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (videoReady_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  // The last subsystem gone: SDL's global services go too.
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

// --- host services ----------------------------------------------------------------------------

void SdlHost::showMessage(const std::string& text) {
  // Without a window the default caption is the title, and the null window_ gives the box no
  // parent.
  const char* title = window_ != nullptr ? SDL_GetWindowTitle(window_) : kDefaultCaption;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title, text.c_str(), window_);
  // Nothing moved while the box was open: animations resume where they stood.
  lastStepMs_ = clock_.monotonicMs();
}

void SdlHost::sleepMs(int milliseconds) {
  // A zero or negative wait returns at once.
  if (milliseconds > 0) SDL_Delay(static_cast<Uint32>(milliseconds));
}

void SdlHost::openUrl(const std::string& url) {
  ::platform::openUrl(url);
}

// --- window services --------------------------------------------------------------------------

void SdlHost::setCaption(const std::string& caption) {
  if (window_ != nullptr) SDL_SetWindowTitle(window_, caption.c_str());
}

void SdlHost::setClientSize(int width, int height) {
  // A size of zero or less on either side is ignored.
  if (window_ == nullptr || width <= 0 || height <= 0) return;
  SDL_SetWindowSize(window_, width, height);
  // Until it is shown, the window stays centred on the screen.
  if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_HIDDEN) != 0) {
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
}

void SdlHost::setFullScreen(bool fullScreen) {
  // Asking again for the current state does nothing; fullScreen_ holds the last state applied.
  if (window_ == nullptr || fullScreen == fullScreen_) return;
  fullScreen_ = fullScreen;
  SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlHost::setWindowPosition(int left, int top) {
  if (window_ != nullptr) SDL_SetWindowPosition(window_, left, top);
}

SizeF SdlHost::screenSize() const {
  // A negative display index, which SDL returns on error, is clamped to display 0.
  const int display = window_ != nullptr ? std::max(SDL_GetWindowDisplayIndex(window_), 0) : 0;
  SDL_DisplayMode mode{};
  // If the desktop mode cannot be read, the default client size stands in as the screen size.
  if (SDL_GetDesktopDisplayMode(display, &mode) != 0) {
    return {static_cast<float>(kDefaultClientWidth), static_cast<float>(kDefaultClientHeight)};
  }
  return {static_cast<float>(mode.w), static_cast<float>(mode.h)};
}

void SdlHost::setBorderStyle(BorderStyle style) {
  if (window_ == nullptr) return;
  // None removes the border, only Sizeable can be resized, and any other style is bordered and
  // fixed.
  SDL_SetWindowBordered(window_, style != BorderStyle::None ? SDL_TRUE : SDL_FALSE);
  SDL_SetWindowResizable(window_, style == BorderStyle::Sizeable ? SDL_TRUE : SDL_FALSE);
}

void SdlHost::setWindowState(WindowState state) {
  if (window_ == nullptr) return;
  switch (state) {
    case WindowState::Normal:
      SDL_RestoreWindow(window_);
      break;
    case WindowState::Minimized:
      SDL_MinimizeWindow(window_);
      break;
    case WindowState::Maximized:
      SDL_MaximizeWindow(window_);
      break;
  }
}

RectF SdlHost::usableArea() const {
  const int display = window_ != nullptr ? std::max(SDL_GetWindowDisplayIndex(window_), 0) : 0;
  SDL_Rect area{};
  // If the usable bounds cannot be read, the whole screen size is used, at the origin.
  if (SDL_GetDisplayUsableBounds(display, &area) != 0) {
    const SizeF screen = screenSize();
    return RectF::fromXYWH(0, 0, screen.width, screen.height);
  }
  // The window's own frame (title bar, borders) must fit too: the client area gets the rest.
  int top = 0, left = 0, bottom = 0, right = 0;
  // Without a window, or if its borders cannot be read, no borders are taken off.
  if (window_ == nullptr || SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0)
    top = left = bottom = right = 0;
  // Example: usable area 0,0,1920,1040 with a top border of 30 and 1 on the other sides gives 1,30
  // and 1918 by 1009.
  return RectF::fromXYWH(static_cast<float>(area.x + left), static_cast<float>(area.y + top),
                         static_cast<float>(area.w - left - right),
                         static_cast<float>(area.h - top - bottom));
}

// --- the loop ---------------------------------------------------------------------------------

void SdlHost::run(Application& app) {
  // run() returns at once unless ok(); otherwise the window is shown before the first turn.
  if (!ok()) return;
  showWindow();
  while (runTurn(app)) {
  }
}

bool SdlHost::runTurn(Application& app, int maxWaitMs) {
  SDL_Event event;
  while (!closeRequested_ && SDL_PollEvent(&event) == 1) dispatch(app, event);
  if (closeRequested_ || app.closed()) return false;

  app.fireDueTimers();
  const double now = clock_.monotonicMs();
  // On the first turn there is no earlier step, so animations advance by 0.
  if (lastStepMs_ < 0) lastStepMs_ = now;
  app.stepAnimations((now - lastStepMs_) / 1000.0);
  lastStepMs_ = now;

  // At most 60 frames a second; a frame that is late does not make the next one early.
  if (now >= nextFrameMs_) {
    drawFrame(app);
    nextFrameMs_ += kFrameMs;
    // Example: a frame drawn three periods late adds kFrameMs but nextFrameMs_ is still not past
    // now, so it becomes now plus kFrameMs and no catch-up frames follow.
    if (nextFrameMs_ <= now) nextFrameMs_ = now + kFrameMs;
  }
  if (closeRequested_ || app.closed()) return false;

  // The turn wakes for whichever comes first, the next due timer or the next frame.
  const double wakeAt = std::min(Timer::nextDueMs(), nextFrameMs_);
  // Whole milliseconds, rounded up: a turn never spins on a wait shorter than one.
  const int waitMs = static_cast<int>(
      std::ceil(std::clamp(wakeAt - clock_.monotonicMs(), 0.0, static_cast<double>(maxWaitMs))));
  // The event that ends the wait is handled at once (the next turn handles the rest).
  if (waitMs > 0 && SDL_WaitEventTimeout(&event, waitMs) == 1) {
    dispatch(app, event);
  }
  return !closeRequested_ && !app.closed();
}

void SdlHost::closeWindow(Application& app) {
  // The application is closed only once, even if the quit and window-close events both arrive.
  if (!app.closed()) app.close();
  closeRequested_ = true;
}

void SdlHost::dispatch(Application& app, const SDL_Event& event) {
  // A hook that returns true has consumed the event, and the host's own handling is skipped.
  if (eventHook_ && eventHook_(event, app)) return;
  switch (event.type) {
    case SDL_QUIT:
      closeWindow(app);
      break;
    case SDL_WINDOWEVENT:
      dispatchWindowEvent(app, event.window);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const auto modifiers = static_cast<std::uint16_t>(event.key.keysym.mod);
      const KeyStroke stroke = translateKey(event.key.keysym.sym, modifiers);
      // Keys that translateKey maps to neither a key nor a character are dropped.
      if (stroke.key == 0 && stroke.keyChar == 0) break;
      if (event.type == SDL_KEYDOWN) {
        app.keyDown(stroke.key, stroke.keyChar, shiftStateOf(modifiers), event.key.repeat != 0);
      } else {
        app.keyUp(stroke.key, stroke.keyChar, shiftStateOf(modifiers));
      }
      break;
    }
    case SDL_MOUSEMOTION:
      app.mouseMove(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y),
                    currentShiftState() | mouseButtonsOf(event.motion.state));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const std::optional<MouseButton> button = mouseButtonOf(event.button.button);
      if (!button) break;
      const auto x = static_cast<float>(event.button.x);
      const auto y = static_cast<float>(event.button.y);
      // Here the held buttons are read from the current mouse state, so the button just pressed or
      // released is reflected.
      const ShiftState shift =
          currentShiftState() | mouseButtonsOf(SDL_GetMouseState(nullptr, nullptr));
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        app.mouseDown(*button, x, y, shift);
      } else {
        app.mouseUp(*button, x, y, shift);
      }
      break;
    }
    case SDL_TEXTINPUT:
      app.textInput(event.text.text);
      break;
    case SDL_MOUSEWHEEL: {
      int x = 0;
      int y = 0;
      SDL_GetMouseState(&x, &y);
      // A flipped wheel is negated, so one physical direction always gives the same sign.
      const float notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED
                                ? -static_cast<float>(event.wheel.y)
                                : static_cast<float>(event.wheel.y);
      // A purely horizontal scroll gives zero notches and is not reported; the position is the
      // current cursor, not one carried by the event.
      if (notches != 0) app.mouseWheel(static_cast<float>(x), static_cast<float>(y), notches);
      break;
    }
    case SDL_FINGERDOWN:
      dispatchFinger(app, event.tfinger, TouchAction::Down);
      break;
    case SDL_FINGERMOTION:
      dispatchFinger(app, event.tfinger, TouchAction::Move);
      break;
    case SDL_FINGERUP:
      dispatchFinger(app, event.tfinger, TouchAction::Up);
      break;
    default:
      break;
  }
}

void SdlHost::dispatchWindowEvent(Application& app, const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // data1 and data2 carry the new width and height.
      app.resize(static_cast<float>(event.data1), static_cast<float>(event.data2));
      break;
    case SDL_WINDOWEVENT_CLOSE:
      closeWindow(app);
      break;
    default:
      break;
  }
}

void SdlHost::dispatchFinger(Application& app, const SDL_TouchFingerEvent& finger,
                             TouchAction action) {
  // Finger positions are fractions of the window; touches are in window coordinates.
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  // Example: finger x 0.5 in an 800-wide window gives 400. Each call reports exactly one touch.
  app.touch({Touch{{finger.x * static_cast<float>(width), finger.y * static_cast<float>(height)}}},
            action);
}

// --- drawing ----------------------------------------------------------------------------------

void SdlHost::drawScene(Application& app) {
  // Drawing always goes to the window itself, not to a render target texture.
  SDL_SetRenderTarget(renderer_, nullptr);
  constexpr SDL_Color kBlack{0, 0, 0, 255};
  // Each paint step runs through app.guarded, set anew before every draw.
  scene_->setPaintGuard([&app](const std::function<void()>& paint) { app.guarded(paint); });
  if (Form* form = app.mainForm()) {
    scene_->draw(*form, kBlack);
  } else {
    SDL_SetRenderDrawColor(renderer_, kBlack.r, kBlack.g, kBlack.b, kBlack.a);
    SDL_RenderClear(renderer_);
  }
}

void SdlHost::drawFrame(Application& app) {
  // Without a working window and renderer, nothing is drawn or counted.
  if (!ok()) return;
  drawScene(app);
  SDL_RenderPresent(renderer_);
  ++frames_;
}

std::optional<Bitmap> SdlHost::drawAndRead(Application& app) {
  if (!ok()) return std::nullopt;
  drawScene(app);
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0) {
    return std::nullopt;
  }
  Bitmap picture(width, height);
  // ARGB8888 has 4 bytes per pixel, hence a row pitch of width * 4.
  const int read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                        picture.mutableData(), width * 4);
  // The frame is shown and counted even when the pixels could not be read.
  SDL_RenderPresent(renderer_);
  ++frames_;
  if (read != 0) return std::nullopt;
  return picture;
}

}  // namespace platform::sdl
