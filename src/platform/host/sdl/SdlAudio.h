// Sound on SDL2_mixer. Each loaded sound (one per media player) plays on a channel of its own,
// so any number of players sound together, each at its own volume. A short sound (an effect) is
// decoded once into memory and shared by every player that loads the same path; a long one (a
// music) is streamed from its file while it plays: stopped, it keeps only its decoder (and a few
// kB decoded ahead) to go on from where it was, and at its end or moved elsewhere not even that.
// Two musics may sound at once (the intro's theme may run on under the menu's music), so each has
// its channel as an effect has. stop() pauses and keeps the position; only setPosition() moves it
// (0 rewinds). When the audio device cannot be opened the back end stays silent: nothing loads, so
// every player stays without media.
//
// One SdlAudio at a time: the mixer's channels belong to the whole program.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/sdl/SdlStream.h"
#include "platform/scene/Media.h"

struct Mix_Chunk;

namespace platform::sdl {

class SdlAudio final : public IAudioBackend {
 public:
  // Sounds of at least `streamedFrom` seconds are streamed.
  static constexpr double kStreamedFrom = 5;
  explicit SdlAudio(double streamedFrom = kStreamedFrom);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // False when the device could not be opened (the back end is then silent).
  bool isOpen() const { return open_; }

  SoundId load(const std::string& fileName) override;
  void unload(SoundId sound) override;
  void play(SoundId sound) override;
  void stop(SoundId sound) override;
  bool isPlaying(SoundId sound) const override;
  double position(SoundId sound) const override;
  void setPosition(SoundId sound, double seconds) override;
  void setVolume(SoundId sound, float volume) override;

  // The mixer channel of a loaded sound, -1 for none (diagnostics and tests).
  int channelOf(SoundId sound) const;
  double lengthOf(SoundId sound) const;  // seconds
  bool isStreamed(SoundId sound) const;

 private:
  using Clock = std::chrono::steady_clock;
  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const;
  };
  using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
  enum class Phase { Idle, Playing, Paused };
  struct Sound {
    std::shared_ptr<Mix_Chunk> chunk;   // a short sound's samples
    std::string streamedFile;           // a long sound's file
    std::unique_ptr<SdlStream> stream;  // a long sound's decoder, while playing or paused
    double length = 0;                  // seconds
    int channel = -1;
    Phase phase = Phase::Idle;
    double offset = 0;           // seconds: where the current run began, or the kept position
    Clock::time_point runStart;  // when the current run (or resumed part) began
    ChunkPtr tail;               // the part of the chunk from `offset`, when it is not 0
  };

  std::shared_ptr<Mix_Chunk> decode(const std::string& fileName);
  bool loadSamples(const std::string& fileName, Sound& sound);
  int takeChannel();
  Sound* find(SoundId sound);
  const Sound* find(SoundId sound) const;
  void settle(Sound& sound);
  bool reachedEnd(const Sound& sound) const;
  double length(const Mix_Chunk& chunk) const;
  bool playFromOffset(Sound& sound);
  bool playStreamFromOffset(Sound& sound);
  void startRun(Sound& sound);
  void halt(Sound& sound);

  bool open_ = false;
  double streamedFrom_;
  DeviceFormat device_;
  int bytesPerFrame_ = 0;
  ChunkPtr silence_;  // what a streamed sound's channel plays: the stream writes over it
  int channelCount_ = 0;
  std::vector<int> freeChannels_;
  std::map<std::string, std::weak_ptr<Mix_Chunk>> chunks_;  // by path
  std::map<SoundId, Sound> sounds_;
  SoundId nextId_ = 1;
};

}  // namespace platform::sdl
