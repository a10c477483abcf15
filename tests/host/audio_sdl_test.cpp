// Media players on SDL2_mixer with the dummy audio driver, playing MP3 tones made here: the
// player states, stop keeping the position, rewinding, the natural end, a missing file, and one
// channel and volume per player. Skipped when no audio device can be opened.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <lame/lame.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "platform/host/sdl/SdlAudio.h"
#include "platform/scene/Media.h"

namespace platform::sdl {
namespace {

// Writes a mono 440 Hz tone of `seconds` as an MP3 file and gives its path.
std::string writeTone(const std::string& name, double seconds) {
  const int rate = 44100;
  const int samples = static_cast<int>(seconds * rate);
  std::vector<short> pcm(samples);
  for (int i = 0; i < samples; ++i) {
    pcm[i] = static_cast<short>(8000 * std::sin(2 * M_PI * 440 * i / rate));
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
  // ctest runs each test in its own process, several at once: each process writes its own file.
  const std::string path = ::testing::TempDir() + std::to_string(getpid()) + "_" + name;
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(mp3.data()), bytes);
  return path;
}

class SdlAudioPlayers : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    longTone = writeTone("tarvik_long_tone.mp3", 3.0);
    shortTone = writeTone("tarvik_short_tone.mp3", 0.2);
  }
  void SetUp() override {
    if (!audio.isOpen()) GTEST_SKIP() << "no audio device: " << SDL_GetError();
    setAudioBackend(&audio);
  }
  void TearDown() override { setAudioBackend(nullptr); }

  // Waits (at most a few seconds) until the player has left the playing state.
  static void waitForEnd(const MediaPlayer& player) {
    for (int i = 0; i < 250 && player.state() == MediaState::Playing; ++i) SDL_Delay(20);
  }

  static inline std::string longTone;
  static inline std::string shortTone;
  SdlAudio audio;
};

TEST_F(SdlAudioPlayers, LoadGivesAStoppedSoundAtFullVolumeAndAMissingFileChangesNothing) {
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

TEST_F(SdlAudioPlayers, StopKeepsThePositionPlayResumesAndOnlyTimeZeroRewinds) {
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

TEST_F(SdlAudioPlayers, ASoundThatReachesItsEndIsStoppedAndPlaysAgainFromTheStart) {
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

TEST_F(SdlAudioPlayers, EachPlayerHasItsOwnChannelAndVolume) {
  const auto music = audio.load(longTone);
  const auto effect = audio.load(longTone);  // the same file, decoded once
  ASSERT_NE(music, IAudioBackend::kNoSound);
  ASSERT_NE(effect, IAudioBackend::kNoSound);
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

TEST_F(SdlAudioPlayers, ManyPlayersGetChannelsBeyondTheFirstAllocation) {
  std::vector<IAudioBackend::SoundId> sounds;
  for (int i = 0; i < 40; ++i) sounds.push_back(audio.load(shortTone));
  for (auto sound : sounds) audio.play(sound);
  EXPECT_GE(Mix_AllocateChannels(-1), 40);
  EXPECT_TRUE(audio.isPlaying(sounds.back()));
  for (auto sound : sounds) audio.unload(sound);
}

TEST(SdlAudioWithoutDevice, StaysSilentAndEveryPlayerStaysWithoutMedia) {
  SDL_setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  {
    SdlAudio audio;
    EXPECT_FALSE(audio.isOpen());
    setAudioBackend(&audio);
    MediaPlayer player;
    player.setFileName(writeTone("tarvik_silent_tone.mp3", 0.1));
    player.play();
    EXPECT_EQ(player.state(), MediaState::Unavailable);
    setAudioBackend(nullptr);
  }
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace platform::sdl
