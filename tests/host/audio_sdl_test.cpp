// Media players on SDL2_mixer with the dummy audio driver, playing MP3 tones made here, each
// case once with the sounds decoded whole and once streamed from their files: the player states,
// stop keeping the position, rewinding, the natural end, a missing file, one channel and volume
// per player, and what the mixer outputs. Skipped when no audio device can be opened.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/TempFolder.h"
#include "platform/host/sdl/SdlAudio.h"
#include "platform/scene/Media.h"

namespace platform::sdl {
namespace {

constexpr double kToneHz = 440;
constexpr int kToneAmplitude = 8000;

// Writes a mono 440 Hz tone of `seconds` as an MP3 file in `folder` and gives its path.
std::string writeTone(const std::string& folder, const std::string& name, double seconds) {
  const int rate = 44100;
  const int samples = static_cast<int>(seconds * rate);
  std::vector<short> pcm(samples);
  for (int i = 0; i < samples; ++i) {
    pcm[i] = static_cast<short>(kToneAmplitude * std::sin(2 * M_PI * kToneHz * i / rate));
  }
  lame_t lame = lame_init();
  lame_set_in_samplerate(lame, rate);
  lame_set_num_channels(lame, 1);
  lame_set_mode(lame, MONO);
  lame_set_brate(lame, 64);
  lame_init_params(lame);
  std::vector<unsigned char> mp3(samples * 5 / 4 + 7200);
  int bytes = lame_encode_buffer(lame, pcm.data(), pcm.data(), samples, mp3.data(),
                                 static_cast<int>(mp3.size()));
  bytes += lame_encode_flush(lame, mp3.data() + bytes, static_cast<int>(mp3.size()) - bytes);
  lame_close(lame);
  const std::string path = folder + "/" + name;
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(mp3.data()), bytes);
  return path;
}

// What the mixer sent to the device, once every channel was mixed (16-bit stereo).
class OutputRecorder {
 public:
  OutputRecorder() { Mix_SetPostMix(&OutputRecorder::record, this); }
  ~OutputRecorder() { Mix_SetPostMix(nullptr, nullptr); }
  OutputRecorder(const OutputRecorder&) = delete;
  OutputRecorder& operator=(const OutputRecorder&) = delete;

  // The samples mixed during the next `ms` milliseconds.
  std::vector<Sint16> listen(int ms) {
    take();
    SDL_Delay(static_cast<Uint32>(ms));
    return take();
  }

 private:
  static void record(void* self, Uint8* stream, int bytes) {
    auto* recorder = static_cast<OutputRecorder*>(self);
    const auto* samples = reinterpret_cast<const Sint16*>(stream);
    const std::lock_guard lock(recorder->mutex_);
    recorder->samples_.insert(recorder->samples_.end(), samples,
                              samples + bytes / static_cast<int>(sizeof(Sint16)));
  }
  std::vector<Sint16> take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(samples_, {});
  }

  std::mutex mutex_;
  std::vector<Sint16> samples_;
};

