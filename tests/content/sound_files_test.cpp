// Checks the sounds written by the generator into the folder "sons": every file the game opens
// is there and decodes, music is in stereo, loops join without a click, last whole bars and at
// least a minute, every sound sits at its loudness, effects start at once, and the contact
// sound is short enough to be restarted every tick.

#include <gtest/gtest.h>
#include <lame/lame.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "soundgen/Catalog.h"

namespace {

namespace fs = std::filesystem;
using soundgen::kSampleRate;

struct DecodedSound {
  std::vector<float> samples;  // the left (or only) channel, -1..1, delay and padding removed
  std::vector<float> right;    // the right channel of a stereo sound, else empty
  int sampleRate = 0;
  int channels = 0;
};

std::vector<unsigned char> readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Decodes with the decoder of libmp3lame and trims what the encoder's tag says it added:
// its delay (plus the decoder's own 529 samples) at the start and its padding at the end.
bool decode(const fs::path& path, DecodedSound& sound) {
  std::vector<unsigned char> bytes = readBytes(path);
  if (bytes.empty()) return false;
  hip_t hip = hip_decode_init();
  constexpr int kDecoderDelay = 528 + 1;
  int encoderDelay = -1;
  int encoderPadding = -1;
  std::vector<short> left(1152 * 4), right(1152 * 4);
  std::vector<float> all, allRight;
  mp3data_struct info{};
  bool failed = false;
  // Small pieces: the decoder moves past the tag frame only when it is given new bytes.
  constexpr std::size_t kChunk = 128;
  auto decodeAll = [&](unsigned char* data, std::size_t length) {
    for (;;) {
      const int count = hip_decode1_headersB(hip, data, length, left.data(), right.data(), &info,
                                             &encoderDelay, &encoderPadding);
      if (count < 0) failed = true;
      if (count <= 0) return;
      for (int i = 0; i < count; ++i) {
        all.push_back(left[std::size_t(i)] / 32768.0f);
        if (info.stereo == 2) allRight.push_back(right[std::size_t(i)] / 32768.0f);
      }
      length = 0;
    }
  };
  for (std::size_t offset = 0; offset < bytes.size() && !failed; offset += kChunk) {
    decodeAll(bytes.data() + offset, std::min(kChunk, bytes.size() - offset));
  }
  decodeAll(bytes.data(), 0);  // the frames still buffered
  hip_decode_exit(hip);
  if (failed || !info.header_parsed || encoderDelay < 0 || encoderPadding < kDecoderDelay) {
    return false;
  }
  const std::size_t skipStart = std::size_t(encoderDelay + kDecoderDelay);
  const std::size_t skipEnd = std::size_t(encoderPadding - kDecoderDelay);
  if (all.size() < skipStart + skipEnd) return false;
  sound.samples.assign(all.begin() + std::ptrdiff_t(skipStart),
                       all.end() - std::ptrdiff_t(skipEnd));
  if (allRight.size() == all.size())
    sound.right.assign(allRight.begin() + std::ptrdiff_t(skipStart),
                       allRight.end() - std::ptrdiff_t(skipEnd));
  sound.sampleRate = info.samplerate;
  sound.channels = info.stereo;
  return true;
}

fs::path soundPath(std::string_view name) {
  return fs::path(TARVIK_SONS_DIR) / (std::string(name) + ".mp3");
}

float peak(const std::vector<float>& samples, std::size_t from, std::size_t to) {
  float loudest = 0.0f;
  for (std::size_t i = from; i < std::min(to, samples.size()); ++i) {
    loudest = std::max(loudest, std::abs(samples[i]));
  }
  return loudest;
}

// RMS level over every sample of every channel, in dB of full scale.
double rmsDb(const DecodedSound& sound) {
  double energy = 0.0;
  for (const auto* channel : {&sound.samples, &sound.right})
    for (float s : *channel) energy += double(s) * s;
  const double count = double(sound.samples.size() + sound.right.size());
  return 10.0 * std::log10(energy / count);
}

std::size_t ms(double milliseconds) {
  return std::size_t(milliseconds * kSampleRate / 1000.0);
}

std::vector<std::string_view> allNames() {
  std::vector<std::string_view> names;
  for (const auto& track : soundgen::kMusic) names.push_back(track.name);
  for (std::string_view effect : soundgen::kEffects) names.push_back(effect);
  return names;
}

// Decodes every file once for all the tests of the suite.
class GeneratedSounds : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (std::string_view name : allNames()) {
      DecodedSound sound;
      if (decode(soundPath(name), sound)) decoded().emplace(std::string(name), std::move(sound));
    }
  }
  static std::map<std::string, DecodedSound, std::less<>>& decoded() {
    static std::map<std::string, DecodedSound, std::less<>> sounds;
    return sounds;
  }
  static const DecodedSound* sound(std::string_view name) {
    const auto found = decoded().find(name);
    return found == decoded().end() ? nullptr : &found->second;
  }
};

