/*
 * Turns SDL game-controller events into the application's gamepad calls. SdlGamepads::handleEvent
 * claims the five controller event types. translate sends a device's arrival and removal through
 * open and close, which keep the SDL_GameController handles by instance id, and sends buttons and
 * axes to GamepadEventMapper. The mapper keeps a PadState for each known id, so a pad's input
 * counts only after the pad has been added, and it yields at most one GamepadSignal per event.
 * deliverGamepadSignal then hands that signal to the Application; open and close keep the mapper's
 * pads and the controller map in step.
 */
#include "platform/host/sdl/SdlGamepad.h"

namespace platform::sdl {

// Any button without a case here, the four D-pad buttons among them, gives nullopt; button() then
// tries it as a D-pad button.
std::optional<JoystickButton> joystickButtonOf(SDL_GameControllerButton button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return JoystickButton::A;
    case SDL_CONTROLLER_BUTTON_B:
      return JoystickButton::B;
    case SDL_CONTROLLER_BUTTON_X:
      return JoystickButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
      return JoystickButton::Y;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return JoystickButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return JoystickButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_BACK:
      return JoystickButton::Options;
    case SDL_CONTROLLER_BUTTON_START:
      return JoystickButton::Menu;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return JoystickButton::LeftThumb;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return JoystickButton::RightThumb;
    case SDL_CONTROLLER_BUTTON_GUIDE:
      return JoystickButton::Home;
    default:
      return std::nullopt;
  }
}

// Example: up and right held give vertical -1 and horizontal 1, so the angle is angles[0][2], 45;
// up and down held together give vertical 0.
std::uint16_t directionPadAngle(bool up, bool right, bool down, bool left) {
  const int vertical = (down ? 1 : 0) - (up ? 1 : 0);       // -1 up, 1 down
  const int horizontal = (right ? 1 : 0) - (left ? 1 : 0);  // -1 left, 1 right
  // Indexed by [vertical + 1][horizontal + 1].
  static constexpr std::uint16_t angles[3][3] = {
      {315, 0, 45},
      {270, kDirectionPadCentred, 90},
      {225, 180, 135},
  };
  // Each component is -1, 0 or 1, so both indices stay within 0..2.
  return angles[vertical + 1][horizontal + 1];
}

// ---------------------------------------------------------------------------------------------
// Mapper

std::optional<GamepadSignal> GamepadEventMapper::added(int id) {
  // try_emplace leaves an existing PadState as it is and reports false, so a second add of the
  // same id gives no signal and keeps what the pad holds.
  if (!pads_.try_emplace(id).second) return std::nullopt;
  return GamepadSignal{GamepadSignal::Kind::Added, id};
}

std::optional<GamepadSignal> GamepadEventMapper::removed(int id) {
  // Erasing drops the held D-pad and trigger state, so a pad added again starts centred and
  // released.
  if (pads_.erase(id) == 0) return std::nullopt;
  return GamepadSignal{GamepadSignal::Kind::Removed, id};
}

std::optional<GamepadSignal> GamepadEventMapper::button(int id, SDL_GameControllerButton button,
                                                        bool down) {
  PadState* pad = padOf(id);
  if (pad == nullptr) return std::nullopt;
  // Mapped buttons pass straight through and leave PadState untouched; only D-pad buttons are
  // recorded.
  if (auto mapped = joystickButtonOf(button)) {
    auto kind = down ? GamepadSignal::Kind::ButtonDown : GamepadSignal::Kind::ButtonUp;
    return GamepadSignal{kind, id, *mapped};
  }
  return directionButton(id, *pad, button, down);
}

std::optional<GamepadSignal> GamepadEventMapper::directionButton(int id, PadState& pad,
                                                                 SDL_GameControllerButton button,
                                                                 bool down) {
  // The pressed or released D-pad button updates its own flag first; the angle is then recomputed
  // from all four flags.
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      pad.up = down;
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      pad.right = down;
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      pad.down = down;
      break;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      pad.left = down;
      break;
    default:
      return std::nullopt;
  }
  const std::uint16_t angle = directionPadAngle(pad.up, pad.right, pad.down, pad.left);
  // Only a change of angle is reported. Example: holding up gives 0; pressing down as well cancels
  // the vertical, giving centred, a signal; releasing right while nothing is held stays centred,
  // no signal.
  if (angle == pad.angle) return std::nullopt;
  pad.angle = angle;
  GamepadSignal signal{GamepadSignal::Kind::Direction, id};
  signal.angle = angle;
  return signal;
}

std::optional<GamepadSignal> GamepadEventMapper::axis(int id, SDL_GameControllerAxis axis,
                                                      std::int16_t value) {
  PadState* pad = padOf(id);
  if (pad == nullptr) return std::nullopt;
  // The raw axis value is passed to trigger(), which applies the two thresholds.
  if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) {
    return trigger(id, pad->leftTrigger, JoystickButton::LeftTrigger, value);
  }
  if (axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
    return trigger(id, pad->rightTrigger, JoystickButton::RightTrigger, value);
  }
  return std::nullopt;  // the sticks move nothing
}

