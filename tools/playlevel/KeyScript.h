// Scripted keys for a headless run: "right:120,right+jump:1,right:60" holds the keys of each
// step for that many ticks, one step after the other; "wait:30" holds none. A key held by two
// steps in a row stays down between them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class Application;
}

namespace playlevel {

struct Key {
  std::uint16_t code = 0;
  char32_t keyChar = 0;  // the character the key types, for keys configured by character
  friend bool operator==(const Key&, const Key&) = default;
};

struct KeyStep {
  std::vector<Key> keys;
  int ticks = 0;
};

// Throws std::invalid_argument naming the faulty step.
std::vector<KeyStep> parseKeyScript(const std::string& script);

// Presses keys into an application the way a player holds them.
class KeyHolder {
 public:
  explicit KeyHolder(platform::Application& app) : app_(app) {}
  // Holds exactly `keys`: releases the held keys they leave out, then presses the new ones.
  void hold(const std::vector<Key>& keys);
  void releaseAll() { hold({}); }

 private:
  platform::Application& app_;
  std::vector<Key> down_;
};

}  // namespace playlevel
