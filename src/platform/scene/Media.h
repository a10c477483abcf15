// Media players: one loaded sound each, played by the audio back end of the host.
#pragma once

#include <string>

#include "platform/scene/Object.h"

namespace platform {

// The sound service of a host. A sound is named by the handle load() gave.
class IAudioBackend {
 public:
  using SoundId = int;
  static constexpr SoundId kNoSound = 0;

  virtual ~IAudioBackend() = default;
  // Loads a sound file; kNoSound when it cannot (missing or unreadable file).
  virtual SoundId load(const std::string& fileName) = 0;
  virtual void unload(SoundId sound) = 0;
  // Plays from the current position; stop() keeps the position.
  virtual void play(SoundId sound) = 0;
  virtual void stop(SoundId sound) = 0;
  // False once stopped or once the sound reached its end.
  virtual bool isPlaying(SoundId sound) const = 0;
  virtual double position(SoundId sound) const = 0;  // seconds
  virtual void setPosition(SoundId sound, double seconds) = 0;
  virtual void setVolume(SoundId sound, float volume) = 0;  // 0..1
};

// A back end that loads nothing: every player stays without media.
class SilentAudioBackend final : public IAudioBackend {
 public:
  SoundId load(const std::string&) override { return kNoSound; }
  void unload(SoundId) override {}
  void play(SoundId) override {}
  void stop(SoundId) override {}
  bool isPlaying(SoundId) const override { return false; }
  double position(SoundId) const override { return 0; }
  void setPosition(SoundId, double) override {}
  void setVolume(SoundId, float) override {}
};

// The back end in force; the silent one unless a host installed another.
IAudioBackend& audioBackend();
void setAudioBackend(IAudioBackend* backend);  // nullptr restores the silent one

enum class MediaState { Unavailable, Playing, Stopped };

class MediaPlayer : public Object {
 public:
  explicit MediaPlayer(Object* owner = nullptr) : Object(owner) {}
  ~MediaPlayer() override;

  // Loading replaces the previous sound and sets the volume back to 1. A file that cannot be
  // loaded leaves the player as it was.
  const std::string& fileName() const { return fileName_; }
  void setFileName(const std::string& fileName);

  void play();                          // from the current position; nothing without media
  void stop();                          // keeps the position
  double currentTime() const;           // seconds
  void setCurrentTime(double seconds);  // 0 rewinds
  float volume() const { return volume_; }
  void setVolume(float volume);  // clamped to 0..1
  // Unavailable without media; a sound that reached its end is stopped.
  MediaState state() const;

 private:
  IAudioBackend::SoundId sound_ = IAudioBackend::kNoSound;
  std::string fileName_;
  float volume_ = 1;
};

}  // namespace platform