// A trigger goes down above the upper threshold and up again only below the lower one, so a
// trigger resting half-pressed does not chatter.
std::optional<GamepadSignal> GamepadEventMapper::trigger(int id, bool& held, JoystickButton button,
                                                         std::int16_t value) {
  // Example: values 20000, 12000, 7000 in turn give down, nothing, up. Exactly 16000 does not
  // press and exactly 8000 does not release.
  if (!held && value > kTriggerDownAbove) {
    held = true;
    return GamepadSignal{GamepadSignal::Kind::ButtonDown, id, button};
  }
  if (held && value < kTriggerUpBelow) {
    held = false;
    return GamepadSignal{GamepadSignal::Kind::ButtonUp, id, button};
  }
  return std::nullopt;
}

// Input of a pad that was never announced (or is gone) is ignored.
GamepadEventMapper::PadState* GamepadEventMapper::padOf(int id) {
  auto found = pads_.find(id);
  return found == pads_.end() ? nullptr : &found->second;
}

// The ids come in ascending order, as the map keeps them.
std::vector<int> GamepadEventMapper::knownIds() const {
  std::vector<int> ids;
  for (const auto& [id, pad] : pads_) ids.push_back(id);
  return ids;
}

void deliverGamepadSignal(Application& application, const GamepadSignal& signal) {
  // Each of the five kinds has a case; a signal's button is read only for button kinds, and its
  // angle only for Direction.
  switch (signal.kind) {
    case GamepadSignal::Kind::Added:
      application.gamepadAdded(signal.id);
      break;
    case GamepadSignal::Kind::Removed:
      application.gamepadRemoved(signal.id);
      break;
    case GamepadSignal::Kind::ButtonDown:
      application.gamepadButton(signal.id, signal.button, true);
      break;
    case GamepadSignal::Kind::ButtonUp:
      application.gamepadButton(signal.id, signal.button, false);
      break;
    case GamepadSignal::Kind::Direction:
      application.gamepadDirection(signal.id, signal.angle);
      break;
  }
}

// ---------------------------------------------------------------------------------------------
// SDL controllers

SdlGamepads::SdlGamepads() {
  // ready_ records whether the subsystem started here, so the destructor quits it only in that
  // case.
  ready_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

SdlGamepads::~SdlGamepads() {
  // The handles are closed before the subsystem is quit.
  for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
  controllers_.clear();
  if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepads::attachTo(SdlHost& host) {
  // The hook captures this, so this object must outlive the host's use of the hook.
  host.setGamepads(*this);
  host.setEventHook([this](const SDL_Event& event, Application& application) {
    return handleEvent(event, application);
  });
}

bool SdlGamepads::handleEvent(const SDL_Event& event, Application& application) {
  // Any other event type returns false, so the host's own dispatch handles it.
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
      break;
    default:
      return false;
  }
  // True even when translate yields no signal: a controller event is consumed either way.
  if (auto signal = translate(event)) deliverGamepadSignal(application, *signal);
  return true;
}

// handleEvent lets only the five controller types through, so the default case here handles only
// axis motion.
std::optional<GamepadSignal> SdlGamepads::translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      return open(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED:
      return close(event.cdevice.which);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      return mapper_.button(event.cbutton.which,
                            static_cast<SDL_GameControllerButton>(event.cbutton.button),
                            event.type == SDL_CONTROLLERBUTTONDOWN);
    default:
      return mapper_.axis(event.caxis.which, static_cast<SDL_GameControllerAxis>(event.caxis.axis),
                          event.caxis.value);
  }
}

// An added device comes with its device index; the pad is then known by its instance id.
std::optional<GamepadSignal> SdlGamepads::open(int deviceIndex) {
  // A device that fails to open gives no signal and is not recorded.
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (controller == nullptr) return std::nullopt;
  // The instance id, not the device index, keys both maps; later removal, button and axis events
  // carry this id.
  const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (controllers_.count(id) != 0) {
    SDL_GameControllerClose(controller);  // already open: SDL counts opens
    return std::nullopt;
  }
  controllers_[id] = controller;
  return mapper_.added(id);
}

std::optional<GamepadSignal> SdlGamepads::close(int id) {
  auto found = controllers_.find(id);
  // A removal for an id never opened here is ignored.
  if (found == controllers_.end()) return std::nullopt;
  SDL_GameControllerClose(found->second);
  controllers_.erase(found);
  // The mapper forgets the pad too, so any later input for this id is dropped.
  return mapper_.removed(id);
}

}  // namespace platform::sdl
