/*
 * Builds every catalog sound effect from a fixed table of recipes, each a list of layers that are
 * rendered into one mono buffer and summed. renderEffect looks a recipe up by name in a table
 * built on its first call, sizes the buffer to the longest layer, and has renderLayer add each
 * layer's oscillator output, shaped by pitch glide, arpeggio, vibrato, filters and envelope. The
 * sum is then normalised to the effect's RMS target under the effect peak. Each layer gets its own
 * oscillator and filters, so no state passes from one layer to the next.
 */
#include "soundgen/Effects.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "soundgen/Catalog.h"

namespace soundgen {
namespace {

// One layer of an effect. Its pitch sweeps exponentially from startHz to endHz over
// sweepSeconds and is multiplied by the arpeggio's steps in turn; its volume rises over attack,
// holds, then falls to silence over decay.
struct Layer {
  // Duty is the pulse width the Oscillator is given; the recipes set it on square layers, e.g.
  // 0.25 for a thinner tone.
  Wave wave = Wave::Square;
  double duty = 0.5;
  double startHz = 440.0;
  // Equal to startHz for a steady pitch, since glide then returns the same value throughout.
  double endHz = 440.0;
  // After this time the pitch stays at endHz; zero or less jumps to endHz at once.
  double sweepSeconds = 0.1;
  std::vector<double> arpeggio;  // frequency multipliers; empty: none
  // Each arpeggio multiplier lasts this long, and the last one is held until the layer ends.
  double arpeggioStepSeconds = 0.06;
  double attack = 0.002;
  double hold = 0.05;
  // The envelope falls from 1 to 0 over this time along a square curve, so the level is 0.25
  // halfway through the decay.
  double decay = 0.1;
  // Only the balance between layers matters in the end, because renderEffect rescales the whole
  // sum to its RMS target.
  double gain = 0.5;
  double vibratoHz = 0.0;
  // For example 0.03 swings the pitch 3% above and below the swept frequency, vibratoHz times a
  // second.
  double vibratoDepth = 0.0;    // fraction of the frequency
  double lowPassStartHz = 0.0;  // 0: no low-pass
  // Unlike the pitch, the cutoff glides over the layer's whole length, not over sweepSeconds.
  double lowPassEndHz = 0.0;    // swept like the pitch
  double highPassHz = 0.0;      // 0: no high-pass
  // Passed to the layer's Oscillator; the noise layers each set their own value.
  std::uint32_t seed = 1;

