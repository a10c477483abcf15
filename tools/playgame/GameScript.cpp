/*
 * Turns a step script into kind and value pairs and plays them on the game's main window through
 * platform::Application, a Driver that moves time on and lists message boxes, and the gamepad and
 * control lookups. parseSteps splits lines and ";" items, and parseStep checks the kind and the
 * number forms of wait and the gamepad steps, so a bad script fails before any step runs.
 * ScriptRunner::run takes the steps in order and hands each to its handler. After every step it
 * passes the driver's boxes to a MessageCheck, which matches them against the expect steps in
 * order. The first failure stops the run with its reason on stderr.
 */
#include "playgame/GameScript.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <stdexcept>

#include "Main.h"
#include "platform/core/Files.h"
#include "platform/render/Snapshot.h"
#include "platform/scene/Application.h"
#include "platform/scene/Gamepad.h"
#include "platform/scene/Input.h"
#include "platform/scene/UiLoader.h"
#include "playlevel/KeyScript.h"

namespace playgame {

namespace {

// The only kinds parseStep accepts, matched exactly and case-sensitively.
const char* const kKinds[] = {"wait",     "click",  "key",     "type",       "keys",
                              "snap",     "expect", "pad-add", "pad-remove", "pad",
                              "pad-down", "pad-up", "dpad"};
// The upper bound for pad, pad-down and pad-up values; the error message in checkGamepadStep gives
// the same range.
constexpr int kDernierBouton = 12;  // buttons are the ordinals 0 to 12

// Strips spaces, tabs and carriage returns from both ends, so script files with CRLF line ends
// still parse. A text that is all blanks gives "".
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// A whole decimal number from `lowest` to `highest`.
bool readWhole(const std::string& value, long lowest, long highest, int& number) {
  // strtol in base 10 must use the whole value, and the range is checked on the long before it is
  // narrowed to int. For example "12" passes, while "12x" leaves `end` at 'x' and fails. Leading
  // whitespace is skipped by strtol, so "pad: 3" is accepted.
  char* end = nullptr;
  const long n = std::strtol(value.c_str(), &end, 10);
  if (value.empty() || *end != '\0' || n < lowest || n > highest) return false;
  number = static_cast<int>(n);
  return true;
}

// The gamepad steps' values: a pad id, a button ordinal or a direction-pad angle.
void checkGamepadStep(const Step& step, const std::string& text) {
  int number = 0;
  // Pad ids may be any whole number from 0 to 2^30.
  if (step.kind == "pad-add" || step.kind == "pad-remove") {
    if (!readWhole(step.value, 0, 1 << 30, number))
      throw std::invalid_argument("bad pad id \"" + text + "\": a whole number from 0");
  } else if (step.kind == "dpad") {
    // The direction pad's bound is platform::kDirectionPadCentred, the value that means centred.
    if (!readWhole(step.value, 0, platform::kDirectionPadCentred, number))
      throw std::invalid_argument("bad angle \"" + text + "\": 0 to 315 by 45, or 65535");
  } else if (!readWhole(step.value, 0, kDernierBouton, number)) {
    throw std::invalid_argument("bad button \"" + text + "\": its number, 0 to 12");
  }
}

Step parseStep(const std::string& text) {
  // The kind is the trimmed text before the first colon, and the value is everything after it,
  // untrimmed. So "type: a" types " a", and "click:a:b" keeps "a:b".
  const auto colon = text.find(':');
  Step step{trimmed(text.substr(0, colon)),
            colon == std::string::npos ? "" : text.substr(colon + 1)};
  bool known = false;
  for (const char* kind : kKinds) known = known || step.kind == kind;
  // A known kind without a colon, such as "snap" alone, is rejected as well.
  if (!known || colon == std::string::npos)
    throw std::invalid_argument("bad step \"" + text +
                                "\": wait:MS, click:SCREEN.NAME, key:NAME, type:TEXT, "
                                "keys:SCRIPT, snap:NAME, expect:TEXT, pad-add:ID, "
                                "pad-remove:ID, pad:BUTTON, pad-down:BUTTON, pad-up:BUTTON "
                                "or dpad:ANGLE");
  if (step.kind == "wait") {
    char* end = nullptr;
    // The wait value may be fractional but not negative, for example "wait:2.5".
    const double ms = std::strtod(step.value.c_str(), &end);
    if (step.value.empty() || *end != '\0' || ms < 0)
      throw std::invalid_argument("bad wait \"" + text + "\": wait:MILLISECONDS");
  }
  // The "pad" prefix covers pad-add, pad-remove, pad, pad-down and pad-up.
  if (step.kind.rfind("pad", 0) == 0 || step.kind == "dpad") checkGamepadStep(step, text);
  return step;
}

}  // namespace

// Lines are split first, then ";" items within each line. "#" marks a comment only at the start of
// an item, so in "wait:5;#note" only the second item is skipped. The first bad step throws and no
// steps are returned.
std::vector<Step> parseSteps(const std::string& script) {
  std::vector<Step> steps;
  std::string line;
  std::istringstream lines(script);
  while (std::getline(lines, line)) {
    std::istringstream items(line);
    for (std::string item; std::getline(items, item, ';');) {
      const std::string text = trimmed(item);
      if (text.empty() || text[0] == '#') continue;
      steps.push_back(parseStep(text));
    }
  }
  return steps;
}

// Names are looked up first and are case-sensitive, so "Enter" is the Return key, while "enter" is
// neither a name nor one character and gives false.
bool keyOf(const std::string& name, unsigned short& code, char32_t& keyChar) {
  static const std::map<std::string, std::pair<unsigned short, char32_t>> named{
      {"Enter", {platform::vk::Return, U'\r'}}, {"Escape", {platform::vk::Escape, 0}},
      {"Space", {platform::vk::Space, U' '}},   {"Backspace", {platform::vk::Back, 0}},
      {"Tab", {platform::vk::Tab, U'\t'}},      {"Left", {platform::vk::Left, 0}},
      {"Right", {platform::vk::Right, 0}},      {"Up", {platform::vk::Up, 0}},
      {"Down", {platform::vk::Down, 0}}};
  if (const auto it = named.find(name); it != named.end()) {
    code = it->second.first;
    keyChar = it->second.second;
    return true;
  }
  if (name.size() != 1) return false;
  const char c = name[0];
  // keyChar keeps the character as typed; only the code is raised to upper case. For example 'a'
  // gives code 65 and keyChar 97, and '1' gives 49 for both.
  keyChar = static_cast<unsigned char>(c);
  // Letters and digits carry their upper-case key codes, as the keyboard gives them.
  code = (c >= 'a' && c <= 'z') ? static_cast<unsigned short>(c - 'a' + 'A')
                                : static_cast<unsigned short>(static_cast<unsigned char>(c));
  return true;
}

// `shown` is the driver's whole list of boxes so far; `seen_` skips those already taken. Each new
// box is printed and matched by substring against the oldest open expectation only. A box that
// does not match fails the call but leaves that expectation waiting, and later boxes are still
// printed.
bool MessageCheck::take(const std::vector<std::string>& shown) {
  bool ok = true;
  for (; seen_ < shown.size(); ++seen_) {
    const std::string& box = shown[seen_];
    const bool expected = !expected_.empty() && box.find(expected_.front()) != std::string::npos;
    std::printf("playgame: message box%s: %s\n", expected ? " (expected)" : "", box.c_str());
    if (expected)
      expected_.erase(expected_.begin());
    else
      ok = false;
  }
  return ok;
}

namespace {

// Milliseconds per key-script tick, so "right:60" holds the key for 960 ms of driver time.
constexpr double kTickMs = 16;

// The control SCREEN.NAME: a component of a frame of the main window, or of the window itself.
platform::Control* controlNamed(TfMain& window, const std::string& path) {
  const auto dot = path.find('.');
  if (dot == std::string::npos) return nullptr;
  const std::string screen = path.substr(0, dot);
  platform::Object* scope = screen == "fMain" ? &window : platform::findInScope(window, screen);
  if (scope == nullptr) return nullptr;
  return dynamic_cast<platform::Control*>(platform::findInScope(*scope, path.substr(dot + 1)));
}

}  // namespace

ScriptRunner::ScriptRunner(platform::Application& app, TfMain& window, Driver driver,
                           std::string snapshotDir)
    : app_(app),
      window_(window),
      driver_(std::move(driver)),
      snapshotDir_(std::move(snapshotDir)) {}

// Messages are checked after every step, so an unexpected box fails the step that caused it.
// Expectations still open once all steps have run fail the whole run.
bool ScriptRunner::run(const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    if (!runStep(step)) return false;
    if (!checks_.take(driver_.messages())) return fail("a message box was not expected");
  }
  if (!checks_.pending().empty())
    return fail("an expected message box never came: " + checks_.pending().front());
  return true;
}

