/*
 * Simulates playback without audio: each sound keeps a position and, while playing, the clock time
 * it started from. The position is brought up to the current time lazily by settle() on every
 * lookup. sounds_ is mutable so that const queries can settle too.
 */
#include "platform/host/headless/SimAudio.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/Clock.h"

namespace platform {

void SimAudio::addSound(const std::string& fileName, double seconds) {
  known_[fileName] = seconds;
}

IAudioBackend::SoundId SimAudio::load(const std::string& fileName) {
  double length = defaultSeconds;
  // Names given to addSound load even if no such file exists.
  if (auto it = known_.find(fileName); it != known_.end()) {
    length = it->second;
  } else {
    std::error_code error;
    // The error_code form does not throw; a missing or unreadable file gives kNoSound.
    if (!std::filesystem::is_regular_file(fileName, error)) return kNoSound;
  }
  // Ids start at 1 and are never reused, even after unload.
  const SoundId id = nextId_++;
  sounds_[id] = Sound{fileName, length};
  return id;
}

void SimAudio::unload(SoundId sound) {
  sounds_.erase(sound);
}

const SimAudio::Sound* SimAudio::find(SoundId sound) const {
  auto it = sounds_.find(sound);
  if (it == sounds_.end()) return nullptr;
  // Every lookup settles, so callers always see the position as of now.
  settle(it->second);
  return &it->second;
}

SimAudio::Sound* SimAudio::find(SoundId sound) {
  // Delegates to the const lookup; the cast is sound because sounds_ is mutable.
  return const_cast<Sound*>(static_cast<const SimAudio*>(this)->find(sound));
}

void SimAudio::settle(Sound& sound) const {
  if (sound.startedAtMs < 0) return;
  const double now = clock().monotonicMs();
  // Example: started at 1000 ms, now 1500 ms, position 0.2 s becomes 0.7 s, and the new reference
  // is 1500 ms.
  sound.position += (now - sound.startedAtMs) / 1000.0;
  sound.startedAtMs = now;
  if (sound.position >= sound.length) {
    sound.position = sound.length;
    sound.startedAtMs = -1;
  }
}

void SimAudio::play(SoundId sound) {
  Sound* s = find(sound);
  if (s == nullptr) return;
  // Once the log holds kPlayedKept names, the oldest is dropped first; a play of a sound already
  // playing is still logged.
  if (played_.size() == kPlayedKept) played_.erase(played_.begin());
  played_.push_back(s->fileName);
  // A sound that had reached its end plays again from the start, as the real back end does.
  if (s->startedAtMs < 0 && s->position >= s->length) s->position = 0;
  // A sound already playing keeps its start time, so play() does not restart it.
  if (s->startedAtMs < 0) s->startedAtMs = clock().monotonicMs();
  settle(*s);
}

void SimAudio::stop(SoundId sound) {
  // find() has settled the position, so the sound stops where it is now.
  if (Sound* s = find(sound)) s->startedAtMs = -1;
}

bool SimAudio::isPlaying(SoundId sound) const {
  const Sound* s = find(sound);
  return s != nullptr && s->startedAtMs >= 0;
}

double SimAudio::position(SoundId sound) const {
  const Sound* s = find(sound);
  return s != nullptr ? s->position : 0;
}

void SimAudio::setPosition(SoundId sound, double seconds) {
  // find() settled a playing sound first, so it goes on from the new position.
  if (Sound* s = find(sound)) s->position = std::clamp(seconds, 0.0, s->length);
}

void SimAudio::setVolume(SoundId sound, float volume) {
  if (Sound* s = find(sound)) s->volume = volume;
}

float SimAudio::volumeOf(SoundId sound) const {
  const Sound* s = find(sound);
  return s != nullptr ? s->volume : 0;
}

void SimAudio::finish(const std::string& fileName) {
  // Every sound is settled, not only the ones with this file name.
  for (auto& [id, sound] : sounds_) {
    settle(sound);
    if (sound.fileName == fileName && sound.startedAtMs >= 0) {
      sound.position = sound.length;
      sound.startedAtMs = -1;
    }
  }
}

std::vector<std::string> SimAudio::playing() const {
  std::vector<std::string> names;
  for (auto& [id, sound] : sounds_) {
    settle(sound);
    if (sound.startedAtMs >= 0) names.push_back(sound.fileName);
  }
  return names;
}

}  // namespace platform
