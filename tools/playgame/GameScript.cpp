#include "GameScript.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <stdexcept>

#include "platform/scene/Input.h"

namespace playgame {

namespace {

const char* const kKinds[] = {"wait", "click", "key", "type", "keys", "snap", "expect"};

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

Step parseStep(const std::string& text) {
  const auto colon = text.find(':');
  Step step{trimmed(text.substr(0, colon)),
            colon == std::string::npos ? "" : text.substr(colon + 1)};
  bool known = false;
  for (const char* kind : kKinds) known = known || step.kind == kind;
  if (!known || colon == std::string::npos)
    throw std::invalid_argument("bad step \"" + text +
                                "\": wait:MS, click:SCREEN.NAME, key:NAME, type:TEXT, "
                                "keys:SCRIPT, snap:NAME or expect:TEXT");
  if (step.kind == "wait") {
    char* end = nullptr;
    const double ms = std::strtod(step.value.c_str(), &end);
    if (step.value.empty() || *end != '\0' || ms < 0)
      throw std::invalid_argument("bad wait \"" + text + "\": wait:MILLISECONDS");
  }
  return step;
}

}  // namespace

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
  keyChar = static_cast<unsigned char>(c);
  // Letters and digits carry their upper-case key codes, as the keyboard gives them.
  code = (c >= 'a' && c <= 'z') ? static_cast<unsigned short>(c - 'a' + 'A')
                                : static_cast<unsigned short>(static_cast<unsigned char>(c));
  return true;
}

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

}  // namespace playgame
