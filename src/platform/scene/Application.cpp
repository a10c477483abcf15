/*
 * Routes the host's input, timers, animation steps and paint passes to the main form and its
 * controls, running every handler through guarded(). Objects a handler might free are held in Ref
 * and read again after each handler, so a freed control, form, timer or gamepad reads as null and
 * the rest of the work for it is skipped. Key events go to the form first, then to the focused
 * control. Pointer events go to the hovered control, or to the pressed one while a button is held.
 * Lists of timers, gamepads and children are copied before handlers run, so handlers may change
 * them during a pass.
 */
#include "platform/scene/Application.h"

#include <algorithm>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/scene/Animation.h"
#include "platform/scene/Timer.h"

namespace platform {

namespace {

// The innermost Application: each constructor pushes itself here and each destructor restores the
// one it replaced, so nested applications unwind in reverse order of creation.
Application* runningApplication = nullptr;

}  // namespace

Application* Application::current() {
  return runningApplication;
}

Application::Application(IHost& host) : host_(host), previous_(runningApplication) {
  runningApplication = this;
  setClock(&host_.clock());
  setAudioBackend(&host_.audio());
  setTextMeasurer(&host_.textMeasurer());
}

// Services are released in reverse order of installation, after the form loses the window that
// goes away with the host.
Application::~Application() {
  runningApplication = previous_;
  if (Form* form = mainForm_.get()) form->setWindow(nullptr);  // the host's window goes away
  setTextMeasurer(nullptr);
  setAudioBackend(nullptr);
  setClock(nullptr);
}

// --- the main window ------------------------------------------------------------------------

void Application::show(Form& form) {
  // The form is registered before onCreate so that its handlers see it as the main form; onShow
  // runs only if mainForm_ still holds a form after onCreate.
  mainForm_ = &form;
  closed_ = false;
  form.setWindow(&host_.window());
  guarded([&] { form.onCreate(&form); });
  if (Form* alive = mainForm_.get()) guarded([&] { alive->onShow(alive); });
}

void Application::close() {
  // closed_ is set and the host window closed even when there is no form.
  if (Form* form = mainForm_.get()) guarded([&] { form->onDestroy(form); });
  closed_ = true;
  host_.window().close();
}

void Application::resize(float width, float height) {
  if (Form* form = mainForm_.get()) guarded([&] { form->setSize(width, height); });
}

// --- keys -----------------------------------------------------------------------------------

void Application::keyDown(std::uint16_t key, char32_t keyChar, ShiftState shift, bool) {
  Form* form = mainForm_.get();
  if (form == nullptr) return;
  guarded([&] { form->onKeyDown(form, key, keyChar, shift); });
  // A form handler that sets the key to 0 consumes it: neither the focused control's handler nor
  // its default action runs.
  if (key == 0) return;  // consumed by the window
  // Read again because the form's handler may have freed the form or changed focus.
  form = mainForm_.get();
  Ref<Control> focused(form != nullptr ? form->focused() : nullptr);
  if (Control* control = focused.get()) {
    guarded([&] { control->onKeyDown(control, key, keyChar, shift); });
  }
  // The focused widget's own use of the key, unless its handler consumed it; a widget hidden
  // with its panel edits nothing.
  if (Control* control = focused.get();
      control != nullptr && key != 0 && control->absoluteVisible()) {
    // Runs only when key is still nonzero after the control's own handler, so either handler can
    // suppress the default edit.
    guarded([&] { control->keyDownDefault(key, keyChar, shift); });
  }
}

void Application::keyUp(std::uint16_t key, char32_t keyChar, ShiftState shift) {
  Form* form = mainForm_.get();
  if (form == nullptr) return;
  guarded([&] { form->onKeyUp(form, key, keyChar, shift); });
  if (key == 0) return;
  form = mainForm_.get();
  if (Control* focused = form != nullptr ? form->focused() : nullptr) {
    guarded([&] { focused->onKeyUp(focused, key, keyChar, shift); });
  }
}

void Application::textInput(const std::string& utf8) {
  Form* form = mainForm_.get();
  Control* focused = form != nullptr ? form->focused() : nullptr;
  // Empty text, no focused control or a focused control hidden through a parent all drop the
  // input.
  if (focused == nullptr || utf8.empty() || !focused->absoluteVisible()) return;
  guarded([&] { focused->typeText(utf8); });
}

// --- pointer --------------------------------------------------------------------------------

Control* Application::controlAt(float x, float y) const {
  Form* form = mainForm_.get();
  return form != nullptr ? form->findControlAt({x, y}) : nullptr;
}

void Application::setHovered(Control* control) {
  Control* previous = hovered_.get();
  if (previous == control) return;
  // hovered_ changes before any handler runs, so a handler that moves the pointer again compares
  // against the new control; entered is held in Ref, so if the leave handler frees it, no enter
  // event is sent.
  hovered_ = control;
  Ref<Control> entered(control);
  if (previous != nullptr) {
    previous->setMouseOver(false);
    guarded([&] { previous->onMouseLeave(previous); });
  }
  if (Control* now = entered.get()) {
    now->setMouseOver(true);
    guarded([&] { now->onMouseEnter(now); });
  }
}

void Application::mouseMove(float x, float y, ShiftState shift) {
  setHovered(controlAt(x, y));
  // While a button is held the pressed control keeps the pointer.
  Control* target = pressed_ ? pressed_.get() : hovered_.get();
  if (target == nullptr) return;
  const PointF local = target->absoluteToLocal({x, y});
  guarded([&] { target->onMouseMove(target, shift, local.x, local.y); });
}

void Application::mouseDown(MouseButton button, float x, float y, ShiftState shift) {
  setHovered(controlAt(x, y));
  Control* target = hovered_.get();
  // pressed_ is also set when nothing is under the pointer, which clears any earlier capture. A
  // left press focuses a focusable control before its onMouseDown runs.
  pressed_ = target;
  if (target == nullptr) return;
  if (button == MouseButton::Left && target->canFocus) target->setFocus();
  const PointF local = target->absoluteToLocal({x, y});
  guarded([&] { target->onMouseDown(target, button, shift, local.x, local.y); });
}

void Application::mouseUp(MouseButton button, float x, float y, ShiftState shift) {
  Control* pressed = pressed_.get();
  // The capture is cleared before the handler runs. A click needs the release over the same
  // control: press on A, release on B gives A onMouseUp but no click.
  pressed_.reset();
  if (pressed == nullptr) return;
  Ref<Control> alive(pressed);
  const PointF local = pressed->absoluteToLocal({x, y});
  guarded([&] { pressed->onMouseUp(pressed, button, shift, local.x, local.y); });
  if (!alive) return;
  setHovered(controlAt(x, y));
  // Only the left button clicks.
  if (button == MouseButton::Left && hovered_.get() == pressed) guarded([&] { pressed->click(); });
}

void Application::mouseWheel(float x, float y, float notches) {
  setHovered(controlAt(x, y));
  // The control under the pointer scrolls, or the nearest of its parents that can.
  for (Ref<Control> c = hovered_; c; c = controlOf(c->parent())) {
    bool scrolled = false;
    guarded([&] { scrolled = c->mouseWheel(notches); });
    if (scrolled || !c) return;
  }
}

void Application::virtualKeyboard(bool shown, const RectF& bounds) {
  Form* form = mainForm_.get();
  if (form == nullptr) return;
  guarded([&] {
    shown ? form->onVirtualKeyboardShown(form, true, bounds)
          : form->onVirtualKeyboardHidden(form, false, bounds);
  });
}

void Application::touch(const Touches& touches, TouchAction action) {
  if (Form* form = mainForm_.get()) guarded([&] { form->onTouch(form, touches, action); });
}

// --- gamepads -------------------------------------------------------------------------------

namespace {

// Copies the raw list into Refs, so handlers that add or remove objects do not disturb the loop,
// and an object freed earlier in the loop is skipped.
template <class T>
std::vector<Ref<T>> snapshot(const std::vector<T*>& objects) {
  return {objects.begin(), objects.end()};
}

}  // namespace

void Application::gamepadAdded(int id) {
  Gamepad::setConnected(id, true);
  for (const Ref<GamepadManager>& manager : snapshot(GamepadManager::all())) {
    if (GamepadManager* m = manager.get()) guarded([&] { m->onNewGamepadDetected(id); });
  }
}

void Application::gamepadRemoved(int id) {
  Gamepad::setConnected(id, false);
  for (const Ref<GamepadManager>& manager : snapshot(GamepadManager::all())) {
    if (GamepadManager* m = manager.get()) guarded([&] { m->onGamepadLost(id); });
  }
  for (const Ref<Gamepad>& pad : snapshot(Gamepad::all())) {
    if (Gamepad* p = pad.get(); p != nullptr && p->id == id) guarded([&] { p->onLost(id); });
  }
}

void Application::gamepadButton(int id, JoystickButton button, bool down) {
  for (const Ref<GamepadManager>& manager : snapshot(GamepadManager::all())) {
    GamepadManager* m = manager.get();
    if (m == nullptr) continue;
    guarded([&] { down ? m->onButtonDown(id, button) : m->onButtonUp(id, button); });
  }
}

void Application::gamepadDirection(int id, std::uint16_t angle) {
  for (const Ref<Gamepad>& pad : snapshot(Gamepad::all())) {
    Gamepad* p = pad.get();
    if (p != nullptr && p->id == id) guarded([&] { p->onDirectionPadChange(id, angle); });
  }
}

// --- the loop -------------------------------------------------------------------------------

void Application::fireDueTimers() {
  // now is taken once: a timer due later, or one rescheduled by an earlier handler past now, waits
  // for the next turn. Timers created during the pass are not in the list.
  const double now = clock().monotonicMs();
  std::vector<Ref<Timer>> due;
  for (Timer* timer : Timer::all()) {
    if (timer->dueMs() <= now) due.emplace_back(timer);
  }
  // Stable sort, so timers due at the same time fire in the order Timer::all lists them; due at 90
  // and 80 with now 100, the 80 fires first.
  std::stable_sort(due.begin(), due.end(), [](const Ref<Timer>& a, const Ref<Timer>& b) {
    return a->dueMs() < b->dueMs();
  });
  for (const Ref<Timer>& timer : due) {
    Timer* t = timer.get();
    if (t != nullptr && t->dueMs() <= now) guarded([&] { t->fire(); });
  }
}

void Application::stepAnimations(double seconds) {
  // The step ends now: an animation started during it counts only its own time.
  Animation::stepAll(
      seconds, [this](const std::function<void()>& step) { guarded(step); }, clock().monotonicMs());
}

void Application::paint(Canvas& canvas) {
  if (Form* form = mainForm_.get()) paintTree(*form, canvas);
}

void Application::runPaintHandler(Control& control, Canvas& canvas) {
  guarded([&] { control.onPaint(&control, canvas, control.boundsRect()); });
}

void Application::paintTree(Control& control, Canvas& canvas) {
  // An invisible control hides its whole subtree: its children are not visited.
  if (!control.visible()) return;
  Ref<Control> alive(&control);
  runPaintHandler(control, canvas);
  if (!alive) return;
  for (const Ref<Object>& child : control.snapshotChildren()) {
    Object* object = child.get();
    auto* childControl = object != nullptr ? object->as<Control>() : nullptr;
    // Painted depth first, parent before children, but only while the child is still parented
    // here, since a paint handler may move or free it.
    if (childControl != nullptr && childControl->parent() == &control)
      paintTree(*childControl, canvas);
  }
}

}  // namespace platform
