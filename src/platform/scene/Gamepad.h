// Gamepads: a manager that hears every pad and per-pad components. The application delivers
// their events on the main thread.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/Object.h"

namespace platform {

// Button ordinals 0..12, in the order configuration files store them.
enum class JoystickButton {
  A,
  B,
  X,
  Y,
  LeftShoulder,
  RightShoulder,
  Options,
  Menu,
  LeftThumb,
  RightThumb,
  Home,
  LeftTrigger,
  RightTrigger,
};

// D-pad angles: 0..315 clockwise from up in steps of 45; this value when centred.
inline constexpr std::uint16_t kDirectionPadCentred = 65535;

// What the host knows about connected pads.
class IGamepadBackend {
 public:
  virtual ~IGamepadBackend() = default;
  virtual std::vector<int> connectedIds() const = 0;
};

class GamepadManager : public Object {
 public:
  explicit GamepadManager(Object* owner = nullptr);
  ~GamepadManager() override;

  Event<void(int)> onNewGamepadDetected;
  Event<void(int)> onGamepadLost;
  Event<void(int, JoystickButton)> onButtonDown;
  Event<void(int, JoystickButton)> onButtonUp;

  static const std::vector<GamepadManager*>& all();
};

class Gamepad : public Object {
 public:
  explicit Gamepad(Object* owner = nullptr);
  ~Gamepad() override;

  int id = -1;  // the pad this component follows; -1 for none
  bool isConnected() const;

  Event<void(int, std::uint16_t)> onDirectionPadChange;
  Event<void(int)> onLost;

  static const std::vector<Gamepad*>& all();
  // The pads connected now, kept by the application's gamepad entry points.
  static void setConnected(int id, bool connected);
  static const std::vector<int>& connectedIds();
};

}  // namespace platform
