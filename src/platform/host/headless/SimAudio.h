// Simulated audio for headless runs: sounds "play" on the virtual clock, tests can end them and
// read which files were played. The log of plays keeps only the most recent ones, so that a long
// run does not grow it without end.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/Media.h"

namespace platform {

class SimAudio final : public IAudioBackend {
 public:
  // A sound file the simulation knows, with its length. Files that exist on disk load too,
  // lasting defaultSeconds.
  void addSound(const std::string& fileName, double seconds);
  double defaultSeconds = 1.0;

  SoundId load(const std::string& fileName) override;
  void unload(SoundId sound) override;
  void play(SoundId sound) override;
  void stop(SoundId sound) override;
  bool isPlaying(SoundId sound) const override;
  double position(SoundId sound) const override;
  void setPosition(SoundId sound, double seconds) override;
  void setVolume(SoundId sound, float volume) override;

  // Ends every playing sound of that file now, as if it reached its end.
  void finish(const std::string& fileName);
  // The last kPlayedKept play() calls, by file name, oldest first.
  const std::vector<std::string>& played() const { return played_; }
  static constexpr std::size_t kPlayedKept = 256;
  void clearPlayed() { played_.clear(); }
  // Sounds playing now, by file name.
  std::vector<std::string> playing() const;
  float volumeOf(SoundId sound) const;

 private:
  struct Sound {
    std::string fileName;
    double length = 0;
    double position = 0;      // seconds, while stopped
    double startedAtMs = -1;  // clock time of play(), -1 while stopped
    float volume = 1;
  };
  // Moves a playing sound's position on to now; a sound past its end stops there.
  void settle(Sound& sound) const;
  const Sound* find(SoundId sound) const;
  Sound* find(SoundId sound);

  std::map<std::string, double> known_;
  mutable std::map<SoundId, Sound> sounds_;
  SoundId nextId_ = 1;
  std::vector<std::string> played_;
};

}  // namespace platform
