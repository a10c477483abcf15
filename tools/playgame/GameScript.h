// Scripted steps for the whole game, from its real start-up: "wait:17000;click:frmGameMenu.btnPlay"
// runs one step after the other. Steps: wait:MS, click:SCREEN.NAME (a press and a release at
// the control's centre; SCREEN is a frame of the main window, or fMain for the window's own
// components), key:NAME, type:TEXT, keys:SCRIPT (the level tool's key steps), snap:NAME and
// expect:TEXT (the next message box must contain TEXT), and the gamepad's: pad-add:ID and
// pad-remove:ID (a pad comes or goes), pad:BUTTON (a press and a release of the button of that
// number, 0 to 12), pad-down:BUTTON, pad-up:BUTTON and dpad:ANGLE (the direction pad at 0 to
// 315 by 45, 65535 when centred).
#pragma once

#include <functional>
#include <string>
#include <vector>

class TfMain;
namespace platform {
class Application;
}

namespace playgame {

struct Step {
  std::string kind;  // wait, click, key, type, keys, snap, expect or a gamepad step
  std::string value;
};

// Steps separated by ";" or line breaks; blank steps and lines starting with "#" are skipped.
// Throws std::invalid_argument naming the faulty step.
std::vector<Step> parseSteps(const std::string& script);

// A key name of the key step: Enter, Escape, Space, Backspace, Tab, Left, Right, Up, Down, or
// one character. False for any other name.
bool keyOf(const std::string& name, unsigned short& code, char32_t& keyChar);

// The message boxes shown, checked against the expectations in order: each box must contain
// the text of the oldest expectation not yet met.
class MessageCheck {
 public:
  void expect(std::string text) { expected_.push_back(std::move(text)); }
  // Takes the boxes shown since the last call; false when one was not expected.
  bool take(const std::vector<std::string>& shown);
  // Expectations that no box met.
  const std::vector<std::string>& pending() const { return expected_; }

 private:
  std::vector<std::string> expected_;
  std::size_t seen_ = 0;
};

// What the steps need from the host they run on: time that passes, and the message boxes shown.
struct Driver {
  std::function<void(double ms)> advance;
  std::function<const std::vector<std::string>&()> messages;
};

// Runs steps on the game's main window; snapshots go to `snapshotDir`.
class ScriptRunner {
 public:
  ScriptRunner(platform::Application& app, TfMain& window, Driver driver, std::string snapshotDir);
  // Runs every step; false (with the reason on stderr) at the first step that fails, at a
  // message box that was not expected, or when an expected one never came.
  bool run(const std::vector<Step>& steps);

 private:
  bool runStep(const Step& step);
  bool click(const std::string& path);
  bool key(const std::string& name);
  bool keys(const std::string& script);
  bool snap(const std::string& name);
  bool gamepad(const Step& step);
  bool fail(const std::string& why);

  platform::Application& app_;
  TfMain& window_;
  Driver driver_;
  std::string snapshotDir_;
  MessageCheck checks_;
};

}  // namespace playgame
