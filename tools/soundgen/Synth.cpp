/*
 * Implements the deterministic building blocks: the xorshift generator feeds the noise oscillator,
 * oscillators produce raw waves one sample per call, envelopes give their level over time, and
 * one-pole filters colour them. normalise and softLimit then work on a whole rendered Audio.
 * Oscillators and filters keep state between calls, so each voice needs its own instance fed with
 * samples in order.
 */
#include "soundgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "soundgen/Catalog.h"

namespace soundgen {

std::uint32_t Rng::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

double Rng::unit() {
  // Keeps the top 24 bits, which a double holds exactly, so the result stays below 1.
  return (next() >> 8) / double(1u << 24);
}

double Rng::signedUnit() {
  return unit() * 2.0 - 1.0;
}

int Rng::below(int count) {
  // A count of 0 or 1 returns 0 without drawing from the stream.
  return count <= 1 ? 0 : int(next() % std::uint32_t(count));
}

namespace {

// Smooths the jump of a square or saw wave over one sample (polyBLEP), so high notes
// do not alias into harsh tones.
double polyBlep(double phase, double increment) {
  // The correction applies only within one increment of a wrap, just after it or just before it.
  if (phase < increment) {
    const double t = phase / increment;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - increment) {
    const double t = (phase - 1.0) / increment;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

float Oscillator::next(double frequency) {
  // Negative frequencies freeze the phase, and the step is capped at half a cycle per sample.
  const double increment = std::clamp(frequency / kSampleRate, 0.0, 0.5);
  double value = 0.0;
  switch (wave_) {
    case Wave::Square: {
      value = phase_ < duty_ ? 1.0 : -1.0;
      value += polyBlep(phase_, increment);
      // The falling edge sits at phase == duty, so the phase is shifted by duty to move that edge
      // onto the wrap.
      value -= polyBlep(std::fmod(phase_ + 1.0 - duty_, 1.0), increment);
      value -= 2.0 * duty_ - 1.0;  // centred on zero whatever the duty: no thump at note ends
      break;
    }
    case Wave::Triangle:
      value = phase_ < 0.5 ? 4.0 * phase_ - 1.0 : 3.0 - 4.0 * phase_;
      break;
    case Wave::Saw:
      value = 2.0 * phase_ - 1.0 - polyBlep(phase_, increment);
      break;
    case Wave::Sine:
      value = std::sin(2.0 * std::numbers::pi * phase_);
      break;
    case Wave::Noise:
      // A new random value each period: the frequency sets the colour of the noise.
      if (phase_ + increment >= 1.0 || noiseValue_ == 0.0f) {
        noiseValue_ = float(noise_.signedUnit());
      }
      value = noiseValue_;
      break;
  }
  phase_ += increment;
  if (phase_ >= 1.0) phase_ -= 1.0;
  return float(value);
}

double Envelope::level(double t, double held) const {
  if (t < 0.0) return 0.0;
  auto heldLevel = [&](double time) {
    if (time < attack) return time / attack;
    const double sinceAttack = time - attack;
    // The decay time is floored at 0.1 ms so that a zero decay cannot divide by zero.
    return sustain + (1.0 - sustain) * std::exp(-sinceAttack / std::max(decay, 1e-4));
  };
  if (t < held) return heldLevel(t);
  if (release <= 0.0) return 0.0;
  const double sinceRelease = t - held;
  if (sinceRelease >= release) return 0.0;
  // The release ramps down linearly from the level at the moment of release. A note released
  // halfway through its attack fades from 0.5.
  return heldLevel(held) * (1.0 - sinceRelease / release);
}

double midiToHz(double midiNote) {
  return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

float LowPass::process(float in, double cutoffHz) {
  if (cutoffHz != cutoffHz_) {
    cutoffHz_ = cutoffHz;
    // alpha is recomputed only when the cutoff changes.
    alpha_ = 1.0 - std::exp(-2.0 * std::numbers::pi * cutoffHz / kSampleRate);
  }
  state_ += float(alpha_) * (in - state_);
  return state_;
}

float HighPass::process(float in, double cutoffHz) {
  return in - low_.process(in, cutoffHz);
}

PanGains panGains(double pan) {
  const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
  // The angle runs from 0 to pi/2. At pan 0 both gains are about 0.707, so their squares sum to 1.
  return {float(std::cos(angle)), float(std::sin(angle))};
}

double dbToLinear(double db) {
  return std::pow(10.0, db / 20.0);
}

void normalise(Audio& audio, double rmsDb, float peakLimit) {
  float loudest = 0.0f;
  double energy = 0.0;
  std::size_t count = 0;
  for (const Samples* channel : {&audio.left, &audio.right}) {
    for (float s : *channel) {
      loudest = std::max(loudest, std::abs(s));
      energy += double(s) * s;
    }
    count += channel->size();
  }
  // A silent sound is left unchanged, which avoids dividing by a zero RMS.
  if (loudest <= 0.0f) return;
  const double currentRms = std::sqrt(energy / double(count));
  // If the RMS target needs a gain of 4 but the peak is 0.5 with a limit of 1, the gain is 2.
  const float gain = std::min(float(dbToLinear(rmsDb) / currentRms), peakLimit / loudest);
  for (Samples* channel : {&audio.left, &audio.right})
    for (float& s : *channel) s *= gain;
}

void softLimit(Audio& audio, float knee, float ceiling) {
  const float room = ceiling - knee;
  for (Samples* channel : {&audio.left, &audio.right})
    for (float& s : *channel) {
      const float size = std::abs(s);
      if (size <= knee) continue;
      // Because tanh stays below 1, the output approaches knee + room = ceiling without reaching
      // it, and it meets the knee with slope 1.
      s = std::copysign(knee + room * std::tanh((size - knee) / room), s);
    }
}

}  // namespace soundgen