  // Samples past this time are left as they are, so a short layer ends early in a buffer sized for
  // a longer one.
  double length() const { return attack + hold + decay; }
};

// The name must equal the catalog's file name for renderEffect to find it; layers are mixed by
// adding their samples.
struct Recipe {
  std::string_view name;
  std::vector<Layer> layers;
};

// Semitone ratios for arpeggios.
double semis(double count) {
  // Frequency ratio of a pitch `count` semitones up: semis(12) is 2, semis(7) about 1.498,
  // semis(4) about 1.26.
  return std::pow(2.0, count / 12.0);
}

// Designated initialisers must follow Layer's declaration order, so a field added to a recipe has
// to go in the same order as the struct; any field not named keeps its default.
std::vector<Recipe> makeRecipes() {
  std::vector<Recipe> recipes;
  // Jump: a quick rising square sweep.
  recipes.push_back({"phaseJump1",
                     {{.duty = 0.25,
                       .startHz = 280,
                       .endHz = 760,
                       .sweepSeconds = 0.16,
                       .attack = 0.003,
                       .hold = 0.06,
                       .decay = 0.12,
                       .gain = 0.5,
                       .lowPassStartHz = 7000,
                       .lowPassEndHz = 7000}}});
  // Coin: two notes, the second a fourth higher.
  recipes.push_back({"coin2",
                     {{.startHz = 988,
                       .endHz = 988,
                       .arpeggio = {1.0, semis(5)},
                       .arpeggioStepSeconds = 0.07,
                       .hold = 0.1,
                       .decay = 0.25,
                       .gain = 0.45}}});
  // Food: a short major arpeggio.
  recipes.push_back({"upgrade1",
                     {{.duty = 0.25,
                       .startHz = 523.25,
                       .endHz = 523.25,
                       .arpeggio = {1.0, semis(4), semis(7), semis(12)},
                       .arpeggioStepSeconds = 0.06,
                       .hold = 0.22,
                       .decay = 0.15,
                       .gain = 0.45}}});
  // Extra life: a longer arpeggio over two octaves.
  recipes.push_back({"upgrade2",
                     {{.startHz = 392,
                       .endHz = 392,
                       .arpeggio = {1.0, semis(4), semis(7), semis(12), semis(16), semis(19)},
                       .arpeggioStepSeconds = 0.07,
                       .hold = 0.4,
                       .decay = 0.25,
                       .gain = 0.4},
                      {.wave = Wave::Triangle,
                       .startHz = 196,
                       .endHz = 196,
                       .hold = 0.42,
                       .decay = 0.25,
                       .gain = 0.35}}});
  // Console: a fanfare arpeggio over a held bass.
  recipes.push_back({"upgrade5",
                     {{.startHz = 523.25,
                       .endHz = 523.25,
                       .arpeggio = {1.0, semis(4), semis(7), semis(12), semis(7), semis(12),
                                    semis(16), semis(19), semis(24)},
                       .arpeggioStepSeconds = 0.08,
                       .hold = 0.72,
                       .decay = 0.4,
                       .gain = 0.4,
                       .vibratoHz = 6,
                       .vibratoDepth = 0.006},
                      {.wave = Wave::Triangle,
                       .startHz = 130.81,
                       .endHz = 130.81,
                       .attack = 0.01,
                       .hold = 0.7,
                       .decay = 0.4,
                       .gain = 0.4}}});
  // Contact with an enemy: a punch that is over in 60 ms, its attack in the first millisecond.
  recipes.push_back({"impactPunch_medium_000",
                     {{.wave = Wave::Noise,
                       .startHz = 6000,
                       .endHz = 6000,
                       .attack = 0.001,
                       .hold = 0.005,
                       .decay = 0.045,
                       .gain = 0.9,
                       .lowPassStartHz = 3000,
                       .lowPassEndHz = 800,
                       .seed = 5},
                      {.wave = Wave::Sine,
                       .startHz = 180,
                       .endHz = 60,
                       .sweepSeconds = 0.04,
                       .attack = 0.001,
                       .hold = 0.01,
                       .decay = 0.05,
                       .gain = 0.9}}});
  // Sword stroke: noise whose filter opens as it passes.
  recipes.push_back({"woosh2",
                     {{.wave = Wave::Noise,
                       .startHz = 20000,
                       .endHz = 20000,
                       .attack = 0.03,
                       .hold = 0.04,
                       .decay = 0.2,
                       .gain = 0.9,
                       .lowPassStartHz = 900,
                       .lowPassEndHz = 5000,
                       .highPassHz = 200,
                       .seed = 7}}});
  // Sword hits an enemy: a click of noise and two clashing high tones, like a light plate.
  recipes.push_back({"impactPlate_light_004",
                     {{.wave = Wave::Noise,
                       .startHz = 15000,
                       .endHz = 15000,
                       .attack = 0.001,
                       .hold = 0.004,
                       .decay = 0.05,
                       .gain = 0.6,
                       .highPassHz = 2000,
                       .seed = 9},
                      {.startHz = 1250,
                       .endHz = 1230,
                       .attack = 0.001,
                       .hold = 0.01,
                       .decay = 0.18,
                       .gain = 0.25},
                      {.startHz = 1790,
                       .endHz = 1770,
                       .attack = 0.001,
                       .hold = 0.005,
                       .decay = 0.14,
                       .gain = 0.2}}});
  // Enemy killed: a falling burst of noise with a dropping tone under it.
  recipes.push_back({"hit5",
                     {{.wave = Wave::Noise,
                       .startHz = 3000,
                       .endHz = 500,
                       .sweepSeconds = 0.3,
                       .attack = 0.001,
                       .hold = 0.04,
                       .decay = 0.3,
                       .gain = 0.8,
                       .lowPassStartHz = 4000,
                       .lowPassEndHz = 600,
                       .seed = 11},
                      {.startHz = 220,
                       .endHz = 55,
                       .sweepSeconds = 0.25,
                       .attack = 0.001,
                       .hold = 0.02,
                       .decay = 0.25,
                       .gain = 0.3}}});
  // Falling out of the level: a long falling sweep with a wobble.
  recipes.push_back({"fall2",
                     {{.startHz = 880,
                       .endHz = 110,
                       .sweepSeconds = 0.85,
                       .attack = 0.005,
                       .hold = 0.6,
                       .decay = 0.25,
                       .gain = 0.45,
                       .vibratoHz = 8,
                       .vibratoDepth = 0.03,
                       .lowPassStartHz = 6000,
                       .lowPassEndHz = 2000}}});
  // Death: a slower fall, two voices an octave apart.
  recipes.push_back({"fall5",
                     {{.wave = Wave::Triangle,
                       .startHz = 660,
                       .endHz = 82,
                       .sweepSeconds = 1.15,
                       .attack = 0.005,
                       .hold = 0.8,
                       .decay = 0.35,
                       .gain = 0.5,
                       .vibratoHz = 6,
                       .vibratoDepth = 0.05},
                      {.duty = 0.25,
                       .startHz = 1320,
                       .endHz = 164,
                       .sweepSeconds = 1.15,
                       .attack = 0.005,
                       .hold = 0.7,
                       .decay = 0.35,
                       .gain = 0.18,
                       .vibratoHz = 6,
                       .vibratoDepth = 0.05,
                       .lowPassStartHz = 5000,
                       .lowPassEndHz = 1500}}});
  // Shot: a plain noise burst with a soft thump.
  recipes.push_back({"hit1",
                     {{.wave = Wave::Noise,
                       .startHz = 8000,
                       .endHz = 8000,
                       .attack = 0.001,
                       .hold = 0.02,
                       .decay = 0.12,
                       .gain = 0.8,
                       .lowPassStartHz = 5000,
                       .lowPassEndHz = 1500,
                       .seed = 13},
                      {.wave = Wave::Sine,
                       .startHz = 150,
                       .endHz = 70,
                       .sweepSeconds = 0.08,
                       .attack = 0.001,
                       .hold = 0.01,
                       .decay = 0.08,
                       .gain = 0.5}}});
  // Button: a short tick.
  recipes.push_back({"click1",
                     {{.startHz = 2000,
                       .endHz = 1500,
                       .sweepSeconds = 0.016,
                       .attack = 0.0005,
                       .hold = 0.004,
                       .decay = 0.012,
                       .gain = 0.5},
                      {.wave = Wave::Noise,
                       .startHz = 20000,
                       .endHz = 20000,
                       .attack = 0.0005,
                       .hold = 0.002,
                       .decay = 0.006,
                       .gain = 0.4,
                       .highPassHz = 3000,
                       .seed = 15}}});
  // Hidden mode accepted: a long arpeggio climbing three octaves.
  recipes.push_back({"powerUp7",
                     {{.duty = 0.25,
                       .startHz = 261.63,
                       .endHz = 277.18,
                       .sweepSeconds = 1.0,
                       .arpeggio = {1.0, semis(4), semis(7), semis(12), semis(16), semis(19),
                                    semis(24), semis(28), semis(31), semis(36)},
                       .arpeggioStepSeconds = 0.09,
                       .attack = 0.003,
                       .hold = 0.95,
                       .decay = 0.35,
                       .gain = 0.4,
                       .vibratoHz = 7,
                       .vibratoDepth = 0.008},
                      {.wave = Wave::Triangle,
                       .startHz = 130.81,
                       .endHz = 138.59,
                       .sweepSeconds = 1.0,
                       .arpeggio = {1.0, semis(4), semis(7), semis(12), semis(16), semis(19),
                                    semis(24), semis(28), semis(31), semis(36)},
                       .arpeggioStepSeconds = 0.09,
                       .attack = 0.003,
                       .hold = 0.95,
                       .decay = 0.35,
                       .gain = 0.35}}});
  return recipes;
}

// Exponential glide from `from` to `to`, reached at `duration` and held after.
double glide(double from, double to, double t, double duration) {
  // Zero or negative durations and any time at or past the end give the target, which keeps the
  // division below from running on zero.
  if (duration <= 0.0 || t >= duration) return to;
  // Geometric rather than linear: phaseJump1 going from 280 to 760 Hz over 0.16 s is at 280 *
  // sqrt(760 / 280), about 461 Hz, at 0.08 s. `from` must not be zero.
  return from * std::pow(to / from, t / duration);
}

// Linear rise over the attack, full level through the hold, then the squared fall; the result
// stays within 0 to 1.
double layerLevel(const Layer& layer, double t) {
  if (t < layer.attack) return t / layer.attack;
  if (t < layer.attack + layer.hold) return 1.0;
  const double fall = (t - layer.attack - layer.hold) / layer.decay;
  if (fall >= 1.0) return 0.0;
  return (1.0 - fall) * (1.0 - fall);
}

// Adds into `out` rather than overwriting it, so every layer of a recipe stacks in the same
// buffer.
void renderLayer(Samples& out, const Layer& layer) {
  Oscillator oscillator(layer.wave, layer.duty, layer.seed);
  LowPass lowPass;
  HighPass highPass;
  const double length = layer.length();
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kSampleRate;
    // The envelope is silent from here on, so the rest of the buffer is skipped.
    if (t >= length) break;
    double frequency = glide(layer.startHz, layer.endHz, t, layer.sweepSeconds);
    if (!layer.arpeggio.empty()) {
      // The step index is clamped to the last multiplier: for coin2 with 0.07 s steps, t = 0.05
      // gives step 0, t = 0.08 gives step 1, and t = 0.3 still gives step 1.
      const auto step =
          std::min(layer.arpeggio.size() - 1, std::size_t(t / layer.arpeggioStepSeconds));
      frequency *= layer.arpeggio[step];
    }
    // With vibratoDepth 0 this multiplies by exactly 1, so layers without vibrato keep the swept
    // pitch.
    frequency *= 1.0 + layer.vibratoDepth * std::sin(2.0 * std::numbers::pi * layer.vibratoHz * t);
    float sample = oscillator.next(frequency);
    if (layer.lowPassStartHz > 0.0) {
      // The cutoff is recomputed every sample because it glides; the high-pass below uses a fixed
      // cutoff.
      sample = lowPass.process(sample, glide(layer.lowPassStartHz, layer.lowPassEndHz, t, length));
    }
    if (layer.highPassHz > 0.0) sample = highPass.process(sample, layer.highPassHz);
    // The envelope and gain are applied after filtering, so filter state runs on the full-level
    // signal.
    out[i] += float(sample * layerLevel(layer, t) * layer.gain);
  }
}

}  // namespace

