// The window root (Form) and embedded screens (Frame). Both are name scopes for the components
// their definitions create.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Types.h"
#include "platform/scene/Control.h"
#include "platform/scene/Event.h"
#include "platform/scene/Input.h"

namespace platform {

// The window's frame: none, a fixed single border, or a border the player can drag.
enum class BorderStyle { None, Single, Sizeable };
// Normal (restored), minimised to the task bar, or maximised over the usable area.
enum class WindowState { Normal, Minimized, Maximized };

// What the host does for the main window.
class IWindowServices {
 public:
  virtual ~IWindowServices() = default;
  virtual void setCaption(const std::string& caption) = 0;
  virtual void setClientSize(int width, int height) = 0;
  virtual void setFullScreen(bool fullScreen) = 0;
  virtual void setWindowPosition(int left, int top) = 0;
  virtual SizeF screenSize() const = 0;
  virtual void close() = 0;
  virtual void setBorderStyle(BorderStyle style) = 0;
  virtual void setWindowState(WindowState state) = 0;
  // The part of the screen a window's client area may take (the screen without task bars,
  // docks and the window's own frame), in screen coordinates.
  virtual RectF usableArea() const = 0;
};

// Window services that only remember what they were told (headless runs).
class NullWindowServices final : public IWindowServices {
 public:
  void setCaption(const std::string& caption) override { this->caption = caption; }
  void setClientSize(int width, int height) override { clientSize = {float(width), float(height)}; }
  void setFullScreen(bool fullScreen) override { this->fullScreen = fullScreen; }
  void setWindowPosition(int left, int top) override { position = {float(left), float(top)}; }
  SizeF screenSize() const override { return screen; }
  void close() override { closed = true; }
  void setBorderStyle(BorderStyle style) override { borderStyle = style; }
  void setWindowState(WindowState state) override { windowState = state; }
  RectF usableArea() const override { return usable; }

  std::string caption;
  SizeF clientSize;
  bool fullScreen = false;
  PointF position;
  SizeF screen{1920, 1080};
  RectF usable = RectF::fromXYWH(0, 0, 1920, 1040);  // a task bar along the bottom
  bool closed = false;
  BorderStyle borderStyle = BorderStyle::Single;
  WindowState windowState = WindowState::Normal;
};

class Form : public Control {
 public:
  explicit Form(Object* owner = nullptr);

  // The window's client area is the form's size.
  float clientWidth() const { return width(); }
  float clientHeight() const { return height(); }
  void setClientSize(float width, float height);

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);
  AlphaColor fill = colors::Black;
  bool fullScreen() const { return fullScreen_; }
  void setFullScreen(bool fullScreen);
  // Single (a fixed border) unless the definition says otherwise.
  BorderStyle borderStyle() const { return borderStyle_; }
  void setBorderStyle(BorderStyle style);
  WindowState windowState() const { return windowState_; }
  void setWindowState(WindowState state);

  // The services of the real window; headless until a host attaches its own.
  IWindowServices& window() const { return *window_; }
  void setWindow(IWindowServices* window);

  // The control that receives keys after the form's own handler.
  // Moving the focus tells the control that loses it, then the one that gains it.
  Control* focused() const { return focused_.get(); }
  void setFocused(Control* control);

  Event<void(Object*)> onCreate;
  Event<void(Object*)> onShow;
  Event<void(Object*)> onDestroy;
  Event<void(Object*, const Touches&, TouchAction)> onTouch;
  Event<void(Object*)> onResize;
  // The on-screen keyboard of a touch screen was shown or hidden; `bounds` is its rectangle in
  // the window. Desktop hosts never raise them.
  Event<void(Object*, bool, const RectF&)> onVirtualKeyboardShown;
  Event<void(Object*, bool, const RectF&)> onVirtualKeyboardHidden;
  // onKeyDown, onKeyUp and onPaint are the control's.

 protected:
  void resized() override;

 private:
  std::string caption_;
  bool fullScreen_ = false;
  BorderStyle borderStyle_ = BorderStyle::Single;
  WindowState windowState_ = WindowState::Normal;
  NullWindowServices headlessWindow_;
  IWindowServices* window_ = &headlessWindow_;
  Ref<Control> focused_;
};

// A screen of its own embedded in the window: a control whose definition owns its components.
class Frame : public Control {
 public:
  explicit Frame(Object* owner = nullptr) : Control(owner) {}
};

// The form at the root of `object`'s tree, or nullptr.
Form* formOf(Object* object);

}  // namespace platform
