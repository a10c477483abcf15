#include "platform/host/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {

constexpr int kChannelsPerGrowth = 16;

// A streamed sound's channel loops this silence forever; the stream writes over it as it plays.
Uint8 silentBlock[4096] = {};

// The channel's effect: the stream's next samples in place of the silence (audio thread).
void fillFromStream(int /*channel*/, void* samples, int bytes, void* stream) {
  static_cast<SdlStream*>(stream)->fill(static_cast<Uint8*>(samples), bytes);
}

}  // namespace

void SdlAudio::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
  Mix_FreeChunk(chunk);
}

SdlAudio::SdlAudio(double streamedFrom) : streamedFrom_(streamedFrom) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_QuerySpec(&device_.frequency, &device_.format, &device_.channels);
  bytesPerFrame_ = static_cast<int>(SDL_AUDIO_BITSIZE(device_.format) / 8) * device_.channels;
  silence_.reset(Mix_QuickLoad_RAW(silentBlock, sizeof silentBlock));
  open_ = device_.frequency > 0 && bytesPerFrame_ > 0 && silence_ != nullptr;
}

SdlAudio::~SdlAudio() {
  for (auto& [id, sound] : sounds_) halt(sound);
  sounds_.clear();
  chunks_.clear();
  silence_.reset();
  if (device_.frequency == 0) return;  // the device never opened
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// ---------------------------------------------------------------------------------------------
// Loading

IAudioBackend::SoundId SdlAudio::load(const std::string& fileName) {
  if (!open_) return kNoSound;
  Sound sound;
  if (!loadSamples(fileName, sound)) return kNoSound;
  sound.channel = takeChannel();
  Mix_Volume(sound.channel, MIX_MAX_VOLUME);
  const SoundId id = nextId_++;
  sounds_.emplace(id, std::move(sound));
  return id;
}

// A long sound is only measured here; a short one is decoded.
bool SdlAudio::loadSamples(const std::string& fileName, Sound& sound) {
  const double streamedLength = SdlStream::lengthOf(fileName);
  if (streamedLength > 0 && streamedLength >= streamedFrom_) {
    sound.streamedFile = fileName;
    sound.length = streamedLength;
    return true;
  }
  sound.chunk = decode(fileName);
  if (!sound.chunk) return false;
  sound.length = length(*sound.chunk);
  return true;
}

// A file is decoded once while some player holds it.
std::shared_ptr<Mix_Chunk> SdlAudio::decode(const std::string& fileName) {
  if (auto cached = chunks_[fileName].lock()) return cached;
  Mix_Chunk* decoded = Mix_LoadWAV(fileName.c_str());
  if (decoded == nullptr) return nullptr;
  std::shared_ptr<Mix_Chunk> chunk(decoded, ChunkDeleter{});
  chunks_[fileName] = chunk;
  return chunk;
}

int SdlAudio::takeChannel() {
  if (freeChannels_.empty()) {
    const int grown = channelCount_ + kChannelsPerGrowth;
    Mix_AllocateChannels(grown);
    for (int channel = grown - 1; channel >= channelCount_; --channel) {
      freeChannels_.push_back(channel);
    }
    channelCount_ = grown;
  }
  const int channel = freeChannels_.back();
  freeChannels_.pop_back();
  return channel;
}

void SdlAudio::unload(SoundId id) {
  auto found = sounds_.find(id);
  if (found == sounds_.end()) return;
  halt(found->second);
  freeChannels_.push_back(found->second.channel);
  sounds_.erase(found);
}

// ---------------------------------------------------------------------------------------------
// Playing

// A sound whose run reached its end rests at its end, stopped.
void SdlAudio::settle(Sound& sound) {
  if (!reachedEnd(sound)) return;
  halt(sound);
  sound.offset = sound.length;
}

// Resumes a paused sound; otherwise plays from the kept position (from the start when the
// position is at the end).
void SdlAudio::play(SoundId id) {
  Sound* sound = find(id);
  if (sound == nullptr) return;
  settle(*sound);
  if (sound->phase == Phase::Playing) return;
  if (sound->phase == Phase::Paused) {
    Mix_Resume(sound->channel);
    sound->runStart = Clock::now();
    sound->phase = Phase::Playing;
    return;
  }
  if (sound->offset >= sound->length) sound->offset = 0;
  startRun(*sound);
}

void SdlAudio::stop(SoundId id) {
  Sound* sound = find(id);
  if (sound == nullptr) return;
  settle(*sound);
  if (sound->phase != Phase::Playing) return;
  sound->offset = position(id);
  Mix_Pause(sound->channel);
  sound->phase = Phase::Paused;
}

bool SdlAudio::isPlaying(SoundId id) const {
  const Sound* sound = find(id);
  return sound != nullptr && sound->phase == Phase::Playing && !reachedEnd(*sound);
}

double SdlAudio::position(SoundId id) const {
  const Sound* sound = find(id);
  if (sound == nullptr) return 0;
  const double end = sound->length;
  if (sound->phase != Phase::Playing) return sound->offset;
  if (reachedEnd(*sound)) return end;
  const double elapsed = std::chrono::duration<double>(Clock::now() - sound->runStart).count();
  return std::min(sound->offset + elapsed, end);
}

// Moves the position; a playing sound goes on from there, a stopped one stays stopped.
void SdlAudio::setPosition(SoundId id, double seconds) {
  Sound* sound = find(id);
  if (sound == nullptr) return;
  settle(*sound);
  const bool wasPlaying = sound->phase == Phase::Playing;
  halt(*sound);
  sound->offset = std::clamp(seconds, 0.0, sound->length);
  if (wasPlaying) startRun(*sound);
}

void SdlAudio::setVolume(SoundId id, float volume) {
  const Sound* sound = find(id);
  if (sound == nullptr) return;
  const float clamped = std::clamp(volume, 0.0f, 1.0f);
  Mix_Volume(sound->channel, static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME)));
}