// Returns an empty Audio, after a message on stderr, when no recipe carries the name.
Audio renderEffect(std::string_view name) {
  // The recipe table is built once, on the first call, and kept for the rest of the program.
  static const std::vector<Recipe> recipes = makeRecipes();
  const auto recipe =
      std::find_if(recipes.begin(), recipes.end(), [&](const Recipe& r) { return r.name == name; });
  if (recipe == recipes.end()) {
    std::fprintf(stderr, "soundgen: no recipe for effect \"%.*s\"\n", int(name.size()),
                 name.data());
    return {};
  }
  // The buffer must hold the longest layer; shorter layers stop early in renderLayer.
  double length = 0.0;
  for (const Layer& layer : recipe->layers) length = std::max(length, layer.length());
  // Rounded up so a fraction of a sample is kept: click1's longest layer lasts 0.0165 s, 727.65
  // samples, giving 728. The right channel stays empty, which makes the sound mono.
  Audio out{Samples(std::size_t(std::ceil(length * kSampleRate)), 0.0f), {}};
  for (const Layer& layer : recipe->layers) renderLayer(out.left, layer);
  // The frequent effects get the quieter target; the peak bound can leave an effect under its
  // target.
  normalise(out, effectRmsDb(name), kEffectPeak);
  return out;
}

}  // namespace soundgen
