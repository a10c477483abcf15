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

inline constexpr std::array kMusic{
    TrackTiming{"Intro_Theme", 120, 4, 4, 6, false},
    TrackTiming{"Drumming-Sticks", 132, 4, 4, 16, true},
    TrackTiming{"WackyWaiting", 108, 4, 4, 12, true},
    TrackTiming{"MusicMap", 116, 4, 4, 16, true},
    TrackTiming{"BossTheme", 150, 4, 4, 16, true},
    TrackTiming{"Flowing-Rocks", 124, 4, 4, 16, true},
    TrackTiming{"GameOver", 90, 4, 4, 3, false},
    TrackTiming{"AAPMusic01_Looped", 126, 4, 4, 16, true},
    TrackTiming{"AAPMusic02_Looped", 112, 4, 4, 16, true},
    TrackTiming{"AAPMusic03_Looped", 118, 4, 4, 16, true},
    TrackTiming{"AAPMusic04_Looped", 92, 4, 4, 10, true},
    TrackTiming{"AAPMusic05_Looped", 96, 4, 4, 12, true},
    TrackTiming{"AAPMusic06_Looped", 84, 4, 4, 10, true},
    TrackTiming{"ItalianMom", 132, 3, 4, 16, true},
    TrackTiming{"Sad-Town", 80, 4, 4, 10, true},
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

inline constexpr int kMusicKbps = 96;
inline constexpr int kEffectKbps = 80;

}  // namespace soundgen