void SdlAudio::startRun(Sound& sound) {
  halt(sound);
  const bool started = sound.chunk ? playFromOffset(sound) : playStreamFromOffset(sound);
  if (!started) return;
  sound.runStart = Clock::now();
  sound.phase = Phase::Playing;
}

// Plays the chunk from `offset`: the decoded samples past that point, without copying them.
bool SdlAudio::playFromOffset(Sound& sound) {
  Mix_Chunk* toPlay = sound.chunk.get();
  const auto skipped = static_cast<Uint32>(sound.offset * device_.frequency) * bytesPerFrame_;
  if (skipped > 0 && skipped < toPlay->alen) {
    sound.tail.reset(Mix_QuickLoad_RAW(toPlay->abuf + skipped, toPlay->alen - skipped));
    if (sound.tail) toPlay = sound.tail.get();
  }
  if (toPlay == sound.chunk.get()) sound.offset = 0;
  return Mix_PlayChannel(sound.channel, toPlay, 0) >= 0;
}

// Opens the file at `offset` and lets the stream write over the silence the channel loops. The
// mixer drops a channel's effects whenever it stops, so the effect is set on the halted channel
// just before it starts.
bool SdlAudio::playStreamFromOffset(Sound& sound) {
  sound.stream = SdlStream::open(sound.streamedFile, device_, sound.offset);
  if (!sound.stream) return false;
  if (Mix_RegisterEffect(sound.channel, fillFromStream, nullptr, sound.stream.get()) != 0 &&
      Mix_PlayChannel(sound.channel, silence_.get(), -1) >= 0) {
    return true;
  }
  halt(sound);
  return false;
}

// The channel stops (and with it the audio thread's use of the stream) before the stream goes.
void SdlAudio::halt(Sound& sound) {
  Mix_HaltChannel(sound.channel);
  Mix_UnregisterAllEffects(sound.channel);
  sound.tail.reset();
  sound.stream.reset();
  sound.phase = Phase::Idle;
}

// ---------------------------------------------------------------------------------------------
// Queries

bool SdlAudio::reachedEnd(const Sound& sound) const {
  if (sound.phase != Phase::Playing) return false;
  return sound.stream ? sound.stream->finished() : Mix_Playing(sound.channel) == 0;
}

double SdlAudio::length(const Mix_Chunk& chunk) const {
  if (device_.frequency <= 0 || bytesPerFrame_ <= 0) return 0;
  return static_cast<double>(chunk.alen) / bytesPerFrame_ / device_.frequency;
}

SdlAudio::Sound* SdlAudio::find(SoundId id) {
  auto found = sounds_.find(id);
  return found == sounds_.end() ? nullptr : &found->second;
}

const SdlAudio::Sound* SdlAudio::find(SoundId id) const {
  auto found = sounds_.find(id);
  return found == sounds_.end() ? nullptr : &found->second;
}

int SdlAudio::channelOf(SoundId id) const {
  const Sound* sound = find(id);
  return sound != nullptr ? sound->channel : -1;
}

double SdlAudio::lengthOf(SoundId id) const {
  const Sound* sound = find(id);
  return sound != nullptr ? sound->length : 0;
}

bool SdlAudio::isStreamed(SoundId id) const {
  const Sound* sound = find(id);
  return sound != nullptr && !sound->streamedFile.empty();
}

}  // namespace platform::sdl