TEST_F(GeneratedSounds, EveryNameTheGameOpensIsADecodableMp3StereoForMusicMonoForEffects) {
  for (std::string_view name : allNames()) {
    SCOPED_TRACE(std::string(name));
    ASSERT_TRUE(fs::is_regular_file(soundPath(name))) << "missing " << soundPath(name);
    const DecodedSound* decoded = sound(name);
    ASSERT_NE(decoded, nullptr) << "does not decode";
    EXPECT_EQ(decoded->sampleRate, kSampleRate);
    const bool music = std::any_of(soundgen::kMusic.begin(), soundgen::kMusic.end(),
                                   [&](const auto& track) { return track.name == name; });
    EXPECT_EQ(decoded->channels, music ? 2 : 1);
    const float loudest = std::max(peak(decoded->samples, 0, decoded->samples.size()),
                                   peak(decoded->right, 0, decoded->right.size()));
    EXPECT_LT(loudest, 0.99f) << "clips";
  }
}

// Music at one level, peaky tracks included; pick-ups and jumps, heard all the time, a little
// under it; other effects at their own level, or under it when their peak holds them back.
TEST_F(GeneratedSounds, EverySoundSitsAtItsLoudness) {
  constexpr double kTolerance = 1.0;  // dB: the encoder moves the level a little
  for (const auto& track : soundgen::kMusic) {
    SCOPED_TRACE(std::string(track.name));
    const DecodedSound* decoded = sound(track.name);
    ASSERT_NE(decoded, nullptr);
    EXPECT_NEAR(rmsDb(*decoded), soundgen::kMusicRmsDb, kTolerance);
  }
  for (std::string_view name : soundgen::kEffects) {
    SCOPED_TRACE(std::string(name));
    const DecodedSound* decoded = sound(name);
    ASSERT_NE(decoded, nullptr);
    EXPECT_LE(rmsDb(*decoded), soundgen::effectRmsDb(name) + kTolerance);
    if (soundgen::isFrequentEffect(name)) {
      EXPECT_NEAR(rmsDb(*decoded), -19.0, 1.0) << "pick-ups and jumps sit at -18 to -20 dB";
    }
  }
  EXPECT_LT(soundgen::kFrequentEffectRmsDb, soundgen::kMusicRmsDb);
}

TEST_F(GeneratedSounds, MusicLastsWholeBarsAndLoopsLastAtLeastAMinute) {
  for (const auto& track : soundgen::kMusic) {
    SCOPED_TRACE(std::string(track.name));
    const DecodedSound* decoded = sound(track.name);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->samples.size(), std::size_t(track.lengthSamples()));
    EXPECT_EQ(decoded->right.size(), decoded->samples.size());
    EXPECT_EQ(track.lengthSamples() % track.barSamples(), 0);
    if (track.looped) {
      EXPECT_GE(track.lengthSeconds(), soundgen::kLoopMinSeconds);
      EXPECT_LE(track.lengthSeconds(), soundgen::kLoopMaxSeconds);
    }
  }
}

// Stereo means the parts stand apart: the two channels differ by a fair share of the track.
TEST_F(GeneratedSounds, MusicChannelsAreNotTwoCopiesOfOne) {
  for (const auto& track : soundgen::kMusic) {
    SCOPED_TRACE(std::string(track.name));
    const DecodedSound* decoded = sound(track.name);
    ASSERT_NE(decoded, nullptr);
    ASSERT_EQ(decoded->right.size(), decoded->samples.size());
    double side = 0.0, mid = 0.0;
    for (std::size_t i = 0; i < decoded->samples.size(); ++i) {
      const double l = decoded->samples[i], r = decoded->right[i];
      side += (l - r) * (l - r);
      mid += (l + r) * (l + r);
    }
    EXPECT_GT(side, 0.002 * mid);
  }
}

