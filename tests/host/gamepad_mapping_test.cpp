// SDL controller input turned into the gamepad model's events, without a device: button
// ordinals, D-pad angles for every combination, trigger hysteresis, pads coming and going, and
// delivery through the application to the game's components.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/host/headless/HeadlessHost.h"
#include "platform/host/sdl/SdlGamepad.h"

namespace platform::sdl {
namespace {

using Kind = GamepadSignal::Kind;

GamepadSignal buttonSignal(Kind kind, int id, JoystickButton button) {
  return GamepadSignal{kind, id, button};
}

GamepadSignal directionSignal(int id, std::uint16_t angle) {
  GamepadSignal signal{Kind::Direction, id};
  signal.angle = angle;
  return signal;
}

// Each SDL face, shoulder, menu and stick button maps to the model's ordinal in this table; START,
// for example, gives 7. The D-pad buttons and the extra buttons give no button at all, because
// D-pad presses become direction signals instead, as the next tests show.
TEST(GamepadMapping, ButtonsKeepTheModelsOrder) {
  const std::vector<std::pair<SDL_GameControllerButton, int>> table = {
      {SDL_CONTROLLER_BUTTON_A, 0},
      {SDL_CONTROLLER_BUTTON_B, 1},
      {SDL_CONTROLLER_BUTTON_X, 2},
      {SDL_CONTROLLER_BUTTON_Y, 3},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 4},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 5},
      {SDL_CONTROLLER_BUTTON_BACK, 6},
      {SDL_CONTROLLER_BUTTON_START, 7},
      {SDL_CONTROLLER_BUTTON_LEFTSTICK, 8},
      {SDL_CONTROLLER_BUTTON_RIGHTSTICK, 9},
      {SDL_CONTROLLER_BUTTON_GUIDE, 10},
  };
  for (const auto& [sdlButton, ordinal] : table) {
    auto mapped = joystickButtonOf(sdlButton);
    ASSERT_TRUE(mapped.has_value()) << SDL_GameControllerGetStringForButton(sdlButton);
    EXPECT_EQ(static_cast<int>(*mapped), ordinal)
        << SDL_GameControllerGetStringForButton(sdlButton);
  }
  for (auto other : {SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                     SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
                     SDL_CONTROLLER_BUTTON_MISC1, SDL_CONTROLLER_BUTTON_TOUCHPAD}) {
    EXPECT_FALSE(joystickButtonOf(other).has_value())
        << SDL_GameControllerGetStringForButton(other);
  }
  // The triggers, which no SDL button maps to, follow GUIDE's 10 in the model's order.
  EXPECT_EQ(static_cast<int>(JoystickButton::LeftTrigger), 11);
  EXPECT_EQ(static_cast<int>(JoystickButton::RightTrigger), 12);
}

TEST(GamepadMapping, DirectionPadAngleForEveryCombination) {
  struct Case {
    bool up, right, down, left;
    std::uint16_t angle;
  };
  // The centred value is expected whenever no direction is held or the held ones cancel out.
  const std::uint16_t C = kDirectionPadCentred;
  // Angles run clockwise from up in steps of 45 degrees: up with right gives 45, down with left
  // gives 225. When opposite buttons cancel, any button left decides alone: up, right and down
  // leave right, so 90.
  const Case table[] = {
      // up right down left
      {0, 0, 0, 0, C},
      {1, 0, 0, 0, 0},
      {1, 1, 0, 0, 45},
      {0, 1, 0, 0, 90},
      {0, 1, 1, 0, 135},
      {0, 0, 1, 0, 180},
      {0, 0, 1, 1, 225},
      {0, 0, 0, 1, 270},
      {1, 0, 0, 1, 315},
      // opposite buttons cancel each other
      {1, 0, 1, 0, C},
      {0, 1, 0, 1, C},
      {1, 1, 1, 1, C},
      {1, 1, 1, 0, 90},
      {1, 0, 1, 1, 270},
      {1, 1, 0, 1, 0},
      {0, 1, 1, 1, 180},
  };
  for (const Case& c : table) {
    EXPECT_EQ(directionPadAngle(c.up, c.right, c.down, c.left), c.angle)
        << "up " << c.up << " right " << c.right << " down " << c.down << " left " << c.left;
  }
}

// The mapper keeps each pad's held D-pad buttons and signals only when the angle they make
// changes. Trace: up gives 0, adding right gives 45, and releasing up gives 90. Adding left
// cancels right, so the angle is centred. Adding down gives 180, and a second press of down
// changes nothing, so no signal comes.
TEST(GamepadMapping, DirectionSignalsOnlyWhenTheAngleChanges) {
  GamepadEventMapper mapper;
  // Pad 3 is added first because the mapper ignores events from pads it does not know, as the test
  // of pads coming and going shows.
  mapper.added(3);
  struct Step {
    SDL_GameControllerButton button;
    bool down;
    std::optional<std::uint16_t> angle;
  };
  const Step steps[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_UP, true, 0},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true, 45},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, false, 90},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, true, kDirectionPadCentred},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, true, 180},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, true, std::nullopt},  // repeated press: same angle
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false, 225},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, false, 180},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, false, kDirectionPadCentred},
  };
  for (const Step& step : steps) {
    auto signal = mapper.button(3, step.button, step.down);
    if (step.angle) {
      EXPECT_EQ(signal, directionSignal(3, *step.angle));
    } else {
      EXPECT_FALSE(signal.has_value());
    }
  }
}