int peakOf(const std::vector<Sint16>& samples) {
  int peak = 0;
  for (Sint16 s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

// The pitch of the left channel in Hz, from its upward crossings of zero (0 without any).
double pitchOf(const std::vector<Sint16>& samples, int frequency) {
  const int threshold = kToneAmplitude / 4;
  bool low = false;
  std::size_t first = 0, last = 0, crossings = 0;
  for (std::size_t frame = 0; frame * 2 < samples.size(); ++frame) {
    const int s = samples[frame * 2];
    if (s < -threshold) low = true;
    if (!low || s <= threshold) continue;
    low = false;
    if (crossings++ == 0) first = frame;
    last = frame;
  }
  if (crossings < 2) return 0;
  return static_cast<double>(crossings - 1) * frequency / static_cast<double>(last - first);
}

// Each case runs with the sounds decoded whole at load and with the sounds streamed.
struct SoundKind {
  const char* name;
  double streamedFrom;  // seconds
  bool streamed;
};
constexpr SoundKind kKinds[] = {
    {"Decoded", std::numeric_limits<double>::infinity(), false},
    {"Streamed", 0, true},
};
void PrintTo(const SoundKind& kind, std::ostream* out) {
  *out << kind.name;
}

class SdlAudioPlayers : public ::testing::TestWithParam<SoundKind> {
 protected:
  static void SetUpTestSuite() {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    // ctest runs several test processes at once: each writes its tones in a folder of its own.
    tones = std::make_unique<TempFolder>();
    longTone = writeTone(tones->path(), "long_tone.mp3", 3.0);
    shortTone = writeTone(tones->path(), "short_tone.mp3", 0.2);
  }
  static void TearDownTestSuite() { tones.reset(); }
  void SetUp() override {
    if (!audio.isOpen()) GTEST_SKIP() << "no audio device: " << SDL_GetError();
    setAudioBackend(&audio);
  }
  void TearDown() override { setAudioBackend(nullptr); }

  // Waits (at most a few seconds) until the player has left the playing state.
  static void waitForEnd(const MediaPlayer& player) {
    for (int i = 0; i < 250 && player.state() == MediaState::Playing; ++i) SDL_Delay(20);
  }

  static inline std::unique_ptr<TempFolder> tones;
  static inline std::string longTone;
  static inline std::string shortTone;
  SdlAudio audio{GetParam().streamedFrom};
};

INSTANTIATE_TEST_SUITE_P(Kinds, SdlAudioPlayers, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(SdlAudioPlayers, LoadGivesAStoppedSoundAtFullVolumeAndAMissingFileChangesNothing) {
  MediaPlayer player;
  player.setFileName("/no/such/folder/sons/missing.mp3");
  EXPECT_EQ(player.state(), MediaState::Unavailable);
  player.play();
  EXPECT_EQ(player.state(), MediaState::Unavailable);

  player.setFileName(longTone);
  EXPECT_EQ(player.state(), MediaState::Stopped);
  EXPECT_EQ(player.volume(), 1.0f);
  EXPECT_EQ(player.currentTime(), 0);
  player.setVolume(0.4f);

  player.setFileName("/no/such/folder/sons/missing.mp3");
  EXPECT_EQ(player.fileName(), longTone);
  EXPECT_EQ(player.volume(), 0.4f);
  EXPECT_EQ(player.state(), MediaState::Stopped);
}

TEST_P(SdlAudioPlayers, StopKeepsThePositionPlayResumesAndOnlyTimeZeroRewinds) {
  MediaPlayer player;
  player.setFileName(longTone);
  player.play();
  EXPECT_EQ(player.state(), MediaState::Playing);
  SDL_Delay(150);
  player.stop();
  EXPECT_EQ(player.state(), MediaState::Stopped);
  const double kept = player.currentTime();
  EXPECT_GT(kept, 0);
  SDL_Delay(60);
  EXPECT_EQ(player.currentTime(), kept);

  player.play();
  EXPECT_EQ(player.state(), MediaState::Playing);
  EXPECT_GE(player.currentTime(), kept);

  player.stop();
  player.setCurrentTime(0);
  EXPECT_EQ(player.currentTime(), 0);
  EXPECT_EQ(player.state(), MediaState::Stopped);
  player.play();
  EXPECT_EQ(player.state(), MediaState::Playing);

  player.stop();
  player.setCurrentTime(2.0);
  EXPECT_EQ(player.currentTime(), 2.0);
  player.play();
  EXPECT_EQ(player.state(), MediaState::Playing);
  EXPECT_GE(player.currentTime(), 2.0);
}

TEST_P(SdlAudioPlayers, ASoundThatReachesItsEndIsStoppedAndPlaysAgainFromTheStart) {
  MediaPlayer player;
  player.setFileName(shortTone);
  player.play();
  waitForEnd(player);
  ASSERT_EQ(player.state(), MediaState::Stopped);
  const double end = player.currentTime();
  EXPECT_GE(end, 0.2);  // the whole tone (the encoder may pad it)

  player.play();
  EXPECT_EQ(player.state(), MediaState::Playing);
  EXPECT_LT(player.currentTime(), end);
}

TEST_P(SdlAudioPlayers, EachPlayerHasItsOwnChannelAndVolume) {
  const auto music = audio.load(longTone);
  const auto effect = audio.load(longTone);  // the same file, decoded once
  ASSERT_NE(music, IAudioBackend::kNoSound);
  ASSERT_NE(effect, IAudioBackend::kNoSound);
  EXPECT_EQ(audio.isStreamed(music), GetParam().streamed);
  EXPECT_NE(audio.channelOf(music), audio.channelOf(effect));

  audio.setVolume(music, 0.5f);
  audio.play(music);
  audio.play(effect);
  EXPECT_TRUE(audio.isPlaying(music));
  EXPECT_TRUE(audio.isPlaying(effect));
  EXPECT_EQ(Mix_Volume(audio.channelOf(music), -1), 64);
  EXPECT_EQ(Mix_Volume(audio.channelOf(effect), -1), MIX_MAX_VOLUME);

  audio.stop(music);
  EXPECT_FALSE(audio.isPlaying(music));
  EXPECT_TRUE(audio.isPlaying(effect));
  audio.unload(music);
  audio.unload(effect);
  EXPECT_EQ(audio.channelOf(music), -1);
}

TEST_P(SdlAudioPlayers, ManyPlayersGetChannelsBeyondTheFirstAllocation) {
  std::vector<IAudioBackend::SoundId> sounds;
  for (int i = 0; i < 40; ++i) sounds.push_back(audio.load(shortTone));
  for (auto sound : sounds) audio.play(sound);
  EXPECT_GE(Mix_AllocateChannels(-1), 40);
  EXPECT_TRUE(audio.isPlaying(sounds.back()));
  for (auto sound : sounds) audio.unload(sound);
}

// The tone comes out at its pitch and the player's volume, and nothing while it is stopped.
TEST_P(SdlAudioPlayers, TheMixerOutputsTheToneAtItsPitchAndVolumeOnlyWhilePlaying) {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  ASSERT_EQ(format, AUDIO_S16SYS);
  ASSERT_EQ(channels, 2);
  OutputRecorder output;
  MediaPlayer player;
  player.setFileName(longTone);
  player.play();
  const std::vector<Sint16> full = output.listen(400);
  EXPECT_NEAR(peakOf(full), kToneAmplitude, kToneAmplitude / 10);
  EXPECT_NEAR(pitchOf(full, frequency), kToneHz, 5);

  player.setVolume(0.5f);
  output.listen(100);  // what was mixed before the change
  EXPECT_NEAR(peakOf(output.listen(300)), kToneAmplitude / 2, kToneAmplitude / 10);

  player.stop();
  output.listen(100);
  EXPECT_EQ(peakOf(output.listen(200)), 0);
  player.play();
  output.listen(50);
  EXPECT_NEAR(peakOf(output.listen(200)), kToneAmplitude / 2, kToneAmplitude / 10);
}

TEST(SdlAudioWithoutDevice, StaysSilentAndEveryPlayerStaysWithoutMedia) {
  SDL_setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  {
    SdlAudio audio;
    EXPECT_FALSE(audio.isOpen());
    setAudioBackend(&audio);
    MediaPlayer player;
    const TempFolder tones;
    player.setFileName(writeTone(tones.path(), "silent_tone.mp3", 0.1));
    player.play();
    EXPECT_EQ(player.state(), MediaState::Unavailable);
    setAudioBackend(nullptr);
  }
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace platform::sdl