// At the join of a loop the wave must move no more than it does just before and just after:
// a note cut at the end or missing at the start would show as a jump.
TEST_F(GeneratedSounds, LoopedMusicJoinsItsEndToItsStartWithoutAJump) {
  for (const auto& track : soundgen::kMusic) {
    if (!track.looped) continue;
    SCOPED_TRACE(std::string(track.name));
    const DecodedSound* decoded = sound(track.name);
    ASSERT_NE(decoded, nullptr);
    for (const std::vector<float>* channel : {&decoded->samples, &decoded->right}) {
      const std::vector<float>& samples = *channel;
      ASSERT_GT(samples.size(), ms(100));
      float localStep = 0.0f;
      for (std::size_t i = 1; i < ms(2); ++i) {
        localStep = std::max(localStep, std::abs(samples[i] - samples[i - 1]));
        const std::size_t end = samples.size() - i;
        localStep = std::max(localStep, std::abs(samples[end] - samples[end - 1]));
      }
      const float seamStep = std::abs(samples.front() - samples.back());
      EXPECT_LE(seamStep, 1.5f * localStep + 0.01f);
    }
  }
}

TEST_F(GeneratedSounds, TracksThatAreNotLoopedEndInSilence) {
  for (const auto& track : soundgen::kMusic) {
    if (track.looped) continue;
    SCOPED_TRACE(std::string(track.name));
    const DecodedSound* decoded = sound(track.name);
    ASSERT_NE(decoded, nullptr);
    const std::size_t size = decoded->samples.size();
    EXPECT_LT(peak(decoded->samples, size - ms(20), size), 0.01f);
    EXPECT_LT(peak(decoded->right, size - ms(20), size), 0.01f);
  }
}

TEST_F(GeneratedSounds, EffectsSoundAtOnceAndEndInSilenceWithinTwoSeconds) {
  for (std::string_view name : soundgen::kEffects) {
    SCOPED_TRACE(std::string(name));
    const DecodedSound* decoded = sound(name);
    ASSERT_NE(decoded, nullptr);
    const std::vector<float>& samples = decoded->samples;
    EXPECT_LE(samples.size(), ms(2000));
    EXPECT_GT(peak(samples, 0, ms(15)), 0.1f) << "starts late";
    EXPECT_LT(peak(samples, samples.size() - ms(2), samples.size()), 0.05f) << "ends abruptly";
  }
}

// Restarted every 16 ms tick while the hero touches an enemy: it must be very short, and loud
// within its first tick or only its silent start would ever be heard.
TEST_F(GeneratedSounds, ContactSoundIsShortAndHitsWithinTheFirstTick) {
  const DecodedSound* contact = sound(soundgen::kContactSound);
  ASSERT_NE(contact, nullptr);
  EXPECT_LT(contact->samples.size(), ms(soundgen::kContactSoundMaxSeconds * 1000.0));
  EXPECT_GT(peak(contact->samples, 0, ms(16)), 0.5f);
}

TEST(SoundGenerator, WritesTheSameBytesOnEveryRun) {
  // Its own folder: other runs of this suite may be generating at the same time.
  const fs::path folder =
      fs::temp_directory_path() / ("tarvik_soundgen_again_" + std::to_string(getpid()));
  fs::remove_all(folder);
  const std::string command =
      std::string("\"") + TARVIK_SOUNDGEN + "\" \"" + folder.string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0);
  for (std::string_view name : allNames()) {
    SCOPED_TRACE(std::string(name));
    const fs::path fresh = folder / (std::string(name) + ".mp3");
    EXPECT_EQ(readBytes(fresh), readBytes(soundPath(name)));
  }
  fs::remove_all(folder);
}

TEST(SoundGenerator, RefusesAFolderItCannotCreate) {
  const fs::path blocker =
      fs::temp_directory_path() / ("tarvik_soundgen_blocker_" + std::to_string(getpid()));
  std::ofstream(blocker) << "a file, not a folder";
  const std::string command = std::string("\"") + TARVIK_SOUNDGEN + "\" \"" +
                              (blocker / "sons").string() + "\" 2>/dev/null";
  EXPECT_NE(std::system(command.c_str()), 0);
  fs::remove(blocker);
}

}  // namespace
