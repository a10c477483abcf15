// The game's sounds: every file name the game opens in its "sons" folder, and the timing of
// every music track. Shared by the generator and by the checks that read its output.
#pragma once

#include <array>
#include <string_view>

namespace soundgen {

inline constexpr int kSampleRate = 44100;

// Every effect must be at most this long to stay sharp when it is restarted every 16 ms tick.
inline constexpr std::string_view kContactSound = "impactPunch_medium_000";
inline constexpr double kContactSoundMaxSeconds = 0.080;

struct TrackTiming {
  std::string_view name;
  int bpm;
  int stepsPerBeat;  // 4: sixteenth-note grid; 3: triplet grid
  int beatsPerBar;
  int bars;
  bool looped;  // played again from its start as soon as it ends

  constexpr int stepsPerBar() const { return stepsPerBeat * beatsPerBar; }
  // Rounded once, so that a bar and the whole track are exact whole numbers of samples.
  constexpr int stepSamples() const {
    const int stepsPerMinute = bpm * stepsPerBeat;
    return (kSampleRate * 60 + stepsPerMinute / 2) / stepsPerMinute;
  }
  constexpr int barSamples() const { return stepSamples() * stepsPerBar(); }
  constexpr int lengthSamples() const { return barSamples() * bars; }
  constexpr double lengthSeconds() const { return double(lengthSamples()) / kSampleRate; }
};

// A looped track lasts at least this long, so that its return is not heard every half minute,
// and at most the second bound, so that generating every track stays quick. Its bars make a
// whole number of its chord progression, so the loop comes back to its first chord.
inline constexpr double kLoopMinSeconds = 60.0;
inline constexpr double kLoopMaxSeconds = 90.0;

inline constexpr std::array kMusic{
    TrackTiming{"Intro_Theme", 120, 4, 4, 6, false},
    TrackTiming{"Drumming-Sticks", 132, 4, 4, 36, true},
    TrackTiming{"WackyWaiting", 108, 4, 4, 32, true},
    TrackTiming{"MusicMap", 116, 4, 4, 32, true},
    TrackTiming{"BossTheme", 150, 4, 4, 40, true},
    TrackTiming{"Flowing-Rocks", 124, 4, 4, 32, true},
    TrackTiming{"GameOver", 90, 4, 4, 3, false},
    TrackTiming{"AAPMusic01_Looped", 126, 4, 4, 32, true},
    TrackTiming{"AAPMusic02_Looped", 112, 4, 4, 32, true},
    TrackTiming{"AAPMusic03_Looped", 118, 4, 4, 32, true},
    TrackTiming{"AAPMusic04_Looped", 92, 4, 4, 30, true},
    TrackTiming{"AAPMusic05_Looped", 96, 4, 4, 28, true},
    TrackTiming{"AAPMusic06_Looped", 84, 4, 4, 24, true},
    TrackTiming{"ItalianMom", 132, 3, 4, 48, true},
    TrackTiming{"Sad-Town", 80, 4, 4, 24, true},
};

inline constexpr std::array<std::string_view, 14> kEffects{
    "phaseJump1", "coin2",
    "upgrade1",   "upgrade2",
    "upgrade5",   "impactPunch_medium_000",
    "woosh2",     "impactPlate_light_004",
    "hit5",       "fall2",
    "fall5",      "hit1",
    "click1",     "powerUp7",
};

// Pick-ups and jumps: heard all the time, so they sit a little under the music.
inline constexpr std::array<std::string_view, 5> kFrequentEffects{"phaseJump1", "coin2", "upgrade1",
                                                                  "upgrade2", "upgrade5"};

// Loudness as the RMS level over the whole sound, in dB of full scale. Music plays in stereo;
// effects are mono. The rarer effects (hits, falls, clicks) keep some presence over the music.
inline constexpr double kMusicRmsDb = -17.0;
inline constexpr double kFrequentEffectRmsDb = -18.5;
inline constexpr double kEffectRmsDb = -15.0;
// The loudest sample of any sound, as a fraction of full scale: an effect whose RMS target would
// need more stays quieter than its target; music has its peaks rounded off instead.
inline constexpr float kMusicPeak = 0.85f;
inline constexpr float kMusicLimiterKnee = 0.6f;  // music louder than this is rounded off
inline constexpr float kEffectPeak = 0.8f;

constexpr bool isFrequentEffect(std::string_view name) {
  for (std::string_view frequent : kFrequentEffects)
    if (frequent == name) return true;
  return false;
}
constexpr double effectRmsDb(std::string_view name) {
  return isFrequentEffect(name) ? kFrequentEffectRmsDb : kEffectRmsDb;
}

inline constexpr int kMusicKbps = 128;  // stereo
inline constexpr int kEffectKbps = 80;

}  // namespace soundgen