bool ScriptRunner::runStep(const Step& s) {
  // The kinds are distinct, so at most one branch acts. wait, type and expect carry on to the
  // final true.
  if (s.kind == "wait") driver_.advance(std::strtod(s.value.c_str(), nullptr));
  if (s.kind == "click") return click(s.value);
  if (s.kind == "key") return key(s.value);
  // Typed text reaches the focused control as a keyboard's text input does.
  if (s.kind == "type") app_.textInput(s.value);
  if (s.kind == "keys") return keys(s.value);
  if (s.kind == "snap") return snap(s.value);
  if (s.kind == "expect") checks_.expect(s.value);
  if (s.kind.rfind("pad", 0) == 0 || s.kind == "dpad") return gamepad(s);
  return true;
}

// Pads come and go by their id; buttons and the direction pad come from the oldest pad still
// connected.
bool ScriptRunner::gamepad(const Step& s) {
  // atoi relies on parseStep having validated the value; a Step built some other way is not
  // checked again.
  const int value = std::atoi(s.value.c_str());
  if (s.kind == "pad-add") {
    app_.gamepadAdded(value);
    return true;
  }
  if (s.kind == "pad-remove") {
    app_.gamepadRemoved(value);
    return true;
  }
  const std::vector<int>& pads = platform::Gamepad::connectedIds();
  if (pads.empty()) return fail("no gamepad connected for " + s.kind + ":" + s.value);
  const int pad = pads.front();
  if (s.kind == "dpad") {
    app_.gamepadDirection(pad, static_cast<std::uint16_t>(value));
    return true;
  }
  // pad presses and then releases, pad-down only presses, and pad-up only releases.
  const auto button = static_cast<platform::JoystickButton>(value);
  if (s.kind != "pad-up") app_.gamepadButton(pad, button, true);
  if (s.kind != "pad-down") app_.gamepadButton(pad, button, false);
  return true;
}

