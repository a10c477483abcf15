// The building blocks shared by the music sequencer and the effect synthesiser: a seeded random
// source, band-limited oscillators, envelopes and a few filters. Everything is deterministic.
#pragma once

#include <cstdint>
#include <vector>

namespace soundgen {

using Samples = std::vector<float>;

// A sound ready to encode: its left channel, and its right one of the same length when it is
// in stereo (empty for a mono sound).
struct Audio {
  Samples left;
  Samples right;
  bool stereo() const { return !right.empty(); }
};

// Equal-power gains of a sound placed at `pan` (-1 left, 0 centre, 1 right).
struct PanGains {
  float left, right;
};
PanGains panGains(double pan);

double dbToLinear(double db);

// xorshift32: the same numbers on every machine and compiler (std distributions are not).
class Rng {
 public:
  explicit Rng(std::uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}
  std::uint32_t next();
  double unit();         // [0, 1)
  double signedUnit();   // [-1, 1)
  int below(int count);  // [0, count)
  bool chance(double probability) { return unit() < probability; }

 private:
  std::uint32_t state_;
};

enum class Wave { Square, Triangle, Saw, Sine, Noise };

// One oscillator; phase advances by frequency / sample rate each sample.
class Oscillator {
 public:
  Oscillator(Wave wave, double duty, std::uint32_t noiseSeed)
      : wave_(wave), duty_(duty), noise_(noiseSeed) {}
  void setDuty(double duty) { duty_ = duty; }
  float next(double frequency);

 private:
  Wave wave_;
  double duty_;
  double phase_ = 0.0;
  Rng noise_;
  float noiseValue_ = 0.0f;
};

// Attack, decay to a sustain level, hold while the note is held, then release.
struct Envelope {
  double attack = 0.005;  // seconds
  double decay = 0.1;     // seconds
  double sustain = 0.7;   // level held after the decay
  double release = 0.05;  // seconds
  // Level at time t (seconds) of a note held for `held` seconds; 0 once the release is over.
  double level(double t, double held) const;
  double length(double held) const { return held + release; }
};

double midiToHz(double midiNote);

// One-pole low-pass; cutoff in Hz.
class LowPass {
 public:
  float process(float in, double cutoffHz);

 private:
  float state_ = 0.0f;
  double cutoffHz_ = -1.0;  // the cutoff `alpha_` was worked out for
  double alpha_ = 0.0;
};

// One-pole high-pass; cutoff in Hz.
class HighPass {
 public:
  float process(float in, double cutoffHz);

 private:
  LowPass low_;
};

// Scales the sound to the loudness `rmsDb` (root mean square over every sample of every
// channel, in dB of full scale), or less if that would lift the loudest sample above
// `peakLimit`: sounds of every timbre then play at a like loudness.
void normalise(Audio& audio, double rmsDb, float peakLimit);

// Rounds off the samples louder than `knee` so that none passes `ceiling`; quieter samples are
// left as they are. Works sample by sample, so a seamless loop stays seamless.
void softLimit(Audio& audio, float knee, float ceiling);

}  // namespace soundgen