// A trigger counts as pressed once its value rises above 16000: 16001 presses it and 16000 does
// not. It counts as released only once the value falls below 8000: 7999 releases it and 8000 does
// not. Values in between keep the last state, and a negative value releases the trigger.
TEST(GamepadMapping, TriggersAreButtonsWithHysteresis) {
  struct Step {
    std::int16_t value;
    std::optional<Kind> signal;
  };
  const Step steps[] = {
      {10000, std::nullopt},     {16000, std::nullopt}, {16001, Kind::ButtonDown},
      {32767, std::nullopt},     {12000, std::nullopt}, {8000, std::nullopt},
      {7999, Kind::ButtonUp},    {12000, std::nullopt}, {0, std::nullopt},
      {20000, Kind::ButtonDown}, {-5, Kind::ButtonUp},
  };
  // Both triggers go through the same steps, each with a fresh mapper, so the held state of one
  // does not carry over to the other.
  for (auto [axis, button] :
       {std::pair{SDL_CONTROLLER_AXIS_TRIGGERLEFT, JoystickButton::LeftTrigger},
        std::pair{SDL_CONTROLLER_AXIS_TRIGGERRIGHT, JoystickButton::RightTrigger}}) {
    GamepadEventMapper mapper;
    mapper.added(1);
    for (const Step& step : steps) {
      auto signal = mapper.axis(1, axis, step.value);
      if (step.signal) {
        EXPECT_EQ(signal, buttonSignal(*step.signal, 1, button)) << step.value;
      } else {
        EXPECT_FALSE(signal.has_value()) << step.value;
      }
    }
  }
  GamepadEventMapper mapper;
  mapper.added(1);
  // A stick axis at full tilt gives nothing; only the trigger axes become signals.
  EXPECT_FALSE(mapper.axis(1, SDL_CONTROLLER_AXIS_LEFTX, 32767).has_value());
}

// Adding a known pad or removing an unknown one gives no signal. knownIds lists the ids in
// ascending order, so 2 comes before 7 although it was added after it. Once a pad is removed, its
// buttons are ignored.
TEST(GamepadMapping, PadsComeAndGoOnceAndUnknownPadsAreIgnored) {
  GamepadEventMapper mapper;
  EXPECT_EQ(mapper.added(7), (GamepadSignal{Kind::Added, 7}));
  EXPECT_FALSE(mapper.added(7).has_value());
  EXPECT_EQ(mapper.added(2), (GamepadSignal{Kind::Added, 2}));
  EXPECT_EQ(mapper.knownIds(), (std::vector<int>{2, 7}));

  EXPECT_EQ(mapper.button(7, SDL_CONTROLLER_BUTTON_START, true),
            buttonSignal(Kind::ButtonDown, 7, JoystickButton::Menu));
  EXPECT_EQ(mapper.button(7, SDL_CONTROLLER_BUTTON_START, false),
            buttonSignal(Kind::ButtonUp, 7, JoystickButton::Menu));
  EXPECT_EQ(mapper.removed(7), (GamepadSignal{Kind::Removed, 7}));
  EXPECT_FALSE(mapper.removed(7).has_value());
  EXPECT_FALSE(mapper.button(7, SDL_CONTROLLER_BUTTON_A, true).has_value());
  EXPECT_FALSE(mapper.axis(9, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767).has_value());
  EXPECT_EQ(mapper.knownIds(), (std::vector<int>{2}));
}

// deliverGamepadSignal sends each signal through the application. The manager hears every pad's
// arrival, loss and button changes. The pad bound to id 4 hears only its own D-pad and its own
// loss, which arrives after the manager's. So pad 5's left press reaches no one, and "down 4 12"
// is the right trigger.
TEST(GamepadMapping, SignalsReachTheManagerAndTheBoundPad) {
  HeadlessHost host;
  Application app(host);
  GamepadManager manager;
  Gamepad pad;
  std::vector<std::string> heard;
  manager.onNewGamepadDetected = [&](int id) { heard.push_back("new " + std::to_string(id)); };
  manager.onGamepadLost = [&](int id) { heard.push_back("lost " + std::to_string(id)); };
  manager.onButtonDown = [&](int id, JoystickButton b) {
    heard.push_back("down " + std::to_string(id) + " " + std::to_string(static_cast<int>(b)));
  };
  manager.onButtonUp = [&](int id, JoystickButton b) {
    heard.push_back("up " + std::to_string(id) + " " + std::to_string(static_cast<int>(b)));
  };
  pad.onDirectionPadChange = [&](int id, std::uint16_t angle) {
    heard.push_back("pad " + std::to_string(id) + " " + std::to_string(angle));
  };
  pad.onLost = [&](int id) { heard.push_back("pad lost " + std::to_string(id)); };
  pad.id = 4;

  GamepadEventMapper mapper;
  // Each call here must yield a signal, as the loop asserts. 30000 is above the trigger's press
  // threshold, and B's release gives a signal even though no press came before it.
  const std::optional<GamepadSignal> signals[] = {
      mapper.added(4),
      mapper.added(5),
      mapper.axis(4, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000),
      mapper.button(5, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true),  // not the bound pad
      mapper.button(4, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true),
      mapper.button(4, SDL_CONTROLLER_BUTTON_B, false),
      mapper.removed(4),
      mapper.removed(5),
  };
  for (const auto& signal : signals) {
    ASSERT_TRUE(signal.has_value());
    deliverGamepadSignal(app, *signal);
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"new 4", "new 5", "down 4 12", "pad 4 270", "up 4 1",
                                             "lost 4", "pad lost 4", "lost 5"}));
  // After its loss, the bound pad reports that it is no longer connected.
  EXPECT_FALSE(pad.isConnected());
}

}  // namespace
}  // namespace platform::sdl
