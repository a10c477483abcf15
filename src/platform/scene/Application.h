// The application loop: input routing, timers, animation steps and paint passes, every handler
// guarded so that a failure is shown to the player and the loop goes on.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <utility>

#include "platform/scene/Canvas.h"
#include "platform/scene/Control.h"
#include "platform/scene/Form.h"
#include "platform/scene/Gamepad.h"
#include "platform/scene/Host.h"
#include "platform/scene/Input.h"

namespace platform {

class Application {
 public:
  // Installs the host's clock, audio back end and text measurer; the destructor restores the
  // defaults.
  explicit Application(IHost& host);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  IHost& host() const { return host_; }
  // The application running now (the last one made and not yet destroyed), or nullptr.
  static Application* current();

  // The window root. show() attaches the host's window services and runs onCreate then onShow;
  // close() runs onDestroy and asks the host to close the window.
  Form* mainForm() const { return mainForm_.get(); }
  void show(Form& form);
  void close();
  bool closed() const { return closed_; }

  // Runs `action`; an escaping failure is shown in a message box and the loop goes on.
  template <class F>
  void guarded(F&& action) {
    try {
      std::forward<F>(action)();
    } catch (const std::exception& e) {
      host_.showMessage(e.what());
    }
  }

  // Keys: the form's handler first, then the focused control unless the key was set to 0.
  // Auto-repeats arrive as further key-downs.
  void keyDown(std::uint16_t key, char32_t keyChar, ShiftState shift, bool repeat = false);
  void keyUp(std::uint16_t key, char32_t keyChar, ShiftState shift);
  // Text typed on the keyboard (UTF-8, as the keyboard layout produced it: "_", "!", "é"...),
  // for the focused control while it is shown. Hosts send it besides the key events; tests
  // type with it.
  void textInput(const std::string& utf8);
  // Pointer, in window coordinates. A click is a press and a release on the same control.
  void mouseMove(float x, float y, ShiftState shift = 0);
  void mouseDown(MouseButton button, float x, float y, ShiftState shift = 0);
  void mouseUp(MouseButton button, float x, float y, ShiftState shift = 0);
  // The wheel turned by `notches` (positive: away from the player) with the pointer at x, y.
  void mouseWheel(float x, float y, float notches);
  void touch(const Touches& touches, TouchAction action);
  // The on-screen keyboard of a touch screen was shown or hidden over `bounds`.
  void virtualKeyboard(bool shown, const RectF& bounds);
  // The window's client area changed size.
  void resize(float width, float height);

  void gamepadAdded(int id);
  void gamepadRemoved(int id);
  void gamepadButton(int id, JoystickButton button, bool down);
  void gamepadDirection(int id, std::uint16_t angle);

  // One turn of the loop, in order: due timers (in due order, each at most once), one animation
  // step, and a paint pass when a frame is due (the host decides).
  void fireDueTimers();
  void stepAnimations(double seconds);
  // The headless paint pass: onPaint of the form, then of every visible control in z-order.
  void paint(Canvas& canvas);
  // Runs one control's paint handler, guarded; a renderer calls it with a canvas already in
  // the control's own units.
  void runPaintHandler(Control& control, Canvas& canvas);

  Control* hovered() const { return hovered_.get(); }

 private:
  Control* controlAt(float x, float y) const;
  void setHovered(Control* control);
  void paintTree(Control& control, Canvas& canvas);

  IHost& host_;
  Application* previous_;
  Ref<Form> mainForm_;
  Ref<Control> hovered_;
  Ref<Control> pressed_;
  bool closed_ = false;
};

}  // namespace platform
