/*
 * Routes every media player's sound operations through one process-wide back-end pointer, which
 * starts at a silent back end that loads nothing. A player holds at most one sound handle, and
 * each operation is skipped while that handle is kNoSound, so a player without media does nothing,
 * reports time 0 and is Unavailable.
 */
#include "platform/scene/Media.h"

#include <algorithm>

namespace platform {

namespace {

SilentAudioBackend silentBackend;
// Starts at the silent back end, so audioBackend() always has an object to dereference.
IAudioBackend* currentBackend = &silentBackend;

}  // namespace

IAudioBackend& audioBackend() {
  return *currentBackend;
}

void setAudioBackend(IAudioBackend* backend) {
  currentBackend = backend != nullptr ? backend : &silentBackend;
}

MediaPlayer::~MediaPlayer() {
  if (sound_ != IAudioBackend::kNoSound) audioBackend().unload(sound_);
}

void MediaPlayer::setFileName(const std::string& fileName) {
  const IAudioBackend::SoundId loaded = audioBackend().load(fileName);
  // Loading before releasing the old handle is what lets a failed load leave the previous sound,
  // name and volume untouched.
  if (loaded == IAudioBackend::kNoSound) return;
  if (sound_ != IAudioBackend::kNoSound) audioBackend().unload(sound_);
  sound_ = loaded;
  fileName_ = fileName;
  // The new handle gets volume 1 pushed to the back end, whatever volume the previous sound had.
  volume_ = 1;
  audioBackend().setVolume(sound_, volume_);
}

void MediaPlayer::play() {
  if (sound_ != IAudioBackend::kNoSound) audioBackend().play(sound_);
}

void MediaPlayer::stop() {
  if (sound_ != IAudioBackend::kNoSound) audioBackend().stop(sound_);
}

double MediaPlayer::currentTime() const {
  return sound_ != IAudioBackend::kNoSound ? audioBackend().position(sound_) : 0;
}

void MediaPlayer::setCurrentTime(double seconds) {
  // Negative times are clamped, e.g. -2.5 becomes 0, which rewinds.
  if (sound_ != IAudioBackend::kNoSound) audioBackend().setPosition(sound_, std::max(seconds, 0.0));
}

void MediaPlayer::setVolume(float volume) {
  // The clamped value is stored even without a sound, e.g. 1.7 becomes 1 and -0.2 becomes 0.
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (sound_ != IAudioBackend::kNoSound) audioBackend().setVolume(sound_, volume_);
}

MediaState MediaPlayer::state() const {
  if (sound_ == IAudioBackend::kNoSound) return MediaState::Unavailable;
  return audioBackend().isPlaying(sound_) ? MediaState::Playing : MediaState::Stopped;
}

}  // namespace platform