bool ScriptRunner::click(const std::string& path) {
  platform::Control* control = controlNamed(window_, path);
  if (control == nullptr) return fail("no control " + path);
  // A control that is not shown fails the step instead of being clicked.
  if (!control->absoluteVisible()) return fail(path + " is not shown");
  // The centre is taken in the control's own coordinates and mapped to window coordinates. The
  // move comes before the press and release at that point.
  const platform::PointF centre =
      control->localToAbsolute({control->width() / 2, control->height() / 2});
  app_.mouseMove(centre.x, centre.y);
  app_.mouseDown(platform::MouseButton::Left, centre.x, centre.y);
  app_.mouseUp(platform::MouseButton::Left, centre.x, centre.y);
  return true;
}

bool ScriptRunner::key(const std::string& name) {
  unsigned short code = 0;
  char32_t keyChar = 0;
  if (!keyOf(name, code, keyChar)) return fail("unknown key " + name);
  // The key goes down and straight back up with no modifiers and no time passing between.
  app_.keyDown(code, keyChar, 0);
  app_.keyUp(code, keyChar, 0);
  return true;
}

bool ScriptRunner::keys(const std::string& script) {
  std::vector<playlevel::KeyStep> steps;
  try {
    // A bad key script becomes a failure of this step instead of an exception.
    steps = playlevel::parseKeyScript(script);
  } catch (const std::exception& e) {
    return fail(e.what());
  }
  playlevel::KeyHolder holder(app_);
  for (const playlevel::KeyStep& step : steps) {
    holder.hold(step.keys);
    driver_.advance(kTickMs * step.ticks);
  }
  // Every held key is released before the step ends, so none stays down into the next step.
  holder.releaseAll();
  return true;
}

bool ScriptRunner::snap(const std::string& name) {
  const std::string file = platform::joinPath(snapshotDir_, name + ".png");
  // The snapshot has the window's current size, cut to whole pixels.
  const int w = static_cast<int>(window_.width()), h = static_cast<int>(window_.height());
  if (!platform::render::snapshot(window_, w, h, file)) return fail("cannot write " + file);
  std::printf("playgame: wrote %s (%d x %d)\n", file.c_str(), w, h);
  return true;
}

// Always false, so callers can write `return fail(...)`.
bool ScriptRunner::fail(const std::string& why) {
  std::fprintf(stderr, "playgame: %s\n", why.c_str());
  return false;
}

}  // namespace playgame
