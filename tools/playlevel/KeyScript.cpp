/*
 * Turns a key script into steps of held keys and plays them into an Application. parseKeyScript
 * splits items at ",", reads each item's "+"-joined key names from a fixed table, and reads its
 * tick count. KeyHolder then sends only what changes between consecutive steps, remembering which
 * keys are down.
 */
#include "playlevel/KeyScript.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

#include "platform/scene/Application.h"
#include "platform/scene/Input.h"

namespace playlevel {

namespace {

// The default keys of play.
const std::map<std::string, Key>& keyNames() {
  // Names are lower case and matched exactly; "action" is the upper-case letter code 'A' with the
  // typed character 'a'.
  static const std::map<std::string, Key> names{{"right", {platform::vk::Right}},
                                                {"left", {platform::vk::Left}},
                                                {"up", {platform::vk::Up}},
                                                {"down", {platform::vk::Down}},
                                                {"jump", {platform::vk::Space, U' '}},
                                                {"action", {'A', U'a'}}};
  return names;
}

bool contains(const std::vector<Key>& keys, const Key& key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::vector<Key> keysOf(const std::string& names) {
  std::vector<Key> keys;
  // "wait" gives no keys, so holding it releases everything.
  if (names == "wait") return keys;
  std::istringstream parts(names);
  for (std::string name; std::getline(parts, name, '+');) {
    const auto key = keyNames().find(name);
    if (key == keyNames().end()) throw std::invalid_argument("unknown key \"" + name + "\"");
    keys.push_back(key->second);
  }
  return keys;
}

}  // namespace

std::vector<KeyStep> parseKeyScript(const std::string& script) {
  std::vector<KeyStep> steps;
  std::istringstream items(script);
  for (std::string item; std::getline(items, item, ',');) {
    const auto colon = item.find(':');
    KeyStep step;
    // An unknown name, a missing colon or a count that is not a number all end with ticks 0 and
    // the one message. For example "right" and "right:0" are both rejected.
    try {
      step.keys = keysOf(item.substr(0, colon));
      step.ticks = colon == std::string::npos ? 0 : std::stoi(item.substr(colon + 1));
    } catch (const std::exception&) {
      step.ticks = 0;
    }
    if (step.ticks <= 0)
      throw std::invalid_argument("bad key step \"" + item +
                                  "\": KEYS:TICKS, KEYS such as right, right+jump or wait (keys: "
                                  "right left up down jump action)");
    steps.push_back(step);
  }
  return steps;
}

// Releases come before presses. For example, going from right to right+jump leaves right untouched
// and presses only jump.
void KeyHolder::hold(const std::vector<Key>& keys) {
  for (const Key& key : down_)
    if (!contains(keys, key)) app_.keyUp(key.code, key.keyChar, 0);
  for (const Key& key : keys)
    if (!contains(down_, key)) app_.keyDown(key.code, key.keyChar, 0);
  down_ = keys;
}

}  // namespace playlevel
