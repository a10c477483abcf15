/*
 * Keeps process-wide lists of the live GamepadManager and Gamepad objects, plus the ids of the
 * connected pads. Constructors add an object to its type's list and destructors remove it, so
 * all() reflects the objects alive at the moment. The connected ids are shared by every Gamepad
 * and are changed only through setConnected.
 */
#include "platform/scene/Gamepad.h"

#include <algorithm>

namespace platform {

namespace {

// A function-local static gives one list per type, created on first use.
template <class T>
std::vector<T*>& registryOf() {
  static std::vector<T*> objects;
  return objects;
}

template <class T>
void unregister(T* object) {
  auto& list = registryOf<T>();
  // Erase-remove drops every entry equal to the object.
  list.erase(std::remove(list.begin(), list.end(), object), list.end());
}

std::vector<int>& connected() {
  static std::vector<int> ids;
  return ids;
}

}  // namespace

GamepadManager::GamepadManager(Object* owner) : Object(owner) {
  registryOf<GamepadManager>().push_back(this);
}

GamepadManager::~GamepadManager() {
  unregister(this);
}

const std::vector<GamepadManager*>& GamepadManager::all() {
  return registryOf<GamepadManager>();
}

Gamepad::Gamepad(Object* owner) : Object(owner) {
  registryOf<Gamepad>().push_back(this);
}

Gamepad::~Gamepad() {
  unregister(this);
}

const std::vector<Gamepad*>& Gamepad::all() {
  return registryOf<Gamepad>();
}

bool Gamepad::isConnected() const {
  const auto& ids = connected();
  // An id of -1 is never reported connected, even if setConnected(-1, true) was called.
  return id >= 0 && std::find(ids.begin(), ids.end(), id) != ids.end();
}

void Gamepad::setConnected(int id, bool isNowConnected) {
  auto& ids = connected();
  // Removing before re-adding keeps each id at most once. Disconnecting an id that is not listed
  // does nothing.
  ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
  if (isNowConnected) ids.push_back(id);
}

const std::vector<int>& Gamepad::connectedIds() {
  return connected();
}

}  // namespace platform
