// Gamepads through SDL's game-controller API. The window host pumps SDL events on the main
// thread and hands every SDL_CONTROLLER* event to SdlGamepads::handleEvent, which turns it into
// the application's gamepad entry points (so every gamepad event reaches the game on the main
// thread).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/host/sdl/SdlHost.h"
#include "platform/scene/Application.h"
#include "platform/scene/Gamepad.h"

namespace platform::sdl {

// One thing a gamepad did, in the model's terms.
struct GamepadSignal {
  enum class Kind { Added, Removed, ButtonDown, ButtonUp, Direction };
  Kind kind = Kind::Added;
  int id = -1;
  JoystickButton button = JoystickButton::A;   // ButtonDown, ButtonUp
  std::uint16_t angle = kDirectionPadCentred;  // Direction
  friend bool operator==(const GamepadSignal&, const GamepadSignal&) = default;
};

// The model's button for an SDL button: A, B, X, Y, shoulders, back (options), start (menu),
// sticks, guide (home). D-pad and other buttons have none.
std::optional<JoystickButton> joystickButtonOf(SDL_GameControllerButton button);

// The D-pad angle for the four D-pad buttons held: 0 up, then clockwise in steps of 45, or
// kDirectionPadCentred. Opposite buttons held together cancel each other.
std::uint16_t directionPadAngle(bool up, bool right, bool down, bool left);

// Turns controller input into signals, keeping what each pad holds: the D-pad buttons (a
// direction signal only when the angle changes) and the triggers, which act as buttons with
// hysteresis (down above 16000, up again below 8000). No device is needed.
class GamepadEventMapper {
 public:
  static constexpr std::int16_t kTriggerDownAbove = 16000;
  static constexpr std::int16_t kTriggerUpBelow = 8000;

  std::optional<GamepadSignal> added(int id);  // nothing for a pad already known
  std::optional<GamepadSignal> removed(int id);
  std::optional<GamepadSignal> button(int id, SDL_GameControllerButton button, bool down);
  std::optional<GamepadSignal> axis(int id, SDL_GameControllerAxis axis, std::int16_t value);

  std::vector<int> knownIds() const;

 private:
  struct PadState {
    bool up = false, right = false, down = false, left = false;
    bool leftTrigger = false, rightTrigger = false;
    std::uint16_t angle = kDirectionPadCentred;
  };
  PadState* padOf(int id);
  std::optional<GamepadSignal> directionButton(int id, PadState& pad,
                                               SDL_GameControllerButton button, bool down);
  static std::optional<GamepadSignal> trigger(int id, bool& held, JoystickButton button,
                                              std::int16_t value);
  std::map<int, PadState> pads_;
};

// Hands a signal to the application's gamepad entry points.
void deliverGamepadSignal(Application& application, const GamepadSignal& signal);

// The connected controllers. Pads are named by SDL's joystick instance id.
class SdlGamepads final : public IGamepadBackend {
 public:
  SdlGamepads();  // without a controller subsystem there are simply no pads
  ~SdlGamepads() override;
  SdlGamepads(const SdlGamepads&) = delete;
  SdlGamepads& operator=(const SdlGamepads&) = delete;

  // Makes these the host's pads: the host lists them and hands them every SDL event first.
  void attachTo(SdlHost& host);
  // Handles one SDL_CONTROLLER* event; false for any other event.
  bool handleEvent(const SDL_Event& event, Application& application);

  std::vector<int> connectedIds() const override { return mapper_.knownIds(); }

 private:
  std::optional<GamepadSignal> translate(const SDL_Event& event);
  std::optional<GamepadSignal> open(int deviceIndex);
  std::optional<GamepadSignal> close(int id);

  bool ready_ = false;
  GamepadEventMapper mapper_;
  std::map<int, SDL_GameController*> controllers_;
};

}  // namespace platform::sdl
